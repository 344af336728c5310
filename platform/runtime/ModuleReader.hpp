#pragma once

#include "runtime/ModuleDocument.hpp"

#include <string>
#include <string_view>

namespace rt {

// Reads a display module (docs/modules.md) into a checked node tree, or refuses it with an
// rt::Error that names the location, the line and the fault. The caps of ModuleLimits hold for
// whatever the bytes are: the document's size is checked before it is parsed, and the tree is
// walked with a stack of its own, so a deep document never deepens the program's stack.
// Pictures are only declared here; ModulePictures fetches and decodes them.
class ModuleReader {
public:
    static ModuleDocument read(std::string_view bytes, const std::string& location);
};

} // namespace rt
