#pragma once

#include "runtime/Error.hpp"

#include <algorithm>
#include <memory>
#include <vector>

namespace rt {

// The ordered children of a display container, for both display trees: bounds-checked access
// by index, lookup and reordering. The containers keep parent links and events themselves.
template <class Node>
class ChildList {
public:
    using Child = std::shared_ptr<Node>;

    int size() const { return static_cast<int>(children_.size()); }
    bool empty() const { return children_.empty(); }
    auto begin() const { return children_.begin(); }
    auto end() const { return children_.end(); }
    auto rbegin() const { return children_.rbegin(); }
    auto rend() const { return children_.rend(); }

    // Throws rt::Error for an index outside the list.
    const Child& at(int index) const {
        check(index, size());
        return children_[static_cast<std::size_t>(index)];
    }
    // -1 when the object is not in the list.
    int indexOf(const Node* child) const {
        const auto it = std::find_if(children_.begin(), children_.end(), [child](const Child& c) { return c.get() == child; });
        return it == children_.end() ? -1 : static_cast<int>(it - children_.begin());
    }
    // `index` may be size(), to add at the end.
    void insert(int index, Child child) {
        check(index, size() + 1);
        children_.insert(children_.begin() + index, std::move(child));
    }
    Child removeAt(int index) {
        check(index, size());
        Child removed = std::move(children_[static_cast<std::size_t>(index)]);
        children_.erase(children_.begin() + index);
        return removed;
    }
    // Moves a child to another index; false when nothing moved.
    bool move(const Node* child, int index) {
        const int from = indexOf(child);
        if (from < 0) throw Error("The supplied DisplayObject must be a child of the caller.");
        check(index, size());
        if (from == index) return false;
        insert(index, removeAt(from));
        return true;
    }

    // Trades the places of two children; throws when either is not in the list.
    void swap(int first, int second) {
        check(first, size());
        check(second, size());
        std::swap(children_[static_cast<std::size_t>(first)], children_[static_cast<std::size_t>(second)]);
    }

private:
    static void check(int index, int size) {
        if (index < 0 || index >= size) throw Error("The supplied index is out of bounds.");
    }
    std::vector<Child> children_;
};

} // namespace rt
