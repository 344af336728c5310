#pragma once

#include "runtime/ModuleDocument.hpp"
#include "runtime/ModuleSource.hpp"

namespace rt {

// Checks how a module's trees use its library's classes: every class used exists, no class
// uses itself through any chain, and every tree, with the classes it uses put in place, stays
// within the caps on nodes and depth (a few classes that each use the next twice would
// otherwise build an enormous tree from a small document).
class ModuleUses {
public:
    static void check(const ModuleDocument& document, const ModuleSource& source);
};

} // namespace rt
