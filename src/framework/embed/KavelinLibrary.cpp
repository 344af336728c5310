/*
 * Wraps a loaded module as the UI library once its library name matches ENTRY, then hands out its
 * classes as LibraryClass objects that share ownership of the module.
 */
#include "framework/embed/KavelinLibrary.hpp"

#include "framework/embed/LibraryClass.hpp"
#include "runtime/Error.hpp"
#include "runtime/Module.hpp"

namespace kavelin {

KavelinLibrary::KavelinLibrary(std::shared_ptr<const rt::Module> module) : module_(std::move(module)) {
    if (!module_ || module_->libraryName() != ENTRY)
        throw rt::Error((module_ ? module_->location() : std::string("The content")) + " has no library " +
                        std::string(ENTRY) + ".");
}

std::shared_ptr<const LibraryClass> KavelinLibrary::getClass(std::string_view name) const {
    if (!module_->hasClass(name)) return nullptr;
    // Made anew on each call, so two calls for one name give different pointers.
    return std::make_shared<const LibraryClass>(module_, name);
}

} // namespace kavelin
