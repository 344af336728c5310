#include "runtime/DefaultFont.hpp"
#include "runtime/FontFace.hpp"
#include "runtime/Sprite.hpp"
#include "runtime/TextField.hpp"
#include "runtime/TextRasterizer.hpp"
#include "support/Headless.hpp"
#include "support/Pixels.hpp"
#include "support/RecordingLayer.hpp"
#include "support/TraceCapture.hpp"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <span>
#include <string>

namespace {

constexpr std::uint32_t BACKGROUND = 0x000000;
const std::string FONT = "test.Font04B";

// The span only points into the string. Keeping the string static leaves the span valid after the
// return and reads the file once.
std::span<const std::byte> testFontBytes() {
    static const std::string bytes = testsupport::readFile(std::string(QUILL_TEST_APP_DIR) + "/Font04B.ttf");
    return std::span(reinterpret_cast<const std::byte*>(bytes.data()), bytes.size());
}

// The default font's regular face, read from its file.
std::span<const std::byte> defaultFontBytes() {
    static const std::string bytes = testsupport::readFile(std::string(QUILL_TEST_ASSETS) + "/framework/DejaVuSans.ttf");
    return std::span(reinterpret_cast<const std::byte*>(bytes.data()), bytes.size());
}

// Runs again for each test against the one shared rasterizer, so registering a name a second time
// must succeed as well. A fatal assertion needs a function returning void; when it fails during
// SetUp, the test body is not run.
void registerTestFont() { ASSERT_TRUE(rt::TextRasterizer::shared().registerFont(FONT, testFontBytes())); }

rt::Rectangle ink(const SDL_Surface& picture, const rt::Rectangle& region) {
    return testsupport::inkBounds(picture, region, BACKGROUND);
}

class NativeText : public ::testing::Test {
protected:
    void SetUp() override { registerTestFont(); }

    std::shared_ptr<rt::TextField> addField(const std::string& text, rt::Rectangle box) {
        auto field = std::make_shared<rt::TextField>();
        field->setX(box.x);
        field->setY(box.y);
        field->setWidth(box.width);
        field->setHeight(box.height);
        field->setFont(FONT);
        field->setSize(16);
        field->setColour(0xFFFFFF);
        field->setText(text);
        app.stage().addChild(field);
        return field;
    }
    // The captured surface is a temporary that lives until the end of this full expression, long
    // enough for the measuring.
    rt::Rectangle inkIn(const rt::Rectangle& region) { return ink(*app.capture(), region); }

    testsupport::Headless app;
    testsupport::RecordingLayer below{app.runtime(), BACKGROUND};
};

struct AlignCase {
    rt::TextAlign align;
    rt::VerticalAlign verticalAlign;
    double textX; // where the text's box starts in the field, in points
    double textY;
};

// "HI" at 16 points: a line 20 pixels wide and 20 high, its capitals' ink 18 by 10 from (0, 6).
TEST_F(NativeText, TextSitsWhereItsAlignmentsPutItInTheField) {
    const rt::Rectangle box{20, 30, 200, 80};
    // The line is 20 by 20 in a field of 200 by 80: 180 and 60 are left over, which gives the
    // right and bottom positions, and half of each, 90 and 30, the centred ones.
    const AlignCase cases[] = {
        {rt::TextAlign::LEFT, rt::VerticalAlign::TOP, 0, 0},
        {rt::TextAlign::CENTER, rt::VerticalAlign::CENTER, 90, 30},
        {rt::TextAlign::RIGHT, rt::VerticalAlign::BOTTOM, 180, 60},
        {rt::TextAlign::RIGHT, rt::VerticalAlign::TOP, 180, 0},
        {rt::TextAlign::LEFT, rt::VerticalAlign::BOTTOM, 0, 60},
    };
    auto field = addField("HI", box);
    for (const AlignCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "align " << int(c.align) << ", vertical " << int(c.verticalAlign));
        field->setAlign(c.align);
        field->setVerticalAlign(c.verticalAlign);
        const rt::Rectangle seen = inkIn(box);
        EXPECT_NEAR(seen.x, box.x + c.textX, 1);
        EXPECT_NEAR(seen.y, box.y + c.textY + 6, 1);
        EXPECT_NEAR(seen.width, 18, 1);
        EXPECT_NEAR(seen.height, 10, 1);

        // The same layout asked of the rasterizer directly. Its box is relative to the field and
        // must match exactly, while the ink above is allowed a pixel of play.
        rt::TextFormat format = field->format();
        const auto rendered = rt::TextRasterizer::shared().render("HI", format, box.width, box.height);
        EXPECT_EQ(rendered.textBounds, (rt::Rectangle{c.textX, c.textY, 20, 20}));
    }
}

