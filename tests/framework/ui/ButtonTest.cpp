/*
 * Taps buttons on a headless scene and records what runs. A button carries two operations, the
 * owner's in onClickButtonInternal and its own from the constructor or newCallFunction; a tap runs
 * them in that order, and either may be empty. The remaining tests cover which input counts as a
 * tap on touch and other devices, and how the label is laid out.
 */
#include "ControlScene.hpp"
#include "framework/ui/Button.hpp"
#include "runtime/NativePointer.hpp"
#include "runtime/TextField.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using controlstest::ControlScene;
using kavelin::Button;

testsupport::Headless::Options touchPhone() {
    testsupport::Headless::Options o;
    o.device = rt::DeviceProfile::parse("320x480,touch");
    return o;
}

TEST(Button, ATapRunsTheOwnersOperationAndThenTheButtons) {
    struct Case {
        const char* name;
        bool internal;
        bool own;
        std::vector<std::string> ran;
    };
    const Case cases[] = {
        {"both", true, true, {"internal", "own"}},
        {"only the button's own", false, true, {"own"}},
        {"only the owner's", true, false, {"internal"}},
        {"neither: nothing happens", false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ControlScene scene;
        std::vector<std::string> ran;
        // Both arms of the conditional need one type, so the lambda is wrapped in an Operation;
        // the other arm is an empty one, which a tap has to skip.
        auto button = scene.add(std::make_shared<Button>(
            "Go", 70, 25, c.own ? Button::Operation([&] { ran.push_back("own"); }) : Button::Operation()));
        if (c.internal) button->onClickButtonInternal = [&] { ran.push_back("internal"); };
        button->setX(100);
        button->setY(100);
        scene.app.tap(135, 112);
        EXPECT_EQ(ran, c.ran);
    }
}

TEST(Button, ANewOperationReplacesTheOldOne) {
    ControlScene scene;
    int first = 0, second = 0;
    auto button = scene.add(std::make_shared<Button>("Go", 70, 25, [&] { ++first; }));
    button->newCallFunction([&] { ++second; });
    scene.app.tap(35, 12);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST(Button, AnOperationMayReplaceTheOtherOrReleaseTheButtonWhileItRuns) {
    ControlScene scene;
    std::vector<std::string> ran;
    auto button = scene.add(std::make_shared<Button>("Go", 70, 25, [&] { ran.push_back("own"); }));
    // Watches the button without owning it, so the last check can tell whether the tap left a
    // reference behind.
    std::weak_ptr<Button> gone = button;
    button->onClickButtonInternal = [&] {
        ran.push_back("internal");
        // Drops the only references: the button's own operation still runs, once.
        button->newCallFunction([&] { ran.push_back("replacement"); });
        scene.layer->removeChild(button.get());
        button.reset();
    };
    scene.app.tap(35, 12);
    // The old operation runs and the replacement does not, so a tap settles what it will run
    // before the owner's operation starts, and that choice outlives the release of the button.
    EXPECT_EQ(ran, (std::vector<std::string>{"internal", "own"}));
    EXPECT_TRUE(gone.expired());
}

TEST(Button, OnATouchScreenFingerTapsWorkAndMouseClicksDoNot) {
    ControlScene scene(touchPhone());
    EXPECT_EQ(scene.app.runtime().nativePointer().inputMode(), rt::TouchInputMode::NONE);
    int taps = 0;
    auto button = scene.add(std::make_shared<Button>("Go", 70, 25, [&] { ++taps; }));
    // Every button made on a touch device asks for touch events.
    EXPECT_EQ(scene.app.runtime().nativePointer().inputMode(), rt::TouchInputMode::TOUCH_POINT);
    // The last argument tells a finger, 1, from the mouse, 0; the count stays at 1 after the mouse
    // click below.
    scene.app.tap(35, 12, 1);
    EXPECT_EQ(taps, 1);
    scene.app.tap(35, 12, 0);
    EXPECT_EQ(taps, 1);
}

TEST(Button, WithoutATouchScreenAClickIsATapAndTheModeStays) {
    ControlScene scene;
    int taps = 0;
    scene.add(std::make_shared<Button>("Go", 70, 25, [&] { ++taps; }));
    EXPECT_EQ(scene.app.runtime().nativePointer().inputMode(), rt::TouchInputMode::NONE);
    // The rectangle ends at 25, but the label starts at 4 and is as tall as the button, so it
    // reaches 29 and a click at 28 still hits.
    scene.app.tap(35, 28);   // on the label's lower part, below the rectangle
    scene.app.tap(200, 200); // beside it
    EXPECT_EQ(taps, 1);
}

TEST(Button, TheLabelIsCentredWhiteVerdanaFourPointsDown) {
    ControlScene scene;
    auto button = scene.add(std::make_shared<Button>("Cancel", 90, 30));
    const rt::TextField& label = *button->buttonText();
    EXPECT_EQ(label.text(), "Cancel");
    EXPECT_EQ(label.y(), 4);
    // The label takes the button's full width, so centred text is centred on the button. It takes
    // the full height too, and being 4 down it reaches 34, past the rectangle's 30.
    EXPECT_EQ(label.width(), 90);
    EXPECT_EQ(label.height(), 30);
    EXPECT_FALSE(label.selectable());
    const rt::TextFormat& f = label.textFormatAt(0);
    EXPECT_EQ(f.font, "Verdana");
    EXPECT_EQ(f.size, 12);
    EXPECT_EQ(f.colour, 0xFFFFFFu);
    EXPECT_EQ(f.align, rt::TextAlign::CENTER);
}

} // namespace
