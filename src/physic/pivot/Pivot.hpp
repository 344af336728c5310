#pragma once

#include <string>
#include <string_view>

namespace physic {

// The registration names a physics sprite understands. The bottom names are spelt "botton":
// those are the texts that registrations use, so a text spelt "bottom..." names nothing.
class Pivot {
public:
    Pivot() = delete;

    static constexpr std::string_view TOP_LEFT = "topLeft";
    static constexpr std::string_view TOP = "top";
    static constexpr std::string_view TOP_RIGHT = "topRight";
    static constexpr std::string_view TOP_CENTER = "topCenter";
    static constexpr std::string_view LEFT = "left";
    static constexpr std::string_view CENTER = "center";
    static constexpr std::string_view RIGHT = "right";
    static constexpr std::string_view BOTTOM_LEFT = "bottonLeft";
    static constexpr std::string_view BOTTOM = "botton";
    static constexpr std::string_view BOTTOM_RIGHT = "bottonRight";
    static constexpr std::string_view BOTTOM_CENTER = "bottonCenter";

    // "manualPoint,x,y" with each number in its shortest plain decimal form ("12.5", "-3").
    static std::string MANUAL_POINT(double x, double y);
};

} // namespace physic
