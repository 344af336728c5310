#include "tween/Tween.hpp"

#include "runtime/Runtime.hpp"
#include "tween/TweenList.hpp"

namespace tween {

namespace {

// The list of the running runtime. The list is owned by its listener on that runtime's
// stage, so it goes, callbacks and all, when the runtime does.
struct Binding {
    std::weak_ptr<TweenList> list;
    std::uint64_t runtimeId = 0;
};

Binding& binding() {
    static Binding current;
    return current;
}

// The running runtime's list if it has one yet; null also while a runtime shuts down.
std::shared_ptr<TweenList> existingList() {
    if (!rt::Runtime::exists() || binding().runtimeId != rt::Runtime::current().id()) return nullptr;
    return binding().list.lock();
}

std::shared_ptr<TweenList> listOfRunningRuntime() {
    if (auto list = existingList()) return list;
    rt::Runtime& runtime = rt::Runtime::current();
    auto list = std::make_shared<TweenList>();
    runtime.stage().addEventListener(rt::Event::ENTER_FRAME,
                                     [list, &runtime](rt::Event&) { list->step(runtime.now()); });
    binding() = Binding{list, runtime.id()};
    return list;
}

} // namespace

TweenHandle Tween::to(const std::shared_ptr<rt::Displayable>& target, double seconds,
                      std::initializer_list<Property> properties, Options options) {
    return listOfRunningRuntime()->add(Target(target), rt::Runtime::current().now(), seconds, properties,
                                       std::move(options));
}

void Tween::kill(TweenHandle handle) {
    if (auto list = existingList()) list->kill(handle);
}

void Tween::killTweensOf(const rt::Displayable* target) {
    if (auto list = existingList()) list->killTweensOf(target);
}

bool Tween::isRunning(TweenHandle handle) {
    const auto list = existingList();
    return list && list->isRunning(handle);
}

} // namespace tween
