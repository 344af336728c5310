/*
 * Draws a tutorial page over a dimmed photograph and compares single pixels of the resulting
 * picture with the expected colours. Three cards become the frames of one clip, which is
 * registered at a design position and then shown. On this device design units and pixels are the
 * same, so a point on the card is found by adding the card's position of (30, 165). The
 * photograph's own pixel, darkened by calculation, gives the expected colour beside the card.
 */
#include "framework/DeviceScene.hpp"
#include "framework/tutorial/iTutorialContainer.hpp"
#include "framework/ui/ControlFormat.hpp"
#include "runtime/Bitmap.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/PictureDecoder.hpp"
#include "runtime/Sprite.hpp"
#include "runtime/Stage.hpp"
#include "runtime/TextField.hpp"
#include "support/Pixels.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

namespace {

using frameworktest::DeviceScene;
using kavelin::iTutorialContainer;
using testsupport::pixelAt;
using testsupport::sameColour;

// Colours are written as red, green and blue without alpha, the form in which the pixels are
// compared below.
constexpr std::uint32_t PAPER = 0xF4F6FA;
constexpr std::uint32_t INK = 0x1B2A44;
constexpr std::uint32_t AMBER = 0xFFB833;
constexpr double PAGE_WIDTH = 260, PAGE_HEIGHT = 150;

std::shared_ptr<rt::TextField> label(const std::string& text, double y, double size, bool bold, std::uint32_t colour,
                                     rt::TextAlign align = rt::TextAlign::LEFT) {
    auto field = std::make_shared<rt::TextField>();
    rt::TextFormat format = kavelin::controlFormat(colour, align, bold);
    format.size = size;
    field->setDefaultTextFormat(format);
    field->setSelectable(false);
    field->setMultiline(true);
    field->setWordWrap(true);
    // Leaves 16 units free on both sides of the card: 260 - 32 = 228, starting at x 16. Longer
    // text wraps within that width.
    field->setWidth(PAGE_WIDTH - 32);
    field->setHeight(60);
    field->setX(16);
    field->setY(y);
    field->setText(text);
    return field;
}

// One page of the demo's first tutorial: a rounded card with a title, a line of help, the page
// number and an amber bar along its top.
std::shared_ptr<rt::Sprite> page(int number, int pages, const std::string& title, const std::string& help) {
    auto card = std::make_shared<rt::Sprite>();
    rt::Graphics& g = card->graphics();
    g.lineStyle(1, 0xC9D1DE);
    g.beginFill(PAPER);
    g.drawRoundRect(0, 0, PAGE_WIDTH, PAGE_HEIGHT, 16);
    g.endFill();
    // Called without arguments, this ends the outline, so the amber bar is filled without the
    // card's grey border.
    g.lineStyle();
    g.beginFill(AMBER);
    g.drawRoundRect(16, 14, 40, 6, 6);
    g.endFill();
    card->addChild(label(title, 30, 17, true, INK));
    card->addChild(label(help, 58, 12, false, 0x4A5870));
    card->addChild(label(std::to_string(number) + " / " + std::to_string(pages) + "   Tap to go on", 118, 11, false,
                         0x7A869A, rt::TextAlign::RIGHT));
    return card;
}

TEST(TutorialPicture, APageOverTheDimmedApplication) {
    DeviceScene scene("320x480", 320, 480);
    auto application = std::make_shared<rt::Bitmap>(
        rt::PictureDecoder::load(rt::File(QUILL_TEST_ASSETS "/framework/intro/demo.jpg")));
    scene.app.stage().addChild(application);
    // The order of the frames is the order of the pages, so the first one added is what the
    // picture shows.
    auto screen = std::make_shared<rt::MovieClip>();
    screen->addFrame(page(1, 3, "Welcome to the demo", "Each tile opens one of the framework's services."));
    screen->addFrame(page(2, 3, "Alerts and loading", "Try the alerts, then watch the loading ring."));
    screen->addFrame(page(3, 3, "That is all", "Tap once more to close this guide."));
    iTutorialContainer::addTutorialScreen("demo", screen, 30, 165);
    iTutorialContainer::getTutorial("demo");
    auto picture = scene.picture("tutorial-page.png");

    // Converted to a 32-bit format with alpha in the top byte, so that the mask below leaves red,
    // green and blue.
    const rt::SurfacePtr own(SDL_ConvertSurfaceFormat(application->bitmapData(), SDL_PIXELFORMAT_ARGB8888, 0));
    const std::uint32_t below = pixelAt(*own, 5, 5) & 0xFFFFFF;
    // Takes one channel out, keeps 80 percent of it and puts it back in its place; a value of 200
    // becomes 160. This is what a black layer of 20 percent opacity leaves of a colour.
    auto dimmed = [](std::uint32_t colour, int shift) {
        return static_cast<std::uint32_t>(std::lround(((colour >> shift) & 0xFF) * 0.8)) << shift;
    };
    const std::uint32_t expected = dimmed(below, 16) | dimmed(below, 8) | dimmed(below, 0);
    EXPECT_TRUE(sameColour(pixelAt(*picture, 5, 5), expected, 3)) << "the application lies under the faint layer";
    // Ten units into the card on both axes, which is left of the bar and above it.
    EXPECT_TRUE(sameColour(pixelAt(*picture, 40, 175), PAPER, 3)) << "the card";
    // The bar covers x 46 to 86 and y 179 to 185 in the picture, so this is its centre.
    EXPECT_TRUE(sameColour(pixelAt(*picture, 66, 182), AMBER, 3)) << "its bar";
    // Two units above the lower edge, which shows that the card is drawn at its full height.
    EXPECT_TRUE(sameColour(pixelAt(*picture, 31 + PAGE_WIDTH / 2, 165 + PAGE_HEIGHT - 2), PAPER, 3));
    // Five units left of the card. The tolerance is wide, so a pixel even roughly like paper would
    // fail.
    EXPECT_FALSE(sameColour(pixelAt(*picture, 25, 240), PAPER, 30)) << "nothing of it left of the card";
}

} // namespace
