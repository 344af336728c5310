/*
 * Runs a group of downloads and polls them together once per frame. newLoaderList() starts one
 * loader per location and registers watch() on the stage's frame event; watch() sums the byte
 * counts, reports them, and finishes once the percentage is 100 and no loader is left unmarked.
 * The frame listener and the failure handlers share the scope watch_, so cancelling it silences
 * both.
 */
#include "framework/loaders/URLContentList.hpp"

#include "framework/events/LoadersEvent.hpp"
#include "runtime/LoadEvents.hpp"
#include "runtime/Runtime.hpp"

namespace kavelin {

URLContentList::URLContentList(std::string dataFormat, const std::optional<std::vector<std::string>>& itens)
    : dataFormat(std::move(dataFormat)) {
    if (itens) newLoaderList(*itens);
}

URLContentList::~URLContentList() { cancel(); }

void URLContentList::cancel() {
    stopWatching();
    closeAll();
}

void URLContentList::newLoaderList(const std::vector<std::string>& itens) {
    // Runs before the old loaders are destroyed, so their downloads are closed and the former
    // frame listener is gone.
    cancel();
    this->itens.clear();
    itensString.clear();
    loadedBytesContent = 0;
    totalBytesContent = 1;
    allIsLoaded = false;

    for (const std::string& location : itens) {
        auto loader = std::make_unique<URLContentLoader>();
        loader->dataFormat = format();
        // Registered before load(), so a failure raised during that call is heard too.
        loader->on<rt::IOErrorEvent>(
            rt::IOErrorEvent::IO_ERROR, [this](rt::IOErrorEvent& error) { itemFailed(error.text); }, watch_);
        loader->load(rt::URLRequest(location));
        this->itens.push_back(std::move(loader));
        itensString.push_back(location);
    }
    if (this->itens.empty()) {
        loadedBytesContent = 0;
        totalBytesContent = 0;
        allIsLoaded = true;
        LoadersEvent allLoaded(LoadersEvent::ALL_ITENS_LOADED);
        dispatchEvent(allLoaded);
        return;
    }
    rt::Runtime::current().stage().addEventListener(rt::Event::ENTER_FRAME, [this](rt::Event&) { watch(); }, watch_);
}

std::uint32_t URLContentList::percentLoaded() const {
    if (totalBytesContent == 0) return 0;
    // Widened to 64 bits because the product can pass the 32-bit range: 50,000,000 bytes times 100
    // does. The division truncates, so 199 of 200 bytes gives 99, not 100.
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(loadedBytesContent) * 100 / totalBytesContent);
}

void URLContentList::watch() {
    std::uint64_t loaded = 0;
    std::uint64_t total = 0;
    for (const auto& loader : itens) {
        loaded += loader->bytesLoaded;
        total += loader->bytesTotal;
    }
    loadedBytesContent = static_cast<std::uint32_t>(loaded);
    totalBytesContent = static_cast<std::uint32_t>(total);
    LoadersEvent loading(LoadersEvent::LOADING_ITENS);
    dispatchEvent(loading);
    if (percentLoaded() != 100) return;
    cLoaded = 0;
    cNoLoaded = 0;
    for (const auto& loader : itens) (loader->isLoaded ? cLoaded : cNoLoaded)++;
    // The byte counts can be full before a loader's completion event has set isLoaded; the next
    // frame then checks again.
    if (cNoLoaded != 0) return;
    allIsLoaded = true;
    // The watch ends before the event goes out, so a list started by a listener keeps its new
    // watch.
    stopWatching();
    LoadersEvent allLoaded(LoadersEvent::ALL_ITENS_LOADED);
    dispatchEvent(allLoaded);
}

void URLContentList::itemFailed(const std::string& message) {
    // Cancelling first removes the other loaders' failure handlers, so a second failing item
    // raises nothing.
    cancel();
    rt::IOErrorEvent error(message);
    dispatchEvent(error);
}

void URLContentList::closeAll() {
    for (const auto& loader : itens) loader->close();
}

rt::URLLoaderDataFormat URLContentList::format() const {
    return dataFormat == BINARY ? rt::URLLoaderDataFormat::BINARY : rt::URLLoaderDataFormat::TEXT;
}

} // namespace kavelin
