#include "ControlGallery.hpp"
#include "runtime/Shape.hpp"
#include "runtime/TextField.hpp"
#include "support/PictureChecks.hpp"
#include "support/Pixels.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>

namespace {

using namespace controlstest;
using testsupport::colourAt;
using testsupport::pixelAt;
using testsupport::sameColour;

// Black at GeneralSetup::ALPHA_BLOCK over the light grey background.
const std::uint32_t DIMMED = [] {
    const auto grey = static_cast<std::uint32_t>(std::lround(0xCC * (1 - kavelin::GeneralSetup::ALPHA_BLOCK)));
    return grey << 16 | grey << 8 | grey;
}();
constexpr std::uint32_t PANEL = 0x0A0A0A;
constexpr std::uint32_t PANEL_OUTLINE = 0x999999;
constexpr std::uint32_t CONTROL_OUTLINE = 0x666666;
// How far below the label the same text is shown without a shadow.
constexpr int PLAIN_BELOW = 340;

// Every picture is written where the test runs too, to be looked at.
rt::SurfacePtr drawn(ControlScene& scene, const char* name) {
    scene.app.runFrames(1);
    return testsupport::savedPicture(scene.app, name);
}

// Panel at 10, 150, 300 by 180, with its 2-point outline centred on the edge.
void expectAlertFrame(const SDL_Surface& picture) {
    EXPECT_TRUE(colourAt(picture, 5, 5, DIMMED));
    EXPECT_TRUE(colourAt(picture, 300, 470, DIMMED));
    EXPECT_TRUE(colourAt(picture, 160, 140, DIMMED)) << "above the panel";
    EXPECT_TRUE(colourAt(picture, 14, 240, PANEL)) << "inside the panel, left of the message";
    EXPECT_TRUE(colourAt(picture, 160, 325, PANEL)) << "below the button row";
    EXPECT_TRUE(colourAt(picture, 9, 240, PANEL_OUTLINE, 12)) << "left edge";
    EXPECT_TRUE(colourAt(picture, 310, 240, PANEL_OUTLINE, 12)) << "right edge";
    EXPECT_TRUE(colourAt(picture, 160, 150, PANEL_OUTLINE, 12)) << "top edge";
    EXPECT_TRUE(colourAt(picture, 160, 329, PANEL_OUTLINE, 12)) << "bottom edge";
    EXPECT_TRUE(colourAt(picture, 9, 149, DIMMED, 12)) << "the corner is rounded";
}

// A button's outline on its left edge and its dark fill, with white in its label.
void expectButton(const SDL_Surface& picture, const kavelin::Button& button) {
    const int x = static_cast<int>(button.x()), y = static_cast<int>(button.y());
    EXPECT_TRUE(colourAt(picture, x, y + 2, CONTROL_OUTLINE, 12));
    EXPECT_TRUE(colourAt(picture, x + 3, y + 3, PANEL));
    EXPECT_GT(testsupport::countColour(picture, {double(x), double(y), 70, 25}, 0xFFFFFF, 60), 10) << "the label";
}

// The text box's white fill and outline, with text in the box's colour.
void expectTextBox(const SDL_Surface& picture, const kavelin::TextBox& box, int textPixels) {
    const int x = static_cast<int>(box.x()), y = static_cast<int>(box.y());
    EXPECT_TRUE(colourAt(picture, x + static_cast<int>(box.areaWidth()) - 20, y + 2, 0xFFFFFF)) << "white fill";
    EXPECT_TRUE(colourAt(picture, x, y + 12, CONTROL_OUTLINE, 12));
    EXPECT_GT(testsupport::countColour(picture, {double(x), double(y), 60, 25}, 0x333333, 40), textPixels) << "text";
}

TEST(ControlPictures, EachAlertDimsTheDesignAreaBehindItsPanel) {
    struct Case {
        const char* file;
        std::function<std::shared_ptr<kavelin::AlertBase>(ControlScene&)> show;
    };
    const Case cases[] = {
        {"alert-message.png", [](ControlScene& s) { return showMessage(s); }},
        {"alert-question.png", [](ControlScene& s) { return showQuestion(s); }},
        {"alert-text-box.png", [](ControlScene& s) { return showTextBoxAlert(s); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ControlScene scene;
        const std::shared_ptr<kavelin::AlertBase> alert = c.show(scene);
        const rt::SurfacePtr picture = drawn(scene, c.file);
        expectAlertFrame(*picture);
        expectButton(*picture, *alert->button());
        EXPECT_GT(testsupport::countColour(*picture, {20, 160, 280, 20}, 0xFFFFFF, 60), 30) << "the message";
        if (auto question = std::dynamic_pointer_cast<kavelin::AlertQuestion>(alert))
            expectButton(*picture, *question->button2());
        if (auto box = std::dynamic_pointer_cast<kavelin::AlertTextBoxDisplay>(alert))
            expectTextBox(*picture, *box->textBox(), 10);
    }
}

TEST(ControlPictures, TheControls) {
    ControlScene scene;
    const Controls controls = showControls(scene);
    auto plainLabel = scene.add(std::make_shared<rt::TextField>());
    plainLabel->setWidth(300);
    plainLabel->setHeight(40);
    plainLabel->setDefaultTextFormat(dynamic_cast<rt::TextField&>(*controls.text->getChildAt(0)).defaultTextFormat());
    plainLabel->setText(controls.text->text());
    plainLabel->setX(controls.text->x());
    plainLabel->setY(controls.text->y() + PLAIN_BELOW);
    const rt::SurfacePtr picture = drawn(scene, "controls.png");

    // The label beside the same text without its shadow: the shadow is the letters' picture
    // one pixel down and right, black and unblurred, beneath the letters.
    int shadows = 0, wrong = 0;
    const auto plain = [&](int x, int y) { return pixelAt(*picture, x, y + PLAIN_BELOW); };
    for (int y = 41; y < 80; ++y) {
        for (int x = 21; x < 319; ++x) {
            if (!sameColour(plain(x, y), BACKGROUND, 2)) continue;
            // Under an opaque pixel of a letter, or under none (a blur would reach there).
            const bool underLetter = sameColour(plain(x - 1, y - 1), 0xFFFFFF, 2);
            const bool offLetters = sameColour(plain(x - 1, y - 1), BACKGROUND, 0);
            if (!underLetter && !offLetters) continue;
            const std::uint32_t expected = underLetter ? 0x000000 : BACKGROUND;
            shadows += underLetter;
            wrong += !sameColour(pixelAt(*picture, x, y), expected, 24);
        }
    }
    EXPECT_GT(shadows, 10);
    EXPECT_EQ(wrong, 0);

    expectButton(*picture, *controls.button);

    expectTextBox(*picture, *controls.textBox, 20);
    expectTextBox(*picture, *controls.secretBox, 10); // its masks
}

} // namespace
