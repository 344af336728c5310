#pragma once

#include "framework/system/ResolutionProperties.hpp"
#include "runtime/SoundTransform.hpp"

#include <chrono>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
class Sound;
class SoundChannel;
class Stage;
} // namespace rt

namespace kavelin {

class KavelinContainer;
class OutIDE;

// The framework's settings: one class-wide holder that every framework class reads. The
// application container fills most of it at start-up and on resize. References to what the
// runtime owns are weak, so they read as empty once it is gone.
class GeneralSetup {
public:
    GeneralSetup() = delete;

    // The stage: frame rate, sizes, pointer position, scale mode and alignment, resizes.
    static inline std::weak_ptr<rt::Stage> container;
    // The layer that holds the application's objects.
    static inline std::weak_ptr<rt::DisplayObjectContainer> objectsContainer;
    // The stage's current size; not a number until the container sets them.
    static inline double width = std::numeric_limits<double>::quiet_NaN();
    static inline double height = std::numeric_limits<double>::quiet_NaN();
    // A sound slot for applications.
    static inline std::shared_ptr<rt::Sound> onTapIconSound;
    // Muted by the container while the application is deactivated.
    static inline std::shared_ptr<rt::SoundChannel> channel;
    // Moves a child of the container's object layer to its top.
    static inline std::function<void(const std::shared_ptr<rt::DisplayObject>&)> autoIndexChild;
    static inline std::weak_ptr<KavelinContainer> kavelinContainer;
    // The holder of the remote modules already loaded.
    static inline std::weak_ptr<OutIDE> outIdeLoaded;
    // The application's design resolution, and the screen's full size ordered by orientation.
    static inline std::optional<ResolutionProperties> appResolution;
    static inline std::optional<ResolutionProperties> deviceResolution;
    // One of the OS tags.
    static inline std::string os;
    // Applied to `channel` when that is set: 0 while deactivated, 1 otherwise.
    static inline rt::SoundTransform soundTransform{1};
    // Set before start-up: the container caches its drawing as a bitmap.
    static inline bool allCacheAsBitmap = false;
    // Set before start-up: on a touch device the container switches to touch-point events.
    static inline bool multiTouch = false;
    // The scale the container gives framework displays (see ScaleRatio).
    static inline double ratioScale = 1;
    // When the process started.
    static inline const std::chrono::system_clock::time_point date = std::chrono::system_clock::now();

    static constexpr std::string_view VERSION = "   Kavelin - v1.4.1";
    static constexpr std::string_view FONT = "Verdana";
    // Opacity of the black layer behind alerts.
    static constexpr double ALPHA_BLOCK = 0.7;

    // Where the framework's remote modules and its browser's first page come from: the
    // project's asset server (apps/server) at its default address. Each can be pointed
    // elsewhere; useModuleServer() points all three at one server.
    static inline const std::string MODULE_SERVER = "https://127.0.0.1:8443";
    static inline const std::string MODULE_PATH = "/api/Kavelin/ide/";
    static inline const std::string MODULE_EXTENSION = ".xml";
    static inline const std::string HOME_PAGE_PATH = "/index.html";
    // The address of the module named `module` at the server `origin` ("https://host:port").
    static std::string moduleAddress(const std::string& origin, const std::string& module);
    static inline std::string INITIAL_PAGE_WEB = MODULE_SERVER + HOME_PAGE_PATH;
    static inline std::string BROWSER_DISPLAY = moduleAddress(MODULE_SERVER, "iAppBrowser");
    static inline std::string UPDATE_DATA_DISPLAY = moduleAddress(MODULE_SERVER, "iUpdateData");
    // Points the three addresses above at the server `origin`.
    static void useModuleServer(const std::string& origin);

    // The application descriptor's id, read anew each time, until a title is written.
    static std::string titleApp();
    static void titleApp(std::string title);
    // The application descriptor's versionNumber.
    static std::string app_version();
    // The application folder for `os`: "Android/data/<id>" on Android, "data/<id>" on iOS,
    // empty for any other tag.
    static std::string app_path();
    // Where the framework keeps its files: app_path under the user directory on Android and
    // iOS; the application storage directory for any other tag, whose empty app_path would
    // otherwise put them at the file system's root.
    static std::filesystem::path applicationFolder();
    // Whether the device is on a network now (NetworkConnectivity).
    static bool hasNetworkConnection();
    // Whether the UI library has been initialised (iEmbedObjects), in either form.
    static bool externalUIEnabled();

    // Set the stage's frame rate to the presets: 10, 15, 30 and 60 frames per second.
    static void MINIMUN_FPS() { setFrameRate(minimumFps); }
    static void MEDIUM_FPS() { setFrameRate(mediumFps); }
    static void MAXIMUM_FPS() { setFrameRate(maximumFps); }
    static void THREED_FPS() { setFrameRate(threeDFps); }

private:
    static std::string _app_path();
    static std::string _app_path2();
    static void setFrameRate(double fps);

    static constexpr double minimumFps = 10;
    static constexpr double mediumFps = 15;
    static constexpr double maximumFps = 30;
    static constexpr double threeDFps = 60;
    friend class FrameworkState;
    static inline std::string nativePath;
    static inline bool nativePathForced = false;
};

} // namespace kavelin
