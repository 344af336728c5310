/*
 * Connects a loader's reports to its public fields and takes over the display tree when a module
 * arrives.
 */
#include "framework/loaders/ContentLoader.hpp"

#include "framework/loaders/LoaderReports.hpp"

namespace kavelin {

ContentLoader::ContentLoader(const std::optional<rt::URLRequest>& source) {
    LoaderReports::attach(*this, percentage, isLoaded, scope_, [this] {
        if (module()) sourceModule = content();
    });
    // Comes last, so the reports are attached before the fetch starts.
    if (source) load(*source);
}

} // namespace kavelin
