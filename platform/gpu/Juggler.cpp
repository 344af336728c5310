#include "gpu/Juggler.hpp"

#include <algorithm>

namespace gpu {

void Juggler::add(const std::shared_ptr<Animatable>& object) {
    if (!object || contains(object.get())) return;
    entries_.push_back({object.get(), object});
}

void Juggler::remove(const Animatable* object) {
    for (Entry& entry : entries_) {
        // Emptied rather than erased, so an advance running over the list keeps its place.
        if (entry.key == object) entry = {nullptr, {}};
    }
    if (advancing_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.object.expired(); });
}

bool Juggler::contains(const Animatable* object) const {
    return object && std::any_of(entries_.begin(), entries_.end(), [object](const Entry& e) {
               return e.key == object && !e.object.expired();
           });
}

void Juggler::advanceTime(double seconds) {
    ++advancing_;
    // Only those present at the start move; the list may grow meanwhile, so go by index.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (const std::shared_ptr<Animatable> object = entries_[i].object.lock()) object->advanceTime(seconds);
    }
    if (--advancing_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.object.expired(); });
}

} // namespace gpu
