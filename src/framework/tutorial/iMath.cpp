#include "framework/tutorial/iMath.hpp"

#include "framework/system/GeneralSetup.hpp"

namespace kavelin {

namespace {
// The coordinate as a percentage of the design's extent, applied to the device's.
double share(double value, double design, double device) { return device * (value * 100 / design) / 100; }
} // namespace

double iMath::translateX(double axisX) {
    const auto& design = GeneralSetup::appResolution;
    const auto& device = GeneralSetup::deviceResolution;
    return design && device ? share(axisX, design->width(), device->width()) : axisX;
}

double iMath::translateY(double axisY) {
    const auto& design = GeneralSetup::appResolution;
    const auto& device = GeneralSetup::deviceResolution;
    return design && device ? share(axisY, design->height(), device->height()) : axisY;
}

} // namespace kavelin
