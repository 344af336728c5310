/*
 * Checks how presses, moves and releases on the native display list turn into mouse, click,
 * double-click and touch events, and which objects hear them. PanelScene sets up a headless app
 * with two named squares in a panel, and its EventLog writes each event the watched objects hear
 * as a line of text. Tests inject input, call take() and compare the lines. Since take() also
 * empties the log, calling it between steps drops what earlier input caused. The last tests put a
 * recording layer beneath the list to see what passes through.
 */
#include "runtime/MouseEvent.hpp"
#include "runtime/Shape.hpp"
#include "runtime/Sprite.hpp"
#include "runtime/TouchEvent.hpp"
#include "support/Headless.hpp"
#include "support/RecordingLayer.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// EventLog listens for exactly these types. One that is missing here could not appear in a log,
// and a test that expects silence would not notice it.
constexpr std::initializer_list<std::string_view> EVERY_TYPE = {
    rt::MouseEvent::MOUSE_DOWN, rt::MouseEvent::MOUSE_MOVE, rt::MouseEvent::MOUSE_UP,
    rt::MouseEvent::CLICK,      rt::MouseEvent::DOUBLE_CLICK, rt::TouchEvent::TOUCH_BEGIN,
    rt::TouchEvent::TOUCH_MOVE, rt::TouchEvent::TOUCH_END,   rt::TouchEvent::TOUCH_TAP};

constexpr int FINGER = 1;
// A device with a touch screen. Scenes built without a profile stand for a desktop.
const rt::DeviceProfile PHONE = rt::DeviceProfile::parse("480x800,touch");

// The position goes into the drawing and not into the shape's own x and y, which stay as they
// were; a square at x 50 still has its origin at that of its parent.
std::shared_ptr<rt::Shape> square(const std::string& name, double x, double y, double side) {
    auto s = std::make_shared<rt::Shape>();
    s->setName(name);
    s->graphics().beginFill(0xFFFFFF);
    s->graphics().drawRect(x, y, side, side);
    return s;
}

// Writes down, for the objects it watches, each event as "type name" (or "type name<target"
// when the event came up from another object).
class EventLog {
public:
    // The listeners keep the address of this log and a reference to the object, so the log must
    // stay in place for as long as events can arrive.
    void watch(rt::DisplayObject& object) {
        for (std::string_view type : EVERY_TYPE) {
            object.addEventListener(type, [this, &object](rt::Event& e) {
                // The cast relies on the target being a display object, which holds for the
                // pointer events listened to here.
                const auto* target = static_cast<rt::DisplayObject*>(e.target());
                std::string line = std::string(e.type()) + " " + object.name();
                // A click on the left square gives "click left" from the square and then "click
                // panel<left" from the panel.
                if (target != &object) line += "<" + target->name();
                lines.push_back(line);
            });
        }
    }
    // Hands over the lines gathered so far and leaves the log empty.
    std::vector<std::string> take() { return std::exchange(lines, {}); }
    std::vector<std::string> lines;
};

// A panel at the top left holding two squares side by side: "left" at (0, 0) and "right" at
// (50, 0), 40 points each; the rest of the stage is empty.
struct PanelScene {
    explicit PanelScene(std::optional<rt::DeviceProfile> device = std::nullopt)
        : app([&] {
              // The options are filled in by a function called on the spot, because the app needs
              // the device when it is constructed.
              testsupport::Headless::Options o;
              o.device = device;
              return o;
          }()) {
        panel->setName("panel");
        panel->addChild(left);
        panel->addChild(right);
        app.stage().addChild(panel);
        app.stage().setName("stage");
        // The stage is named but not watched, so events that reach it leave no line; a test that
        // cares about them adds its own listener.
        for (rt::DisplayObject* o : {static_cast<rt::DisplayObject*>(panel.get()), static_cast<rt::DisplayObject*>(left.get()),
                                     static_cast<rt::DisplayObject*>(right.get())}) {
            log.watch(*o);
        }
    }
    // Declared first, so the runtime exists before the panel and squares are made and is destroyed
    // after them.
    testsupport::Headless app;
    std::shared_ptr<rt::Sprite> panel = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Shape> left = square("left", 0, 0, 40);
    std::shared_ptr<rt::Shape> right = square("right", 50, 0, 40);
    EventLog log;
};

