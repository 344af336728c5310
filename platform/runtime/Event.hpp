#pragma once

#include <string_view>

namespace rt {

class EventDispatcher;

// An event names its type by a text. Type texts are the program's constants, so the event
// keeps a view of the text and creating one on the stack costs nothing.
class Event {
public:
    explicit Event(std::string_view type, bool bubbles = false) : type_(type), bubbles_(bubbles) {}
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
    virtual ~Event() = default;

    std::string_view type() const { return type_; }
    bool bubbles() const { return bubbles_; }

    // The object the event was dispatched to, and the one whose listeners run now.
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }

    void stopPropagation() { propagationStopped_ = true; }
    bool propagationStopped() const { return propagationStopped_; }

    static constexpr std::string_view COMPLETE = "complete";
    static constexpr std::string_view ENTER_FRAME = "enterFrame";
    static constexpr std::string_view RESIZE = "resize";
    static constexpr std::string_view ACTIVATE = "activate";
    static constexpr std::string_view DEACTIVATE = "deactivate";
    static constexpr std::string_view EXITING = "exiting";
    static constexpr std::string_view ADDED = "added";
    static constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
    static constexpr std::string_view REMOVED = "removed";
    static constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";

private:
    friend class EventDispatcher;
    std::string_view type_;
    bool bubbles_;
    bool propagationStopped_ = false;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
};

} // namespace rt
