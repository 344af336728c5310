#include "runtime/Scope.hpp"

#include <algorithm>

namespace rt {

Scope::~Scope() { cancelAll(); }

void Scope::cancelAll() {
    // One at a time from the back: a cancellation may release callbacks whose destruction ends
    // other registrations of this scope, which then leave ties_ while this loop runs.
    while (!ties_.empty()) {
        const Tie tie = ties_.back();
        ties_.pop_back();
        tie.cancel(tie.service, tie.handle);
    }
}

void Scope::tie(void* service, std::uint64_t handle, Cancel cancel) { ties_.push_back({service, handle, cancel}); }

void Scope::untie(const void* service, std::uint64_t handle) {
    const auto found = std::find_if(ties_.begin(), ties_.end(), [service, handle](const Tie& t) {
        return t.service == service && t.handle == handle;
    });
    if (found == ties_.end()) return;
    *found = ties_.back();
    ties_.pop_back();
}

} // namespace rt
