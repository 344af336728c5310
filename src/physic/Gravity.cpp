#include "physic/Gravity.hpp"

#include "physic/collision/CollisionType.hpp"
#include "physic/event/BodyEvent.hpp"
#include "physic/event/GravityEvent.hpp"
#include "runtime/Trace.hpp"

#include <algorithm>
#include <cmath>

namespace physic {

namespace {

// Overlap needs an intersection of positive width and height: touching edges do not
// overlap, and an empty rectangle overlaps nothing.
bool overlap(const rt::Rectangle& a, const rt::Rectangle& b) { return !a.isEmpty() && !b.isEmpty() && a.intersects(b); }

std::vector<Body*>* listFor(Body::Type type, std::vector<Body*>& rigid, std::vector<Body*>& statics) {
    switch (type) {
        case Body::Type::RIGID_BODY: return &rigid;
        case Body::Type::STATIC_BODY: return &statics;
        case Body::Type::NONE: break;
    }
    return nullptr;
}

} // namespace

Gravity::Gravity(double resistance, double gravity)
    : _gravity(gravity),
      gravityForce_(incrementOf(gravity)),
      resistance_(resistance / 100),
      collisonType_(CollisionType::BOUNDS_COLLISION) {
    rt::debug("Todos os elementos com base PhysicObject devem ter alinhamento padrão no Topo Esquerdo. "
              "O Pivot deve ser alterado usando 'pivot.x' e etc.");
}

void Gravity::insertBody(Body& child) {
    if (auto* list = listFor(child.type(), rigidBodyList_, staticBodyList_)) list->push_back(&child);
}

void Gravity::removeBody(Body& child) {
    auto* list = listFor(child.type(), rigidBodyList_, staticBodyList_);
    if (!list) return;
    if (const auto it = std::find(list->begin(), list->end(), &child); it != list->end()) list->erase(it);
    if (child.type() != Body::Type::STATIC_BODY ||
        std::find(staticBodyList_.begin(), staticBodyList_.end(), &child) != staticBodyList_.end()) {
        return;
    }
    // A static body that leaves the world holds nothing up any more, and may be gone soon:
    // what rested on it falls from the next step, as off a support that has moved away.
    for (Body* rigid : rigidBodyList_) {
        if (rigid->objectToCollision() != &child) continue;
        rigid->setObjectToCollision(nullptr);
        rigid->setIsDown(true);
    }
}

void Gravity::setGravity(double gravity) {
    _gravity = gravity;
    gravityForce_ = incrementOf(gravity);
}

void Gravity::dispose() {
    staticBodyList_ = {};
    rigidBodyList_ = {};
}

void Gravity::render() {
    for (std::size_t i = 0; i < rigidBodyList_.size(); ++i) step(*rigidBodyList_[i]);
}

void Gravity::step(Body& rigid) {
    // The start-of-step bounds serve the strike test and the overlap report of this step.
    const rt::Rectangle startBounds = rigid.bounds();
    rigid.setGForce(rigid.isDown() ? rigid.gForce() + gravityForce_ : 0);
    if (rigid.isDown()) {
        PivotRegister& pivot = rigid.body().pivot();
        pivot.setY(pivot.y() + rigid.gForce());
    }
    for (std::size_t i = 0; i < staticBodyList_.size(); ++i) {
        Body& staticBody = *staticBodyList_[i];
        const rt::Rectangle staticBounds = staticBody.bounds();
        if (rigid.isDown()) {
            strike(rigid, startBounds, staticBounds);
        } else {
            keepOnSupport(rigid, staticBody, staticBounds);
        }
        if (overlap(startBounds, staticBounds)) {
            BodyEvent event(BodyEvent::ON_INTERSECTS, &staticBody, staticBounds);
            rigid.dispatchEvent(event);
        }
    }
    applyHorizontalForce(rigid);
    if (rigid.syncRotateEnabled()) {
        PivotRegister& pivot = rigid.body().pivot();
        pivot.setRotation(pivot.rotation() + rigid.horizontalForce());
    }
}

void Gravity::strike(Body& rigid, const rt::Rectangle& rigidBounds, const rt::Rectangle& staticBounds) {
    if (collisonType_ != CollisionType::BOUNDS_COLLISION || !overlap(rigidBounds, staticBounds) ||
        !(rigid.gForce() > 0) || rigidBounds.bottom() < staticBounds.top()) {
        return;
    }
    rigid.setIsDown(std::abs(rigid.gForce()) - gravityForce_ >= minDefictPixelGravityForce_);
    rigid.setGForce(-rigid.gForce() / reboundDivisorOf(rigid.density()));
    if (!rigid.isDown()) {
        GravityEvent stopped(GravityEvent::ON_SOME_BODY_STOP);
        dispatchEvent(stopped);
    }
    BodyEvent collision(BodyEvent::ON_COLLISION);
    rigid.dispatchEvent(collision);
}

void Gravity::keepOnSupport(Body& rigid, Body& staticBody, const rt::Rectangle& staticBounds) {
    // Bounds read earlier in the step still hold until a body stop is raised: only its
    // listeners can move or reshape anything meanwhile.
    rt::Rectangle rigidBounds = rigid.bounds();
    bool stopRaised = false;
    auto supportBounds = [&](const Body& support) {
        return !stopRaised && &support == &staticBody ? staticBounds : support.bounds();
    };
    if (overlap(staticBounds, rigidBounds)) {
        if (!rigid.objectToCollision()) {
            rigid.setObjectToCollision(&staticBody);
            rigid.setIsDown(false);
            stopRaised = true;
        } else if (!overlap(supportBounds(*rigid.objectToCollision()), rigidBounds)) {
            rigid.setObjectToCollision(nullptr);
            rigid.setIsDown(true);
        } else {
            rigid.setIsDown(false);
            stopRaised = true;
        }
    }
    if (stopRaised) rigidBounds = rigid.bounds();
    if (rigid.objectToCollision() && !overlap(supportBounds(*rigid.objectToCollision()), rigidBounds)) {
        rigid.setObjectToCollision(nullptr);
        rigid.setIsDown(true);
    } else {
        rigid.setIsDown(false);
    }
}

void Gravity::applyHorizontalForce(Body& rigid) {
    const double force = rigid.horizontalForce();
    if (!rigid.enableHorizontalForce() || !(std::abs(force) > resistance_)) {
        rigid.setHorizontalForce(0);
        return;
    }
    PivotRegister& pivot = rigid.body().pivot();
    pivot.setX(pivot.x() + force);
    if (!rigid.horizontalForceIsContinuous() && _gravity > 0) {
        // Wear works on the size of the force, so a leftward force slows down like a rightward
        // one instead of speeding up; it is larger than the resistance here, so it keeps its sign.
        rigid.setHorizontalForce(force - std::copysign(resistance_, force));
    }
}

} // namespace physic
