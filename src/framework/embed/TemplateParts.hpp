#pragma once

#include "runtime/Error.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace rt {
class DisplayObject;
}

namespace kavelin {

// The named parts of a built module or of an instance of a library class, reached by their
// dotted paths from its root (rt::ModuleParts). Modules are checked for every part their users
// bind to before they count as loaded, so a part that is not there is a fault of the program,
// not of the module.
class TemplateParts {
public:
    explicit TemplateParts(std::shared_ptr<rt::DisplayObject> root) : root_(std::move(root)) {}

    const std::shared_ptr<rt::DisplayObject>& root() const { return root_; }

    template <class T>
    std::shared_ptr<T> get(std::string_view path) const {
        if (auto part = std::dynamic_pointer_cast<T>(find(path))) return part;
        throw rt::Error("The module has no part " + std::string(path) + " of the kind its user binds to.");
    }

    // `name` inside the part at `prefix` ("" for the root).
    static std::string join(std::string_view prefix, std::string_view name);

private:
    std::shared_ptr<rt::DisplayObject> find(std::string_view path) const;

    std::shared_ptr<rt::DisplayObject> root_;
};

} // namespace kavelin
