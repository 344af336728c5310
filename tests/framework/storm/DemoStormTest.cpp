// Input storms over the demo: thousands of random taps, mouse clicks, double clicks, drags, key
// presses, typed and pasted texts, on its icons, its alerts, the tutorial, the loading display,
// the browser's toolbar and anywhere else, with the UI library's module and the project's
// server. The demo must never crash, never stack a second alert of one kind nor show the
// tutorial twice, and its container must always be in a state that its services know. A tap on
// the window's close button ends the application; the storm then starts it again in the same
// home, which finds what the ended run kept.
#include "app/DemoRun.hpp"
#include "DemoTutorial.hpp"
#include "DemoUpdates.hpp"

#include "framework/container/KavelinContainer.hpp"
#include "framework/display/Console.hpp"
#include "framework/display/DeviceState.hpp"
#include "framework/display/Loading.hpp"
#include "framework/embed/AlertQuestionUI.hpp"
#include "framework/embed/AlertTextBoxUI.hpp"
#include "framework/embed/AlertUI.hpp"
#include "framework/embed/ButtonFace.hpp"
#include "framework/embed/WindowButtonsUI.hpp"
#include "framework/ide/IBrowser.hpp"
#include "framework/ide/IUpdateData.hpp"
#include "framework/tutorial/iTutorialContainer.hpp"
#include "framework/ui/AlertDisplay.hpp"
#include "framework/ui/AlertQuestion.hpp"
#include "framework/ui/AlertTextBoxDisplay.hpp"
#include "framework/ui/Text.hpp"
#include "runtime/Clipboard.hpp"
#include "runtime/KeyboardEvent.hpp"
#include "runtime/TextField.hpp"
#include "runtime/LiveCounts.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/NativeApplication.hpp"
#include "runtime/Stage.hpp"
#include "support/TempDir.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using demotest::DemoRun;

constexpr int INPUTS = 3000;

// What the storm was over when an input came, for the account of what it reached.
enum Situation { ICONS, UPDATE_DISPLAY, BROWSER, TUTORIAL, MESSAGE, QUESTION, TEXT_BOX, LOADING, SITUATIONS };
constexpr std::array<const char*, SITUATIONS> SITUATION_NAMES = {
    "the icons", "the update display", "the browser", "the tutorial", "a message", "a question", "the text box",
    "the loading display"};

// Keys a user might press anywhere: editing, moving, confirming, leaving, letters.
constexpr std::array<int, 16> KEYS = {SDLK_RETURN, SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_DELETE, SDLK_TAB, SDLK_LEFT,
                                      SDLK_RIGHT,  SDLK_UP,     SDLK_DOWN,      SDLK_HOME,   SDLK_END, SDLK_SPACE,
                                      SDLK_a,      SDLK_z,      SDLK_F11,       SDLK_v};

// Texts typed or pasted: short, long, several lines, not ASCII, empty.
const std::array<std::string, 6> TEXTS = {"Ada", "", std::string(300, 'w'), "two\nlines\r\nand more",
                                          "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x90\xA6", "https://127.0.0.1:1/x"};

class DemoStorm {
public:
    explicit DemoStorm(std::uint32_t seed) : random_(seed) { start(); }

    DemoRun& run() { return *run_; }
    int restarts() const { return restarts_; }

    Situation situation() {
        // The update display and the browser come with alerts of their own: they count first.
        const auto display = container().updateDisplay()->root();
        if (display && display->parent()) return UPDATE_DISPLAY;
        if (container().browser()->parent()) return BROWSER;
        if (guide()->parent()) return TUTORIAL;
        const kavelin::ContainerAlerts& alerts = run_->alerts();
        if (alerts.alert()->asInserted) return MESSAGE;
        if (alerts.alertQuestion()->asInserted) return QUESTION;
        if (alerts.alertBox()->asInserted) return TEXT_BOX;
        if (container().loading()->parent()) return LOADING;
        return ICONS;
    }

