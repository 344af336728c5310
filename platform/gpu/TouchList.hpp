#pragma once

#include "gpu/Touch.hpp"

#include <cstddef>
#include <span>
#include <vector>

namespace gpu {

// Touches in order. A touch that goes leaves its storage, its path's included, to the touches
// that come later, so that a steady flow of touches allocates nothing.
class TouchList {
public:
    std::span<const Touch> touches() const { return {touches_.data(), size_}; }
    // The touch with that id, or null.
    Touch* find(int id);
    // A touch at the end with an empty path; its other fields are left for the caller to set.
    Touch& add();
    // A copy of `touch`, which belongs to another list, at the end.
    Touch& add(const Touch& touch) { return add() = touch; }
    // Takes out the touch with that id, if there; the others keep their order.
    void remove(int id);
    void clear();

private:
    // The first size_ are the list; the rest keep their storage.
    std::vector<Touch> touches_;
    std::size_t size_ = 0;
};

} // namespace gpu
