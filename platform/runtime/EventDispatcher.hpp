#pragma once

#include "runtime/Event.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// Identifies one registration; 0 is never issued.
using ListenerHandle = std::uint64_t;

// Listeners registered per event type text, called synchronously in the order they were added.
// Adding or removing listeners from inside a listener is safe: a listener added during a dispatch
// first runs at the next dispatch, and a removed one is never called again, not even later in
// the dispatch that removed it.
class EventDispatcher {
public:
    using Listener = std::function<void(Event&)>;

    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher() = default;

    ListenerHandle addEventListener(std::string_view type, Listener listener);

    // Registers a listener that receives the event as its concrete class.
    template <class E, class F>
    ListenerHandle on(std::string_view type, F&& listener) {
        return addEventListener(type, [fn = std::forward<F>(listener)](Event& e) { fn(static_cast<E&>(e)); });
    }

    // Removing a handle that is not registered here, or 0, does nothing.
    void removeEventListener(ListenerHandle handle);
    bool hasEventListener(std::string_view type) const;

    // Calls this object's listeners for the event's type; sets target on first dispatch.
    void dispatchEvent(Event& event);

protected:
    // For bubbling dispatchers: runs this object's listeners with `event` already targeted elsewhere.
    void notifyListeners(Event& event);
    // For an object that begins a new life: drops every listener. Not while it dispatches.
    void removeAllListeners();
    static void setTarget(Event& event, EventDispatcher* target) { event.target_ = target; }

private:
    struct Entry {
        ListenerHandle handle;
        std::string type;
        Listener listener;
        bool removed = false;
    };
    void settle();

    std::vector<Entry> entries_;
    // Registrations made while a dispatch runs wait here, so that entries_ never moves under a
    // running listener; settle() merges them once the outermost dispatch returns.
    std::vector<Entry> pending_;
    int dispatchDepth_ = 0;
    bool hasRemoved_ = false;
};

} // namespace rt
