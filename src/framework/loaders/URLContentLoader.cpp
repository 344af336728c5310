/*
 * Wires the loader's own fields and scope into LoaderReports before any fetch starts, so no early
 * report is missed.
 */
#include "framework/loaders/URLContentLoader.hpp"

#include "framework/loaders/LoaderReports.hpp"

namespace kavelin {

URLContentLoader::URLContentLoader(const std::optional<rt::URLRequest>& source) {
    LoaderReports::attach(*this, percentage, isLoaded, scope_);
    if (source) load(*source);
}

} // namespace kavelin
