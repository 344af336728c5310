/*
 * Keeps tutorial screens by name and takes them through registering, showing, tapping and closing.
 * addTutorialScreen fills the map and makes the layer, getTutorial makes a screen current and puts
 * it on the stage, and both onTap and removeTutorialScreen end in close. All of them share one
 * TutorialState, which handlers and delayed calls look up again when they run instead of holding a
 * reference.
 */
#include "framework/tutorial/iTutorialContainer.hpp"

#include "framework/events/KavelinEvent.hpp"
#include "framework/file/TempData.hpp"
#include "framework/system/GeneralSetup.hpp"
#include "framework/tutorial/AdaptQuickly.hpp"
#include "framework/utils/Interval.hpp"
#include "runtime/Error.hpp"
#include "runtime/MouseEvent.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/Scope.hpp"
#include "runtime/Sprite.hpp"
#include "runtime/Stage.hpp"

#include <charconv>
#include <map>

namespace kavelin {

namespace {

constexpr double BLOCK_ALPHA = 0.2;
constexpr double UNBLOCK_AFTER_SECONDS = 2;
constexpr double BLOCK_REMOVAL_SECONDS = 0.5;

// What addTutorialScreen was given for one name, plus the handler that getTutorial attaches.
struct Record {
    std::shared_ptr<rt::MovieClip> display;
    bool blockScreen;
    iTutorialContainer::RemoveCall onRemoveCall;
    std::vector<std::any> onRemoveCallParams;
    bool unlokBlock;
    bool autoApresentation;
    bool onlyOneScreen;
    // The tap handler on the screen, 0 while it has none.
    rt::ListenerHandle screenTap = 0;
};

struct TutorialState {
    std::shared_ptr<rt::Sprite> block;
    std::string currentTutorialName;
    // Map nodes stay put, so a Record pointer survives the registration of other names; the same
    // name again overwrites its record in place.
    std::map<std::string, Record, std::less<>> dic;
    // Only the delayed call made by getTutorial clears this.
    bool blocked = true;
    bool _enabled = true;
    // The tap handler on the layer, 0 while it has none.
    rt::ListenerHandle blockTap = 0;
    // Apart, so that each can be called off alone: the pending end of the 2-second block, the
    // pending removal of the layer after a close, and the wait for the status file.
    rt::Scope unblocking;
    rt::Scope blockRemoval;
    rt::Scope statusReading;
    rt::Scope listeners;
};

TutorialState& state() { return rt::Runtime::current().services().get<TutorialState>(); }

// The name stays set after a close, so a non-null result does not mean that the screen is showing;
// onTap and removeTutorialScreen also ask onStage.
Record* current(TutorialState& s) {
    const auto found = s.dic.find(s.currentTutorialName);
    return found == s.dic.end() ? nullptr : &found->second;
}

// Counts only a direct child of the stage, and is false when the stage is gone.
bool onStage(const rt::DisplayObject& display) {
    const auto stage = GeneralSetup::container.lock();
    return stage && display.parent() == stage.get();
}

// The order matters: the layer's removal is scheduled before the callback runs, so a blocking
// screen shown by the callback can cancel it in getTutorial. Scheduled afterwards, it would take
// the layer away from that new screen. The display leaves its parent first too, so the callback
// finds the screen already closed.
void close(Record& record) {
    TutorialState& s = state();
    if (record.blockScreen) {
        Interval::delayedCall(
            BLOCK_REMOVAL_SECONDS,
            [] {
                const auto& block = state().block;
                if (block->parent()) block->parent()->removeChild(block.get());
            },
            s.blockRemoval);
    }
    // The call may register or show screens: it gets its own copies.
    const auto onRemoveCall = record.onRemoveCall;
    const auto params = record.onRemoveCallParams;
    if (auto* parent = record.display->parent()) parent->removeChild(record.display.get());
    if (onRemoveCall) onRemoveCall(params);
}

// Serves both the layer and the screens, and acts on the current screen whichever was tapped.
void onTap(rt::Event&) {
    TutorialState& s = state();
    if (s.blocked) return;
    Record* record = current(s);
    // The layer outlasts a closed screen by half a second and may still be tapped; this check
    // keeps such a tap from running the close callback twice.
    if (!record || !onStage(*record->display)) return;
    rt::MovieClip& display = *record->display;
    // With 3 frames, taps on frames 1 and 2 lead to 2 and 3, and the tap on 3 closes.
    if (display.currentFrame() == display.totalFrames() || record->onlyOneScreen) {
        close(*record);
    } else {
        display.nextFrame();
    }
}

std::shared_ptr<rt::Sprite> makeBlock() {
    // With no device size known the rectangle is 0 by 0.
    const ResolutionProperties device = GeneralSetup::deviceResolution.value_or(ResolutionProperties(0, 0));
    auto block = std::make_shared<rt::Sprite>();
    rt::Graphics& g = block->graphics();
    g.beginFill(0x000000, BLOCK_ALPHA);
    g.drawRect(0, 0, device.width(), device.height());
    g.endFill();
    return block;
}

// A text that begins with a whole decimal number, after blanks, reads as it; any other as 0.
long long integerOf(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\n')) text.remove_prefix(1);
    long long value = 0;
    // from_chars leaves the 0 in place when no number leads the text or the number overflows.
    // "12abc" reads as 12 and "-1" as -1, while "+1" reads as 0, since a plus sign is not
    // accepted.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

void iTutorialContainer::addTutorialScreen(const std::string& name, std::shared_ptr<rt::MovieClip> display, double x,
                                           double y, bool blockScreen, RemoveCall onRemoveCall,
                                           std::vector<std::any> onRemoveCallParams, bool unlokBlock,
                                           bool autoApresentation, bool onlyOneScreen) {
    TutorialState& s = state();
    display->setX(x);
    display->setY(y);
    // adapt reads x and y back from the display, so the design position has to be set before it.
    AdaptQuickly::adapt(*display);
    const auto earlier = s.dic.find(name);
    // The new record starts with no handle, so this is the last chance to take the earlier handler
    // off its display.
    if (earlier != s.dic.end()) earlier->second.display->removeEventListener(earlier->second.screenTap);
    s.dic.insert_or_assign(name, Record{std::move(display), blockScreen, std::move(onRemoveCall),
                                        std::move(onRemoveCallParams), unlokBlock, autoApresentation, onlyOneScreen});
    if (!s.block) s.block = makeBlock();
}

void iTutorialContainer::getTutorial(const std::string& name) {
    TutorialState& s = state();
    s.blocked = true;
    // Only this registry's own unblocking is replaced: the application's delayed calls stand.
    s.unblocking.cancelAll();
    // Two calls 1 second apart unblock 2 seconds after the second one, as the first pending call
    // has been cancelled.
    Interval::delayedCall(UNBLOCK_AFTER_SECONDS, [] { state().blocked = false; }, s.unblocking);

    const auto found = s.dic.find(name);
    // Leaving here keeps the earlier screen current, with its taps held off by the restarted
    // delay.
    if (found == s.dic.end() || !s._enabled) return;
    Record& record = found->second;
    s.currentTutorialName = name;
    // A screen whose layer takes no taps drops the handler an earlier screen left there, so
    // that the layer never turns its pages.
    s.block->removeEventListener(s.blockTap);
    s.blockTap = 0;
    // A screen shown again gets its handler replaced, not a second one added.
    record.display->removeEventListener(record.screenTap);
    record.screenTap = 0;
    if (!record.unlokBlock) s.blockTap = s.block->addEventListener(rt::MouseEvent::MOUSE_UP, onTap, s.listeners);
    if (record.autoApresentation) {
        record.screenTap = record.display->addEventListener(rt::MouseEvent::MOUSE_UP, onTap, s.listeners);
    }
    const auto stage = GeneralSetup::container.lock();
    // Without a stage the screen is already current and has its handlers, but it is not displayed,
    // and removeTutorialScreen would throw.
    if (!stage) return;
    if (record.blockScreen) {
        // A screen closed less than 0.5 seconds ago may have left a removal pending, which would
        // take the layer from this screen.
        s.blockRemoval.cancelAll();
        // Added before the display, so that the layer lies below it.
        stage->addChild(s.block);
    }
    // A screen left on a later page starts over.
    record.display->stopAt(1);
    stage->addChild(record.display);
}

// Ignores the 2-second block and ends like a tap on the last page, callback included.
void iTutorialContainer::removeTutorialScreen() {
    Record* record = current(state());
    if (!record || !onStage(*record->display)) throw rt::Error("No tutorial screen is on the stage to remove.");
    close(*record);
}

std::shared_ptr<rt::MovieClip> iTutorialContainer::tutorialScreen(const std::string& name) {
    TutorialState& s = state();
    const auto found = s.dic.find(name);
    return found == s.dic.end() ? nullptr : found->second.display;
}

std::shared_ptr<rt::MovieClip> iTutorialContainer::currentTutorial() {
    const Record* record = current(state());
    return record ? record->display : nullptr;
}

std::shared_ptr<rt::Sprite> iTutorialContainer::block() { return state().block; }

bool iTutorialContainer::blocked() { return state().blocked; }

bool iTutorialContainer::enabled() { return state()._enabled; }

// Only getTutorial consults this flag, so a screen already showing stays and can still be tapped
// through.
void iTutorialContainer::enabled(bool value) { state()._enabled = value; }

void iTutorialContainer::saveStatus(TempData& store) {
    // The text goes into the store first, because writeData is given only the file name.
    store.data(state()._enabled ? "1" : "0");
    store.writeData(std::string(STATUS_FILE));
}

void iTutorialContainer::loadStatus(TempData& store) {
    TutorialState& s = state();
    // One answer is awaited at a time: a second call replaces the first one's wait.
    s.statusReading.cancelAll();
    store.on<KavelinEvent>(
        KavelinEvent::TEMP_DATA_READ_COMPLETE,
        [](KavelinEvent& event) {
            TutorialState& s = state();
            // Ends the wait at the first answer, so that later reads through the same store leave
            // the flag alone.
            s.statusReading.cancelAll();
            const std::string& text = event.tempData();
            // Matches what saveStatus writes: "1" gives true and "0" false. An empty text gives
            // true, and "abc" gives false because it reads as 0.
            s._enabled = text.empty() || text == TempData::NO_DATA || integerOf(text) != 0;
        },
        s.statusReading);
    // Asked for only after the listener is in place, so an answer given during the call is not
    // missed.
    store.readData(std::string(STATUS_FILE));
}

} // namespace kavelin
