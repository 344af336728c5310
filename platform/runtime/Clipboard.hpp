#pragma once

#include <string>
#include <string_view>

namespace rt {

// The system's clipboard of text (in headless runs, one kept by SDL for the process).
class Clipboard {
public:
    // Empty when the clipboard holds no text.
    static std::string text();
    static void setText(std::string_view text);
};

} // namespace rt
