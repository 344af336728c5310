#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace rt {

// A registration name and where its point lies, as shares of the shown width and height.
struct NamedPoint {
    std::string_view name;
    double ofWidth;
    double ofHeight;
};

// The texts that name a registration point of a display object (RegistrationPoint): one of a
// table of names, or a manual point "manualPoint,x,y". The bottom names are spelt "botton":
// those are the texts that registrations use, so a text spelt "bottom..." names nothing.
class RegistrationText {
public:
    static constexpr std::string_view TOP_LEFT = "topLeft";
    static constexpr std::string_view TOP = "top";
    static constexpr std::string_view TOP_RIGHT = "topRight";
    static constexpr std::string_view LEFT = "left";
    static constexpr std::string_view CENTER = "center";
    static constexpr std::string_view RIGHT = "right";
    static constexpr std::string_view BOTTOM_LEFT = "bottonLeft";
    static constexpr std::string_view BOTTOM = "botton";
    static constexpr std::string_view BOTTOM_RIGHT = "bottonRight";
    static constexpr std::string_view TOP_CENTER = "topCenter";
    static constexpr std::string_view BOTTOM_CENTER = "bottonCenter";
    static constexpr std::string_view MANUAL_POINT = "manualPoint";

    // The corners, the middles of the sides and the centre, then the two other names for the
    // middles of the top and the bottom.
    static constexpr std::array<NamedPoint, 11> NAMED_POINTS{{
        {TOP_LEFT, 0, 0},
        {TOP, 0.5, 0},
        {TOP_RIGHT, 1, 0},
        {LEFT, 0, 0.5},
        {CENTER, 0.5, 0.5},
        {RIGHT, 1, 0.5},
        {BOTTOM_LEFT, 0, 1},
        {BOTTOM, 0.5, 1},
        {BOTTOM_RIGHT, 1, 1},
        {TOP_CENTER, 0.5, 0},
        {BOTTOM_CENTER, 0.5, 1},
    }};
    // The first nine names alone, without the second names of the middles.
    static constexpr std::size_t BOX_POINTS = 9;

    RegistrationText() = delete;

    // Sets (x, y) from `registration` for a source shown `width` by `height`. Each name is
    // tried in turn, then the manual prefix, which any text that begins with it counts as (a
    // blank number reads as 0, a missing or malformed one as not-a-number). A text that is
    // neither leaves (x, y) as they were.
    static void read(std::string_view registration, std::span<const NamedPoint> names, double width, double height,
                     double& x, double& y);
    // "manualPoint,x,y" with each number in its shortest plain decimal form ("12.5", "-3").
    static std::string manualPoint(double x, double y);
};

} // namespace rt
