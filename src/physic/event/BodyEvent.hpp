#pragma once

#include "runtime/Event.hpp"
#include "runtime/Rectangle.hpp"

#include <optional>
#include <string_view>

namespace physic {

class Body;

// What happened to a body; raised on the body itself, synchronously, inside the write or
// world step that caused it. It does not bubble.
class BodyEvent : public rt::Event {
public:
    static constexpr std::string_view ON_TAP_CLICK = "bodyEvent_onTapClick";
    static constexpr std::string_view ON_ADD_HORIZONTAL_FORCE = "bodyEvent_onAddHorizontalForce";
    static constexpr std::string_view ON_ADD_VERTICAL_FORCE = "bodyEvent_onAddVerticalForce";
    static constexpr std::string_view ON_BODY_STOP = "bodyEvent_onBodyStop";
    static constexpr std::string_view ON_MOVE_UP = "bodyEvent_onMoveUp";
    static constexpr std::string_view ON_MOVE_DOWN = "bodyEvent_onMoveDown";
    static constexpr std::string_view ON_COLLISION = "bodyEvent_onCollision";
    static constexpr std::string_view ON_INTERSECTS = "bodyEvent_onIntersects";

    explicit BodyEvent(std::string_view type, Body* otherElement = nullptr,
                       std::optional<rt::Rectangle> boundsOtherElement = std::nullopt)
        : rt::Event(type), otherElement_(otherElement), boundsOtherElement_(boundsOtherElement) {}

    // For an intersection: the static body met, and its bounds as measured in that step.
    Body* otherElement() const { return otherElement_; }
    const std::optional<rt::Rectangle>& boundsOtherElement() const { return boundsOtherElement_; }

private:
    Body* otherElement_;
    std::optional<rt::Rectangle> boundsOtherElement_;
};

} // namespace physic
