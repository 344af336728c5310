#pragma once

#include "runtime/EventDispatcher.hpp"

namespace physic {

// The base of the physics layer's objects that are not displayed: bodies and the world.
// Listeners are registered by event type text and called synchronously.
class PhysicObject : public rt::EventDispatcher {
public:
    // `source` is the object this one stands for (a body passes itself; the world nothing).
    explicit PhysicObject(const PhysicObject* source = nullptr) : _poSource(source) {}

    const PhysicObject* poSource() const { return _poSource; }

private:
    const PhysicObject* _poSource;
};

} // namespace physic
