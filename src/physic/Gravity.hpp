#pragma once

#include "physic/PhysicObject.hpp"
#include "physic/body/Body.hpp"

#include <string_view>
#include <vector>

namespace physic {

// The physics world: each render() advances every rigid body by one step against every
// static body, by their bounding rectangles in their common parent. Speeds are points per
// step; there is no time step. The world holds bodies (not owning them) from insertBody to
// removeBody; a body must be removed before it dies.
class Gravity : public PhysicObject {
public:
    // Writes the physics layer's usage notice to the debug log.
    explicit Gravity(double resistance = 1, double gravity = 9.8);

    // A rigid body joins the rigid list, a static one the static list, a plain body neither.
    // Nothing stops a body from being inserted twice: it is then stepped (or tested) twice.
    void insertBody(Body& child);
    // Removes the first occurrence of the body from the list of its kind, if there. A rigid
    // body resting on a static body that leaves the world falls from the next step.
    void removeBody(Body& child);

    // One step. Events are raised synchronously inside it, and listeners may insert or
    // remove bodies: the loops read the list lengths afresh at each turn.
    void render();

    // The increment added to a falling body's velocity each step: a fifteenth of the setting.
    static constexpr double incrementOf(double gravity) { return gravity / 15; }
    // What a strike's speed is divided by when a body of that density factor rebounds.
    static constexpr double reboundDivisorOf(double densityFactor) { return 0.978 + densityFactor; }

    // The gravity setting.
    double gravity() const { return _gravity; }
    void setGravity(double gravity);

    // Drops both lists; the world is not used afterwards.
    void dispose();

    const std::vector<Body*>& staticBodyList() const { return staticBodyList_; }
    const std::vector<Body*>& rigidBodyList() const { return rigidBodyList_; }
    double gravityForce() const { return gravityForce_; }
    // Taken off a wearing horizontal force each step; a force no larger counts as spent.
    double resistance() const { return resistance_; }
    std::string_view collisonType() const { return collisonType_; }
    // How much faster than one increment a strike must be for the body to keep falling.
    double minDefictPixelGravityForce() const { return minDefictPixelGravityForce_; }

private:
    void step(Body& rigid);
    void strike(Body& rigid, const rt::Rectangle& rigidBounds, const rt::Rectangle& staticBounds);
    void keepOnSupport(Body& rigid, Body& staticBody, const rt::Rectangle& staticBounds);
    void applyHorizontalForce(Body& rigid);

    std::vector<Body*> staticBodyList_;
    std::vector<Body*> rigidBodyList_;
    double _gravity;
    double gravityForce_;
    double resistance_;
    std::string_view collisonType_;
    double minDefictPixelGravityForce_ = 0;
};

} // namespace physic
