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

std::span<const std::byte> testFontBytes() {
    static const std::string bytes = testsupport::readFile(std::string(QUILL_TEST_APP_DIR) + "/Font04B.ttf");
    return std::span(reinterpret_cast<const std::byte*>(bytes.data()), bytes.size());
}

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

        rt::TextFormat format = field->format();
        const auto rendered = rt::TextRasterizer::shared().render("HI", format, box.width, box.height);
        EXPECT_EQ(rendered.textBounds, (rt::Rectangle{c.textX, c.textY, 20, 20}));
    }
}

TEST_F(NativeText, WordWrapBreaksLinesAtTheFieldsWidthAndOtherwiseTheLineIsCut) {
    const rt::Rectangle box{10, 10, 100, 120};
    auto field = addField("JUMP HIGHER AND HIGHER", box);
    const rt::Rectangle wide{0, 0, 307, 512};
    const rt::Rectangle oneLine = inkIn(wide);
    EXPECT_LE(oneLine.height, 20);
    EXPECT_LE(oneLine.right(), box.right()); // cut at the field's edge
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
    holder->addChild(field);
    app.runFrames(3);
    EXPECT_EQ(field->renderings(), 1);
    field->setText("SCORE");
    field->setSize(16);
    field->setX(40);
    field->setAlpha(0.5);
    app.runFrames(2);
    EXPECT_EQ(field->renderings(), 1);
    field->setText("SCORE 7");
    app.runFrames(2);
    EXPECT_EQ(field->renderings(), 2);
    field->setColour(0xFF0000);
    field->setWidth(120);
    app.runFrames(1);
    EXPECT_EQ(field->renderings(), 3);
    holder->setScale(2);
    app.runFrames(1);
    EXPECT_EQ(field->renderings(), 4);
}

// A broken font draws nothing; a name never registered is set in the default font instead.
TEST_F(NativeText, ABrokenFontDrawsNothingAndAnUnknownNameFallsBackEachLoggedOnce) {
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
    const int started = TTF_WasInit();
    ASSERT_GE(started, 1);
    rt::TextFormat format;
    format.font = FONT;
    format.size = 16;
    {
        rt::TextRasterizer own;
        EXPECT_EQ(TTF_WasInit(), started + 1);
        ASSERT_TRUE(own.registerFont(FONT, testFontBytes()));
        EXPECT_FALSE(own.render("HI", format, 100, 30).textBounds.isEmpty());
    }
    EXPECT_EQ(TTF_WasInit(), started);
    // The shared rasterizer's fonts live on after another user stopped its own start.
    EXPECT_FALSE(rt::TextRasterizer::shared().render("HI", format, 100, 30).textBounds.isEmpty());
}

TEST(NativeTextBox, TheBoxIsTheFieldsBoundsAndHitArea) {
    auto holder = std::make_shared<rt::Sprite>();
    auto field = std::make_shared<rt::TextField>();
    holder->addChild(field);
    field->setX(10);
    field->setWidth(50);
    field->setHeight(20);
    EXPECT_EQ(field->getBounds(holder.get()), (rt::Rectangle{10, 0, 50, 20}));
    EXPECT_EQ(holder->hitObject({30, 10}), field.get()); // empty text still covers its box
    EXPECT_EQ(holder->hitObject({61, 10}), nullptr);
}

} // namespace
