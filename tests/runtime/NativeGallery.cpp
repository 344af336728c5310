// Writes pictures of the native display list's drawing and effects for a person to look at:
// native_gallery DIR. Not a test: it asserts nothing; the tests beside it check the same
// behaviour by pixels.
#include "runtime/DropShadowFilter.hpp"
#include "runtime/Shape.hpp"
#include "runtime/Sprite.hpp"
#include "support/Headless.hpp"
#include "support/RecordingLayer.hpp"

#include <cmath>
#include <filesystem>
#include <iostream>
#include <numbers>

namespace {

namespace fs = std::filesystem;

// Drawing calls on the returned shape use its own coordinates, so (0, 0) there lands at (x, y) in
// its parent.
std::shared_ptr<rt::Shape> shapeAt(double x, double y) {
    auto shape = std::make_shared<rt::Shape>();
    shape->setX(x);
    shape->setY(y);
    return shape;
}

// A title bar, a rounded panel with its outline, a ring of dots, a gradient at an angle and a
// radial one, turned, with its focal point off the centre.
void drawing(testsupport::Headless& app, const fs::path& file) {
    // Starting at -1 puts the left side of the one-pixel outline outside the picture.
    auto bar = shapeAt(-1, 0);
    bar->graphics().lineStyle(1, 0x333333);
    // Each stop is a colour, an alpha and a position from 0 to 1. The quarter turn makes the
    // gradient run along the bar's height of 30 instead of its width.
    bar->graphics().beginGradientFill({{0xF8F8F8, 1, 0}, {0x000000, 1, 1}}, rt::GradientBox{323, 30, std::numbers::pi / 2});
    bar->graphics().drawRect(0, 0, 323, 30);
    app.stage().addChild(bar);
    auto panel = shapeAt(10, 50);
    panel->graphics().lineStyle(2, 0x999999);
    panel->graphics().beginFill(0x0A0A0A);
    panel->graphics().drawRoundRect(0, 0, 300, 180, 15, 15);
    app.stage().addChild(panel);
    auto ring = shapeAt(160, 300);
    ring->graphics().lineStyle(1, 0x666666);
    ring->graphics().beginFill(0xCCCCCC);
    // Ten dots lie 36 degrees apart on a circle of radius 20. Neighbouring centres are about 12.4
    // apart, so dots of radius 4 stay separate even with their outline.
    for (int i = 0; i < 10; ++i) {
        const double angle = i * 2 * std::numbers::pi / 10;
        ring->graphics().drawCircle(std::cos(angle) * 20, std::sin(angle) * 20, 4);
    }
    app.stage().addChild(ring);
    auto diagonal = shapeAt(40, 360);
    // The blue end has an alpha of 0.3, so the colour of the layer below shows through it.
    diagonal->graphics().beginGradientFill({{0xFF0000, 1, 0}, {0xFFFF00, 1, 0.5}, {0x0000FF, 0.3, 1}},
                                           rt::GradientBox{240, 80, std::numbers::pi / 4});
    // The two corner sizes differ, 40 across and 20 down, which makes the corners elliptical.
    diagonal->graphics().drawRoundRect(0, 0, 240, 80, 40, 20);
    app.stage().addChild(diagonal);
    auto lamp = shapeAt(220, 270);
    // The last stop has alpha 0, so the lamp fades out before the rectangle's corners instead of
    // ending in a hard edge. The 0.4 moves the focal point off the centre.
    lamp->graphics().beginRadialGradientFill({{0xFFFFCC, 1, 0}, {0xFF9900, 1, 0.6}, {0x663300, 0, 1}},
                                             rt::GradientBox{80, 60, std::numbers::pi / 6}, 0.4);
    lamp->graphics().drawRect(0, 0, 80, 60);
    app.stage().addChild(lamp);
    // The picture has to be taken before the loop below empties the stage, which leaves it clear
    // for the next set of drawings.
    app.screenshot(file);
    while (app.stage().numChildren() > 0) app.stage().removeChildAt(0);
}

// A sharp and a soft shadow, a tint, a circular mask, a cached, moved container, an inner and
// a knockout shadow.
void effects(testsupport::Headless& app, const fs::path& file) {
    auto sharp = shapeAt(20, 20);
    sharp->graphics().beginFill(0xFFFFFF);
    sharp->graphics().drawRoundRect(0, 0, 120, 60, 20);
    // The two final zeros are the blur across and down; without any blur the shadow keeps a hard
    // edge.
    sharp->setFilters({std::make_shared<rt::DropShadowFilter>(2, 45, 0x000000, 1, 0, 0)});
    app.stage().addChild(sharp);
    auto soft = shapeAt(170, 20);
    soft->graphics().beginFill(0xFFFFFF);
    soft->graphics().drawRoundRect(0, 0, 120, 60, 20);
    // A blur of 8 each way softens this shadow, which is also further away (6 against 2) and
    // slightly transparent.
    soft->setFilters({std::make_shared<rt::DropShadowFilter>(6, 60, 0x000000, 0.8, 8, 8, 1, 2)});
    app.stage().addChild(soft);
    auto tinted = shapeAt(20, 120);
    tinted->graphics().beginGradientFill({{0xFFFFFF, 1, 0}, {0x000000, 1, 1}});
    tinted->graphics().drawRect(0, 0, 120, 60);
    rt::ColorTransform tint;
    tint.setColor(0x3399FF);
    // Set after setColor, so that 0.8 is the value that stands whatever setColor writes.
    tint.alphaMultiplier = 0.8;
    tinted->setColorTransform(tint);
    app.stage().addChild(tinted);
    auto striped = shapeAt(170, 120);
    // Twelve stripes of 10 by 80 make a block of 120 by 80, yellow where i is even and red where
    // it is odd.
    for (int i = 0; i < 12; ++i) {
        striped->graphics().beginFill(i % 2 ? 0xFF0000 : 0xFFFF00);
        striped->graphics().drawRect(i * 10, 0, 10, 80);
    }
    // The stripes cover x 170 to 290 and y 120 to 200, so (230, 160) is their middle and a radius
    // of 35 stays inside them on every side.
    auto lens = shapeAt(230, 160);
    lens->graphics().beginFill(0);
    lens->graphics().drawCircle(0, 0, 35);
    app.stage().addChild(striped);
    app.stage().addChild(lens);
    // The mask is on the stage beside the shape it cuts, so both positions are in the same
    // coordinates.
    striped->setMask(lens);
    auto cached = std::make_shared<rt::Sprite>();
    for (int i = 0; i < 5; ++i) {
        // Dots 20 wide at steps of 25 leave gaps of 5, through which the container's shadow can be
        // judged.
        auto dot = shapeAt(i * 25, 0);
        dot->graphics().beginFill(0x00CC00);
        dot->graphics().drawCircle(10, 10, 10);
        cached->addChild(dot);
    }
    cached->setCacheAsBitmap(true);
    cached->setFilters({std::make_shared<rt::DropShadowFilter>(3, 90, 0x003300, 1, 3, 3)});
    app.stage().addChild(cached);
    auto inner = shapeAt(20, 360);
    inner->graphics().beginFill(0xFFFFFF);
    inner->graphics().drawRoundRect(0, 0, 120, 60, 20);
    // The final true asks for the inner shadow, drawn inside the shape's edge.
    inner->setFilters({std::make_shared<rt::DropShadowFilter>(4, 45, 0x000000, 0.8, 6, 6, 1, 2, true)});
    app.stage().addChild(inner);
    auto knockout = shapeAt(170, 360);
    knockout->graphics().beginFill(0xFFFFFF);
    knockout->graphics().drawRoundRect(0, 0, 120, 60, 20);
    // Here inner is false and the last argument true asks for the knockout, which leaves out the
    // shape itself and keeps the shadow around it.
    knockout->setFilters({std::make_shared<rt::DropShadowFilter>(4, 45, 0x000000, 1, 6, 6, 1, 2, false, true)});
    app.stage().addChild(knockout);
    // One frame passes with the cached container at the origin and another after the move, so the
    // picture shows it after a move and not merely at its first place.
    app.runFrames(1);
    cached->setX(60);
    cached->setY(280);
    app.runFrames(1);
    app.screenshot(file);
    while (app.stage().numChildren() > 0) app.stage().removeChildAt(0);
}

} // namespace

int main(int argc, char** argv) {
    // argv holds the program's name and one directory, hence 2. The exit code 2 tells a wrong call
    // from a finished run.
    if (argc != 2) {
        std::cerr << "usage: native_gallery OUTPUT_DIRECTORY\n";
        return 2;
    }
    const fs::path dir = argv[1];
    // Creates missing parent directories as well and accepts one that already exists; a failure
    // throws, before anything is drawn.
    fs::create_directories(dir);
    testsupport::Headless app;
    // The layer is built on the app's runtime, so it must be declared after the app and go before
    // it. Its plain colour lies behind both pictures and makes transparency visible.
    testsupport::RecordingLayer below(app.runtime(), 0x204060);
    drawing(app, dir / "native-drawing.png");
    effects(app, dir / "native-effects.png");
    return 0;
}
