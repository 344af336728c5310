#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace rt {
class DisplayObject;
class Module;
} // namespace rt

namespace kavelin {

// One class of the UI library: a template of the loaded library module, built anew for every
// object made of it. The behaviours (AlertUI and the others) take one to build themselves.
class LibraryClass {
public:
    LibraryClass(std::shared_ptr<const rt::Module> module, std::string_view name);

    const std::string& name() const { return name_; }
    // A new instance of the template.
    std::shared_ptr<rt::DisplayObject> instantiate() const;

private:
    std::shared_ptr<const rt::Module> module_;
    std::string name_;
};

} // namespace kavelin
