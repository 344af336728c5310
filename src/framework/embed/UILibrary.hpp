#pragma once

#include "runtime/Scope.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace rt {
class Loader;
}

namespace kavelin {

class KavelinLibrary;
class LibraryClass;

// The UI library of one runtime (a runtime service, reached through iEmbedObjects): it loads
// the library module once, checks that its entry and its six classes are there with every part
// their behaviours use, and keeps the library and the classes for the runtime's life. A module
// that cannot be loaded, or lacks one of them, leaves the library uninitialised; a later init
// tries again. A start made while a load is under way waits for that load's call back.
class UILibrary {
public:
    struct Classes {
        std::shared_ptr<const LibraryClass> button;
        std::shared_ptr<const LibraryClass> alertQuestion;
        std::shared_ptr<const LibraryClass> alert;
        std::shared_ptr<const LibraryClass> windowButtons;
        std::shared_ptr<const LibraryClass> loading;
        std::shared_ptr<const LibraryClass> alertTextBox;
    };

    UILibrary();
    ~UILibrary();
    UILibrary(const UILibrary&) = delete;
    UILibrary& operator=(const UILibrary&) = delete;

    std::function<void()> onLoadComplete;

    void init(std::string_view uiLibFile, std::string_view operationalSystem);
    void initInternal(std::string_view operationalSystem);
    bool initialized() const { return initialized_; }
    const Classes& classes() const { return classes_; }
    // Why the latest load failed; empty when none did.
    const std::string& failure() const { return failure_; }

private:
    void load();
    void loaded();
    void failed(std::string why);
    void callBack();

    Classes classes_;
    std::shared_ptr<KavelinLibrary> lib_;
    std::unique_ptr<rt::Loader> libLoader_;
    std::string file_;
    std::string operationalSystem_;
    std::string failure_;
    bool initialized_ = false;
    rt::Scope scope_;
};

} // namespace kavelin
