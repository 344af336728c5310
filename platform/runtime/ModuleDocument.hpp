#pragma once

#include "runtime/ModuleNode.hpp"

#include <map>
#include <string>
#include <vector>

namespace rt {

// A picture a module shows: its declared size, and where its bytes are (a path relative to the
// module, or the bytes themselves, carried inside).
struct ModulePicture {
    int width = 0;
    int height = 0;
    std::string source;
    std::string bytes;
    // The line that declares it, for messages.
    long line = 0;
};

// A module as read and checked: its display tree, its library of templates and its pictures.
struct ModuleDocument {
    // The module's root: a SPRITE holding the document's display nodes.
    ModuleNode root;
    std::string libraryName;
    std::map<std::string, ModuleNode, std::less<>> classes;
    std::vector<ModulePicture> pictures;
};

} // namespace rt