TEST_F(NativeText, WordWrapBreaksLinesAtTheFieldsWidthAndOtherwiseTheLineIsCut) {
    const rt::Rectangle box{10, 10, 100, 120};
    auto field = addField("JUMP HIGHER AND HIGHER", box);
    // Far larger than the field, so ink running past the field's edges would be seen.
    const rt::Rectangle wide{0, 0, 307, 512};
    const rt::Rectangle oneLine = inkIn(wide);
    EXPECT_LE(oneLine.height, 20);
    EXPECT_LE(oneLine.right(), box.right()); // cut at the field's edge
    // Ink this close to the edge shows that the line was long enough to be cut and did not simply
    // end early.
    EXPECT_GE(oneLine.right(), box.right() - 2);

    field->setWordWrap(true);
    const rt::Rectangle wrapped = inkIn(wide);
    EXPECT_GE(wrapped.height, 40); // three lines at least
    EXPECT_LE(wrapped.right(), box.right());

    field->setAlign(rt::TextAlign::RIGHT);
    EXPECT_NEAR(inkIn(wide).right(), box.right() - 2, 2); // each line ends at the right edge
}

TEST_F(NativeText, TheTextIsSetAgainOnlyWhenSomethingChanges) {
    auto holder = std::make_shared<rt::Sprite>();
    app.stage().addChild(holder);
    auto field = addField("SCORE", {0, 0, 100, 30});
    // Moves the field from the stage into the holder, so that scaling the holder below reaches it.
    holder->addChild(field);
    app.runFrames(3);
    EXPECT_EQ(field->renderings(), 1);
    // Values equal to the present ones are no change, and position and opacity only affect how the
    // finished text is placed.
    field->setText("SCORE");
    field->setSize(16);
    field->setX(40);
    field->setAlpha(0.5);
    app.runFrames(2);
    EXPECT_EQ(field->renderings(), 1);
    field->setText("SCORE 7");
    app.runFrames(2);
    EXPECT_EQ(field->renderings(), 2);
    // Two changes before the next frame cost one rendering, not two.
    field->setColour(0xFF0000);
    field->setWidth(120);
    app.runFrames(1);
    EXPECT_EQ(field->renderings(), 3);
    // A parent's scale changes the size at which the text appears, so it has to be set again.
    holder->setScale(2);
    app.runFrames(1);
    EXPECT_EQ(field->renderings(), 4);
}

// A broken font draws nothing; a name never registered is set in the default font instead.
TEST_F(NativeText, ABrokenFontDrawsNothingAndAnUnknownNameFallsBackEachLoggedOnce) {
    // Starts before the registering, so that a message from there and those from drawing fall into
    // the same count.
    testsupport::TraceCapture log;
    const std::string garbage = "this is not a font";
    EXPECT_FALSE(rt::TextRasterizer::shared().registerFont(
        "test.broken", std::span(reinterpret_cast<const std::byte*>(garbage.data()), garbage.size())));
    EXPECT_FALSE(rt::TextRasterizer::shared().hasFont("test.broken"));
    auto broken = addField("HELLO", {0, 0, 150, 40});
    broken->setFont("test.broken");
    auto unknown = addField("HELLO", {0, 50, 150, 40});
    unknown->setFont("test.neverRegistered");
    app.runFrames(2);
    // Forces the unknown name to be looked up for another rendering; the count below must still be
    // one.
    unknown->setText("AGAIN");
    app.runFrames(2);
    EXPECT_TRUE(inkIn({0, 0, 150, 40}).isEmpty());
    EXPECT_FALSE(inkIn({0, 50, 150, 40}).isEmpty());
    EXPECT_EQ(log.count("test.broken"), 1);
    EXPECT_EQ(log.count("test.neverRegistered"), 1);
}

TEST_F(NativeText, AFieldThatNamesNoFontIsSetInTheDefaultOneWithoutAWord) {
    testsupport::TraceCapture log;
    auto unnamed = addField("HELLO", {0, 0, 150, 40});
    unnamed->setFont("");
    app.runFrames(2);
    EXPECT_FALSE(inkIn({0, 0, 150, 40}).isEmpty());
    EXPECT_EQ(log.count("no font is registered"), 0);
}

