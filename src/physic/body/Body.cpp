/*
 * Keeps a body's motion state and reports changes to it as events. Setters store the new state
 * before raising, and listeners run synchronously, so they see the new values and may write to the
 * body again before the setter returns. Velocity writes go through two opposing latches, which
 * limit direction events to real changes of direction.
 */
#include "physic/body/Body.hpp"

#include "gpu/TouchEvent.hpp"
#include "physic/event/BodyEvent.hpp"

#include <SDL.h>

#include <algorithm>
#include <climits>

namespace physic {

namespace {
// Bitmap sides are whole pixels: the fraction is cut, and what cannot be a size gives 0.
int wholePixels(double size) {
    // The negated test also catches NaN, which fails every comparison.
    if (!(size > 0)) return 0;
    return static_cast<int>(std::min(size, static_cast<double>(INT_MAX)));
}
} // namespace

Body::Body(SpritePhysic& source, double density) : Body(source, density, Type::NONE, false, false) {}

Body::Body(SpritePhysic& source, double density, Type type, bool enableSyncRotate, bool desableReaction)
    : PhysicObject(this),
      _body(source),
      _type(type),
      _enableSyncRotate(enableSyncRotate),
      _desableReaction(desableReaction),
      _density(densityFactorOf(density)) {
    // The listener captures this, so it is tied to scope_, which ends with the body at the latest.
    _body.addEventListener(gpu::TouchEvent::TOUCH, [this](rt::Event&) { raise(BodyEvent::ON_TAP_CLICK); }, scope_);
}

Body::~Body() = default;

void Body::dispose() { scope_.cancelAll(); }

void Body::raise(std::string_view type) {
    BodyEvent event(type);
    dispatchEvent(event);
}

void Body::setGForce(double v) {
    _gForce = v;
    // Zero leaves both latches alone: writing -5, 0, -3, 2 raises ON_MOVE_UP at -5 and
    // ON_MOVE_DOWN at 2. _isDown is read after the direction event, so a listener that changes it
    // decides whether ON_BODY_STOP follows.
    if (v < 0 && !dispatcherUp_) {
        dispatcherUp_ = true;
        dispatcherDown_ = false;
        raise(BodyEvent::ON_MOVE_UP);
        if (!_isDown) raise(BodyEvent::ON_BODY_STOP);
    }
    if (v > 0 && !dispatcherDown_) {
        dispatcherDown_ = true;
        dispatcherUp_ = false;
        raise(BodyEvent::ON_MOVE_DOWN);
        if (!_isDown) raise(BodyEvent::ON_BODY_STOP);
    }
}

void Body::setIsDown(bool v) {
    _isDown = v;
    if (!v) raise(BodyEvent::ON_BODY_STOP);
}

double Body::positionY() const { return _body.y() + _body.height() / 2; }

// Inverse of positionY(): with a height of 40, a centre of 100 puts y at 80.
void Body::setPositionY(double v) { _body.setY(v - _body.height() / 2); }

void Body::addVerticalForce(double force) {
    // Written to the field directly, leaving the latches as they are; a direction event can come
    // only from a later setGForce().
    _gForce = force;
    setIsDown(true);
    raise(BodyEvent::ON_ADD_VERTICAL_FORCE);
}

void Body::addHorizontalForce(double force, bool isContinuous) {
    _enableHorizontalForce = true;
    _horizontalForce = force;
    _horizontalForceIsContinuous = isContinuous;
    raise(BodyEvent::ON_ADD_HORIZONTAL_FORCE);
}

void Body::updateBitmap() {
    // SDL clears a new surface's pixels: fully transparent black.
    _bitmap.reset(SDL_CreateRGBSurfaceWithFormat(0, wholePixels(_body.pivot().width()),
                                                 wholePixels(_body.pivot().height()), 32, SDL_PIXELFORMAT_ARGB8888));
}

} // namespace physic
