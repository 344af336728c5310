#include "runtime/EventDispatcher.hpp"

#include <algorithm>
#include <iterator>

namespace rt {

namespace {
ListenerHandle nextHandle() {
    static ListenerHandle counter = 0;
    return ++counter;
}
} // namespace

ListenerHandle EventDispatcher::addEventListener(std::string_view type, Listener listener) {
    const ListenerHandle handle = nextHandle();
    auto& list = dispatchDepth_ > 0 ? pending_ : entries_;
    list.push_back(Entry{handle, std::string(type), std::move(listener)});
    return handle;
}

void EventDispatcher::removeEventListener(ListenerHandle handle) {
    if (handle == 0) return;
    for (auto* list : {&entries_, &pending_}) {
        for (auto& entry : *list) {
            if (entry.handle == handle && !entry.removed) {
                // Never destroy the listener here: it may be the one running right now.
                entry.removed = true;
                hasRemoved_ = true;
                if (dispatchDepth_ == 0) settle();
                return;
            }
        }
    }
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    auto live = [type](const Entry& e) { return !e.removed && e.type == type; };
    return std::any_of(entries_.begin(), entries_.end(), live) ||
           std::any_of(pending_.begin(), pending_.end(), live);
}

void EventDispatcher::dispatchEvent(Event& event) {
    if (!event.target_) event.target_ = this;
    notifyListeners(event);
}

void EventDispatcher::notifyListeners(Event& event) {
    ++dispatchDepth_;
    for (auto& entry : entries_) {
        if (entry.removed || entry.type != event.type()) continue;
        event.currentTarget_ = this; // a listener may have passed the event on meanwhile
        entry.listener(event);
    }
    if (--dispatchDepth_ == 0) settle();
}

void EventDispatcher::removeAllListeners() {
    entries_.clear();
    pending_.clear();
    hasRemoved_ = false;
}

void EventDispatcher::settle() {
    if (hasRemoved_) {
        std::erase_if(entries_, [](const Entry& e) { return e.removed; });
        std::erase_if(pending_, [](const Entry& e) { return e.removed; });
        hasRemoved_ = false;
    }
    if (!pending_.empty()) {
        std::move(pending_.begin(), pending_.end(), std::back_inserter(entries_));
        pending_.clear();
    }
}

} // namespace rt