TEST(TextRasterizerLibrary, EachRasterizerStopsOnlyTheFontLibraryStartItMade) {
    registerTestFont();
    // The font library counts its starts and needs as many stops. The shared rasterizer already
    // holds one, so the count is compared with this value rather than with zero.
    const int started = TTF_WasInit();
    ASSERT_GE(started, 1);
    rt::TextFormat format;
    format.font = FONT;
    format.size = 16;
    {
        // The inner block ends this rasterizer's life, and with it its one start, before the count
        // is read again. It has its own fonts, so the test font must be registered here too.
        rt::TextRasterizer own;
        EXPECT_EQ(TTF_WasInit(), started + 1);
        ASSERT_TRUE(own.registerFont(FONT, testFontBytes()));
        EXPECT_FALSE(own.render("HI", format, 100, 30).textBounds.isEmpty());
    }
    EXPECT_EQ(TTF_WasInit(), started);
    // The shared rasterizer's fonts live on after another user stopped its own start.
    EXPECT_FALSE(rt::TextRasterizer::shared().render("HI", format, 100, 30).textBounds.isEmpty());
}

// Whether two pictures are the same size and every pixel, alpha too, is the same.
bool samePixels(const SDL_Surface& a, const SDL_Surface& b) {
    if (a.w != b.w || a.h != b.h) return false;
    for (int y = 0; y < a.h; ++y) {
        for (int x = 0; x < a.w; ++x) {
            if (testsupport::pixelAt(a, x, y) != testsupport::pixelAt(b, x, y)) return false;
        }
    }
    return true;
}

bool hasInk(const SDL_Surface& picture) {
    for (int y = 0; y < picture.h; ++y) {
        for (int x = 0; x < picture.w; ++x) {
            if (testsupport::pixelAt(picture, x, y) >> 24) return true;
        }
    }
    return false;
}

using rt::SurfacePtr;

struct SetText {
    const char* font;
    double size;
    bool bold;
    double scale;
    const char* text;

    rt::TextFormat format() const {
        rt::TextFormat f;
        f.font = font;
        f.size = size;
        f.bold = bold;
        f.colour = 0xFFEE88;
        return f;
    }
    SurfacePtr in(rt::TextRasterizer& rasterizer) const {
        return rasterizer.render(text, format(), 220, 60, scale).picture;
    }
    // Set by a rasterizer that sets nothing else.
    SurfacePtr alone() const {
        rt::TextRasterizer own;
        EXPECT_TRUE(own.registerFont(FONT, testFontBytes()));
        auto picture = in(own);
        EXPECT_TRUE(hasInk(*picture));
        return picture;
    }
};
// The HUD's score and the game-over screen's score lines share a font at two sizes, and the
// framework's alerts and console set texts of several sizes frame after frame: each size keeps
// a font of its own, and what it sets is what that size set alone gives.
TEST(TextRasterizerSizes, TextsOfTwoSizesSetInTurnLookAsEachSetAlone) {
    const std::pair<SetText, SetText> cases[] = {
        {{FONT.c_str(), 16, false, 1, "Score: 0"}, {FONT.c_str(), 20, false, 1, "Score: 120"}},
        {{FONT.c_str(), 10, false, 3, "Best: 4"}, {FONT.c_str(), 20, false, 2, "Best: 4"}},
        {{FONT.c_str(), 16, false, 1, "Score: 7"}, {FONT.c_str(), 16, true, 1, "Score: 7"}}, // emboldened
        {{rt::DefaultFont::NAME, 12, false, 1, "An alert, caf\xC3\xA9"}, {rt::DefaultFont::NAME, 20, false, 1, "OK"}},
        {{rt::DefaultFont::NAME, 12, true, 2, "Console"}, {rt::DefaultFont::NAME, 9, false, 2, "memory 12 MB"}},
    };
    for (const auto& [first, second] : cases) {
        SCOPED_TRACE(testing::Message() << first.font << " " << first.size << (first.bold ? " bold" : "") << " at "
                                        << first.scale << " and " << second.size << (second.bold ? " bold" : "")
                                        << " at " << second.scale);
        const SurfacePtr firstAlone = first.alone();
        const SurfacePtr secondAlone = second.alone();
        // The two differ, so a text set at the other's size would show.
        ASSERT_FALSE(samePixels(*firstAlone, *secondAlone));

        rt::TextRasterizer rasterizer;
        ASSERT_TRUE(rasterizer.registerFont(FONT, testFontBytes()));
        for (int turn = 0; turn < 3; ++turn) {
            EXPECT_TRUE(samePixels(*first.in(rasterizer), *firstAlone)) << "turn " << turn;
            EXPECT_TRUE(samePixels(*second.in(rasterizer), *secondAlone)) << "turn " << turn;
        }
        // Two fonts, not one resized back and forth (which empties its glyphs each time).
        TTF_Font* firstFont = rasterizer.face(first.format(), first.scale, false);
        EXPECT_NE(rasterizer.face(second.format(), second.scale, false), firstFont);
        EXPECT_EQ(rasterizer.face(first.format(), first.scale, false), firstFont);
    }
}

