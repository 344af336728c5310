#pragma once

#include "runtime/Event.hpp"

#include <string_view>

namespace physic {

// Raised on the world; it carries only its type.
class GravityEvent : public rt::Event {
public:
    // A strike ended some rigid body's fall (which one is not said).
    static constexpr std::string_view ON_SOME_BODY_STOP = "gravityEvent_onSomeBodyStop";

    explicit GravityEvent(std::string_view type) : rt::Event(type) {}
};

} // namespace physic
