#pragma once

namespace rt {
class Displayable;
}

namespace kavelin {

// Resizes a display along one side and the other in proportion, the proportion taken from its
// size before the change. A side that measures 0 gives no proportion: the other side stays.
class SampleResize {
public:
    SampleResize() = delete;

    // Width becomes `valueWidth`; returns the new height.
    static double heightToWidth(rt::Displayable& source, double valueWidth);
    // Height becomes `valueHeight`; returns the new width.
    static double widthToHeight(rt::Displayable& source, double valueHeight);
};

} // namespace kavelin
