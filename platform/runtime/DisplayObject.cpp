#include "runtime/DisplayObject.hpp"

#include "runtime/DisplayObjectContainer.hpp"
#include "runtime/EnterFrameBroadcast.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/Stage.hpp"

#include <numbers>
#include <vector>

namespace rt {

Stage* DisplayObject::stage() const {
    const DisplayObject* top = this;
    while (top->parent_) top = top->parent_;
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(top));
}

DisplayObject::~DisplayObject() { leaveFrames(); }

void DisplayObject::listenersChanged(std::string_view type, int change) {
    if (change > 0 && type == Event::ENTER_FRAME) joinFrames();
}

void DisplayObject::joinFrames() {
    if (!Runtime::exists()) return;
    Runtime& runtime = Runtime::current();
    if (framesOf_ == runtime.id()) return;
    leaveFrames();
    runtime.enterFrames().add(this);
    framesOf_ = runtime.id();
}

void DisplayObject::leaveFrames() {
    // The broadcast went with its runtime, if that one is gone.
    if (framesOf_ && Runtime::exists() && Runtime::current().id() == framesOf_) {
        Runtime::current().enterFrames().remove(this);
    }
    framesOf_ = 0;
}

bool DisplayObject::wantsFrames() const { return hasEventListener(Event::ENTER_FRAME); }

void DisplayObject::enterFrame() {
    Event event(Event::ENTER_FRAME);
    dispatchEvent(event);
}

Displayable* DisplayObject::displayParent() const { return parent_; }

double DisplayObject::width() const { return getBounds(parent_).width; }
double DisplayObject::height() const { return getBounds(parent_).height; }

Matrix DisplayObject::transformationMatrix() const {
    return Matrix::translation(x(), y()) * Matrix::rotation(rotation() * std::numbers::pi / 180.0) *
           Matrix::scaling(scaleX(), scaleY());
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = transformationMatrix();
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->transformationMatrix() * m;
    return m;
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    Matrix toTarget = concatenatedMatrix();
    if (targetSpace) toTarget = targetSpace->concatenatedMatrix().inverted() * toTarget;
    return boundsIn(toTarget);
}

Rectangle DisplayObject::boundsIn(const Matrix& toTarget) const {
    const Rectangle own = ownBounds();
    return own.isEmpty() ? Rectangle{} : toTarget.transform(own);
}

DisplayObject* DisplayObject::hitObject(Point global) {
    if (!visible()) return nullptr;
    const Rectangle own = ownBounds();
    if (own.isEmpty()) return nullptr;
    const Point local = globalToLocal(global);
    return own.contains(local.x, local.y) ? this : nullptr;
}

void DisplayObject::dispatchBubbling(Event& event) {
    std::vector<std::shared_ptr<DisplayObject>> path;
    for (DisplayObject* p = parent_; p; p = p->parent_) path.push_back(p->shared_from_this());
    dispatchEvent(event);
    for (const auto& container : path) {
        if (!event.bubbles() || event.propagationStopped()) break;
        container->notifyListeners(event);
    }
}

void DisplayObject::render(const RenderContext&) {}

} // namespace rt
