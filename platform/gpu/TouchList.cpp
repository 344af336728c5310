#include "gpu/TouchList.hpp"

#include <algorithm>

namespace gpu {

Touch* TouchList::find(int id) {
    const auto end = touches_.begin() + static_cast<std::ptrdiff_t>(size_);
    const auto it = std::find_if(touches_.begin(), end, [id](const Touch& t) { return t.id == id; });
    return it == end ? nullptr : &*it;
}

Touch& TouchList::add() {
    if (size_ == touches_.size()) touches_.emplace_back();
    return touches_[size_++];
}

void TouchList::remove(int id) {
    Touch* touch = find(id);
    if (!touch) return;
    // The path lets go of the objects it held; the storage moves behind the list.
    touch->path.clear();
    const auto it = touches_.begin() + (touch - touches_.data());
    std::rotate(it, it + 1, touches_.begin() + static_cast<std::ptrdiff_t>(size_));
    --size_;
}

void TouchList::clear() {
    for (std::size_t i = 0; i < size_; ++i) touches_[i].path.clear();
    size_ = 0;
}

} // namespace gpu
