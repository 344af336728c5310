#pragma once

#include <string>

namespace rt {

// The plain page a web view shows for a location it could not load: the location and why,
// set as text, never as markup.
class WebErrorPage {
public:
    static constexpr const char* TITLE = "Page not available";
    static std::string markup(const std::string& location, const std::string& reason);
};

} // namespace rt
