/*
 * Places display objects at the device's edges or centre through one shared instance. Each call
 * reads the resolution afresh and sets x, y or both once, so an object does not follow a later
 * change. Only the object's position is set; its own size is not counted.
 */
#include "framework/container/Align.hpp"

#include "framework/system/Device.hpp"
#include "framework/system/GeneralSetup.hpp"
#include "runtime/DisplayObject.hpp"
#include "runtime/Error.hpp"

namespace kavelin {

namespace {

// With no resolution stored, both lengths are 0, and so are the centre, right and bottom.
double deviceWidth() { return GeneralSetup::deviceResolution ? GeneralSetup::deviceResolution->width() : 0; }
double deviceHeight() { return GeneralSetup::deviceResolution ? GeneralSetup::deviceResolution->height() : 0; }
// Fractions are cut toward zero.
int whole(double value) { return static_cast<int>(value); }
bool desktop() { return Device::diviceType() == Device::DESKTOP; }

} // namespace

Align& Align::align() {
    if (!instance_) instance_ = std::make_unique<Align>();
    return *instance_;
}

// A second construction throws. One made directly before the first align() would make align()
// itself throw.
Align::Align() {
    if (made_) throw rt::Error(SECOND_INSTANCE);
    made_ = true;
}

// A width of 481 gives 240, as the half is cut.
int Align::centerX() const { return whole(deviceWidth() / 2); }
int Align::centerY() const { return whole(deviceHeight() / 2); }
// On a desktop the two lengths trade places: a resolution of 320 by 480 gives right 480 and bottom
// 320 there, and 320 and 480 on other devices.
int Align::right() const { return whole(desktop() ? deviceHeight() : deviceWidth()); }
int Align::bottom() const { return whole(desktop() ? deviceWidth() : deviceHeight()); }

void Align::CENTER(rt::DisplayObject& object) const {
    object.setX(centerX());
    object.setY(centerY());
}
void Align::CENTER_HORIZONTAL(rt::DisplayObject& object) const { object.setX(centerX()); }
void Align::CENTER_VERTICAL(rt::DisplayObject& object) const { object.setY(centerY()); }
void Align::LEFT(rt::DisplayObject& object) const { object.setX(left()); }
void Align::RIGHT(rt::DisplayObject& object) const { object.setX(right()); }
void Align::TOP(rt::DisplayObject& object) const { object.setY(top()); }
void Align::BOTTOM(rt::DisplayObject& object) const { object.setY(bottom()); }
void Align::TOP_LEFT(rt::DisplayObject& object) const {
    object.setY(top());
    object.setX(left());
}
void Align::TOP_RIGHT(rt::DisplayObject& object) const {
    object.setY(top());
    object.setX(right());
}
void Align::BOTTOM_LEFT(rt::DisplayObject& object) const {
    object.setY(bottom());
    object.setX(left());
}
void Align::BOTTOM_RIGHT(rt::DisplayObject& object) const {
    object.setY(bottom());
    object.setX(right());
}

} // namespace kavelin
