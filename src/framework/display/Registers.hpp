#pragma once

#include "runtime/RegistrationText.hpp"

#include <string>
#include <string_view>

namespace kavelin {

// The registration names of PointRegister. The bottom names are spelt "botton", as in the
// physics layer's names; there is no top-centre or bottom-centre name.
class Registers {
public:
    Registers() = delete;

    static constexpr std::string_view TOP_LEFT = rt::RegistrationText::TOP_LEFT;
    static constexpr std::string_view TOP = rt::RegistrationText::TOP;
    static constexpr std::string_view TOP_RIGHT = rt::RegistrationText::TOP_RIGHT;
    static constexpr std::string_view LEFT = rt::RegistrationText::LEFT;
    static constexpr std::string_view CENTER = rt::RegistrationText::CENTER;
    static constexpr std::string_view RIGHT = rt::RegistrationText::RIGHT;
    static constexpr std::string_view BOTTOM_LEFT = rt::RegistrationText::BOTTOM_LEFT;
    static constexpr std::string_view BOTTOM = rt::RegistrationText::BOTTOM;
    static constexpr std::string_view BOTTOM_RIGHT = rt::RegistrationText::BOTTOM_RIGHT;

    // "manualPoint,x,y", the same text as the physics layer's manual points.
    static std::string MANUAL_POINT(double x, double y);
};

} // namespace kavelin
