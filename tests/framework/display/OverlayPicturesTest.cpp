/*
 * Draws the console, the device state panel and the loading ring on a 320 by 480 headless stage
 * and checks the pictures by colour. Each test sets up an OverlayScene, brings one overlay into a
 * known state, runs a fixed count of frames and then takes the picture through savedPicture.
 * Single points check flat areas and edges, while counts of coloured pixels check text and
 * outlines without tying the test to exact letter shapes.
 */
#include "OverlayScene.hpp"
#include "framework/display/DeviceState.hpp"
#include "framework/display/Loading.hpp"
#include "support/PictureChecks.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

using overlaystest::BACKGROUND;
using overlaystest::OverlayScene;
using testsupport::colourAt;
using testsupport::countColour;

// Grey under black at the console band's opacity.
constexpr std::uint32_t UNDER_BAND = 0x7A7A7A;
constexpr int LINE_HEIGHT = 15;

TEST(OverlayPictures, TheConsoleWithItsLinesNewestOnTop) {
    OverlayScene scene;
    kavelin::Console& console = scene.console();
    console.enable();
    const char* lines[] = {"Kavelin started at 320 by 480", "Temporary data read: tutorial.tut",
                           "Update package: version 1.4.1 is current", "Loading the browser module"};
    for (const char* line : lines) console.print(line);
    scene.app.runFrames(1);
    const rt::SurfacePtr picture = testsupport::savedPicture(scene.app, "console.png");

    EXPECT_TRUE(colourAt(*picture, 310, 295, UNDER_BAND));
    EXPECT_TRUE(colourAt(*picture, 310, 305, BACKGROUND)) << "below the band";
    // One line of white letters for each print, and nothing below the last.
    for (int line = 0; line < 4; ++line) {
        // Row n spans n * 15 to n * 15 + 15, so the four prints fill the picture from 0 down to
        // 60.
        const rt::Rectangle row{0, double(line * LINE_HEIGHT), 320, double(LINE_HEIGHT)};
        EXPECT_GT(countColour(*picture, row, 0xFFFFFF, 40), 40) << "line " << line;
    }
    // Looks from 62 to 102, leaving a gap of two below the fourth row.
    EXPECT_EQ(countColour(*picture, {0, 4 * LINE_HEIGHT + 2, 320, 40}, 0xFFFFFF, 40), 0);
    // The newest line is the shortest.
    const rt::Rectangle top = testsupport::inkBounds(*picture, {0, 0, 320, LINE_HEIGHT}, UNDER_BAND);
    // With the newest on top, row 2 holds the second print, whose 33 characters outrun the 26 of
    // the last print in row 0.
    const rt::Rectangle third = testsupport::inkBounds(*picture, {0, 2 * LINE_HEIGHT, 320, LINE_HEIGHT}, UNDER_BAND);
    EXPECT_LT(top.width, third.width);
}

TEST(OverlayPictures, TheDeviceStatePanelAtHalfTheStagesFrameRate) {
    OverlayScene scene;
    kavelin::DeviceState state(scene.container);
    state.enableState();
    scene.app.stage().setFrameRate(30);
    // A frame at 30 a second lasts about 33 ms. Holding each one up for 65 leaves room for about
    // 15 a second, since 1000 / 65 is 15.4.
    scene.app.stage().addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) { scene.app.runtime().stall(65); });
    scene.app.runFrames(3);
    // The bar's length and colour checked below follow from this reading, so the test stops here
    // if it differs.
    ASSERT_EQ(state.fps(), 15u);
    const rt::SurfacePtr picture = testsupport::savedPicture(scene.app, "device-state.png");

    // The panel is 200 wide and ends at the stage's right edge, so it starts at 120; the offsets
    // below count from there.
    const int left = 320 - 200;
    EXPECT_TRUE(colourAt(*picture, left - 1, 50, BACKGROUND)) << "left of the panel";
    EXPECT_TRUE(colourAt(*picture, left + 1, 1, 0x9999CC)) << "its frame";
    EXPECT_TRUE(colourAt(*picture, left + 7, 108, 0x003366)) << "its inner area";
    EXPECT_TRUE(colourAt(*picture, left + 186, 100, 0x008484)) << "behind the lines";
    EXPECT_TRUE(colourAt(*picture, left + 180, 10, 0xCCCCCC)) << "the title bar";
    // The bar: 133 long at full rate, from 55; half of it in 0x993300, then its groove.
    EXPECT_TRUE(colourAt(*picture, left + 56, 30, kavelin::DeviceState::MEDIUM));
    // Half of 133 is 66.5, so the filled part ends near 55 + 66.5 = 121.5: offset 120 is still bar
    // and 124 is already groove.
    EXPECT_TRUE(colourAt(*picture, left + 120, 30, kavelin::DeviceState::MEDIUM));
    EXPECT_TRUE(colourAt(*picture, left + 124, 30, 0x006699));
    // At the full rate the bar would reach 55 + 133 = 188 and cover this point.
    EXPECT_TRUE(colourAt(*picture, left + 186, 30, 0x006699));
    EXPECT_TRUE(colourAt(*picture, left + 54, 24, 0x006699)) << "the groove around the bar";
    EXPECT_GT(countColour(*picture, {double(left + 11), 45, 170, 60}, 0xFFFFFF, 40), 150) << "the four lines";
    EXPECT_GT(countColour(*picture, {double(left + 5), 4, 190, 12}, 0x003366, 60), 20) << "the version";
}

TEST(OverlayPictures, TheLoadingRingTurning) {
    OverlayScene scene;
    auto loading = std::make_shared<kavelin::Loading>();
    // The backdrop is centred on the overlay's origin, so it fills the stage only when the overlay
    // stands at the stage's middle.
    loading->setX(160);
    loading->setY(240);
    scene.container->addChild(loading);
    loading->startSimulation();
    scene.app.runFrames(3);
    const rt::SurfacePtr picture = testsupport::savedPicture(scene.app, "loading.png");

    EXPECT_TRUE(colourAt(*picture, 2, 2, 0x000000));
    EXPECT_TRUE(colourAt(*picture, 317, 477, 0x000000));
    // Ten dots turned 18 degrees; where they stood before lies between two of them.
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        // Three frames of 6 degrees make 18, half of the 36 between neighbouring dots, so a dot's
        // old place is as far from the dots as it can be. For i = 0 the dot is expected at (179,
        // 246) and black at (180, 240).
        const double turned = (i * 36 + 18) * std::numbers::pi / 180, before = i * 36 * std::numbers::pi / 180;
        EXPECT_TRUE(colourAt(*picture, static_cast<int>(std::lround(160 + 20 * std::cos(turned))),
                             static_cast<int>(std::lround(240 + 20 * std::sin(turned))), 0xCCCCCC, 8));
        EXPECT_TRUE(colourAt(*picture, static_cast<int>(std::lround(160 + 20 * std::cos(before))),
                             static_cast<int>(std::lround(240 + 20 * std::sin(before))), 0x000000, 8));
    }
    EXPECT_TRUE(colourAt(*picture, 160, 240, 0x000000)) << "the ring's middle";
    // The square reaches 30 from the centre on each side, which takes in the circle of radius 20
    // that the dots stand on.
    EXPECT_GT(countColour(*picture, {130, 210, 60, 60}, 0x666666, 30), 30) << "the dots' outlines";
}

} // namespace
