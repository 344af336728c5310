#pragma once

#include "framework/loaders/URLContentLoader.hpp"
#include "runtime/EventDispatcher.hpp"
#include "runtime/Scope.hpp"
#include "runtime/URLLoader.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kavelin {

// Data files that must all arrive before anything is done with them. While it watches, it
// raises LoadersEvent::LOADING_ITENS every frame of the stage, and LoadersEvent::ALL_ITENS_LOADED
// once, at the first frame at which every item has arrived; an empty list has nothing to wait
// for and raises it at once. When an item fails, the list raises the item's
// rt::IOErrorEvent::IO_ERROR once, closes the other downloads and stops watching.
class URLContentList : public rt::EventDispatcher {
public:
    // The runtime's names of the two data formats.
    static constexpr std::string_view TEXT = "text";
    static constexpr std::string_view BINARY = "binary";

    explicit URLContentList(std::string dataFormat = std::string(TEXT),
                            const std::optional<std::vector<std::string>>& itens = std::nullopt);
    ~URLContentList() override;

    // Cancels the downloads of the current list and starts one download per location.
    void newLoaderList(const std::vector<std::string>& itens);
    // Stops watching and closes every download of the current list; it reports nothing more.
    void cancel();
    URLContentLoader& item(std::size_t index) { return *this->itens.at(index); }

    std::uint32_t bytesLoaded() const { return loadedBytesContent; }
    std::uint32_t bytesTotal() const { return totalBytesContent; }
    // bytesLoaded / bytesTotal × 100, the fraction cut off; 0 while bytesTotal is 0.
    std::uint32_t percentLoaded() const;

    std::vector<std::string> itensString;
    std::uint32_t loadedBytesContent = 0;
    std::uint32_t totalBytesContent = 1;
    bool allIsLoaded = false;
    std::uint32_t cLoaded = 0;
    std::uint32_t cNoLoaded = 0;
    std::string dataFormat;
    std::vector<std::unique_ptr<URLContentLoader>> itens;

private:
    void watch();
    void stopWatching() { watch_.cancelAll(); }
    void itemFailed(const std::string& message);
    void closeAll();
    rt::URLLoaderDataFormat format() const;

    // The per-frame watch and the items' failures, for the current list only.
    rt::Scope watch_;
};

} // namespace kavelin
