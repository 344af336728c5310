#pragma once

#include "framework/system/GeneralSetup.hpp"
#include "runtime/TextFormat.hpp"

#include <cstdint>
#include <string>

namespace kavelin {

// The text format of the framework's controls and alerts: its font at size 12.
inline rt::TextFormat controlFormat(std::uint32_t colour, rt::TextAlign align, bool bold = false) {
    rt::TextFormat format;
    format.font = std::string(GeneralSetup::FONT);
    format.size = 12;
    format.colour = colour;
    format.bold = bold;
    format.align = align;
    return format;
}

} // namespace kavelin