TEST(TextRasterizerSizes, AFaceRegisteredAgainSetsEverySizeAfterwards) {
    const std::string name = "test.replaced";
    const double sizes[] = {12, 20, 31};
    rt::TextRasterizer rasterizer;
    ASSERT_TRUE(rasterizer.registerFont(name, testFontBytes()));
    for (double size : sizes) {
        const SetText before{name.c_str(), size, false, 1, "Score: 0"};
        const SetText asDefault{rt::DefaultFont::NAME, size, false, 1, "Score: 0"};
        ASSERT_FALSE(samePixels(*before.in(rasterizer), *asDefault.in(rasterizer))) << size;
    }
    ASSERT_TRUE(rasterizer.registerFont(name, defaultFontBytes()));
    for (double size : sizes) {
        SCOPED_TRACE(testing::Message() << size << " points");
        const SetText after{name.c_str(), size, false, 1, "Score: 0"};
        const SetText asDefault{rt::DefaultFont::NAME, size, false, 1, "Score: 0"};
        EXPECT_TRUE(samePixels(*after.in(rasterizer), *asDefault.in(rasterizer)));
    }
}

// A text whose size is animated opens a font at each size it passes through; the face keeps
// the few used last, so the size used every frame stays and memory stays bounded.
TEST(TextRasterizerSizes, AnAnimatedSizeKeepsAHandfulOfFontsTheLeastRecentlyUsedClosed) {
    rt::TextRasterizer::shared(); // starts the font library
    rt::FontFace face;
    ASSERT_TRUE(face.load(testFontBytes()));
    constexpr int HUD = 16, FIRST = 17, LAST = 90;
    const auto heightAt = [](int pixels) {
        TTF_Font* fresh = TTF_OpenFontRW(
            SDL_RWFromConstMem(testFontBytes().data(), static_cast<int>(testFontBytes().size())), 1, pixels);
        const int height = TTF_FontHeight(fresh);
        TTF_CloseFont(fresh);
        return height;
    };
    ASSERT_NE(heightAt(FIRST), heightAt(LAST));
    ASSERT_NE(face.at(HUD, TTF_STYLE_NORMAL), nullptr);
    for (int pixels = FIRST; pixels <= LAST; ++pixels) {
        TTF_Font* animated = face.at(pixels, TTF_STYLE_NORMAL);
        ASSERT_NE(animated, nullptr);
        EXPECT_EQ(TTF_FontHeight(animated), heightAt(pixels)) << pixels;
        // Used a moment ago, so not the one closed to make room.
        EXPECT_TRUE(face.isOpen(HUD, TTF_STYLE_NORMAL)) << pixels;
        EXPECT_EQ(TTF_FontHeight(face.at(HUD, TTF_STYLE_NORMAL)), heightAt(HUD)) << pixels;
        EXPECT_LE(face.openCount(), rt::FontFace::MAX_OPEN);
    }
    EXPECT_EQ(face.openCount(), rt::FontFace::MAX_OPEN);
    EXPECT_TRUE(face.isOpen(HUD, TTF_STYLE_NORMAL));
    EXPECT_TRUE(face.isOpen(LAST, TTF_STYLE_NORMAL));
    EXPECT_FALSE(face.isOpen(FIRST, TTF_STYLE_NORMAL));
    EXPECT_FALSE(face.isOpen(LAST - static_cast<int>(rt::FontFace::MAX_OPEN) + 1, TTF_STYLE_NORMAL));
    EXPECT_TRUE(face.isOpen(LAST - static_cast<int>(rt::FontFace::MAX_OPEN) + 2, TTF_STYLE_NORMAL));
    // A size closed before opens again at that size.
    EXPECT_EQ(TTF_FontHeight(face.at(FIRST, TTF_STYLE_NORMAL)), heightAt(FIRST));
    EXPECT_EQ(face.openCount(), rt::FontFace::MAX_OPEN);
}

TEST(NativeTextBox, TheBoxIsTheFieldsBoundsAndHitArea) {
    auto holder = std::make_shared<rt::Sprite>();
    auto field = std::make_shared<rt::TextField>();
    holder->addChild(field);
    field->setX(10);
    field->setWidth(50);
    field->setHeight(20);
    // Asked for in the holder's space, so the field's x of 10 shows in the result. The box ends at
    // 10 + 50 = 60, which is why 61 misses below.
    EXPECT_EQ(field->getBounds(holder.get()), (rt::Rectangle{10, 0, 50, 20}));
    EXPECT_EQ(holder->hitObject({30, 10}), field.get()); // empty text still covers its box
    EXPECT_EQ(holder->hitObject({61, 10}), nullptr);
}

} // namespace
