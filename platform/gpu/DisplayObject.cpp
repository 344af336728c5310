/*
 * Holds what display objects share: their place in the tree, conversion between coordinate spaces,
 * bounds, hit testing, event dispatch and the filter. Most of it works by walking parent_ links
 * upwards. Bounds and hit tests rest on boundsIn(), which is handed the matrix into the wanted
 * space.
 */
#include "gpu/DisplayObject.hpp"

#include "gpu/DisplayObjectContainer.hpp"
#include "gpu/FragmentFilter.hpp"
#include "gpu/Stage.hpp"

#include <cmath>

namespace gpu {

// A filter may remember this object by address, so it is told before the address can be reused.
DisplayObject::~DisplayObject() {
    if (filter_) filter_->release(*this);
}

rt::Displayable* DisplayObject::displayParent() const { return parent_; }

void DisplayObject::setPivotX(double v) {
    if (v != pivotX_) pivotX_ = v, markPlacementChanged();
}
void DisplayObject::setPivotY(double v) {
    if (v != pivotY_) pivotY_ = v, markPlacementChanged();
}

void DisplayObject::setFilter(std::shared_ptr<FragmentFilter> filter) {
    if (filter == filter_) return;
    if (filter_) filter_->release(*this);
    filter_ = std::move(filter);
    markChanged();
}

// The path runs from the target outwards, in the order given. Stopping propagation takes effect
// between objects, after the current one has been notified.
void DisplayObject::dispatchAlong(rt::Event& event, std::span<const std::shared_ptr<DisplayObject>> path) {
    if (path.empty()) return;
    setTarget(event, path.front().get());
    for (const auto& object : path) {
        object->notifyListeners(event);
        if (event.propagationStopped()) break;
    }
}

double DisplayObject::width() const { return getBounds(parent_).width; }
double DisplayObject::height() const { return getBounds(parent_).height; }

// The ancestor directly below the stage, or the top of the tree when there is no stage above.
DisplayObject* DisplayObject::root() const {
    const DisplayObject* o = this;
    while (o->parent_ && !dynamic_cast<const Stage*>(o->parent_)) o = o->parent_;
    return const_cast<DisplayObject*>(o);
}

// Null when the topmost ancestor is not a Stage.
Stage* DisplayObject::stage() const {
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(o));
}

void DisplayObject::listenersChanged(std::string_view type, int change) {
    if (type != rt::Event::ENTER_FRAME) return;
    frameListeners_ += change;
    countFrameListenersBelow(change);
}

// The count includes the object's own listeners and is kept on each ancestor too, so a subtree's
// total can be read without walking it.
void DisplayObject::countFrameListenersBelow(int change) {
    for (DisplayObject* o = this; o; o = o->parent_) o->frameListenersBelow_ += change;
}

void DisplayObject::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

// Scales first, then turns, then moves: with scaleX 2 and a quarter turn, the point (1, 0) goes to
// (0, 2) plus the position.
rt::Matrix DisplayObject::turnedScaling() const {
    const double cs = std::cos(rotation()), sn = std::sin(rotation());
    return {cs * scaleX(), sn * scaleX(), -sn * scaleY(), cs * scaleY(), x(), y()};
}

// A null target means the space above the topmost ancestor, with that ancestor's own
// transformation included.
rt::Matrix DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace) const {
    if (targetSpace == this) return {};
    if (targetSpace == parent_) return transformationMatrix();
    // Up to the top of this object's tree, then down into the target's space.
    rt::Matrix toTop;
    for (const DisplayObject* o = this; o; o = o->parent_) {
        // The target is an ancestor, so the product so far is the answer and no inversion is
        // needed.
        if (o == targetSpace) return toTop;
        toTop = o->transformationMatrix() * toTop;
    }
    if (!targetSpace) return toTop;
    rt::Matrix targetToTop;
    for (const DisplayObject* o = targetSpace; o; o = o->parent_) targetToTop = o->transformationMatrix() * targetToTop;
    // Both matrices lead to the same top when the objects share a tree, so going up by one and
    // back down by the other's inverse joins them.
    return targetToTop.inverted() * toTop;
}

rt::Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    return boundsIn(getTransformationMatrix(targetSpace));
}

rt::Point DisplayObject::localToGlobal(rt::Point local) const {
    return getTransformationMatrix(nullptr).transform(local);
}

rt::Point DisplayObject::globalToLocal(rt::Point global) const {
    return getTransformationMatrix(nullptr).inverted().transform(global);
}

// Takes a point in this object's own space and tests its bounding rectangle, so empty corners of a
// round shape count as hits.
DisplayObject* DisplayObject::hitTest(rt::Point local) {
    if (!visible() || !touchable_) return nullptr;
    const rt::Rectangle own = boundsIn({});
    return own.contains(local.x, local.y) ? this : nullptr;
}

} // namespace gpu
