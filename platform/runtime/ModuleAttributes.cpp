/*
 * Turns the text of one element's attributes into checked values. Each reader gets its text
 * through take(), which records the name as read; an absent attribute gives nullopt, and a
 * malformed one ends in fail(), which does not return. finish() compares the recorded names with
 * those the element carries, so it belongs after the last reader, and a present attribute may be
 * read only once.
 */
#include "runtime/ModuleAttributes.hpp"

#include "runtime/ModuleLimits.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace rt {

namespace {

// Plain ASCII ranges keep the outcome independent of the locale, which std::isalnum would not.
bool nameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

bool isName(std::string_view s) {
    return !s.empty() && s.size() <= ModuleLimits::MAX_NAME_LENGTH && std::all_of(s.begin(), s.end(), nameCharacter);
}

std::string quoted(std::string_view value) {
    // Long or odd values are cut in messages: they come from outside.
    std::string shown(value.substr(0, 40));
    for (char& c : shown) {
        if (static_cast<unsigned char>(c) < 0x20) c = '?';
    }
    return "\"" + shown + (value.size() > 40 ? "...\"" : "\"");
}

} // namespace

const char* ModuleAttributes::take(const char* name) {
    const pugi::xml_attribute attribute = element_.attribute(name);
    if (!attribute) return nullptr;
    // The view is of pugixml's own storage for the name, which lives as long as the document, not
    // of the caller's argument.
    taken_.push_back(attribute.name());
    return attribute.value();
}

void ModuleAttributes::fail(const std::string& fault) const {
    source_.fail(element_.offset_debug(), fault + " on <" + element_.name() + ">");
}

std::optional<double> ModuleAttributes::number(const char* name, double min, double max) {
    const char* value = take(name);
    if (!value) return std::nullopt;
    const char* end = value + std::strlen(value);
    double result = 0;
    const auto [stop, error] = std::from_chars(value, end, result);
    // from_chars would read 12 from "12px", hence the check that it stopped at the end. It also
    // accepts "inf" and "nan", which isfinite turns away here; nan would pass both comparisons of
    // the range check.
    if (error != std::errc{} || stop != end || !std::isfinite(result)) {
        fail(std::string(name) + "=" + quoted(value) + " is not a number");
    }
    if (result < min || result > max) {
        fail(std::string(name) + "=" + quoted(value) + " is outside " + std::to_string(min) + " to " + std::to_string(max));
    }
    return result;
}

std::optional<int> ModuleAttributes::whole(const char* name, int min, int max) {
    const std::optional<double> value = number(name, min, max);
    if (!value) return std::nullopt;
    if (*value != std::floor(*value)) fail(std::string(name) + " must be a whole number");
    // number() has already held the value between two ints, so the cast cannot overflow; 3.0 gives
    // 3, while 3.5 is refused.
    return static_cast<int>(*value);
}

std::optional<std::uint32_t> ModuleAttributes::colour(const char* name) {
    const char* value = take(name);
    if (!value) return std::nullopt;
    std::string_view digits(value);
    if (digits.starts_with('#')) {
        digits.remove_prefix(1);
    } else if (digits.starts_with("0x") || digits.starts_with("0X")) {
        digits.remove_prefix(2);
    } else {
        // With no prefix the digits are left empty and fail the length check below.
        digits = {};
    }
    std::uint32_t result = 0;
    const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), result, 16);
    // Exactly six digits are wanted: "#FF8000" gives 0xFF8000, while "#F80" is refused for its
    // length.
    if (digits.size() != 6 || error != std::errc{} || stop != digits.data() + digits.size()) {
        fail(std::string(name) + "=" + quoted(value) + " is not a colour (#RRGGBB)");
    }
    return result;
}

std::optional<bool> ModuleAttributes::boolean(const char* name) {
    const char* value = take(name);
    if (!value) return std::nullopt;
    if (std::strcmp(value, "true") == 0) return true;
    if (std::strcmp(value, "false") == 0) return false;
    fail(std::string(name) + "=" + quoted(value) + " is neither true nor false");
}

std::optional<std::string> ModuleAttributes::name(const char* attribute) {
    const char* value = take(attribute);
    if (!value) return std::nullopt;
    if (!isName(value)) fail(std::string(attribute) + "=" + quoted(value) + " is not a name (letters, digits, _ and -)");
    return std::string(value);
}

std::optional<std::string> ModuleAttributes::fullName(const char* attribute) {
    const char* value = take(attribute);
    if (!value) return std::nullopt;
    std::string_view rest(value);
    bool valid = !rest.empty() && rest.size() <= 16 * ModuleLimits::MAX_NAME_LENGTH;
    while (valid) {
        const std::size_t dot = rest.find('.');
        // Takes one name up to the next dot; "a..b" and "a." both leave an empty name, which
        // isName refuses.
        valid = isName(rest.substr(0, dot));
        if (dot == std::string_view::npos) break;
        rest.remove_prefix(dot + 1);
    }
    if (!valid) fail(std::string(attribute) + "=" + quoted(value) + " is not a full name (names joined by dots)");
    return std::string(value);
}

std::optional<std::string> ModuleAttributes::text(const char* name) {
    const char* value = take(name);
    if (!value) return std::nullopt;
    return std::string(value);
}

std::optional<int> ModuleAttributes::choice(const char* name, std::initializer_list<const char*> choices) {
    const char* value = take(name);
    if (!value) return std::nullopt;
    int index = 0;
    std::string listed;
    for (const char* c : choices) {
        if (std::strcmp(value, c) == 0) return index;
        // index++ yields 0 for the first choice, so only the later ones get a comma before them.
        listed += (index++ ? ", " : "") + std::string(c);
    }
    fail(std::string(name) + "=" + quoted(value) + " is not one of " + listed);
}

void ModuleAttributes::finish() const {
    int count = 0;
    for (const pugi::xml_attribute attribute : element_.attributes()) {
        ++count;
        if (std::find(taken_.begin(), taken_.end(), std::string_view(attribute.name())) == taken_.end()) {
            fail("unknown attribute " + quoted(attribute.name()));
        }
    }
    // attribute() finds the first of a name, so x given twice counts 2 here but was taken once.
    if (count != static_cast<int>(taken_.size())) fail("an attribute given twice");
}

} // namespace rt
