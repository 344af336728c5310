#pragma once

#include <cstdint>
#include <vector>

namespace rt {

// Ties what an owner registers to the owner's life. The owner keeps one Scope as a member and
// passes it to every registration it makes (a listener on any dispatcher, a timer or delayed
// call, a posted task, a tween, a load): when the scope dies, or cancelAll() is called, all of
// it is cancelled, and none of its callbacks runs again.
//
// Rules:
// - Declare the scope last among the owner's members, so that it dies first: nothing
//   registered through it runs on a half-destroyed owner.
// - The scope may die inside one of its own callbacks: the services keep the running callback
//   alive until it returns, so the callback only must not touch the owner after releasing it.
// - A registration that ends by itself (a delayed call that fired, a posted task delivered, a
//   listener removed at its dispatcher, a service that goes away) leaves the scope at once,
//   so a scope holds only what is live, and a steady rhythm of registrations allocates nothing.
// - Main thread only. A scope is neither copied nor moved: services refer to it.
//
// For services: a service records the scope with each registration made through it, calls
// tie() when the registration starts and untie() when it ends on the service's side (and its
// own registrations when the service itself is destroyed). cancel(service, handle) must work
// for as long as the registration is tied and may run its callback's destruction at once.
class Scope {
public:
    using Cancel = void (*)(void* service, std::uint64_t handle);

    Scope() = default;
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    // Cancels everything registered through this scope; the scope can be used again after.
    void cancelAll();
    bool empty() const { return ties_.empty(); }
    std::size_t size() const { return ties_.size(); }

    void tie(void* service, std::uint64_t handle, Cancel cancel);
    // Unknown registrations are ignored: the scope may have let them go first.
    void untie(const void* service, std::uint64_t handle);

private:
    struct Tie {
        void* service;
        std::uint64_t handle;
        Cancel cancel;
    };
    std::vector<Tie> ties_;
};

} // namespace rt
