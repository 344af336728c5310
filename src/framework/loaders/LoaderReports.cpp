/*
 * Translates a loader's runtime progress and completion events into the framework's own, through
 * two listeners registered under the caller's scope. Both write through references into the
 * loader's fields and dispatch on that same loader, so those fields must outlive the scope's
 * listeners.
 */
#include "framework/loaders/LoaderReports.hpp"

#include "framework/events/LoadersEvent.hpp"
#include "framework/loaders/LoadPercentage.hpp"
#include "runtime/LoadEvents.hpp"

namespace kavelin {

void LoaderReports::attach(rt::EventDispatcher& loader, double& percentage, bool& isLoaded, rt::Scope& scope,
                           std::function<void()> completed) {
    loader.on<rt::ProgressEvent>(
        rt::ProgressEvent::PROGRESS,
        [&loader, &percentage](rt::ProgressEvent& progress) {
            percentage = LoadPercentage::of(progress.bytesLoaded, progress.bytesTotal);
            LoadersEvent charge(LoadersEvent::CHARGE);
            loader.dispatchEvent(charge);
        },
        scope);
    loader.addEventListener(
        rt::Event::COMPLETE,
        [&loader, &isLoaded, completed = std::move(completed)](rt::Event&) {
            // `completed` runs before the flag is set, whereas listeners of CHARGE_COMPLETE
            // already find isLoaded true.
            if (completed) completed();
            isLoaded = true;
            LoadersEvent complete(LoadersEvent::CHARGE_COMPLETE);
            loader.dispatchEvent(complete);
        },
        scope);
}

} // namespace kavelin
