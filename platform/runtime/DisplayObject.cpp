/*
 * Gives a display object its transforms, bounds, hit test, effects and event paths, mostly by
 * walking the chain of parents. The effects are held apart and made when a setter first needs
 * them; until then the getters answer with defaults, and draw goes straight to render. The first
 * ENTER_FRAME listener joins the object to the running runtime's broadcast, which is given a plain
 * pointer, so the destructor must take it off again.
 */
#include "runtime/DisplayObject.hpp"

#include "runtime/DisplayEffects.hpp"
#include "runtime/DisplayObjectContainer.hpp"
#include "runtime/EnterFrameBroadcast.hpp"
#include "runtime/Error.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/Stage.hpp"

#include <numbers>
#include <vector>

namespace rt {

// The topmost ancestor is a Stage only while this object is on one; for a loose tree the cast
// gives null.
Stage* DisplayObject::stage() const {
    const DisplayObject* top = this;
    while (top->parent_) top = top->parent_;
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(top));
}

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
    leaveFrames();
    // The mask may outlive this object through other owners. Were its count not lowered,
    // containers would go on skipping it as a mask.
    if (effects_ && effects_->mask) --effects_->mask->masking_;
}

DisplayEffects& DisplayObject::effects() {
    if (!effects_) effects_ = std::make_unique<DisplayEffects>();
    return *effects_;
}

void DisplayObject::draw(const RenderContext& context) {
    if (effects_ && effects_->inForce()) {
        effects_->picture.draw(*this, *effects_, context);
    } else {
        render(context);
    }
}

const std::vector<std::shared_ptr<const BitmapFilter>>& DisplayObject::filters() const {
    // Static, because the getter returns a reference that must stay valid after the call.
    static const std::vector<std::shared_ptr<const BitmapFilter>> none;
    return effects_ ? effects_->filters : none;
}

void DisplayObject::setFilters(std::vector<std::shared_ptr<const BitmapFilter>> filters) {
    // Null entries are dropped first, so a list of nothing but nulls counts as empty and does not
    // put the effects in force.
    std::erase(filters, nullptr);
    if (filters.empty() && this->filters().empty()) return;
    effects().filters = std::move(filters);
    markChanged();
}

const ColorTransform& DisplayObject::colorTransform() const {
    static const ColorTransform identity;
    return effects_ ? effects_->colorTransform : identity;
}

void DisplayObject::setColorTransform(const ColorTransform& transform) {
    if (transform == colorTransform()) return;
    effects().colorTransform = transform;
    markChanged();
}

const std::shared_ptr<DisplayObject>& DisplayObject::mask() const {
    static const std::shared_ptr<DisplayObject> none;
    return effects_ ? effects_->mask : none;
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
    if (mask.get() == this) throw Error("An object cannot mask itself.");
    if (mask == this->mask()) return;
    // The count lets one object mask several others: masking two and released by one, it stays at
    // 1 and is still a mask. This must come before the new mask is stored, while the old one can
    // still be reached.
    if (effects_ && effects_->mask) --effects_->mask->masking_;
    if (mask) ++mask->masking_;
    // Where the old mask or the new one stands, nothing is drawn in its place any more or again.
    for (DisplayObject* m : {this->mask().get(), mask.get()}) {
        if (m && m->parent_) m->markPlacementChanged();
    }
    effects().mask = std::move(mask);
    markChanged();
}

int DisplayObject::offscreenMakings() const { return effects_ ? effects_->picture.makings() : 0; }

bool DisplayObject::cacheAsBitmap() const { return effects_ && effects_->cacheAsBitmap; }

void DisplayObject::setCacheAsBitmap(bool cache) {
    if (cache == cacheAsBitmap()) return;
    effects().cacheAsBitmap = cache;
    markChanged();
}

void DisplayObject::listenersChanged(std::string_view type, int change) {
    // Only added listeners matter here; whether frames are still wanted after a removal is for
    // wantsFrames to say.
    if (change > 0 && type == Event::ENTER_FRAME) joinFrames();
}

