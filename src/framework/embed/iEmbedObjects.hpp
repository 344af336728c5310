#pragma once

#include "framework/system/GeneralSetup.hpp"
#include "framework/system/OS.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kavelin {

class LibraryClass;

// The framework's UI library: the module KavelinExternalUI, whose six classes (alerts, window
// buttons, a loading animation and a button) the container builds its richer displays from.
// init loads the module once and then calls onLoadComplete, in success or failure; on iOS,
// without an address, or once loaded, it calls back at once. The library and its classes
// belong to the running runtime (UILibrary) and stay loaded for its life.
class iEmbedObjects {
public:
    iEmbedObjects() = delete;

    // The library module in the application's directory.
    static inline const std::string LIBRARY_FILE = "KavelinExternalUI" + GeneralSetup::MODULE_EXTENSION;

    // The module's classes, or null while the library is not loaded (and in its internal form).
    static std::shared_ptr<const LibraryClass> BUTTON_UI();
    static std::shared_ptr<const LibraryClass> ALERT_QUESTION_UI();
    static std::shared_ptr<const LibraryClass> ALERT_UI();
    static std::shared_ptr<const LibraryClass> WINDOW_BUTTONS_UI();
    static std::shared_ptr<const LibraryClass> LOADING_UI();
    static std::shared_ptr<const LibraryClass> ALERT_TEXT_BOX_UI();

    // Called once when a start has ended, in success or failure.
    static const std::function<void()>& onLoadComplete();
    static void onLoadComplete(std::function<void()> callback);

    static void init(std::string_view uiLibFile = "", std::string_view operationalSystem = OS::ANDROID);
    // Marks the library usable without loading anything: the six classes stay empty.
    static void initInternal(std::string_view operationalSystem = OS::ANDROID);
    static bool initialized();
};

} // namespace kavelin
