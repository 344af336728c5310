/*
 * Keeps a checked document with its decoded pictures and hands both to a short-lived ModuleBuilder
 * for each tree asked for. Since neither changes, build() and instantiate() can be repeated in any
 * order.
 */
#include "runtime/Module.hpp"

#include "runtime/Error.hpp"
#include "runtime/ModuleBuilder.hpp"

namespace rt {

Module::Module(std::string location, ModuleDocument document, std::vector<SurfacePtr> pictures)
    : location_(std::move(location)), document_(std::move(document)), pictures_(std::move(pictures)) {}

std::vector<std::string> Module::classNames() const {
    std::vector<std::string> names;
    for (const auto& entry : document_.classes) names.push_back(entry.first);
    return names;
}

std::shared_ptr<DisplayObject> Module::build() const { return ModuleBuilder(document_, pictures_).build(document_.root); }

std::shared_ptr<DisplayObject> Module::instantiate(std::string_view fullName) const {
    const auto found = document_.classes.find(fullName);
    if (found == document_.classes.end()) throw Error(location_ + " has no class " + std::string(fullName));
    // The class's own node is the root of the new tree, so no container is put around it.
    return ModuleBuilder(document_, pictures_).build(found->second);
}

} // namespace rt
