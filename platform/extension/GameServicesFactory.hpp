#pragma once

#include "extension/GameServices.hpp"

#include <array>
#include <memory>
#include <string_view>

namespace ext {

// The backends the executable can be told to use.
inline constexpr std::array<std::string_view, 2> BACKENDS = {"local", "off"};
inline constexpr std::string_view DEFAULT_BACKEND = "local";

// A new services object of the named backend; throws rt::Error for a name not in BACKENDS.
std::unique_ptr<GameServices> makeGameServices(std::string_view backend);

} // namespace ext
