/*
 * Scales a display and maps its position to the device; adapt reads that position from the object
 * itself, so a second call would map the mapped position again.
 */
#include "framework/tutorial/AdaptQuickly.hpp"

#include "framework/system/GeneralSetup.hpp"
#include "framework/tutorial/iMath.hpp"
#include "runtime/Displayable.hpp"

namespace kavelin {

void AdaptQuickly::adapt(rt::Displayable& obj) {
    mathscale(obj);
    obj.setX(mathx(obj.x()));
    obj.setY(mathy(obj.y()));
}

double AdaptQuickly::mathx(double x) { return iMath::translateX(x); }

double AdaptQuickly::mathy(double y) { return iMath::translateY(y); }

void AdaptQuickly::mathscale(rt::Displayable& obj) { obj.setScale(GeneralSetup::ratioScale); }

} // namespace kavelin
