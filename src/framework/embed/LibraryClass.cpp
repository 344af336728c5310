/*
 * Pairs a shared module with its own copy of a class name, and asks the module for an instance at
 * each instantiate().
 */
#include "framework/embed/LibraryClass.hpp"

#include "runtime/Module.hpp"

namespace kavelin {

LibraryClass::LibraryClass(std::shared_ptr<const rt::Module> module, std::string_view name)
    : module_(std::move(module)), name_(name) {}

std::shared_ptr<rt::DisplayObject> LibraryClass::instantiate() const { return module_->instantiate(name_); }

} // namespace kavelin
