/*
 * Forwards the static calls to the TweenList service of the running runtime and keeps no state of
 * its own. Both to() overloads pass through start(), which stamps the tween with the runtime's
 * present time and hands the scope on as a pointer, null when there is none. The other calls go
 * through existingList(), so without a runtime or a list kills do nothing and isRunning() answers
 * false.
 */
#include "tween/Tween.hpp"

#include "runtime/Runtime.hpp"
#include "tween/TweenList.hpp"

namespace tween {

namespace {

// The running runtime's tweens if it has any yet; null also while a runtime ends.
TweenList* existingList() {
    // Asked first because current() needs a running runtime.
    if (!rt::Runtime::exists()) return nullptr;
    return rt::Runtime::current().services().find<TweenList>();
}

TweenList& listOfRunningRuntime() { return rt::Runtime::current().services().get<TweenList>(); }

TweenHandle start(const std::shared_ptr<rt::Displayable>& target, double seconds,
                  std::initializer_list<Property> properties, Options options, rt::Scope* scope) {
    return listOfRunningRuntime().add(Target(target), rt::Runtime::current().now(), seconds, properties,
                                      std::move(options), scope);
}

} // namespace

TweenHandle Tween::to(const std::shared_ptr<rt::Displayable>& target, double seconds,
                      std::initializer_list<Property> properties, Options options) {
    return start(target, seconds, properties, std::move(options), nullptr);
}

TweenHandle Tween::to(const std::shared_ptr<rt::Displayable>& target, double seconds,
                      std::initializer_list<Property> properties, Options options, rt::Scope& scope) {
    return start(target, seconds, properties, std::move(options), &scope);
}

void Tween::kill(TweenHandle handle) {
    if (TweenList* list = existingList()) list->kill(handle);
}

void Tween::killTweensOf(const rt::Displayable* target) {
    if (TweenList* list = existingList()) list->killTweensOf(target);
}

bool Tween::isRunning(TweenHandle handle) {
    const TweenList* list = existingList();
    return list && list->isRunning(handle);
}

} // namespace tween
