/*
 * Gives static access to the UILibrary service of the current runtime. Each function looks the
 * service up again and keeps nothing here, so the classes, the callback and the loaded state are
 * those of the runtime that is current at the call.
 */
#include "framework/embed/iEmbedObjects.hpp"

#include "framework/embed/UILibrary.hpp"
#include "runtime/Runtime.hpp"

namespace kavelin {

namespace {
// Not to be cached in a static: the reference would stay with the first runtime's library after
// another became current.
UILibrary& library() { return rt::Runtime::current().services().get<UILibrary>(); }
} // namespace

// This is a copy of the pointer held at the time of the call. One fetched before the load ended
// stays null, so fetch it again after onLoadComplete.
std::shared_ptr<const LibraryClass> iEmbedObjects::BUTTON_UI() { return library().classes().button; }
std::shared_ptr<const LibraryClass> iEmbedObjects::ALERT_QUESTION_UI() { return library().classes().alertQuestion; }
std::shared_ptr<const LibraryClass> iEmbedObjects::ALERT_UI() { return library().classes().alert; }
std::shared_ptr<const LibraryClass> iEmbedObjects::WINDOW_BUTTONS_UI() { return library().classes().windowButtons; }
std::shared_ptr<const LibraryClass> iEmbedObjects::LOADING_UI() { return library().classes().loading; }
std::shared_ptr<const LibraryClass> iEmbedObjects::ALERT_TEXT_BOX_UI() { return library().classes().alertTextBox; }

// Refers to the service's own function object, so its content changes when a callback is set.
const std::function<void()>& iEmbedObjects::onLoadComplete() { return library().onLoadComplete; }
void iEmbedObjects::onLoadComplete(std::function<void()> callback) { library().onLoadComplete = std::move(callback); }

void iEmbedObjects::init(std::string_view uiLibFile, std::string_view operationalSystem) {
    library().init(uiLibFile, operationalSystem);
}

void iEmbedObjects::initInternal(std::string_view operationalSystem) { library().initInternal(operationalSystem); }

bool iEmbedObjects::initialized() { return library().initialized(); }

} // namespace kavelin
