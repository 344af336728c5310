/*
 * Builds the embedded library's alerts, buttons and loading animation on a small stage, draws one
 * frame and judges the result by its pixels. Each test makes its own LibraryScene, whose
 * constructor waits for the library to load, then sets texts and positions before it calls
 * drawn(). The picture goes to expectCard() and expectButton() or is measured directly. Flat areas
 * are compared at single points within a tolerance, while text is judged by how many pixels of its
 * colour lie in a rectangle, so the exact glyph shapes do not matter.
 */
#include "LibraryScene.hpp"
#include "framework/embed/AlertQuestionUI.hpp"
#include "framework/embed/AlertTextBoxUI.hpp"
#include "framework/embed/AlertUI.hpp"
#include "framework/embed/ButtonUI.hpp"
#include "framework/embed/LoadingUI.hpp"
#include "framework/embed/WindowButtonsUI.hpp"
#include "runtime/Shape.hpp"
#include "runtime/TextField.hpp"
#include "support/Pixels.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>

namespace {

using kavelin::iEmbedObjects;
using librarytest::BACKGROUND;
using librarytest::LibraryScene;
using testsupport::countColour;
using testsupport::pixelAt;
using testsupport::sameColour;

// The library's colours: the shade over the light grey, the header's blue at its middle, the
// card's paper, the message's ink.
std::uint32_t blend(std::uint32_t over, double alpha, std::uint32_t under) {
    // Each 8-bit channel is mixed on its own and rounded to the nearest whole number. White over
    // black at 0.5 gives 127.5 in each channel, which rounds to 128, so the result is 0x808080.
    std::uint32_t result = 0;
    for (int shift : {0, 8, 16}) {
        const double a = (over >> shift) & 255, b = (under >> shift) & 255;
        result |= static_cast<std::uint32_t>(std::lround(a * alpha + b * (1 - alpha))) << shift;
    }
    return result;
}
const std::uint32_t SHADED = blend(0x050B12, 0.55, BACKGROUND);
constexpr std::uint32_t HEADER = 0x2F7BCB;
constexpr std::uint32_t PAPER = 0xF2F5F9;
constexpr std::uint32_t INK = 0x1B2B3A;
constexpr std::uint32_t BUTTON = 0x2F7BCB;

::testing::AssertionResult colourAt(const SDL_Surface& picture, int x, int y, std::uint32_t colour, int tolerance) {
    // The top byte is masked off because the expected colours hold only red, green and blue.
    const std::uint32_t found = pixelAt(picture, x, y) & 0xFFFFFF;
    if (sameColour(found, colour, tolerance)) return ::testing::AssertionSuccess();
    char text[64];
    std::snprintf(text, sizeof text, "at %d, %d: 0x%06X instead of 0x%06X", x, y, unsigned(found), unsigned(colour));
    return ::testing::AssertionFailure() << text;
}

// Every picture is written where the test runs too, to be looked at.
rt::SurfacePtr drawn(LibraryScene& scene, const char* name) {
    // The frame runs first, so the saved file and the returned picture both show the scene as it
    // stands after that frame.
    scene.app.runFrames(1);
    std::filesystem::create_directories("framework-pictures");
    scene.app.screenshot(std::filesystem::path("framework-pictures") / name);
    return scene.app.capture();
}

// Puts an alert of the given class at the middle of the stage, x 160 and y 240. The definition is
// dereferenced, so the library has to be loaded before this is called. `dialog` becomes the title
// in the header and `question` the text below it.
template <class Alert>
std::shared_ptr<Alert> centred(LibraryScene& scene, std::shared_ptr<const kavelin::LibraryClass> definition,
                               std::string_view dialog, std::string_view question) {
    auto alert = scene.add(std::make_shared<Alert>(*definition));
    alert->setX(librarytest::STAGE_WIDTH / 2.0);
    alert->setY(librarytest::STAGE_HEIGHT / 2.0);
    alert->dialog(dialog);
    alert->question(question);
    return alert;
}

// A library button: its blue face with white letters on it.
void expectButton(const SDL_Surface& picture, const kavelin::ButtonFace& button) {
    // The bounds are used directly as picture coordinates. The face is sampled 6 pixels in from
    // its left edge at half height, to meet plain blue rather than the label, whose white pixels
    // are counted over the whole box.
    const rt::Rectangle box = button.face()->getBounds(nullptr);
    EXPECT_TRUE(colourAt(picture, int(box.x + 6), int(box.y + box.height / 2), BUTTON, 24)) << "the face";
    EXPECT_GT(countColour(picture, box, 0xFFFFFF, 40), 15) << "the label";
}

// The card, its top at `top`, over the shaded stage: shade in the corners and beside the card,
// the header's blue with the white title in it.
void expectCard(const SDL_Surface& picture, int top) {
    // Two opposite corners and a point beside the card show that the shade covers the stage and
    // not just the card's surroundings. The header is sampled 22 below the top, halfway down the
    // 44-pixel strip in which the title is counted. A title long enough to reach x 220 would
    // disturb that sample.
    EXPECT_TRUE(colourAt(picture, 4, 4, SHADED, 4));
    EXPECT_TRUE(colourAt(picture, 316, 476, SHADED, 4));
    EXPECT_TRUE(colourAt(picture, 10, 240, SHADED, 4)) << "left of the card";
    EXPECT_TRUE(colourAt(picture, 220, top + 22, HEADER, 24)) << "the header";
    EXPECT_GT(countColour(picture, {64, double(top), 200, 44}, 0xFFFFFF, 40), 30) << "the title";
}

// The card's top is expected at y 150. The message is looked for from y 206, which is 56 below
// that top, and the paper is sampled at y 280, under the message strip.
TEST(LibraryPictures, TheMessageAlert) {
    LibraryScene scene;
    auto alert = centred<kavelin::AlertUI>(scene, iEmbedObjects::ALERT_UI(), "Saved", "Your progress has been saved.");
    alert->buttonLabel("Ok");
    const rt::SurfacePtr picture = drawn(scene, "library-alert.png");
    expectCard(*picture, 150);
    EXPECT_TRUE(colourAt(*picture, 30, 280, PAPER, 10)) << "the paper";
    EXPECT_GT(countColour(*picture, {38, 206, 244, 40}, INK, 60), 40) << "the message";
    expectButton(*picture, alert->button());
}

// Uses the same card position and text strip as the message alert, but asks for more ink because
// the question is longer, and checks both buttons.
TEST(LibraryPictures, TheQuestionAlert) {
    LibraryScene scene;
    auto alert = centred<kavelin::AlertQuestionUI>(scene, iEmbedObjects::ALERT_QUESTION_UI(), "Leave?",
                                                   "Leave the game? The current round will be lost.");
    alert->firstButtonLabel("Yes");
    alert->secondButtonLabel("No");
    const rt::SurfacePtr picture = drawn(scene, "library-alert-question.png");
    expectCard(*picture, 150);
    EXPECT_GT(countColour(*picture, {38, 206, 244, 40}, INK, 60), 60) << "the question";
    expectButton(*picture, alert->firstButton());
    expectButton(*picture, alert->secondButton());
}

// This card's top is expected at 142, 8 pixels higher than in the other two alerts. The field's
// bounds are read once, before the tap, and serve both to aim the tap and to inspect the picture
// afterwards.
TEST(LibraryPictures, TheTextBoxAlert) {
    LibraryScene scene;
    auto alert = centred<kavelin::AlertTextBoxUI>(scene, iEmbedObjects::ALERT_TEXT_BOX_UI(), "Your name",
                                                  "Who is playing?");
    alert->initialTextLabel("Enter here");
    const rt::Rectangle field = alert->input()->getBounds(nullptr);
    // The tap lands 4 pixels inside the field's right edge at half height. It has to come before
    // type(), so that the field is the one receiving the letters.
    scene.app.tap(field.x + field.width - 4, field.y + field.height / 2);
    scene.app.type("Ada");
    const rt::SurfacePtr picture = drawn(scene, "library-alert-text-box.png");
    expectCard(*picture, 142);
    // This point is near the field's upper right corner, away from a short text such as "Ada", so
    // it shows the field's own white.
    EXPECT_TRUE(colourAt(*picture, int(field.x + field.width - 10), int(field.y + 3), 0xFFFFFF, 4)) << "the field";
    EXPECT_GT(countColour(*picture, field, INK, 60), 15) << "what was typed";
    expectButton(*picture, alert->button());
}

// Gathers the remaining controls in one picture, placed at separate heights so that no rectangle
// measured for one of them takes in pixels of another.
TEST(LibraryPictures, TheWindowButtonsTheButtonAndTheLoadingAnimation) {
    LibraryScene scene;
    // The container's title bar, 30 high, and the window buttons on it at 0.45.
    auto bar = scene.add(std::make_shared<rt::Shape>());
    // The quarter turn makes the gradient run from top to bottom, light at the upper edge and
    // black at the lower one.
    bar->graphics().beginGradientFill({{0xF8F8F8, 1, 0}, {0x000000, 1, 1}}, rt::GradientBox{320, 30, M_PI / 2, 0, 0});
    bar->graphics().drawRect(0, 0, 320, 30);
    bar->graphics().endFill();
    auto windowButtons =
        scene.add(std::make_shared<kavelin::WindowButtonsUI>(*iEmbedObjects::WINDOW_BUTTONS_UI()));
    windowButtons->setX(319);
    windowButtons->setScale(0.45);
    auto play = scene.add(std::make_shared<kavelin::ButtonUI>(*iEmbedObjects::BUTTON_UI()));
    play->label("Play");
    play->setX(112);
    play->setY(120);
    auto scores = scene.add(std::make_shared<kavelin::ButtonUI>(*iEmbedObjects::BUTTON_UI()));
    scores->label("Scores");
    scores->setX(112);
    scores->setY(170);
    // The loading display's backdrop at 0.4 and its animation, three frames on.
    auto backdrop = scene.add(std::make_shared<rt::Shape>());
    // The backdrop reaches from y 260 to 420, so its middle is at y 340, where the loading
    // animation is placed.
    backdrop->graphics().beginFill(0x000000, 0.4);
    backdrop->graphics().drawRect(0, 260, 320, 160);
    backdrop->graphics().endFill();
    auto loading = scene.add(std::make_shared<kavelin::LoadingUI>(*iEmbedObjects::LOADING_UI()));
    loading->setX(160);
    loading->setY(340);
    loading->stopAt(4);
    const rt::SurfacePtr picture = drawn(scene, "library-controls.png");

    // A scaled key must be at most 28 high to fit the bar of 30. Its sign and its dark face are
    // counted separately, so a key drawn without a sign fails on the first count alone.
    for (std::string_view part : {"minimize", "maximize", "close"}) {
        SCOPED_TRACE(part);
        const rt::Rectangle key = windowButtons->button(part)->getBounds(nullptr);
        EXPECT_LE(key.height, 28);
        EXPECT_GT(countColour(*picture, key, 0xFFFFFF, 40), 8) << "its sign";
        EXPECT_GT(countColour(*picture, key, 0x2B333D, 30), 60) << "its key";
    }
    expectButton(*picture, play->button());
    expectButton(*picture, scores->button());
    // The brightest dot stands at the right on the fourth frame; the trail fades behind it.
    EXPECT_GT(countColour(*picture, {176, 330, 12, 20}, 0x8CC8FF, 30), 20) << "the head";
    // The count must be exactly zero here. The box covers x 152 to 168 and y 350 to 366, below the
    // animation's origin at (160, 340), while the head is looked for to the right of that origin,
    // from x 176 to 188.
    EXPECT_EQ(countColour(*picture, {152, 350, 16, 16}, 0x8CC8FF, 30), 0) << "nothing at the centre";
}

} // namespace
