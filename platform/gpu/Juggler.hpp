#pragma once

#include "gpu/Animatable.hpp"

#include <memory>
#include <vector>

namespace gpu {

// The animation clock: advances everything added to it by the time that passed. It does not
// own what it runs; an object that dies simply leaves it. Adding or removing objects, this
// clock included, from inside an advance is safe: one added then first moves at the next
// advance, and one removed is not moved again, not even later in the same advance.
class Juggler : public Animatable {
public:
    // Adding an object twice keeps one entry; null is ignored.
    void add(const std::shared_ptr<Animatable>& object);
    // What is taken off stays as it is, at its current frame.
    void remove(const Animatable* object);
    bool contains(const Animatable* object) const;
    void advanceTime(double seconds) override;

private:
    struct Entry {
        const Animatable* key;
        std::weak_ptr<Animatable> object;
    };
    std::vector<Entry> entries_;
    int advancing_ = 0;
};

} // namespace gpu
