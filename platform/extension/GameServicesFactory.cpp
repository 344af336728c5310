/*
 * Turns a backend name into a new services object; the match is exact, so "Local" or an empty name
 * ends in the rt::Error.
 */
#include "extension/GameServicesFactory.hpp"

#include "extension/LocalGameServices.hpp"
#include "extension/OffGameServices.hpp"
#include "runtime/Error.hpp"

#include <string>

namespace ext {

std::unique_ptr<GameServices> makeGameServices(std::string_view backend) {
    if (backend == "local") return std::make_unique<LocalGameServices>();
    if (backend == "off") return std::make_unique<OffGameServices>();
    throw rt::Error("unknown game services backend \"" + std::string(backend) + "\" (local or off)");
}

} // namespace ext
