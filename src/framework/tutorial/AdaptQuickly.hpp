#pragma once

namespace rt {
class Displayable;
}

namespace kavelin {

// Takes a display from design to device coordinates: scaled by GeneralSetup::ratioScale and
// placed where its design position falls on the device (iMath).
class AdaptQuickly {
public:
    AdaptQuickly() = delete;

    // mathscale, then x and y through mathx and mathy.
    static void adapt(rt::Displayable& obj);
    static double mathx(double x);
    static double mathy(double y);
    // Both scales become GeneralSetup::ratioScale.
    static void mathscale(rt::Displayable& obj);
};

} // namespace kavelin
