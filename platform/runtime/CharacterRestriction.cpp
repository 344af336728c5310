/*
 * Compiles the rule once into ranges marked taken or refused; allows() then scans them all, so a
 * later range overrides an earlier one.
 */
#include "runtime/CharacterRestriction.hpp"

#include "runtime/Utf8.hpp"

#include <algorithm>

namespace rt {

CharacterRestriction::CharacterRestriction(std::optional<std::string> rule) : rule_(std::move(rule)) {
    if (!rule_) return;
    const std::u32string chars = utf8::decode(*rule_);
    // A leading "^" is also seen by the loop, which flips to refusing: "^a-c" takes by default and
    // adds one refused range.
    takenByDefault_ = !chars.empty() && chars.front() == U'^';
    bool taking = true;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        char32_t c = chars[i];
        if (c == U'^') {
            taking = !taking;
            continue;
        }
        if (c == U'\\' && i + 1 < chars.size()) c = chars[++i];
        char32_t last = c;
        // A dash between two characters makes a range; one at either end is a plain dash.
        if (i + 2 < chars.size() && chars[i + 1] == U'-') {
            std::size_t end = i + 2;
            if (chars[end] == U'\\' && end + 1 < chars.size()) ++end;
            last = chars[end];
            // Skips the range's end, so it is not read again as a character of its own.
            i = end;
        }
        // Ordering the ends makes "z-a" the same as "a-z".
        parts_.push_back({std::min(c, last), std::max(c, last), taking});
    }
}

bool CharacterRestriction::allows(char32_t c) const {
    bool taken = takenByDefault_;
    for (const Part& part : parts_) {
        if (c >= part.first && c <= part.last) taken = part.taken;
    }
    return taken;
}

} // namespace rt
