/*
 * Keeps an ordered list of children and carries drawing, hit tests, bounds and stage events down
 * through it. The list and each child's parent pointer must agree, so adding and removing both end
 * in addChildAt and removeChildAt, which change the two together. Listeners run inside these
 * calls, after a child has arrived but before it leaves, and may themselves rearrange the tree.
 */
#include "runtime/DisplayObjectContainer.hpp"

#include "runtime/Error.hpp"
#include "runtime/Stage.hpp"

#include <algorithm>

namespace rt {

namespace {

void broadcast(DisplayObject& object, std::string_view type) {
    Event event(type);
    object.dispatchEvent(event);
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(&object)) {
        // The object hears before its children. The count is read again on each pass because a
        // listener may change the list.
        for (int i = 0; i < container->numChildren(); ++i) broadcast(*container->getChildAt(i), type);
    }
}

} // namespace

DisplayObjectContainer::~DisplayObjectContainer() {
    // Children may have other owners, and their plain parent pointer would dangle once this object
    // is gone.
    for (const Child& child : children_) child->parent_ = nullptr;
}

DisplayObjectContainer::Child DisplayObjectContainer::addChild(Child child) {
    // A child already here takes up one of the places: with three children it moves to index 2,
    // while a newcomer goes in at 3.
    const int top = numChildren() - (child && child->parent_ == this ? 1 : 0);
    return addChildAt(std::move(child), top);
}

DisplayObjectContainer::Child DisplayObjectContainer::addChildAt(Child child, int index) {
    if (!child) throw Error("Parameter child must be non-null.");
    // A loop would leave every walk up the parents without an end. Since contains is true for the
    // object itself, adding a container to itself is caught too.
    if (auto* self = dynamic_cast<const DisplayObjectContainer*>(child.get()); self && self->contains(this)) {
        throw Error("An object cannot be added as a child of itself or one of its children.");
    }
    if (child->parent_ == this) {
        setChildIndex(child.get(), index);
        return child;
    }
    // Checked before the child leaves its old container, so a bad index changes nothing.
    if (index < 0 || index > numChildren()) throw Error("The supplied index is out of bounds.");
    if (child->parent_) child->parent_->removeChild(child.get());
    // A second owner: child is moved into the list next, and a listener below may remove the
    // object before it is returned.
    const Child added = child;
    children_.insert(index, std::move(child));
    // Set before the events go out, so that listeners find the child in its new place.
    added->parent_ = this;
    markChanged();
    Event event(Event::ADDED);
    added->dispatchEvent(event);
    if (stage()) broadcast(*added, Event::ADDED_TO_STAGE);
    return added;
}

DisplayObjectContainer::Child DisplayObjectContainer::removeChild(const DisplayObject* child) {
    const int index = getChildIndex(child);
    return index < 0 ? nullptr : removeChildAt(index);
}

DisplayObjectContainer::Child DisplayObjectContainer::removeChildAt(int index) {
    DisplayObject& leaving = *children_.at(index);
    // Sent while the child is still attached, so its listeners can still reach the parent and the
    // stage.
    Event event(Event::REMOVED);
    leaving.dispatchEvent(event);
    if (stage()) broadcast(leaving, Event::REMOVED_FROM_STAGE);
    // A listener may have rearranged the children; find the object again.
    const int now = getChildIndex(&leaving);
    // A listener has already taken the child out of this container, so nothing is left to remove.
    if (now < 0) return nullptr;
    Child removed = children_.removeAt(now);
    removed->parent_ = nullptr;
    markChanged();
    return removed;
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
    if (children_.move(child, index)) markChanged();
}

void DisplayObjectContainer::swapChildren(const DisplayObject* first, const DisplayObject* second) {
    const int a = getChildIndex(first), b = getChildIndex(second);
    if (a < 0 || b < 0) throw Error("The supplied DisplayObject must be a child of the caller.");
    swapChildrenAt(a, b);
}

void DisplayObjectContainer::swapChildrenAt(int first, int second) {
    children_.swap(first, second);
    if (first != second) markChanged();
}

DisplayObjectContainer::Child DisplayObjectContainer::getChildByName(std::string_view name) const {
    const auto it = std::find_if(children_.begin(), children_.end(), [name](const Child& c) { return c->name() == name; });
    return it == children_.end() ? nullptr : *it;
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    // Climbs from the object instead of searching the children, so the cost is the object's depth
    // and not the size of the tree.
    for (const DisplayObject* o = object; o; o = o->parent()) {
        if (o == this) return true;
    }
    return false;
}

DisplayObject* DisplayObjectContainer::hitObject(Point global) {
    if (!reachableAt(global)) return nullptr;
    // Children come first because they are drawn above what this object draws itself.
    if (DisplayObject* hit = hitChildren(global)) return hit;
    return DisplayObject::hitObject(global);
}

DisplayObject* DisplayObjectContainer::hitChildren(Point global) {
    // Runs from the last child, which is drawn on top, so the first hit is the topmost.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        if (!(*it)->touchable() || (*it)->isMask()) continue;
        if (DisplayObject* hit = (*it)->hitObject(global)) return hit;
    }
    return nullptr;
}

void DisplayObjectContainer::render(const RenderContext& context) {
    // Its own drawing goes first and so lies beneath the children.
    DisplayObject::render(context);
    for (const Child& child : children_) {
        if (!child->visible() || child->alpha() <= 0 || child->isMask()) continue;
        // Opacity multiplies down the tree: a child at 0.5 inside a container at 0.5 is drawn at
        // 0.25. Calling draw instead of render lets the child's effects apply.
        child->draw(RenderContext{context.renderer, context.matrix * child->transformationMatrix(),
                                    context.alpha * child->alpha()});
    }
}

Rectangle DisplayObjectContainer::boundsIn(const Matrix& toTarget) const {
    Rectangle bounds = DisplayObject::boundsIn(toTarget);
    // Each child's transform is applied before the one to the target, so nested containers compose
    // level by level. Invisible children count as well, though render skips them.
    for (const Child& child : children_) bounds = bounds.united(child->boundsIn(toTarget * child->transformationMatrix()));
    return bounds;
}

} // namespace rt
