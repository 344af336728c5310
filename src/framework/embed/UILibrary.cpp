/*
 * Loads the UI library module and turns it into a set of checked classes. init() starts the load,
 * and the loader's events end it in loaded() or failed(). A held libLoader_ marks a load under
 * way, so both ends drop it before they call back. The classes are published together, and only
 * when each has passed its check, so a failed load leaves classes_ as it was.
 */
#include "framework/embed/UILibrary.hpp"

#include "framework/embed/AlertQuestionUI.hpp"
#include "framework/embed/AlertTextBoxUI.hpp"
#include "framework/embed/AlertUI.hpp"
#include "framework/embed/ButtonUI.hpp"
#include "framework/embed/KavelinLibrary.hpp"
#include "framework/embed/LibraryClass.hpp"
#include "framework/embed/LoadingUI.hpp"
#include "framework/embed/WindowButtonsUI.hpp"
#include "framework/system/OS.hpp"
#include "runtime/LoadEvents.hpp"
#include "runtime/ModuleParts.hpp"
#include "runtime/Trace.hpp"
#include "runtime/Loader.hpp"
#include "runtime/URLRequest.hpp"

namespace kavelin {

UILibrary::UILibrary() = default;
UILibrary::~UILibrary() = default;

void UILibrary::init(std::string_view uiLibFile, std::string_view operationalSystem) {
    operationalSystem_ = operationalSystem;
    // iOS allows no loaded modules.
    if (operationalSystem_ != OS::IOS && !uiLibFile.empty() && !initialized_) {
        // The load under way will call back for this request too; the file named here is not
        // looked at.
        if (libLoader_) return;
        file_ = uiLibFile;
        load();
        return;
    }
    // Nothing is loaded on this path and initialized_ keeps its value, so a call back does not by
    // itself mean that there are classes to use.
    callBack();
}

void UILibrary::initInternal(std::string_view operationalSystem) {
    operationalSystem_ = operationalSystem;
    // With this set, a later init() calls back without loading, even though no classes were stored
    // here.
    initialized_ = true;
    callBack();
}

void UILibrary::load() {
    libLoader_ = std::make_unique<rt::Loader>();
    // Both handlers belong to scope_, which is cancelled when the load ends either way.
    libLoader_->addEventListener(rt::Event::COMPLETE, [this](rt::Event&) { loaded(); }, scope_);
    libLoader_->on<rt::IOErrorEvent>(rt::IOErrorEvent::IO_ERROR, [this](rt::IOErrorEvent& error) { failed(error.text); },
                                     scope_);
    libLoader_->load(rt::URLRequest(file_));
}

void UILibrary::loaded() {
    std::shared_ptr<KavelinLibrary> lib;
    try {
        // The constructor throws when the module is some other library, and that counts as a
        // failed load.
        lib = std::make_shared<KavelinLibrary>(libLoader_->module());
    } catch (const rt::Error& error) {
        failed(error.what());
        return;
    }
    // Each class is built once here: one that lacks a part its behaviour binds to fails the
    // load, rather than its first use.
    std::optional<std::string> fault;
    // After the first fault the remaining calls build nothing and return null. The braces below
    // evaluate their entries in order, so with both alert and loading at fault the message names
    // alert.
    const auto take = [&](std::string_view name, const auto& check) -> std::shared_ptr<const LibraryClass> {
        if (fault) return nullptr;
        std::shared_ptr<const LibraryClass> definition = lib->getClass(name);
        if (!definition)
            fault = "no class " + std::string(name);
        else if (std::optional<std::string> lacking = check(*definition->instantiate()))
            fault = std::string(name) + ": " + *lacking;
        return definition;
    };
    // Wraps a list of parts in a function of the same form as LoadingUI::fault, so that take() can
    // use either as its check.
    const auto parts = [](std::vector<rt::ModulePart> required) {
        return [required = std::move(required)](const rt::DisplayObject& instance) {
            return rt::ModuleParts::check(instance, required);
        };
    };
    Classes classes{
        .button = take(ButtonUI::CLASS_NAME, parts(ButtonUI::requiredParts())),
        .alertQuestion = take(AlertQuestionUI::CLASS_NAME, parts(AlertQuestionUI::requiredParts())),
        .alert = take(AlertUI::CLASS_NAME, parts(AlertUI::requiredParts())),
        .windowButtons = take(WindowButtonsUI::CLASS_NAME, parts(WindowButtonsUI::requiredParts())),
        .loading = take(LoadingUI::CLASS_NAME, &LoadingUI::fault),
        .alertTextBox = take(AlertTextBoxUI::CLASS_NAME, parts(AlertTextBoxUI::requiredParts())),
    };
    if (fault) {
        failed("The UI library " + file_ + " cannot be used: " + *fault + ".");
        return;
    }
    lib_ = std::move(lib);
    classes_ = std::move(classes);
    initialized_ = true;
    scope_.cancelAll();
    libLoader_.reset();
    callBack();
}

void UILibrary::failed(std::string why) {
    failure_ = std::move(why);
    rt::trace(failure_);
    scope_.cancelAll();
    // Must come before the call back: an init() made from there would otherwise find the loader
    // and return without trying again.
    libLoader_.reset();
    callBack();
}

void UILibrary::callBack() {
    // A copy: the callback may replace itself, or start the library again.
    const std::function<void()> callback = onLoadComplete;
    if (callback) callback();
}

} // namespace kavelin
