#include "framework/loaders/URLContentLoader.hpp"

#include "framework/events/LoadersEvent.hpp"
#include "framework/loaders/LoadPercentage.hpp"
#include "runtime/LoadEvents.hpp"

namespace kavelin {

URLContentLoader::URLContentLoader(const std::optional<rt::URLRequest>& source) {
    on<rt::ProgressEvent>(
        rt::ProgressEvent::PROGRESS,
        [this](rt::ProgressEvent& progress) {
            percentage = LoadPercentage::of(progress.bytesLoaded, progress.bytesTotal);
            LoadersEvent charge(LoadersEvent::CHARGE);
            dispatchEvent(charge);
        },
        scope_);
    addEventListener(
        rt::Event::COMPLETE,
        [this](rt::Event&) {
            isLoaded = true;
            LoadersEvent complete(LoadersEvent::CHARGE_COMPLETE);
            dispatchEvent(complete);
        },
        scope_);
    if (source) load(*source);
}

} // namespace kavelin