    // One random input; what it was, for the failure's message.
    std::string input() {
        const rt::Point at = point();
        const std::string where = " at " + std::to_string(at.x) + "," + std::to_string(at.y);
        rt::Runtime& runtime = run_->runtime;
        switch (pick(0, 9)) {
        case 0:
        case 1:
        case 2: { // a finger's tap
            const int finger = pick(1, 2);
            runtime.pointer({finger, rt::PointerPhase::DOWN, at.x, at.y});
            runtime.pointer({finger, rt::PointerPhase::UP, at.x, at.y});
            return "tap" + where;
        }
        case 3:
        case 4: // a mouse click
            runtime.pointer({0, rt::PointerPhase::DOWN, at.x, at.y});
            runtime.pointer({0, rt::PointerPhase::UP, at.x, at.y});
            return "click" + where;
        case 5: // a double click
            for (int i = 0; i < 2; ++i) {
                runtime.pointer({0, rt::PointerPhase::DOWN, at.x, at.y});
                runtime.pointer({0, rt::PointerPhase::UP, at.x, at.y});
                runtime.advance(pick(20, 200));
            }
            return "double click" + where;
        case 6: { // a drag, over a few frames
            const rt::Point to = point();
            const int id = pick(0, 2);
            runtime.pointer({id, rt::PointerPhase::DOWN, at.x, at.y});
            const int steps = pick(1, 6);
            for (int s = 1; s <= steps; ++s) {
                runtime.pointer(
                    {id, rt::PointerPhase::MOVE, at.x + (to.x - at.x) * s / steps, at.y + (to.y - at.y) * s / steps});
                run_->frames(1);
            }
            runtime.pointer({id, rt::PointerPhase::UP, to.x, to.y});
            return "drag" + where + " to " + std::to_string(to.x) + "," + std::to_string(to.y);
        }
        case 7: { // a key, now and then with a modifier
            const int code = KEYS[pick(0, KEYS.size() - 1)];
            rt::KeyModifiers modifiers;
            modifiers.shift = pick(0, 5) == 0;
            modifiers.ctrl = pick(0, 5) == 0;
            runtime.key(rt::KeyboardEvent::KEY_DOWN, code, false, modifiers);
            runtime.key(rt::KeyboardEvent::KEY_UP, code, false, modifiers);
            return "key " + std::string(SDL_GetKeyName(code)) + (modifiers.ctrl ? " with Ctrl" : "") +
                   (modifiers.shift ? " with Shift" : "");
        }
        case 8: { // text typed
            const std::string& text = TEXTS[pick(0, TEXTS.size() - 1)];
            runtime.textInput(text);
            return "typed \"" + text + "\"";
        }
        default: { // text pasted
            const std::string& text = TEXTS[pick(0, TEXTS.size() - 1)];
            rt::Clipboard::setText(text);
            rt::KeyModifiers ctrl;
            ctrl.ctrl = true;
            runtime.key(rt::KeyboardEvent::KEY_DOWN, SDLK_v, false, ctrl);
            runtime.key(rt::KeyboardEvent::KEY_UP, SDLK_v, false, ctrl);
            return "pasted \"" + text + "\"";
        }
        }
    }

    // Mostly a few frames; now and then long enough for the tutorial to take taps, the loading
    // display to go and the alerts to fade.
    void wait() {
        const int frames = pick(0, 14) == 0 ? pick(30, 180) : pick(0, 3);
        run_->frames(frames);
    }

    // An application ended by its close button is started again.
    bool restartIfEnded() {
        if (!run_->runtime.application().exitRequested()) return false;
        ++restarts_;
        run_.reset();
        start();
        return true;
    }

    // The container's services each in a state they know, nothing stacked twice.
    testing::AssertionResult holds() {
        kavelin::KavelinContainer& c = container();
        const kavelin::ContainerAlerts& alerts = run_->alerts();
        const rt::DisplayObjectContainer& layer = *c.container();

        // Each kind of alert: at most one of its two forms on the layer, and one there while
        // it is marked showing (the library's stays for its fade once it is not).
        struct Kind {
            const char* name;
            bool showing;
            const rt::DisplayObject* builtIn;
            const rt::DisplayObject* library;
        };
        const Kind kinds[] = {
            {"message", alerts.alert()->asInserted, alerts.alert().get(), alerts.alertUI().get()},
            {"question", alerts.alertQuestion()->asInserted, alerts.alertQuestion().get(), alerts.alertQuestionUI().get()},
            {"text box", alerts.alertBox()->asInserted, alerts.alertBox().get(), alerts.alertTextBoxUI().get()},
        };
        std::set<const rt::DisplayObject*> known;
        for (const auto& icon : run_->demo.icons()) known.insert(icon.get());
        for (const Kind& kind : kinds) {
            const int onLayer = (kind.builtIn->parent() == &layer) + (kind.library->parent() == &layer);
            if (onLayer > 1) return testing::AssertionFailure() << "two " << kind.name << " alerts are stacked";
            if (kind.showing && onLayer == 0)
                return testing::AssertionFailure() << "the " << kind.name << " alert is marked showing but is not shown";
            known.insert(kind.builtIn);
            known.insert(kind.library);
        }
        if (const auto display = c.updateDisplay()->root()) known.insert(display.get());
        for (int i = 0; i < layer.numChildren(); ++i) {
            if (!known.count(layer.getChildAt(i).get()))
                return testing::AssertionFailure() << "the object layer holds an unknown child, " << i << " of "
                                                   << layer.numChildren();
        }

        // The tutorial: its screen on the stage once at most, above its dimming layer, on one of
        // its pages; the screen shown last is the demo's guide or none.
        rt::Stage& stage = run_->runtime.stage();
        const auto screen = guide();
        int guides = 0, blocks = 0;
        for (int i = 0; i < stage.numChildren(); ++i) {
            guides += stage.getChildAt(i) == screen;
            blocks += stage.getChildAt(i) == kavelin::iTutorialContainer::block();
        }
        if (guides > 1 || blocks > 1) return testing::AssertionFailure() << "the tutorial is shown twice";
        if (screen->parent() && (screen->currentFrame() < 1 || screen->currentFrame() > demo::DemoTutorial::PAGES))
            return testing::AssertionFailure() << "the tutorial is on page " << screen->currentFrame();
        const auto current = kavelin::iTutorialContainer::currentTutorial();
        if (current && current != screen) return testing::AssertionFailure() << "an unknown tutorial is shown";

        // The loading display runs exactly while it is on the container; the overlays are on it
        // exactly while they say they are shown.
        if (c.loading()->simulationOn() != (c.loading()->parent() == &c))
            return testing::AssertionFailure() << "the loading display runs off the screen, or shows stopped";
        if (c.console()->isAdded() != (c.console()->text()->parent() == &c))
            return testing::AssertionFailure() << "the console's mark and its place differ";
        if (c.deviceState()->isShown() != (c.deviceState()->panel()->parent() == &c))
            return testing::AssertionFailure() << "the device-state panel's mark and its place differ";

        // The browser is on the container or closed, with one web view at most in the process.
        const auto& browser = c.browser();
        if (browser->parent() && browser->parent() != &c)
            return testing::AssertionFailure() << "the browser is somewhere else than on the container";
        if (rt::LiveCounts::webViews() > 1) return testing::AssertionFailure() << "two web views live";

        // The updates: one of the outcomes the demo knows.
        const std::string& checked = run_->demo.updates()->checked();
        const std::string& applied = run_->demo.updates()->applied();
        if (checked != "none" && checked != "newer" && checked != "same" && checked != "failed")
            return testing::AssertionFailure() << "the update check ended as \"" << checked << "\"";
        if (applied != "none" && applied != "running" && applied != "done" && applied != "failed")
            return testing::AssertionFailure() << "the update ended as \"" << applied << "\"";
        return testing::AssertionSuccess();
    }

private:
    void start() {
        run_.emplace(home_, DemoRun::Server::PROJECT, DemoRun::UI::LIBRARY);
    }
    kavelin::KavelinContainer& container() { return *run_->demo.container(); }
    std::shared_ptr<rt::MovieClip> guide() const {
        return kavelin::iTutorialContainer::tutorialScreen(demo::DemoTutorial::NAME);
    }
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    int pick(int low, std::size_t high) { return pick(low, static_cast<int>(high)); }

