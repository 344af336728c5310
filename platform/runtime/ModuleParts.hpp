#pragma once

#include "runtime/DisplayObject.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// A part that code needs of a module: its dotted path from the root, and its kind.
struct ModulePart {
    enum class Kind { ANY, CONTAINER, TEXT_FIELD, BUTTON };
    std::string path;
    Kind kind = Kind::ANY;
};

// Finds the named parts of a built module. A path is names joined by dots, each found among
// the descendants of the part before it, looking through unnamed containers but not into
// named ones: "loading.barra" is the one "barra" inside the one "loading".
class ModuleParts {
public:
    // The one object at `path` below `root`; null when there is none or more than one.
    static std::shared_ptr<DisplayObject> find(const DisplayObject& root, std::string_view path);
    // The first part that is missing, not alone at its path, or not of its kind, told as a
    // fault ("no part \"title\""); none when every part is there.
    static std::optional<std::string> check(const DisplayObject& root, const std::vector<ModulePart>& parts);
};

} // namespace rt
