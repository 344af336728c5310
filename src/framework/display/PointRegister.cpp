/*
 * Gives the pointer's position relative to a registration point, worked out afresh at each call
 * and rounded to whole units.
 */
#include "framework/display/PointRegister.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/Stage.hpp"

#include <cmath>
#include <span>

namespace kavelin {

namespace {
// No second names for the middles of the top and the bottom.
constexpr auto namedPoints = std::span(rt::RegistrationText::NAMED_POINTS).first<rt::RegistrationText::BOX_POINTS>();
} // namespace

PointRegister::PointRegister(rt::DisplayObject& source, std::string_view registration)
    : RegistrationPoint(source, namedPoints, registration) {}

double PointRegister::mouseX() const { return std::round(pointerFromPoint().x); }

double PointRegister::mouseY() const { return std::round(pointerFromPoint().y); }

// The stage position is converted to the source's space before the point is subtracted: local (30,
// 12) with the point at (10, 10) gives (20, 2).
rt::Point PointRegister::pointerFromPoint() const {
    const rt::Stage* stage = source().stage();
    if (!stage) stage = &rt::Runtime::current().stage();
    const rt::Point local = source().globalToLocal({stage->mouseX(), stage->mouseY()});
    return {local.x - pointX(), local.y - pointY()};
}

} // namespace kavelin
