/*
 * Renders text fields on a headless stage and checks fonts, weight, colour ranges, baselines,
 * automatic sizing and alignment. The tests set text and formats through the field, then compare
 * its measured size with the ink found in captures. Most of them look for relations, such as
 * wider, darker or level, and so do not depend on exact glyph pixels.
 */
#include "runtime/TextRasterizer.hpp"
#include "TextFieldScene.hpp"

#include <gtest/gtest.h>

namespace {

using namespace texttest;

// The second field of a comparison sits at y 100, clear of this box's bottom edge at 80, so their
// ink is counted apart.
const rt::Rectangle BOX{20, 40, 260, 40};

class TextFieldFormat : public ::testing::Test {
protected:
    TextFieldScene scene;
};

TEST_F(TextFieldFormat, VerdanaIsTheDefaultFontAndAnyUnknownNameFallsBackToIt) {
    EXPECT_TRUE(rt::TextRasterizer::shared().hasFont(rt::DefaultFont::NAME));
    const rt::Rectangle other{20, 100, 260, 40};
    auto reference = scene.add(BOX);
    reference->setText("Fallback");
    rt::TextFormat unknown = verdana();
    unknown.font = "Some Font Nobody Registered";
    auto fallen = scene.add(other, rt::TextFieldType::DYNAMIC, unknown);
    fallen->setText("Fallback");
    const rt::Rectangle a = scene.ink(BOX), b = scene.ink(other);
    // Two fields that drew nothing would also be equal, so the reference has to show ink first.
    ASSERT_FALSE(a.isEmpty());
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(scene.pixels(BOX, WHITE), scene.pixels(other, WHITE));
}

TEST_F(TextFieldFormat, BoldTextIsSetInTheBoldFaceWiderAndDarker) {
    const rt::Rectangle other{20, 100, 260, 40};
    auto regular = scene.add(BOX);
    regular->setText("Heavy words");
    auto bold = scene.add(other, rt::TextFieldType::DYNAMIC, verdana(16, WHITE, true));
    bold->setText("Heavy words");
    EXPECT_GT(bold->textWidth(), regular->textWidth() + 5);
    // More than a quarter more pixels: the heavier strokes have to show in the picture, not just
    // in the width.
    EXPECT_GT(scene.pixels(other, WHITE), scene.pixels(BOX, WHITE) * 5 / 4);
    // A bold range widens only its own letters.
    regular->setTextFormat(verdana(16, WHITE, true), 0, 5);
    EXPECT_GT(regular->textWidth(), bold->textWidth() - 10);
    EXPECT_LT(regular->textWidth(), bold->textWidth());
}

TEST_F(TextFieldFormat, RangesKeepTheirFormatsAndANewDefaultAppliesOnlyToTextSetLater) {
    auto field = scene.add(BOX);
    field->setText("RRRR GGGG");
    field->setTextFormat(verdana(16, RED), 0, 4);
    // The space at index 4 belongs to neither range.
    field->setTextFormat(verdana(16, GREEN), 5, 9);
    const rt::Rectangle ink = scene.ink(BOX);
    const rt::Rectangle firstHalf{ink.x, ink.y, ink.width / 2, ink.height};
    const rt::Rectangle secondHalf{ink.x + ink.width / 2, ink.y, ink.width / 2, ink.height};
    EXPECT_GT(scene.pixels(firstHalf, RED), 30);
    EXPECT_EQ(scene.pixels(firstHalf, GREEN), 0);
    EXPECT_GT(scene.pixels(secondHalf, GREEN), 30);
    EXPECT_EQ(scene.pixels(secondHalf, RED), 0);

    field->setDefaultTextFormat(verdana(16, GREEN));
    // A new default leaves the text already set alone; its ranges still show.
    EXPECT_GT(scene.pixels(firstHalf, RED), 30);
    // Setting even the same text again drops the ranges and takes the current default, so the red
    // is gone.
    field->setText("RRRR GGGG");
    EXPECT_EQ(scene.pixels(BOX, RED), 0);
    EXPECT_GT(scene.pixels(BOX, GREEN), 60);
}

TEST_F(TextFieldFormat, MixedSizesShareOneBaseline) {
    auto field = scene.add(BOX);
    field->setText("Hh");
    // Only the "H" grows to 28; the "h" keeps the 16 of the default format.
    field->setTextFormat(verdana(28), 0, 1);
    const rt::Rectangle ink = scene.ink(BOX);
    const double firstX = field->x();
    // The small letter's bottom meets the big one's.
    const rt::Rectangle small{firstX + 20, BOX.y, 40, BOX.height};
    // The region begins 20 pixels in to leave out the big letter, so its ink is the small letter's
    // alone.
    EXPECT_NEAR(scene.ink(small).bottom(), ink.bottom(), 1);
    EXPECT_LT(scene.ink(small).height, ink.height - 5);
}

// One sizing mode and the side of the box it keeps in place.
struct AutoSizeCase {
    rt::TextFieldAutoSize mode;
    // Where the box's left edge goes, as a share of how much narrower it became.
    double shift;
};

TEST(TextFieldAutoSize, FitsTheBoxToTheTextKeepingItsSide) {
    const AutoSizeCase cases[] = {
        {rt::TextFieldAutoSize::LEFT, 0}, {rt::TextFieldAutoSize::CENTER, 0.5}, {rt::TextFieldAutoSize::RIGHT, 1}};
    for (const AutoSizeCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        TextFieldScene s;
        auto field = s.add({100, 50, 200, 100});
        field->setText("Fit me");
        field->setAutoSize(c.mode);
        EXPECT_EQ(field->width(), field->textWidth());
        EXPECT_EQ(field->height(), field->textHeight());
        // If the box shrank from 200 to 60, it would be 140 narrower: LEFT keeps x at 100, CENTER
        // moves it to 170 and RIGHT to 240.
        EXPECT_NEAR(field->x(), 100 + c.shift * (200 - field->width()), 0.01);
        const rt::Rectangle ink = s.ink({0, 0, 307, 512});
        EXPECT_GE(ink.left(), field->x());
        EXPECT_LE(ink.right(), field->x() + field->width() + 1);
        const double widthBefore = field->width();
        // The box follows later changes of the text too, not only the change of mode.
        field->setText("Fit me, and more");
        EXPECT_GT(field->width(), widthBefore);
    }
    // With wrapping the width stays and the height follows the lines.
    TextFieldScene scene;
    auto wrapped = scene.add({10, 10, 80, 20});
    wrapped->setWordWrap(true);
    wrapped->setAutoSize(rt::TextFieldAutoSize::LEFT);
    wrapped->setText("one two three four");
    EXPECT_EQ(wrapped->width(), 80);
    // The four words do not fit on one line of 80 pixels, so the box grows well past its first
    // height of 20.
    EXPECT_GT(wrapped->height(), 50);
}

TEST_F(TextFieldFormat, WrappedLinesTakeTheirParagraphsAlignment) {
    auto field = scene.add({20, 40, 200, 120});
    field->setWordWrap(true);
    field->setMultiline(true);
    field->setText("left\nright");
    rt::TextFormat right = verdana();
    right.align = rt::TextAlign::RIGHT;
    // The line break is at index 4, so 5 to 10 is exactly "right", the second paragraph.
    field->setTextFormat(right, 5, 10);
    const rt::Rectangle first = scene.ink({20, 40, 200, 20});
    const rt::Rectangle second = scene.ink({20, 60, 200, 20});
    // The box spans x 20 to 220; the limits of 24 and 214 leave a few pixels for the space between
    // the edge and the letters.
    EXPECT_LT(first.left(), 24);
    EXPECT_GT(second.right(), 214);
}

} // namespace
