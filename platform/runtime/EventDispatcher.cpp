#include "runtime/EventDispatcher.hpp"

#include "runtime/Scope.hpp"

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <utility>

namespace rt {

namespace {
ListenerHandle nextHandle() {
    static ListenerHandle counter = 0;
    return ++counter;
}

std::string readableName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                      std::free);
    return status == 0 && name ? name.get() : type.name();
}

void removeFromScope(void* dispatcher, std::uint64_t handle) {
    static_cast<EventDispatcher*>(dispatcher)->removeEventListener(handle);
}
} // namespace

EventDispatcher::~EventDispatcher() {
    for (auto* list : {&entries_, &pending_}) {
        for (Entry& entry : *list) end(entry);
    }
    if (!innermost_) return;
    // Destroyed by one of its own listeners: the dispatches in progress stop, and the
    // outermost one releases the listeners once the running one has returned.
    Dispatch* outermost = innermost_;
    for (Dispatch* d = innermost_; d; d = d->outer) {
        d->dispatcherGone = true;
        outermost = d;
    }
    outermost->orphans = std::move(entries_);
}

void EventDispatcher::wrongEventClass(const Event& event, const std::type_info& expected) {
    std::fprintf(stderr, "event \"%.*s\" of class %s reached a listener for class %s\n",
                 static_cast<int>(event.type().size()), event.type().data(), readableName(typeid(event)).c_str(),
                 readableName(expected).c_str());
    std::abort();
}

ListenerHandle EventDispatcher::addEventListener(std::string_view type, Listener listener) {
    return add(type, std::move(listener), nullptr);
}

ListenerHandle EventDispatcher::addEventListener(std::string_view type, Listener listener, Scope& scope) {
    const ListenerHandle handle = add(type, std::move(listener), &scope);
    scope.tie(this, handle, removeFromScope);
    return handle;
}

ListenerHandle EventDispatcher::add(std::string_view type, Listener listener, Scope* scope) {
    const ListenerHandle handle = nextHandle();
    auto& list = dispatchDepth_ > 0 ? pending_ : entries_;
    list.push_back(Entry{handle, std::string(type), std::move(listener), scope});
    listenersChanged(type, 1);
    return handle;
}

void EventDispatcher::end(Entry& entry) {
    if (entry.scope) entry.scope->untie(this, entry.handle);
    entry.scope = nullptr;
}

void EventDispatcher::removeEventListener(ListenerHandle handle) {
    if (handle == 0) return;
    for (auto* list : {&entries_, &pending_}) {
        for (auto& entry : *list) {
            if (entry.handle == handle && !entry.removed) {
                // Never destroy the listener here: it may be the one running right now.
                entry.removed = true;
                hasRemoved_ = true;
                end(entry);
                listenersChanged(entry.type, -1);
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

bool EventDispatcher::dispatchEvent(Event& event) {
    if (!event.target_) event.target_ = this;
    return notifyListeners(event);
}

bool EventDispatcher::notifyListeners(Event& event) {
    Dispatch dispatch{innermost_};
    innermost_ = &dispatch;
    ++dispatchDepth_;
    // entries_ keeps its place during a dispatch: additions wait in pending_, removals only mark.
    for (auto& entry : entries_) {
        if (entry.removed || entry.type != event.type()) continue;
        event.currentTarget_ = this; // a listener may have passed the event on meanwhile
        entry.listener(event);
        if (dispatch.dispatcherGone) return false;
    }
    innermost_ = dispatch.outer;
    if (--dispatchDepth_ == 0) settle();
    return true;
}

void EventDispatcher::removeAllListeners() {
    for (auto* list : {&entries_, &pending_}) {
        for (Entry& entry : *list) {
            end(entry);
            if (!entry.removed) listenersChanged(entry.type, -1);
        }
    }
    entries_.clear();
    pending_.clear();
    hasRemoved_ = false;
}

void EventDispatcher::settle() {
    // Releasing a listener's captures may remove other listeners: while they are released,
    // removals only mark, and the loop goes again until nothing is left to release.
    ++dispatchDepth_;
    while (hasRemoved_) {
        hasRemoved_ = false;
        for (auto* list : {&entries_, &pending_}) {
            for (std::size_t i = 0; i < list->size(); ++i) {
                // Out of the entry first: the list may grow while the captures go.
                if (!(*list)[i].removed) continue;
                const Listener released = std::exchange((*list)[i].listener, nullptr);
            }
        }
    }
    --dispatchDepth_;
    auto removed = [](const Entry& e) { return e.removed; };
    std::erase_if(entries_, removed);
    std::erase_if(pending_, removed);
    if (!pending_.empty()) {
        std::move(pending_.begin(), pending_.end(), std::back_inserter(entries_));
        pending_.clear();
    }
}

} // namespace rt
