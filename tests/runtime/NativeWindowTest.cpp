/*
 * Checks which presses the runtime's NativeWindow takes as the start of a window move, how it
 * treats a second quick press, and how it records state requests when headless. The move tests
 * each build their own WindowScene, whose bar is the move area, and ask about points on the stage.
 * Time passes only through app.advance, so double clicks do not depend on the speed of the
 * machine.
 */
#include "runtime/NativeWindow.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/Sprite.hpp"
#include "support/Headless.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A bar 100 by 20 at the stage's top left with a label on it that ignores the pointer, and a
// button over the bar's right end.
struct WindowScene {
    WindowScene() {
        bar->graphics().beginFill(0x333333);
        bar->graphics().drawRect(0, 0, 100, 20);
        label->graphics().beginFill(0xFFFFFF);
        label->graphics().drawRect(5, 5, 30, 10);
        // The label covers (10, 10), so without this a press there would find the label on top and
        // not the bar.
        label->setTouchable(false);
        bar->addChild(label);
        button->graphics().beginFill(0xFF0000);
        // Covers x from 80 to 100, so (90, 10) lies inside both the bar and the button, and the
        // button wins because it is added to the stage later.
        button->graphics().drawRect(80, 0, 20, 20);
        app.stage().addChild(bar);
        app.stage().addChild(button);
        window().setMoveArea(bar);
    }
    rt::NativeWindow& window() { return app.runtime().nativeWindow(); }

    // Comes before the sprites so that the runtime exists when they are made and is still there
    // when the scene lets go of them.
    testsupport::Headless app;
    std::shared_ptr<rt::Sprite> bar = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Sprite> label = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Sprite> button = std::make_shared<rt::Sprite>();
};

TEST(NativeWindow, PressesWhereTheMoveAreaIsTopmostStartAMove) {
    struct Case {
        const char* name;
        rt::Point at;
        bool moves;
    };
    const Case cases[] = {
        {"on the bar", {50, 18}, true},
        {"on the label, which ignores the pointer", {10, 10}, true},
        {"on the button above the bar", {90, 10}, false},
        {"below the bar", {50, 40}, false},
    };
    WindowScene scene;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(scene.window().startsMove(c.at), c.moves);
    }
}

TEST(NativeWindow, AnAreaOffTheStageOrGoneMovesNothing) {
    WindowScene scene;
    // Taking the bar off the stage does not unset the move area: adding it again below is enough,
    // with no second setMoveArea.
    scene.app.stage().removeChild(scene.bar.get());
    EXPECT_FALSE(scene.window().startsMove({50, 10}));
    scene.app.stage().addChild(scene.bar);
    EXPECT_TRUE(scene.window().startsMove({50, 10}));
    scene.app.stage().removeChild(scene.bar.get());
    // The stage gave up its reference just above, so this drops the last one. The window does not
    // keep its move area alive.
    scene.bar.reset();
    EXPECT_FALSE(scene.window().hasMoveArea());
    EXPECT_FALSE(scene.window().startsMove({50, 10}));
}

TEST(NativeWindow, ASecondQuickPressIsLeftToTheApplicationWithTheFirstHandedBack) {
    WindowScene scene;
    rt::NativeWindow& window = scene.window();
    EXPECT_TRUE(window.pressStartsMove({40, 10}));
    EXPECT_FALSE(window.takeSwallowedPress());
    scene.app.advance(200);
    EXPECT_FALSE(window.pressStartsMove({42, 11})) << "the second press of a double click";
    // The point is that of the first press, (40, 10), not of the second at (42, 11).
    EXPECT_EQ(window.takeSwallowedPress(), (rt::Point{40, 10}));
    EXPECT_FALSE(window.takeSwallowedPress()) << "handed back once";

    // No time has passed since the second press, yet this one starts a move: a finished double
    // click is not the first half of another.
    EXPECT_TRUE(window.pressStartsMove({40, 10}));
    // The constant is in microseconds and advance takes milliseconds, hence the division.
    scene.app.advance(rt::NativePointer::DOUBLE_CLICK_TIME / 1000 + 100);
    EXPECT_TRUE(window.pressStartsMove({40, 10})) << "too late for a double click";
}

TEST(NativeWindow, HeadlessRequestsAreRecordedAsTheWindowsState) {
    testsupport::Headless app;
    rt::NativeWindow& window = app.runtime().nativeWindow();
    EXPECT_EQ(window.displayState(), rt::NativeWindow::NORMAL);
    window.maximize();
    EXPECT_EQ(window.displayState(), rt::NativeWindow::MAXIMIZED);
    window.minimize();
    EXPECT_EQ(window.displayState(), rt::NativeWindow::MINIMIZED);
    window.restore();
    EXPECT_EQ(window.displayState(), rt::NativeWindow::NORMAL);
}

} // namespace
