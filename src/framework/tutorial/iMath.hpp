#pragma once

namespace kavelin {

// Maps design coordinates (GeneralSetup::appResolution) to device coordinates
// (GeneralSetup::deviceResolution) as a share of each axis. While either resolution is unknown
// a coordinate maps to itself.
class iMath {
public:
    iMath() = delete;

    static double translateX(double axisX);
    static double translateY(double axisY);
    static bool isNegative(double value) { return value < 0; }
};

} // namespace kavelin
