#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace kavelin {

// What the console prints for a list of values: each value as text, joined by single blanks.
// Numbers are written as briefly as they read back exactly (1, 0.5, 1e+21; NaN, Infinity),
// booleans as "true" and "false", texts as they are.
class PrintText {
public:
    PrintText() = delete;

    template <class... Values>
    static std::string join(const Values&... values) {
        std::string line;
        bool first = true;
        ((line += first ? "" : " ", line += text(values), first = false), ...);
        return line;
    }

    static std::string text(bool value) { return value ? "true" : "false"; }
    static std::string text(double value);
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool> && !std::same_as<Integer, char>)
    static std::string text(Integer value) {
        return std::to_string(value);
    }
    static std::string text(char value) { return std::string(1, value); }
    static std::string text(std::string_view value) { return std::string(value); }
    static std::string text(const char* value) { return value ? std::string(value) : "null"; }
    static std::string text(const std::string& value) { return value; }
};

} // namespace kavelin
