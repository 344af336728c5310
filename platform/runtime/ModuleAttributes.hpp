#pragma once

#include "runtime/ModuleSource.hpp"

#include <pugixml.hpp>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// Reads the attributes of one module element as typed values, each checked against its range,
// and refuses the element when it carries an attribute that nothing read (a misspelling must
// not pass unnoticed). Faults go through the source, naming the element's line.
class ModuleAttributes {
public:
    ModuleAttributes(pugi::xml_node element, const ModuleSource& source) : element_(element), source_(source) {}

    bool has(const char* name) const { return element_.attribute(name); }
    std::optional<double> number(const char* name, double min, double max);
    double number(const char* name, double fallback, double min, double max) {
        return number(name, min, max).value_or(fallback);
    }
    // A whole number from `min` to `max`.
    std::optional<int> whole(const char* name, int min, int max);
    std::optional<std::uint32_t> colour(const char* name);
    std::optional<bool> boolean(const char* name);
    // A node name: letters, digits, "_" and "-".
    std::optional<std::string> name(const char* attribute);
    // Names joined by single dots.
    std::optional<std::string> fullName(const char* attribute);
    std::optional<std::string> text(const char* name);
    // The index of the value among `choices`.
    std::optional<int> choice(const char* name, std::initializer_list<const char*> choices);

    // Refuses the element if an attribute was not read.
    void finish() const;
    [[noreturn]] void fail(const std::string& fault) const;

private:
    // The attribute's value, marked as read, or null when absent.
    const char* take(const char* name);

    pugi::xml_node element_;
    const ModuleSource& source_;
    std::vector<std::string_view> taken_;
};

} // namespace rt
