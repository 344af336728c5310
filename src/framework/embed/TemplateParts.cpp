/*
 * Resolves dotted part paths against the root and builds such paths, with the empty path standing
 * for the root itself.
 */
#include "framework/embed/TemplateParts.hpp"

#include "runtime/ModuleParts.hpp"

namespace kavelin {

std::string TemplateParts::join(std::string_view prefix, std::string_view name) {
    // Keeps a leading dot out of paths at the root: "" and "close" give "close", while "bar" and
    // "close" give "bar.close".
    if (prefix.empty()) return std::string(name);
    return std::string(prefix) + "." + std::string(name);
}

std::shared_ptr<rt::DisplayObject> TemplateParts::find(std::string_view path) const {
    if (path.empty()) return root_;
    return rt::ModuleParts::find(*root_, path);
}

} // namespace kavelin
