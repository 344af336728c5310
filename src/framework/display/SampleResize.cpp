#include "framework/display/SampleResize.hpp"

#include "runtime/Displayable.hpp"

namespace kavelin {

namespace {

// Sets one side through `setSide` to `value`, from `side`, and the other, `other`, through
// `setOther` in proportion.
void proportional(rt::Displayable& source, double value, double side, double other,
                    void (rt::Displayable::*setSide)(double), void (rt::Displayable::*setOther)(double)) {
    (source.*setSide)(value);
    if (side != 0) (source.*setOther)(other * value / side);
}

} // namespace

double SampleResize::heightToWidth(rt::Displayable& source, double valueWidth) {
    proportional(source, valueWidth, source.width(), source.height(), &rt::Displayable::setWidth,
                 &rt::Displayable::setHeight);
    return source.height();
}

double SampleResize::widthToHeight(rt::Displayable& source, double valueHeight) {
    proportional(source, valueHeight, source.height(), source.width(), &rt::Displayable::setHeight,
                 &rt::Displayable::setWidth);
    return source.width();
}

} // namespace kavelin
