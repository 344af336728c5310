/*
 * Keeps an ordered list of children and passes drawing, hit testing and bounds on to them. When a
 * child comes or goes, three things change together: the list, the child's parent pointer and the
 * counts of frame listeners up the branch. Adding ends in addChildAt and removing in
 * removeChildAt, which hold that bookkeeping. Drawing runs from the first child to the last and
 * hit testing the other way, so what is drawn on top is asked first.
 */
#include "gpu/DisplayObjectContainer.hpp"

#include "gpu/Painter.hpp"
#include "runtime/Error.hpp"

#include <algorithm>
#include <limits>

namespace gpu {

// Children can outlive the container through other owners, so their plain parent pointers are
// cleared here.
DisplayObjectContainer::~DisplayObjectContainer() {
    for (const Child& child : children_) child->parent_ = nullptr;
}

const DisplayObjectContainer::Child& DisplayObjectContainer::addChild(Child child) {
    // A child already here does not raise the count, so its top index is one lower: re-adding one
    // of three gives 2, a new one gets 3.
    const int top = numChildren() - (child && child->parent_ == this ? 1 : 0);
    return addChildAt(std::move(child), top);
}

const DisplayObjectContainer::Child& DisplayObjectContainer::addChildAt(Child child, int index) {
    if (!child) throw rt::Error("Parameter child must be non-null.");
    if (auto* c = dynamic_cast<const DisplayObjectContainer*>(child.get()); c && c->contains(this)) {
        throw rt::Error("An object cannot be added as a child of itself or one of its children.");
    }
    if (child->parent_ == this) {
        setChildIndex(child.get(), index);
        return children_.at(index);
    }
    // Checked before the child leaves its old container, so a bad index throws with both trees
    // unchanged.
    if (index < 0 || index > numChildren()) throw rt::Error("The supplied index is out of bounds.");
    if (child->parent_) child->parent_->removeChild(child.get());
    child->parent_ = this;
    // Has to come before the move below, which empties child.
    countFrameListenersBelow(child->frameListenersBelow_);
    children_.insert(index, std::move(child));
    markChanged();
    return children_.at(index);
}

DisplayObjectContainer::Child DisplayObjectContainer::removeChild(const DisplayObject* child) {
    const int index = getChildIndex(child);
    return index < 0 ? nullptr : removeChildAt(index);
}

DisplayObjectContainer::Child DisplayObjectContainer::removeChildAt(int index) {
    Child removed = children_.removeAt(index);
    removed->parent_ = nullptr;
    countFrameListenersBelow(-removed->frameListenersBelow_);
    markChanged();
    return removed;
}

void DisplayObjectContainer::removeChildren() {
    while (!children_.empty()) removeChildAt(numChildren() - 1);
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
    if (children_.move(child, index)) markChanged();
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    for (const DisplayObject* o = object; o; o = o->parent()) {
        if (o == this) return true;
    }
    return false;
}

DisplayObject* DisplayObjectContainer::hitTest(rt::Point local) {
    if (!visible() || !touchable()) return nullptr;
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        const rt::Point inChild = (*it)->transformationMatrix().inverted().transform(local);
        if (DisplayObject* hit = (*it)->hitTest(inChild)) return hit;
    }
    // The container itself is never the hit, only something inside it.
    return nullptr;
}

void DisplayObjectContainer::render(Painter& painter, const RenderState& state) {
    // Children beneath one that hides everything shown (the game-over backdrop) are left out.
    int first = numChildren() - 1;
    while (first > 0 && !painter.hidesAllBelow(*children_.at(first), state)) --first;
    for (int i = std::max(first, 0); i < numChildren(); ++i) painter.drawChild(*children_.at(i), state);
}

rt::Rectangle DisplayObjectContainer::boundsIn(const rt::Matrix& toTarget) const {
    if (children_.empty()) {
        const rt::Point origin = toTarget.transform(rt::Point{0, 0});
        return {origin.x, origin.y, 0, 0};
    }
    // Every child counts, an empty one too, by where it stands.
    double l = std::numeric_limits<double>::infinity(), t = l, r = -l, b = -l;
    for (const Child& child : children_) {
        // The child's matrix applies first, then toTarget, so each child is measured directly in
        // the target space.
        const rt::Rectangle c = child->boundsIn(toTarget * child->transformationMatrix());
        l = std::min(l, c.x);
        t = std::min(t, c.y);
        r = std::max(r, c.right());
        b = std::max(b, c.bottom());
    }
    return {l, t, r - l, b - t};
}

} // namespace gpu
