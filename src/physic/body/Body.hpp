#pragma once

#include "physic/PhysicObject.hpp"
#include "physic/body/BodyBounds.hpp"
#include "physic/display/SpritePhysic.hpp"
#include "runtime/EventDispatcher.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/Scope.hpp"

#include <string_view>

namespace physic {

// The physics record of one physics sprite: vertical velocity, falling or resting, the
// support it rests on, an optional horizontal force, and the events that report its motion
// (BodyEvent, raised on the body). The world moves the sprite only through its register.
//
// The body does not own its sprite, which must outlive it: the body listens to the sprite's
// touches until dispose() or its own destruction.
class Body : public PhysicObject {
public:
    enum class Type { NONE, RIGID_BODY, STATIC_BODY };

    // A body of no kind: worlds ignore it. The density factor is a tenth of `density`.
    explicit Body(SpritePhysic& source, double density = 0);
    ~Body() override;

    SpritePhysic& body() const { return _body; }
    // The sprite's bounds in its parent as they are now; kept between reads while they hold.
    rt::Rectangle bounds() const { return bounds_.of(_body); }
    Type type() const { return _type; }

    // Vertical velocity in points per step, negative upward. Writing raises ON_MOVE_UP or
    // ON_MOVE_DOWN on a change of direction, then ON_BODY_STOP if the body is resting.
    double gForce() const { return _gForce; }
    void setGForce(double v);

    // Falling (true) or resting. Every write of false raises ON_BODY_STOP.
    bool isDown() const { return _isDown; }
    void setIsDown(bool v);

    // The static body this one rests on; kept by the world.
    Body* objectToCollision() const { return _objectToCollision; }
    void setObjectToCollision(Body* support) { _objectToCollision = support; }

    // Horizontal velocity in points per step, positive rightward. A plain write neither
    // raises anything nor enables the force: only addHorizontalForce does.
    double horizontalForce() const { return _horizontalForce; }
    void setHorizontalForce(double v) { _horizontalForce = v; }
    bool horizontalForceIsContinuous() const { return _horizontalForceIsContinuous; }
    bool enableHorizontalForce() const { return _enableHorizontalForce; }
    bool syncRotateEnabled() const { return _enableSyncRotate; }

    // The factor a density in the constructor's unit gives (25 gives 2.5).
    static constexpr double densityFactorOf(double density) { return density / 10; }
    // Reads the factor; writes take a density in the constructor's unit (write 25, read 2.5).
    double density() const { return _density; }
    void setDensity(double density) { _density = densityFactorOf(density); }

    // The sprite's vertical centre: its y plus half its height.
    double positionY() const;
    void setPositionY(double v);

    // A snapshot held for callers; null until one is made or given.
    SDL_Surface* bitmap() const { return _bitmap.get(); }
    void setBitmap(rt::SurfacePtr bitmap) { _bitmap = std::move(bitmap); }

    // Flags for callers; the physics never reads them.
    bool asStep() const { return _asStep; }
    void setAsStep(bool v) { _asStep = v; }
    bool asStepSomeone() const { return _asStepSomeone; }
    void setAsStepSomeone(bool v) { _asStepSomeone = v; }
    bool desableReaction() const { return _desableReaction; }
    void setDesableReaction(bool v) { _desableReaction = v; }

    // Direction latches: the last direction event raised was ON_MOVE_UP (or ON_MOVE_DOWN).
    bool dispatcherUp() const { return dispatcherUp_; }
    bool dispatcherDown() const { return dispatcherDown_; }

    // Replaces the velocity without a direction event and makes the body fall; raises
    // ON_ADD_VERTICAL_FORCE.
    void addVerticalForce(double force);
    // Enables the horizontal force for good and replaces it; raises ON_ADD_HORIZONTAL_FORCE.
    void addHorizontalForce(double force, bool isContinuous = false);

    // Holds a new fully transparent bitmap with alpha, of the sprite's size in whole pixels
    // as its register reads it, in place of the one held.
    void updateBitmap();

    // Ends the touch subscription. The body stays in any world that holds it.
    void dispose();

protected:
    Body(SpritePhysic& source, double density, Type type, bool enableSyncRotate, bool desableReaction);

private:
    void raise(std::string_view type);

    SpritePhysic& _body;
    Type _type;
    double _gForce = 0;
    bool _isDown = true;
    bool _asStep = false;
    bool _asStepSomeone = false;
    Body* _objectToCollision = nullptr;
    bool _enableSyncRotate;
    bool _desableReaction;
    double _horizontalForce = 0;
    bool _horizontalForceIsContinuous = false;
    bool _enableHorizontalForce = false;
    bool dispatcherUp_ = false;
    bool dispatcherDown_ = false;
    rt::SurfacePtr _bitmap;
    double _density;
    mutable BodyBounds bounds_;
    // Holds the listener on the sprite's touches until dispose().
    rt::Scope scope_;
};

} // namespace physic
