#pragma once

#include <string_view>

namespace kavelin {

// The modes of the framework's text box: what is typed shows, or a mask shows in its place.
class IntroTextType {
public:
    IntroTextType() = delete;

    static constexpr std::string_view VISIBLE = "visible";
    static constexpr std::string_view SECRET = "secret";
};

} // namespace kavelin
