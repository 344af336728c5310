#pragma once

#include <memory>
#include <string_view>

namespace rt {
class Module;
}

namespace kavelin {

class LibraryClass;

// The UI library's library object: the library of a loaded module whose entry (its library's
// full name) is Kavelin.embed.KavelinLibrary. It gives the module's classes by full name.
class KavelinLibrary {
public:
    static constexpr std::string_view ENTRY = "Kavelin.embed.KavelinLibrary";

    // Throws rt::Error naming the module when its library is not this one.
    explicit KavelinLibrary(std::shared_ptr<const rt::Module> module);

    // The class of that full name; null when the library has none.
    std::shared_ptr<const LibraryClass> getClass(std::string_view name) const;

private:
    std::shared_ptr<const rt::Module> module_;
};

} // namespace kavelin
