#pragma once

namespace kavelin {

// The scale of framework displays: the device width over the design width, the height not
// considered, and only on a touch device.
class ScaleRatio {
public:
    ScaleRatio() = delete;

    // When GeneralSetup's device and design widths differ, ratioScale becomes their quotient
    // on a MOBILE device and stays as it is on a DESKTOP one; it is then copied to SimpleSetup.
    // Nothing changes while either resolution is unknown.
    static void update();
};

} // namespace kavelin
