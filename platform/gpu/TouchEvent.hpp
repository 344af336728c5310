#pragma once

#include "gpu/Touch.hpp"
#include "runtime/Event.hpp"

#include <optional>
#include <span>

namespace gpu {

// Delivered to a touch's target and then along its path, whenever one of the touches changes.
class TouchEvent : public rt::Event {
public:
    static constexpr std::string_view TOUCH = "touch";

    explicit TouchEvent(std::span<const Touch> touches) : rt::Event(TOUCH, true), touches_(touches) {}

    std::span<const Touch> touches() const { return touches_; }

    // The event's touch whose path holds `object`, in `phase` when one is given; null if none.
    const Touch* getTouch(const DisplayObject* object, std::optional<TouchPhase> phase = std::nullopt) const {
        for (const Touch& t : touches_) {
            if (t.isTouching(object) && (!phase || t.phase == *phase)) return &t;
        }
        return nullptr;
    }

private:
    std::span<const Touch> touches_;
};

} // namespace gpu