    // Most inputs aim at something that takes them, wherever it is now; the rest land
    // anywhere, a little beyond the stage's edges too.
    rt::Point point() {
        std::vector<const rt::DisplayObject*> targets;
        for (const auto& icon : run_->demo.icons()) targets.push_back(icon.get());
        const kavelin::ContainerAlerts& alerts = run_->alerts();
        for (const kavelin::ButtonFace* face :
             {&alerts.alertUI()->button(), &alerts.alertQuestionUI()->firstButton(), &alerts.alertQuestionUI()->secondButton(),
              &alerts.alertTextBoxUI()->button()})
            targets.push_back(face->face().get());
        targets.push_back(alerts.alertTextBoxUI()->input().get());
        targets.push_back(guide().get());
        if (const auto toolbar = container().browser()->toolbar()) {
            for (int i = 0; i < toolbar->numChildren(); ++i) targets.push_back(toolbar->getChildAt(i).get());
        }
        if (const auto& buttons = container().navigationWindowUI()) targets.push_back(buttons.get());
        if (pick(0, 9) < 7) {
            const rt::DisplayObject* target = targets[pick(0, targets.size() - 1)];
            if (target->stage()) {
                const rt::Rectangle b = target->getBounds(nullptr);
                return {b.x + b.width * pick(0, 100) / 100.0, b.y + b.height * pick(0, 100) / 100.0};
            }
        }
        rt::Stage& stage = run_->runtime.stage();
        return {static_cast<double>(pick(-10, stage.stageWidth() + 10)),
                static_cast<double>(pick(-10, stage.stageHeight() + 10))};
    }

    std::mt19937 random_;
    testsupport::TempDir home_;
    std::optional<DemoRun> run_;
    int restarts_ = 0;
};

class DemoStormTest : public testing::TestWithParam<std::uint32_t> {};

TEST_P(DemoStormTest, NeverCrashesNorStacksAnAlertNorShowsTheTutorialTwiceAndStaysInAKnownState) {
    DemoStorm storm(GetParam());
    std::array<int, SITUATIONS> reached{};
    for (int i = 0; i < INPUTS; ++i) {
        ++reached[storm.situation()];
        const std::string what = storm.input();
        if (storm.restartIfEnded()) continue;
        ASSERT_TRUE(storm.holds()) << "after input " << i << ": " << what;
        storm.wait();
        if (storm.restartIfEnded()) continue;
        ASSERT_TRUE(storm.holds()) << "in the frames after input " << i << ": " << what;
    }
    // The storm reached every situation, many times.
    for (int s = 0; s < SITUATIONS; ++s) {
        EXPECT_GE(reached[s], 20) << SITUATION_NAMES[s];
        std::printf("%s: %d inputs\n", SITUATION_NAMES[s], reached[s]);
    }
    std::printf("restarts after the close button: %d\n", storm.restarts());
}

INSTANTIATE_TEST_SUITE_P(Seeds, DemoStormTest, testing::Values(1u, 2u, 3u));

} // namespace