void DisplayObject::joinFrames() {
    if (!Runtime::exists()) return;
    const std::shared_ptr<EnterFrameBroadcast>& frames = Runtime::current().enterFrames();
    // Already joined to this runtime's broadcast. An object that joined an earlier one leaves it
    // below before joining the current one.
    if (framesOf_.lock() == frames) return;
    leaveFrames();
    frames->add(this);
    framesOf_ = frames;
}

void DisplayObject::leaveFrames() {
    // The broadcast went with its runtime, if that one is gone.
    if (const auto frames = framesOf_.lock()) frames->remove(this);
    framesOf_.reset();
}

bool DisplayObject::wantsFrames() const { return hasEventListener(Event::ENTER_FRAME); }

void DisplayObject::enterFrame() {
    Event event(Event::ENTER_FRAME);
    dispatchEvent(event);
}

Displayable* DisplayObject::displayParent() const { return parent_; }

// Measured in the parent's space, so the object's own scale counts: an unrotated picture 100 wide
// with scaleX 2 gives 200.
double DisplayObject::width() const { return getBounds(parent_).width; }
double DisplayObject::height() const { return getBounds(parent_).height; }

Matrix DisplayObject::transformationMatrix() const {
    // The rightmost matrix acts first: scale, then rotation, then position. With x 5, scaleX 2 and
    // no rotation, local x 10 lands at 25, not 30.
    return Matrix::translation(x(), y()) * Matrix::rotation(rotation() * std::numbers::pi / 180.0) *
           Matrix::scaling(scaleX(), scaleY());
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = transformationMatrix();
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->transformationMatrix() * m;
    return m;
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    if (targetSpace == this) return boundsIn(Matrix{});
    Matrix toTarget = concatenatedMatrix();
    // The way to another object's space goes up to the root and back down through the target's
    // inverse, so both must share a root for the result to mean anything.
    if (targetSpace) toTarget = targetSpace->concatenatedMatrix().inverted() * toTarget;
    return boundsIn(toTarget);
}

Rectangle DisplayObject::boundsIn(const Matrix& toTarget) const {
    const Rectangle own = ownBounds();
    return own.isEmpty() ? Rectangle{} : toTarget.transform(own);
}

// A mask without a parent knows no transform but its own, so the point is first brought into this
// object's parent's space: with that parent at x 100, unscaled, a stage point at x 120 is tested
// at 20.
bool DisplayObject::reachableAt(Point global) const {
    if (!visible()) return false;
    const DisplayObject* mask = this->mask().get();
    if (!mask) return true;
    // A loose mask stands in this object's parent's space (as it does when drawn).
    const Point at = mask->parent() || !parent_ ? global : parent_->globalToLocal(global);
    return mask->hitTestPoint(at);
}

DisplayObject* DisplayObject::hitObject(Point global) {
    if (!reachableAt(global)) return nullptr;
    const Rectangle own = ownBounds();
    if (own.isEmpty()) return nullptr;
    // Testing in local space hits a rotated object by its own rectangle, not by the larger upright
    // box around it.
    const Point local = globalToLocal(global);
    return own.contains(local.x, local.y) ? this : nullptr;
}

void DisplayObject::dispatchBubbling(Event& event) {
    // The shared pointers keep the containers alive while listeners run, even if one takes the
    // tree apart. Each ancestor must itself be owned by a shared_ptr, or shared_from_this throws.
    std::vector<std::shared_ptr<DisplayObject>> path;
    for (DisplayObject* p = parent_; p; p = p->parent_) path.push_back(p->shared_from_this());
    dispatchEvent(event);
    for (const auto& container : path) {
        // Checked before each container, so an event stopped at the target reaches none of them.
        if (!event.bubbles() || event.propagationStopped()) break;
        container->notifyListeners(event);
    }
}

void DisplayObject::render(const RenderContext&) {}

} // namespace rt
