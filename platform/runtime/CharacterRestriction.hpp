#pragma once

#include <optional>
#include <string>
#include <vector>

namespace rt {

// Which characters a text field takes from the keyboard and the clipboard, written as a rule:
// the characters taken, ranges as "a-z", and after a "^" the characters refused ("A-Z^Q": the
// capitals but Q). A rule that starts with "^" takes everything but what follows. A backslash
// makes the next character plain ("\-", "\^", "\\"). Of the parts that name a character, the
// last decides. No rule takes everything; an empty one takes nothing.
class CharacterRestriction {
public:
    CharacterRestriction() = default;
    explicit CharacterRestriction(std::optional<std::string> rule);

    const std::optional<std::string>& rule() const { return rule_; }
    bool allows(char32_t c) const;

private:
    struct Part {
        char32_t first;
        char32_t last;
        bool taken;
    };

    std::optional<std::string> rule_;
    bool takenByDefault_ = true;
    std::vector<Part> parts_;
};

} // namespace rt