TEST(NativePointer, AClickGoesToTheInnermostObjectHoldingThePressAndTheRelease) {
    struct Case {
        const char* name;
        rt::Point press, release;
        std::vector<std::string> clicks;
    };
    // In the second case left and right have only the panel in common, so the click is sent to the
    // panel itself and its line has no "<".
    const std::vector<Case> cases = {
        {"on one square", {10, 10}, {20, 20}, {"click left", "click panel<left"}},
        {"from one square to the other", {10, 10}, {60, 10}, {"click panel"}},
        {"from a square to the empty stage", {10, 10}, {200, 200}, {}}, // the stage alone holds both
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PanelScene scene;
        scene.app.press(c.press.x, c.press.y);
        // Drops the lines of the press, leaving only what the release causes.
        scene.log.take();
        scene.app.release(c.release.x, c.release.y);
        std::vector<std::string> clicks;
        for (const std::string& line : scene.log.take()) {
            // "doubleClick" does not start with "click", so double clicks would not be counted
            // here.
            if (line.starts_with("click")) clicks.push_back(line);
        }
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST(NativePointer, AClickReachesTheStageWhenItHoldsBothEnds) {
    PanelScene scene;
    int stageClicks = 0;
    scene.app.stage().addEventListener(rt::MouseEvent::CLICK, [&stageClicks](rt::Event&) { ++stageClicks; });
    scene.app.press(10, 10);
    // (10, 10) is on the left square and (200, 200) on nothing, so only the stage holds both
    // points.
    scene.app.release(200, 200);
    EXPECT_EQ(stageClicks, 1);
}

TEST(NativePointer, AnObjectTakenAwayBeforeTheReleaseGetsNoClick) {
    {
        PanelScene scene;
        scene.app.press(10, 10);
        scene.panel->removeChild(scene.left.get());
        scene.log.take();
        scene.app.release(10, 10); // the release still belongs to the native list, now empty there
        EXPECT_TRUE(scene.log.take().empty());
    }
    PanelScene dropped;
    dropped.app.press(60, 10);
    dropped.panel->removeChild(dropped.right.get());
    // Gives up the scene's own pointer too, so the release has to cope with a pressed object that
    // may no longer exist.
    dropped.right.reset();
    dropped.app.release(60, 10);
    // The press is heard by the square and then by the panel; that this is still the last line
    // shows that the release added none.
    EXPECT_EQ(dropped.log.take().back(), "mouseDown panel<right");
}

TEST(NativePointer, ASecondClickSoonOnTheSameObjectIsADoubleClick) {
    struct Click {
        double x;
        double waitMs; // before this click
    };
    struct Case {
        const char* name;
        std::vector<Click> clicks;
        int doubleClicks;
    };
    // A wait of 500 ms still makes a pair and 501 does not. A finished pair is used up: the third
    // quick click starts afresh, and only a fourth completes a second pair.
    const std::vector<Case> cases = {
        {"two quick clicks", {{10, 0}, {10, 200}}, 1},
        {"at the limit", {{10, 0}, {10, 500}}, 1},
        {"too slow", {{10, 0}, {10, 501}}, 0},
        {"on two objects", {{10, 0}, {60, 100}}, 0},
        {"three quick clicks make one pair", {{10, 0}, {10, 100}, {10, 100}}, 1},
        {"four quick clicks make two pairs", {{10, 0}, {10, 100}, {10, 100}, {10, 100}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PanelScene scene;
        for (const Click& click : c.clicks) {
            scene.app.advance(click.waitMs);
            scene.app.tap(click.x, 10);
        }
        int doubleClicks = 0;
        for (const std::string& line : scene.log.take()) {
            // Leaving out lines with "<" counts a double click once, at its target, and not again
            // as the panel hears it. A double click sent to the panel itself would still count, so
            // the case with two objects rules that out too.
            if (line.starts_with("doubleClick") && line.find('<') == std::string::npos) ++doubleClicks;
        }
        EXPECT_EQ(doubleClicks, c.doubleClicks);
    }
}

TEST(NativePointer, FingersSendTouchEventsOnlyInTouchPointMode) {
    PanelScene scene(PHONE);
    scene.app.press(10, 10, FINGER);
    scene.app.move(20, 20, FINGER);
    scene.app.release(20, 20, FINGER);
    // Outside touch-point mode a finger behaves like a mouse: each step is heard by the square,
    // then by the panel, with no touch line between.
    const std::vector<std::string> mouseOnly = {"mouseDown left", "mouseDown panel<left", "mouseMove left",
                                                "mouseMove panel<left", "mouseUp left", "mouseUp panel<left",
                                                "click left", "click panel<left"};
    EXPECT_EQ(scene.log.take(), mouseOnly);

    scene.app.runtime().nativePointer().setInputMode(rt::TouchInputMode::TOUCH_POINT);
    scene.app.advance(1000); // not a double click
    scene.app.press(10, 10, FINGER);
    scene.app.move(20, 20, FINGER);
    scene.app.release(20, 20, FINGER);
    std::vector<std::string> onLeft;
    for (const std::string& line : scene.log.take()) {
        // Keeps only events sent to the square itself, so that the order of mouse and touch events
        // can be read without the panel's copies.
        if (line.find('<') == std::string::npos) onLeft.push_back(line);
    }
    // Each mouse event comes directly before the touch event that matches it, and the tap comes
    // last, after the click.
    EXPECT_EQ(onLeft, (std::vector<std::string>{"mouseDown left", "touchBegin left", "mouseMove left", "touchMove left",
                                                "mouseUp left", "touchEnd left", "click left", "touchTap left"}));
}

TEST(NativePointer, ATouchCarriesItsFingerAndStagePoint) {
    PanelScene scene(PHONE);
    scene.app.runtime().nativePointer().setInputMode(rt::TouchInputMode::TOUCH_POINT);
    std::vector<int> fingers;
    std::vector<rt::Point> points;
    scene.left->on<rt::TouchEvent>(rt::TouchEvent::TOUCH_TAP, [&](rt::TouchEvent& e) {
        fingers.push_back(e.touchPointID);
        points.push_back({e.stageX, e.stageY});
    });
    // Two fingers are down at once and the second is lifted first, so the taps arrive as 4, then
    // 3. Their points are those of the releases, not of the presses, and all four points lie on
    // the left square.
    scene.app.press(5, 5, 3);
    scene.app.press(30, 30, 4);
    scene.app.release(25, 35, 4);
    scene.app.release(6, 7, 3);
    EXPECT_EQ(fingers, (std::vector<int>{4, 3}));
    EXPECT_EQ(points, (std::vector<rt::Point>{{25, 35}, {6, 7}}));
}

TEST(NativePointer, AMouseClickIsATapOnlyWithoutATouchScreen) {
    struct Case {
        const char* name;
        std::optional<rt::DeviceProfile> device;
        rt::TouchInputMode mode;
        int taps;
    };
    // Only the device decides the number of taps; the input mode makes no difference to a mouse.
    const std::vector<Case> cases = {
        {"desktop", std::nullopt, rt::TouchInputMode::NONE, 1},
        {"desktop in touch-point mode", std::nullopt, rt::TouchInputMode::TOUCH_POINT, 1},
        {"phone", PHONE, rt::TouchInputMode::NONE, 0},
        {"phone in touch-point mode", PHONE, rt::TouchInputMode::TOUCH_POINT, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PanelScene scene(c.device);
        scene.app.runtime().nativePointer().setInputMode(c.mode);
        int taps = 0;
        scene.left->addEventListener(rt::TouchEvent::TOUCH_TAP, [&taps](rt::Event&) { ++taps; });
        scene.app.tap(10, 10);
        scene.app.press(10, 10);
        // The release is on the right square, so the shared panel gets the click and the left
        // square's count must not grow.
        scene.app.release(60, 10); // not a click on the square
        EXPECT_EQ(taps, c.taps);
        for (const std::string& line : scene.log.take()) EXPECT_FALSE(line.starts_with("touchBegin")) << line;
    }
}

TEST(NativePointer, AnObjectThatIsNotTouchableLetsThePointerThroughWithAllItHolds) {
    testsupport::Headless app;
    testsupport::RecordingLayer game(app.runtime(), 0x000000);
    auto below = square("below", 0, 0, 100);
    auto cover = std::make_shared<rt::Sprite>();
    cover->setName("cover");
    auto child = square("child", 0, 0, 60);
    cover->addChild(child);
    // Added before the cover, so it lies under it and is reached only when the cover lets the
    // pointer through.
    app.stage().addChild(below);
    app.stage().addChild(cover);
    auto off = square("off", 150, 150, 50);
    off->setTouchable(false);
    app.stage().addChild(off);
    EventLog log;
    for (rt::DisplayObject* o : {static_cast<rt::DisplayObject*>(below.get()), static_cast<rt::DisplayObject*>(cover.get()),
                                 static_cast<rt::DisplayObject*>(child.get()), static_cast<rt::DisplayObject*>(off.get())}) {
        log.watch(*o);
    }

    app.tap(30, 30);
    EXPECT_EQ(log.take().front(), "mouseDown child");
    cover->setTouchable(false);
    app.tap(30, 30);
    // The child was never made untouchable itself; it is passed over because its parent is.
    EXPECT_EQ(log.take().front(), "mouseDown below");
    // The square below ends at 100, so at (170, 170) there is only the untouchable one.
    app.tap(170, 170); // nothing native takes it: the layer below does
    EXPECT_TRUE(log.take().empty());
    EXPECT_EQ(game.received().size(), 2u);
}

TEST(NativePointer, TheStageKnowsWhereThePointerIsWhoeverTakesIt) {
    testsupport::Headless app;
    testsupport::RecordingLayer game(app.runtime(), 0x000000);
    app.stage().addChild(square("box", 0, 0, 40));
    // Before any pointer event the position reads 0.
    EXPECT_EQ(app.stage().mouseX(), 0);
    app.press(10, 20);
    EXPECT_EQ((rt::Point{app.stage().mouseX(), app.stage().mouseY()}), (rt::Point{10, 20}));
    app.move(150, 160); // still the native list's pointer, outside anything
    EXPECT_EQ((rt::Point{app.stage().mouseX(), app.stage().mouseY()}), (rt::Point{150, 160}));
    app.release(150, 160);
    // The press was released, so this movement belongs to no press, and over empty stage it goes
    // to the layer.
    app.hover(200, 210);
    EXPECT_EQ((rt::Point{app.stage().mouseX(), app.stage().mouseY()}), (rt::Point{200, 210}));
    app.press(100, 120, FINGER); // the layer's
    EXPECT_EQ((rt::Point{app.stage().mouseX(), app.stage().mouseY()}), (rt::Point{100, 120}));
    // The two entries are the hover and the last press; the first press, its move and its release
    // stayed with the native list, although the stage's position followed them all.
    EXPECT_EQ(game.received().size(), 2u);
}

} // namespace
