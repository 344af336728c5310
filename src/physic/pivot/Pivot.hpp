#pragma once

#include "runtime/RegistrationText.hpp"

#include <string>
#include <string_view>

namespace physic {

// The registration names a physics sprite understands. The bottom names are spelt "botton":
// those are the texts that registrations use, so a text spelt "bottom..." names nothing.
class Pivot {
public:
    Pivot() = delete;

    static constexpr std::string_view TOP_LEFT = rt::RegistrationText::TOP_LEFT;
    static constexpr std::string_view TOP = rt::RegistrationText::TOP;
    static constexpr std::string_view TOP_RIGHT = rt::RegistrationText::TOP_RIGHT;
    static constexpr std::string_view TOP_CENTER = rt::RegistrationText::TOP_CENTER;
    static constexpr std::string_view LEFT = rt::RegistrationText::LEFT;
    static constexpr std::string_view CENTER = rt::RegistrationText::CENTER;
    static constexpr std::string_view RIGHT = rt::RegistrationText::RIGHT;
    static constexpr std::string_view BOTTOM_LEFT = rt::RegistrationText::BOTTOM_LEFT;
    static constexpr std::string_view BOTTOM = rt::RegistrationText::BOTTOM;
    static constexpr std::string_view BOTTOM_RIGHT = rt::RegistrationText::BOTTOM_RIGHT;
    static constexpr std::string_view BOTTOM_CENTER = rt::RegistrationText::BOTTOM_CENTER;

    // "manualPoint,x,y" with each number in its shortest plain decimal form ("12.5", "-3").
    static std::string MANUAL_POINT(double x, double y);
};

} // namespace physic
