/*
 * Checks gpu::TextField by drawing it in an engine scene, capturing the result and measuring the
 * pixels that are not black. The fixture registers the font, addField places a field in a known
 * box, and inkIn reduces part of a capture to an Ink, whose edges and counts the tests compare
 * with that box. Other tests count texture uploads to see when a text is rasterised again, or read
 * the log for fonts that cannot be had. Colours matter here: black ink would be taken for
 * background.
 */
#include "gpu/EngineScene.hpp"
#include "gpu/Image.hpp"
#include "gpu/TextField.hpp"
#include "gpu/TextureData.hpp"
#include "runtime/EmbeddedAsset.hpp"
#include "runtime/TextField.hpp"
#include "runtime/TextRasterizer.hpp"
#include "support/TraceCapture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <sstream>
#include <vector>

RT_DECLARE_EMBEDDED_ASSET(Font04B);

namespace {

using HAlign = gpu::TextField::HAlign;
using VAlign = gpu::TextField::VAlign;

// The box around every pixel of a picture region that is not the black background.
struct Ink {
    // The starting values are reversed extremes, so the first pixel found sets all four edges.
    // While there is no ink they mean nothing, so ask empty() before using the edges or centres.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN; // right and bottom exclusive
    int pixels = 0;
    int partial = 0; // neither background nor the full ink colour
    bool empty() const { return pixels == 0; }
    double centreX() const { return (left + right) / 2.0; }
    double centreY() const { return (top + bottom) / 2.0; }
};

// Scans the part of the area that lies inside the picture. With fullInk left at 0 no pixel is
// counted as partial, so pass the text's colour where blended edges matter.
Ink inkIn(const SDL_Surface& picture, SDL_Rect area, Uint32 fullInk = 0) {
    Ink ink;
    for (int y = std::max(0, area.y); y < std::min(picture.h, area.y + area.h); ++y) {
        for (int x = std::max(0, area.x); x < std::min(picture.w, area.x + area.w); ++x) {
            // Alpha is dropped, so the background is recognised by its colour alone.
            const Uint32 p = gputest::pixelAt(picture, x, y) & 0xFFFFFF;
            if (p == 0) continue;
            ++ink.pixels;
            if (fullInk && p != fullInk) ++ink.partial;
            ink.left = std::min(ink.left, x);
            ink.top = std::min(ink.top, y);
            // One past the pixel, so that right - left is the width: ink in column 50 alone gives
            // 50 and 51.
            ink.right = std::max(ink.right, x + 1);
            ink.bottom = std::max(ink.bottom, y + 1);
        }
    }
    return ink;
}

// Larger than the captures here; inkIn cuts it to the picture.
const SDL_Rect EVERYWHERE{0, 0, 4096, 4096};

class TextFieldTest : public ::testing::Test {
protected:
    // Runs before each test of the fixture, so no test depends on another having registered the
    // font.
    TextFieldTest() { gpu::TextField::registerFont("Font04B", RT_EMBEDDED_ASSET(Font04B)); }

