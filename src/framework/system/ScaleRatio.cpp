/*
 * Derives the display scale from the two resolutions in GeneralSetup and mirrors it into
 * SimpleSetup.
 */
#include "framework/system/ScaleRatio.hpp"

#include "framework/system/Device.hpp"
#include "framework/system/GeneralSetup.hpp"
#include "framework/system/SimpleSetup.hpp"

namespace kavelin {

void ScaleRatio::update() {
    const auto& device = GeneralSetup::deviceResolution;
    const auto& design = GeneralSetup::appResolution;
    if (!device || !design) return;
    if (device->width() != design->width() && Device::diviceType() == Device::MOBILE) {
        // A device 960 wide with a design 480 wide gives 2; 240 against 480 gives 0.5.
        GeneralSetup::ratioScale = device->width() / design->width();
    }
    SimpleSetup::ratioScale = GeneralSetup::ratioScale;
}

} // namespace kavelin
