#pragma once

#include "runtime/Scope.hpp"
#include "runtime/URLLoader.hpp"
#include "runtime/URLRequest.hpp"

#include <optional>

namespace kavelin {

// One data file fetched as text or bytes. Raises LoadersEvent::CHARGE on each progress report
// and LoadersEvent::CHARGE_COMPLETE when the data has arrived; a fetch that fails raises the
// runtime's rt::IOErrorEvent::IO_ERROR on the loader, naming the location and the cause.
class URLContentLoader : public rt::URLLoader {
public:
    // Starts fetching `source` at once when one is given.
    explicit URLContentLoader(const std::optional<rt::URLRequest>& source = std::nullopt);

    // The whole percentage received at the latest progress report (rounded up).
    double percentage = 0;
    bool isLoaded = false;

private:
    rt::Scope scope_;
};

} // namespace kavelin
