#include "tween/TweenList.hpp"

#include "runtime/Runtime.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tween {

namespace {

TweenHandle nextHandle() {
    static TweenHandle counter = 0;
    return ++counter;
}

rt::Micros toMicros(double seconds) { return std::llround(std::max(0.0, seconds) * 1e6); }

void killFromScope(void* list, std::uint64_t handle) { static_cast<TweenList*>(list)->kill(handle); }

} // namespace

TweenList::TweenList(rt::Runtime& runtime) {
    // Room for the few tweens that run at once, so that starting one seldom allocates.
    animations_.reserve(16);
    runtime.stage().addEventListener(
        rt::Event::ENTER_FRAME, [this, &runtime](rt::Event&) { step(runtime.now()); }, scope_);
}

TweenList::~TweenList() {
    for (Animation& animation : animations_) {
        if (animation.over()) continue;
        const auto released = end(animation);
    }
}

TweenHandle TweenList::add(Target target, rt::Micros now, double seconds, std::initializer_list<Property> properties,
                           Options options, rt::Scope* scope) {
    const rt::Micros start = now + toMicros(options.delay);
    const TweenHandle handle = nextHandle();
    animations_.emplace_back(handle, std::move(target), start, toMicros(seconds), properties, std::move(options), scope);
    // Without a delay the tween starts from where the object is now.
    if (start <= now) animations_.back().capture();
    if (scope) scope->tie(this, handle, killFromScope);
    return handle;
}

std::function<void()> TweenList::end(Animation& animation) {
    if (rt::Scope* scope = animation.scope()) scope->untie(this, animation.handle());
    return animation.end();
}

// Callbacks are released or run only once nothing refers into the list: what they hold may
// start or kill tweens when it is destroyed, and running ones may do so too.

void TweenList::kill(TweenHandle handle) {
    const auto found = std::find_if(animations_.begin(), animations_.end(),
                                    [handle](const Animation& animation) { return animation.handle() == handle; });
    if (found == animations_.end() || found->over()) return;
    const auto released = end(*found);
}

void TweenList::killTweensOf(const rt::Displayable* object) {
    const std::size_t count = animations_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (animations_[i].over() || !animations_[i].target().is(object)) continue;
        const auto released = end(animations_[i]);
    }
}

bool TweenList::isRunning(TweenHandle handle) const {
    for (const Animation& animation : animations_) {
        if (animation.handle() == handle) return !animation.over() && !animation.target().expired();
    }
    return false;
}

void TweenList::step(rt::Micros now) {
    const std::size_t count = animations_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (animations_[i].over()) continue;
        const Animation::Outcome outcome = animations_[i].advance(now);
        if (outcome == Animation::Outcome::RUNNING) continue;
        const auto onComplete = end(animations_[i]);
        if (outcome == Animation::Outcome::COMPLETED && onComplete) onComplete();
    }
    std::erase_if(animations_, [](const Animation& animation) { return animation.over(); });
}

} // namespace tween
