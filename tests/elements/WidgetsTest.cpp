/*
 * Checks the layout of the small screen widgets, the blinking of the tap hint and the drawing of
 * the score board. Sizes and pivots are read from the objects, the blink by advancing the
 * application's clock, and the board from pixels. For these, a capture with both lines empty is
 * compared with one holding a number, and the box around the differing pixels tells where the
 * number was drawn.
 */
#include "elements/GameOver.hpp"
#include "elements/MenuButton.hpp"
#include "elements/More100.hpp"
#include "elements/PlayPause.hpp"
#include "elements/ScoreButton.hpp"
#include "elements/ScoreDisplay.hpp"
#include "elements/SoundControl.hpp"
#include "elements/StartButton.hpp"
#include "elements/TapAlert.hpp"
#include "elements/Title.hpp"
#include "gpu/EngineScene.hpp"
#include "support/Headless.hpp"
#include "support/Pixels.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>

namespace {

// The pivot is placed on the widget's own bounds as each widget's alignment says.
TEST(Widgets, PivotsFollowTheirAlignment) {
    testsupport::Headless app;
    // Half the width as pivotX centres a widget, as 125 of 250 for the title; the full width, as
    // 26.25 for the toggles, makes x its right edge. The tap hint and the score board are centred
    // vertically too.
    const struct {
        std::shared_ptr<gpu::DisplayObject> widget;
        double pivotX, pivotY, width, height;
    } cases[] = {
        {std::make_shared<game::Title>(), 125, 0, 250, 48},
        {std::make_shared<game::TapAlert>(), 44.5, 64, 89, 128},
        {std::make_shared<game::ScoreButton>(), 0, 0, 80, 28.25},
        {std::make_shared<game::StartButton>(), 0, 0, 80, 28.25},
        {std::make_shared<game::More100>(), 46.25, 0, 92.5, 38},
        {std::make_shared<game::GameOver>(), 0, 0, 190, 39},
        {std::make_shared<game::MenuButton>(), 0, 0, 80, 28.25},
        {std::make_shared<game::ScoreDisplay>(), 113.5, 58.25, 227, 116.5},
        // The toggles are placed by their top-right corner.
        {std::make_shared<game::PlayPause>(), 26.25, 0, 26.25, 28.25},
        {std::make_shared<game::SoundControl>(), 26.25, 0, 26.25, 28.25},
    };
    for (const auto& c : cases) {
        const gpu::DisplayObject& widget = *c.widget;
        // Called on a reference, typeid gives the class of the object itself, so a failure names
        // the widget.
        SCOPED_TRACE(typeid(widget).name());
        EXPECT_DOUBLE_EQ(c.widget->pivotX(), c.pivotX);
        EXPECT_DOUBLE_EQ(c.widget->pivotY(), c.pivotY);
        EXPECT_DOUBLE_EQ(c.widget->width(), c.width);
        EXPECT_DOUBLE_EQ(c.widget->height(), c.height);
    }
}

TEST(Widgets, TheTapHintBlinksByOpacityEveryHalfSecond) {
    testsupport::Headless app;
    auto hint = std::make_shared<game::TapAlert>();
    EXPECT_EQ(hint->alpha(), 1);
    // One short of the half second and then the last one pin the change to exactly 500.
    app.advance(499);
    EXPECT_EQ(hint->alpha(), 1);
    app.advance(1);
    EXPECT_EQ(hint->alpha(), 0);
    EXPECT_TRUE(hint->visible());
    app.advance(500);
    EXPECT_EQ(hint->alpha(), 1);
    // 10000 is twenty half seconds, an even number of changes, so the hint must be opaque again.
    app.advance(10000);
    EXPECT_EQ(hint->alpha(), 1);
    hint.reset();
    app.advance(2000); // the blink outlives nothing it points at
}

// Where two captures of the same size differ: the smallest box of differing pixels.
struct Ink {
    // Start values beyond any picture, so that the first differing pixel replaces all four; right
    // stays -1 when there is none.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool empty() const { return right < 0; }
    // right and bottom are the last pixels inside the box, hence the 1: columns 10 to 19 have
    // their centre at 15.
    double centreX() const { return (left + right + 1) / 2.0; }
    double centreY() const { return (top + bottom + 1) / 2.0; }
};

Ink inkBetween(const SDL_Surface& blank, const SDL_Surface& written) {
    Ink ink;
    for (int y = 0; y < blank.h; ++y) {
        for (int x = 0; x < blank.w; ++x) {
            if (testsupport::sameColour(testsupport::pixelAt(blank, x, y), testsupport::pixelAt(written, x, y), 8))
                continue;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    }
    return ink;
}

// Each line of the board draws its number centred in its 227 by 30 line, whatever its length,
// and the board itself does not move: nothing else of the picture changes.
TEST(Widgets, TheScoreBoardKeepsEachNumberCentredInItsLine) {
    gputest::EngineScene scene;
    auto board = std::make_shared<game::ScoreDisplay>();
    const double x = 153.5, y = 170;
    board->setX(x);
    board->setY(y);
    scene.root->addChild(board);
    // Both lines are emptied before the blank capture, so later differences come from the one
    // number written.
    board->updateCurrentScore("");
    board->updateBestScore("");
    const rt::SurfacePtr blank = scene.app.capture();

    const struct {
        const char* line;
        double top;
        void (game::ScoreDisplay::*update)(const std::string&);
    } lines[] = {
        {"current", 29, &game::ScoreDisplay::updateCurrentScore},
        {"best", 70, &game::ScoreDisplay::updateBestScore},
    };
    for (const auto& line : lines) {
        for (const std::string score : {"7", "1234", "12345"}) {
            SCOPED_TRACE(std::string(line.line) + " " + score);
            (board.get()->*line.update)(score);
            // Each number is captured alone and its line emptied again right after, which keeps
            // the blank capture valid for the next one.
            const Ink ink = inkBetween(*blank, *scene.app.capture());
            (board.get()->*line.update)("");
            // Stops here when nothing was drawn, as the start values of Ink would make the checks
            // below meaningless.
            ASSERT_FALSE(ink.empty());
            // A pivot that followed the text would shift the whole board with each new number.
            EXPECT_DOUBLE_EQ(board->pivotX(), 113.5);
            EXPECT_DOUBLE_EQ(board->pivotY(), 58.25);
            // The board's top lies at 170 less 58.25, that is 111.75, so the current line begins
            // at 140.75 with its middle at 155.75, and the best line begins at 181.75.
            const double lineTop = y - 58.25 + line.top;
            EXPECT_NEAR(ink.centreX(), x, 1.5);
            EXPECT_NEAR(ink.centreY(), lineTop + 15, 1);
            // Only the line's own pixels change.
            EXPECT_GE(ink.left, x - 113.5);
            EXPECT_LE(ink.right, x + 113.5);
            EXPECT_GE(ink.top, lineTop);
            EXPECT_LE(ink.bottom, lineTop + 30);
        }
    }
}

} // namespace
