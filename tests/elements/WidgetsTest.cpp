#include "elements/GameOver.hpp"
#include "elements/MenuButton.hpp"
#include "elements/More100.hpp"
#include "elements/ScoreButton.hpp"
#include "elements/StartButton.hpp"
#include "elements/TapAlert.hpp"
#include "elements/Title.hpp"
#include "support/Headless.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The pivot is placed on the widget's own bounds as each widget's alignment says.
TEST(Widgets, PivotsFollowTheirAlignment) {
    testsupport::Headless app;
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
    };
    for (const auto& c : cases) {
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
    app.advance(499);
    EXPECT_EQ(hint->alpha(), 1);
    app.advance(1);
    EXPECT_EQ(hint->alpha(), 0);
    EXPECT_TRUE(hint->visible());
    app.advance(500);
    EXPECT_EQ(hint->alpha(), 1);
    app.advance(10000);
    EXPECT_EQ(hint->alpha(), 1);
    hint.reset();
    app.advance(2000); // the blink outlives nothing it points at
}

} // namespace
