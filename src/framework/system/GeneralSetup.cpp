#include "framework/system/GeneralSetup.hpp"

#include "framework/embed/iEmbedObjects.hpp"
#include "framework/net/NetworkConnectivity.hpp"
#include "framework/system/OS.hpp"
#include "runtime/Runtime.hpp"

namespace kavelin {

std::string GeneralSetup::titleApp() {
    // The flag decides, not the text, so a title written as "" is kept.
    if (!nativePathForced) nativePath = rt::Runtime::current().descriptor().id;
    return nativePath;
}

std::string GeneralSetup::moduleAddress(const std::string& origin, const std::string& module) {
    // Plain joining: MODULE_PATH begins with a slash, so `origin` must not end with one.
    return origin + MODULE_PATH + module + MODULE_EXTENSION;
}

void GeneralSetup::useModuleServer(const std::string& origin) {
    INITIAL_PAGE_WEB = origin + HOME_PAGE_PATH;
    BROWSER_DISPLAY = moduleAddress(origin, "iAppBrowser");
    UPDATE_DATA_DISPLAY = moduleAddress(origin, "iUpdateData");
}

void GeneralSetup::titleApp(std::string title) {
    nativePath = std::move(title);
    nativePathForced = true;
}

std::string GeneralSetup::app_version() { return rt::Runtime::current().descriptor().versionNumber; }

std::string GeneralSetup::_app_path() { return "Android/data/" + rt::Runtime::current().descriptor().id; }

std::string GeneralSetup::_app_path2() { return "data/" + rt::Runtime::current().descriptor().id; }

std::string GeneralSetup::app_path() {
    // BLACK_BERRY has the same text as ANDROID and takes this branch too.
    if (os == OS::ANDROID) return _app_path();
    if (os == OS::IOS) return _app_path2();
    return "";
}

std::filesystem::path GeneralSetup::applicationFolder() {
    const rt::Directories& directories = rt::Runtime::current().directories();
    const std::string path = app_path();
    // The path must stay relative, because an absolute right-hand operand of / would replace the
    // user directory.
    return path.empty() ? directories.storage : directories.user / path;
}

bool GeneralSetup::hasNetworkConnection() { return NetworkConnectivity::hasConnection(); }

bool GeneralSetup::externalUIEnabled() { return iEmbedObjects::initialized(); }

void GeneralSetup::setFrameRate(double fps) {
    // The lock keeps the stage alive during the call; without a stage the rate is dropped, not
    // remembered for later.
    if (const std::shared_ptr<rt::Stage> stage = container.lock()) stage->setFrameRate(fps);
}

} // namespace kavelin