    // A field 200 by 60 at (50, 100) in white Font04B at 16 points.
    std::shared_ptr<gpu::TextField> addField(gputest::EngineScene& scene, const std::string& text) {
        auto field = std::make_shared<gpu::TextField>(200, 60, text, "Font04B", 16, 0xFFFFFF);
        field->setX(50);
        field->setY(100);
        scene.root->addChild(field);
        return field;
    }
};

TEST_F(TextFieldTest, TextIsAlignedInsideTheBox) {
    struct Case {
        HAlign h;
        VAlign v;
    };
    const Case cases[] = {{HAlign::LEFT, VAlign::TOP},       {HAlign::CENTER, VAlign::TOP},   {HAlign::RIGHT, VAlign::TOP},
                          {HAlign::LEFT, VAlign::CENTER},    {HAlign::CENTER, VAlign::CENTER}, {HAlign::RIGHT, VAlign::CENTER},
                          {HAlign::LEFT, VAlign::BOTTOM},    {HAlign::CENTER, VAlign::BOTTOM}, {HAlign::RIGHT, VAlign::BOTTOM}};
    gputest::EngineScene scene;
    const auto field = addField(scene, "Score: 7");
    // One field is used throughout, so each turn also shows that a changed alignment reaches the
    // next frame.
    for (const Case& c : cases) {
        field->setHAlign(c.h);
        field->setVAlign(c.v);
        scene.app.runFrames(1);
        const Ink ink = inkIn(*scene.app.capture(), EVERYWHERE);
        std::ostringstream label;
        label << "h" << static_cast<int>(c.h) << " v" << static_cast<int>(c.v);
        ASSERT_FALSE(ink.empty()) << label.str();
        // Nothing outside the box.
        EXPECT_GE(ink.left, 50) << label.str();
        EXPECT_LE(ink.right, 250) << label.str();
        EXPECT_GE(ink.top, 100) << label.str();
        EXPECT_LE(ink.bottom, 160) << label.str();
        // The text has to be clearly narrower than the box of 200, or left, centred and right
        // could not be told apart.
        EXPECT_LT(ink.right - ink.left, 150) << label.str();
        // Side bearings and the line's room above and below the capitals stay within a few pixels.
        switch (c.h) {
        case HAlign::LEFT: EXPECT_LE(ink.left, 54) << label.str(); break;
        // The box runs from 50 to 250 across and from 100 to 160 down, so its middle is at 150
        // and, for the vertical check below, at 130.
        case HAlign::CENTER: EXPECT_NEAR(ink.centreX(), 150, 3) << label.str(); break;
        case HAlign::RIGHT: EXPECT_GE(ink.right, 246) << label.str(); break;
        }
        switch (c.v) {
        case VAlign::TOP: EXPECT_LE(ink.top, 108) << label.str(); break;
        case VAlign::CENTER: EXPECT_NEAR(ink.centreY(), 130, 4) << label.str(); break;
        case VAlign::BOTTOM: EXPECT_GE(ink.bottom, 150) << label.str(); break;
        }
    }
}

TEST_F(TextFieldTest, DrawsInItsColourAndIsCutToItsBox) {
    gputest::EngineScene scene;
    const auto field = addField(scene, "Stamina");
    field->setColor(0x3399FF);
    scene.app.runFrames(1);
    const Ink ink = inkIn(*scene.app.capture(), EVERYWHERE, 0x3399FF);
    ASSERT_FALSE(ink.empty());
    EXPECT_EQ(ink.partial, 0); // the pixel font at a multiple of its grid fills whole pixels
    // Far too much text for the small box set next, both across and down, so that ink would show
    // outside it if it were not cut. The box then ends at 50 + 40 = 90 and 100 + 20 = 120.
    field->setText("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW WWWWWWWWWWWWWWWWW");
    field->setWidth(40);
    field->setHeight(20);
    scene.app.runFrames(1);
    const Ink cut = inkIn(*scene.app.capture(), EVERYWHERE);
    ASSERT_FALSE(cut.empty());
    EXPECT_GE(cut.left, 50);
    EXPECT_LE(cut.right, 90);
    EXPECT_GE(cut.top, 100);
    EXPECT_LE(cut.bottom, 120);
}

TEST_F(TextFieldTest, EdgesBetweenPixelsBlendWithoutADarkFringe) {
    // At 15 points the font's pixels fall between the bitmap's, so edges are partly covered;
    // white text over white must stay white everywhere, but for the renderer's rounding.
    gputest::EngineScene scene;
    // Covers exactly the field's box, which is also the area scanned below.
    auto backdrop = std::make_shared<gpu::Image>(gputest::solid(200, 60, 0xFFFFFFFF));
    backdrop->setX(50);
    backdrop->setY(100);
    scene.root->addChild(backdrop);
    addField(scene, "Stamina Score: 0")->setFontSize(15);
    scene.app.runFrames(1);
    const auto shot = scene.app.capture();
    for (int y = 100; y < 160; ++y) {
        for (int x = 50; x < 250; ++x) {
            const Uint32 p = gputest::pixelAt(*shot, x, y);
            // The darkest of the three channels decides, so a fringe of any tint would fail.
            ASSERT_GE(std::min({(p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF}), 0xF8u) << x << "," << y;
        }
    }
}

TEST_F(TextFieldTest, TheBoxIsItsBoundsAndItsWidthAndHeight) {
    gputest::EngineScene scene;
    // Empty on purpose: the bounds must come from the box and not from the text.
    const auto field = addField(scene, "");
    EXPECT_EQ(field->getBounds(scene.root.get()), (rt::Rectangle{50, 100, 200, 60}));
    EXPECT_EQ(field->width(), 200);
    field->setWidth(120);
    field->setHeight(30);
    // Setting the width resizes the box and leaves the scale at 1, so the letters are not
    // stretched.
    EXPECT_EQ(field->scaleX(), 1);
    EXPECT_EQ(field->boxWidth(), 120);
    EXPECT_EQ(field->getBounds(scene.root.get()), (rt::Rectangle{50, 100, 120, 30}));
    // Touchable across the box even where there is no text.
    EXPECT_EQ(scene.engine.stage().hitTest({160, 120}), field.get());
    // The box now ends at 50 + 120 = 170, so 175 is just outside it and the touch falls through to
    // the stage.
    EXPECT_EQ(scene.engine.stage().hitTest({175, 120}), &scene.engine.stage());
}

TEST_F(TextFieldTest, TheTextIsRasterisedOnlyWhenSomethingItShowsChanges) {
    gputest::EngineScene scene;
    const auto field = addField(scene, "Score: 0");
    scene.app.runFrames(1);
    // The count is kept for the class and not for one field, so the test compares it with an
    // earlier reading and never with a fixed number.
    int uploads = gpu::TextureData::uploadCount();
    scene.app.runFrames(30);
    EXPECT_EQ(gpu::TextureData::uploadCount(), uploads);
    // This call and the two after it set values the field already has, which must not count as
    // changes.
    field->setText("Score: 0");
    field->setColor(0xFFFFFF);
    field->setHAlign(HAlign::LEFT);
    field->setX(60); // moving it does not change its picture
    scene.app.runFrames(3);
    EXPECT_EQ(gpu::TextureData::uploadCount(), uploads);
    const struct {
        const char* change;
        std::function<void()> apply;
    } changes[] = {
        {"text", [&] { field->setText("Score: 7"); }},
        {"font size", [&] { field->setFontSize(24); }},
        {"colour", [&] { field->setColor(0x15111B); }},
        {"horizontal alignment", [&] { field->setHAlign(HAlign::RIGHT); }},
        {"vertical alignment", [&] { field->setVAlign(VAlign::BOTTOM); }},
        {"width", [&] { field->setWidth(150); }},
        {"height", [&] { field->setHeight(40); }},
    };
    for (const auto& c : changes) {
        c.apply();
        scene.app.runFrames(3);
        // Exactly one upload over three frames: the change is picked up, and the frames after it
        // use the same picture again.
        EXPECT_EQ(gpu::TextureData::uploadCount(), uploads + 1) << c.change;
        uploads = gpu::TextureData::uploadCount();
    }
}

TEST_F(TextFieldTest, TextIsRasterisedAtThePixelsOfTheEnlargedStage) {
    // One runtime at a time: the stage at its size, then drawn twice as large.
    const auto inkAt = [this](double scale) {
        testsupport::Headless::Options options;
        options.scale = scale;
        // The scene lives inside the lambda, so the first runtime is gone before the second
        // starts. Only the measurements leave it.
        gputest::EngineScene scene(options);
        addField(scene, "Stamina");
        scene.app.runFrames(1);
        return inkIn(*scene.app.capture(), EVERYWHERE, 0xFFFFFF);
    };
    const Ink atOne = inkAt(1);
    const Ink atTwo = inkAt(2);
    ASSERT_FALSE(atOne.empty());
    // Twice the scale doubles positions and heights and gives four times as many pixels.
    EXPECT_EQ(atTwo.left, 2 * atOne.left);
    EXPECT_EQ(atTwo.bottom - atTwo.top, 2 * (atOne.bottom - atOne.top));
    EXPECT_EQ(atTwo.pixels, 4 * atOne.pixels);
    // Drawn from a picture at 32 pixels per em, not an enlarged 16: no blurred edges.
    EXPECT_EQ(atTwo.partial, 0);
}

TEST_F(TextFieldTest, AFontThatCannotBeHadDrawsNothingAndSaysSoOnce) {
    // These bytes are no font, yet the name is registered, so this case fails on loading and the
    // other on looking up the name.
    const std::vector<std::byte> notAFont(512, std::byte{7});
    gpu::TextField::registerFont("BrokenFont", notAFont);
    struct Case {
        const char* font;
        const char* logged;
    };
    const Case cases[] = {{"NeverRegisteredFont", "no font is registered as NeverRegisteredFont"},
                          {"BrokenFont", "cannot load the font BrokenFont"}};
    for (const Case& c : cases) {
        // A fresh log for each case, begun before the scene so that it takes in what the first
        // frame writes.
        testsupport::TraceCapture log;
        gputest::EngineScene scene;
        const auto field = addField(scene, "Score: 0");
        field->setFontName(c.font);
        scene.app.runFrames(5);
        field->setText("Score: 7");
        scene.app.runFrames(5);
        // Neither the changed text, nor further frames, nor a second field with the same font may
        // add another message: it is logged once for the font.
        auto second = addField(scene, "Stamina");
        second->setFontName(c.font);
        scene.app.runFrames(5);
        EXPECT_TRUE(inkIn(*scene.app.capture(), EVERYWHERE).empty()) << c.font;
        EXPECT_EQ(log.count(c.font), 1) << c.font;
        EXPECT_EQ(log.count(c.logged), 1) << c.font;
    }
    // Registering a real font under the name brings its fields back.
    gpu::TextField::registerFont("BrokenFont", RT_EMBEDDED_ASSET(Font04B));
    gputest::EngineScene scene;
    addField(scene, "Stamina")->setFontName("BrokenFont");
    scene.app.runFrames(1);
    EXPECT_FALSE(inkIn(*scene.app.capture(), EVERYWHERE).empty());
}

TEST_F(TextFieldTest, ANativeTextFieldInTheSameFontShowsTheSamePixels) {
    gpu::TextField::registerFont("SharedFont", RT_EMBEDDED_ASSET(Font04B));
    // Registering with the gpu field also reaches the rasteriser that is shared, which is how the
    // native field below can use the same name.
    EXPECT_TRUE(rt::TextRasterizer::shared().hasFont("SharedFont"));
    gputest::EngineScene scene;
    addField(scene, "Score: 7")->setFontName("SharedFont"); // at (50, 100)
    auto native = std::make_shared<rt::TextField>();
    native->setX(50);
    native->setY(200);
    native->setWidth(200);
    native->setHeight(60);
    native->setFont("SharedFont");
    native->setSize(16);
    native->setColour(0xFFFFFF);
    native->setText("Score: 7");
    // Goes on the runtime's own stage and not under the engine's root, so the two fields are drawn
    // by different paths into one picture.
    scene.app.stage().addChild(native);
    scene.app.runFrames(1);
    const auto shot = scene.app.capture();
    // Row 180 divides the two fields: this one lies between 100 and 160, the native one between
    // 200 and 260. That makes the distance of 100 expected below.
    const Ink gpuInk = inkIn(*shot, {0, 0, 307, 180}, 0xFFFFFF);
    const Ink nativeInk = inkIn(*shot, {0, 180, 307, 180}, 0xFFFFFF);
    ASSERT_FALSE(gpuInk.empty());
    EXPECT_EQ(nativeInk.left, gpuInk.left);
    EXPECT_EQ(nativeInk.right, gpuInk.right);
    EXPECT_EQ(nativeInk.top, gpuInk.top + 100);
    EXPECT_EQ(nativeInk.pixels, gpuInk.pixels);
    EXPECT_EQ(nativeInk.partial, gpuInk.partial);
}

} // namespace
