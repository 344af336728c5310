#include "runtime/Services.hpp"

#include "runtime/Error.hpp"

#include <algorithm>

namespace rt {

Services::Making::Making(Services& services, Key key) : services_(services) {
    if (std::find(services.making_.begin(), services.making_.end(), key) != services.making_.end()) {
        throw Error("a runtime service needs itself to be made");
    }
    if (services.ending_) throw Error("the runtime is ending: no new service can be made");
    services.making_.push_back(key);
}

Services::Making::~Making() { services_.making_.pop_back(); }

Services::Slot* Services::find(Key key) const {
    for (const auto& slot : slots_) {
        if (slot->key == key) return slot.get();
    }
    return nullptr;
}

void Services::end() {
    ending_ = true;
    while (!slots_.empty()) {
        // Out of the list before it ends, so that it can no longer be found while it does.
        const std::unique_ptr<Slot> last = std::move(slots_.back());
        slots_.pop_back();
    }
}

} // namespace rt
