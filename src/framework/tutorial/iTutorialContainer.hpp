#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
class MovieClip;
class Sprite;
} // namespace rt

namespace kavelin {

class TempData;

// The class-wide registry of tutorial screens: frame sequences whose frames are pages, shown
// over everything on the stage (GeneralSetup::container) and tapped through page by page. A
// faint black layer may cover what lies below while a screen shows. The state belongs to the
// running runtime, so each runtime starts with no screens and tutorials enabled.
//
// A tap (a pointer release on the screen or the layer) does nothing for 2 seconds after a
// screen is shown; after that it turns the page, and on the last page, or on any page of a
// one-page screen, it closes the screen. A closed blocking screen takes its layer away 0.5
// seconds later, unless another blocking screen has been shown by then.
class iTutorialContainer {
public:
    // Called with the registered arguments when a screen closes.
    using RemoveCall = std::function<void(const std::vector<std::any>& params)>;

    // The file the on/off choice is kept in, through the container's temporary data.
    static constexpr std::string_view STATUS_FILE = "tutorial.tut";

    iTutorialContainer() = delete;

    // Registers `display` under `name`, replacing an earlier screen of that name, and takes it
    // from the design position (x, y) to the device (AdaptQuickly::adapt). `blockScreen`: show
    // the layer below it; `unlokBlock`: the layer takes no taps; `autoApresentation`: the
    // screen takes taps; `onlyOneScreen`: the first tap closes it, whatever its page.
    static void addTutorialScreen(const std::string& name, std::shared_ptr<rt::MovieClip> display, double x, double y,
                                  bool blockScreen = true, RemoveCall onRemoveCall = {},
                                  std::vector<std::any> onRemoveCallParams = {}, bool unlokBlock = false,
                                  bool autoApresentation = true, bool onlyOneScreen = false);
    // Shows a registered screen from its first page, if tutorials are enabled. Taps are
    // ignored for the next 2 seconds in any case.
    static void getTutorial(const std::string& name);
    // Closes the screen shown last; throws rt::Error when none is on the stage.
    static void removeTutorialScreen();

    // The display registered under `name`, or null.
    static std::shared_ptr<rt::MovieClip> tutorialScreen(const std::string& name);
    // The display of the screen shown last, or null.
    static std::shared_ptr<rt::MovieClip> currentTutorial();
    // The layer, made at the first registration at the device's size; null before.
    static std::shared_ptr<rt::Sprite> block();
    // Whether taps are ignored now.
    static bool blocked();

    static bool enabled();
    static void enabled(bool value);

    // Writes "1" or "0" for `enabled` to STATUS_FILE through the store.
    static void saveStatus(TempData& store);
    // Reads STATUS_FILE through the store and takes `enabled` from the first read it reports:
    // a text reading as an integer other than 0 enables tutorials, any other text disables
    // them, and an empty file or none leaves them enabled.
    static void loadStatus(TempData& store);
};

} // namespace kavelin
