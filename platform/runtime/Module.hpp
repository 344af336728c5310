#pragma once

#include "runtime/DisplayObject.hpp"
#include "runtime/ModuleDocument.hpp"
#include "runtime/Runtime.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// A display module that has been read, checked and whose pictures are decoded: it builds its
// display tree and, for a library, new instances of its classes by their full names, as often
// as wanted, each a new tree of native display objects.
class Module {
public:
    Module(std::string location, ModuleDocument document, std::vector<SurfacePtr> pictures);

    const std::string& location() const { return location_; }
    // The library's full name; empty for a module without a library.
    const std::string& libraryName() const { return document_.libraryName; }
    bool hasClass(std::string_view fullName) const { return document_.classes.contains(fullName); }
    std::vector<std::string> classNames() const;

    // A new tree of the module's display nodes, in one container.
    std::shared_ptr<DisplayObject> build() const;
    // A new instance of a class; throws rt::Error when the library has no such class.
    std::shared_ptr<DisplayObject> instantiate(std::string_view fullName) const;

private:
    std::string location_;
    ModuleDocument document_;
    std::vector<SurfacePtr> pictures_;
};

} // namespace rt
