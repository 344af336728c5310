#pragma once

#include "runtime/Event.hpp"
#include "runtime/LiveCounts.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace rt {

class Scope;

// Identifies one registration; 0 is never issued.
using ListenerHandle = std::uint64_t;

// Listeners registered per event type text, called synchronously in the order they were added.
// Adding or removing listeners from inside a listener is safe: a listener added during a dispatch
// first runs at the next dispatch, and a removed one is never called again, not even later in
// the dispatch that removed it. The dispatcher itself may be destroyed by one of its listeners:
// the dispatch then ends, and the listeners are released once the running one has returned.
// A listener registered with a scope is removed when the scope dies (see Scope).
class EventDispatcher {
public:
    using Listener = std::function<void(Event&)>;

    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher();

    ListenerHandle addEventListener(std::string_view type, Listener listener);
    ListenerHandle addEventListener(std::string_view type, Listener listener, Scope& scope);

    // Registers a listener that receives the event as its concrete class. Debug builds check
    // that class first and stop the program when an event of another class comes.
    template <class E, class F>
    ListenerHandle on(std::string_view type, F&& listener) {
        return addEventListener(type, typed<E>(std::forward<F>(listener)));
    }
    template <class E, class F>
    ListenerHandle on(std::string_view type, F&& listener, Scope& scope) {
        return addEventListener(type, typed<E>(std::forward<F>(listener)), scope);
    }

    // Removing a handle that is not registered here, or 0, does nothing.
    void removeEventListener(ListenerHandle handle);
    bool hasEventListener(std::string_view type) const;

    // Calls this object's listeners for the event's type; sets target on first dispatch.
    // False when a listener destroyed this object: the caller must not touch it any more.
    bool dispatchEvent(Event& event);

protected:
    // For bubbling dispatchers: runs this object's listeners with `event` already targeted
    // elsewhere. False when a listener destroyed this object.
    bool notifyListeners(Event& event);
    // For an object that begins a new life: drops every listener. Not while it dispatches.
    void removeAllListeners();
    // Told when a listener for `type` is added (+1) or removed (-1), dispatching or not.
    virtual void listenersChanged(std::string_view /*type*/, int /*change*/) {}
    static void setTarget(Event& event, EventDispatcher* target) { event.target_ = target; }

private:
    struct Entry {
        ListenerHandle handle;
        std::string type;
        Listener listener;
        Scope* scope = nullptr;
        bool removed = false;
        [[no_unique_address]] LiveCounts::Counted<LiveCounts::Kind::LISTENER> counted{};
    };
    // One running dispatch on this object, on the stack of notifyListeners().
    struct Dispatch {
        Dispatch* outer;
        bool dispatcherGone = false;
        // Where a dispatcher destroyed by its listener leaves them until the outermost dispatch ends.
        std::vector<Entry> orphans{};
    };

    template <class E, class F>
    static Listener typed(F&& listener) {
        return [fn = std::forward<F>(listener)](Event& e) {
#ifndef NDEBUG
            if (!dynamic_cast<E*>(&e)) wrongEventClass(e, typeid(E));
#endif
            fn(static_cast<E&>(e));
        };
    }
    [[noreturn]] static void wrongEventClass(const Event& event, const std::type_info& expected);

    ListenerHandle add(std::string_view type, Listener listener, Scope* scope);
    void end(Entry& entry);
    void settle();

    std::vector<Entry> entries_;
    // Registrations made while a dispatch runs wait here, so that entries_ never moves under a
    // running listener; settle() merges them once the outermost dispatch returns.
    std::vector<Entry> pending_;
    Dispatch* innermost_ = nullptr;
    int dispatchDepth_ = 0;
    bool hasRemoved_ = false;
};

} // namespace rt
