#pragma once

#include "runtime/DisplayObject.hpp"
#include "runtime/Loader.hpp"
#include "runtime/Scope.hpp"
#include "runtime/URLRequest.hpp"

#include <memory>
#include <optional>

namespace kavelin {

// Displayable content, a picture or a display module, fetched and shown as this loader's
// child. Raises LoadersEvent::CHARGE on each progress report and LoadersEvent::CHARGE_COMPLETE
// once the content is shown; a fetch or a module that fails (any fault, or a part or class
// the caller required missing) raises the runtime's rt::IOErrorEvent::IO_ERROR instead, naming
// the location and the fault, and shows nothing new.
class ContentLoader : public rt::Loader {
public:
    // Starts fetching `source` at once when one is given.
    explicit ContentLoader(const std::optional<rt::URLRequest>& source = std::nullopt);

    // The latest module's display tree, through which callers reach its named parts; stays
    // empty while the content is a picture.
    std::shared_ptr<rt::DisplayObject> sourceModule;
    // The whole percentage received at the latest progress report (rounded up).
    double percentage = 0;
    bool isLoaded = false;

private:
    rt::Scope scope_;
};

} // namespace kavelin
