/*
 * Shows one of several state pictures, chosen from whether the button is pressed and whether the
 * pointer is over it. Listeners keep pressed_ up to date, while enterFrame() and the stage's
 * releases refresh over_. Drawing and bounds use the picture chosen by shown(); hit-testing
 * prefers the HIT picture.
 */
#include "runtime/SimpleButton.hpp"

#include "runtime/MouseEvent.hpp"
#include "runtime/Stage.hpp"

#include <algorithm>

namespace rt {

SimpleButton::SimpleButton() {
    on<MouseEvent>(MouseEvent::MOUSE_DOWN, [this](MouseEvent&) {
        pressed_ = true;
        markChanged();
    }, scope_);
    // A release anywhere ends the press.
    addEventListener(Event::ADDED_TO_STAGE, [this](Event&) {
        // Dropping the earlier stage listener first keeps one release listener at a time, even if
        // the button is added again.
        stageScope_.cancelAll();
        Stage* on = stage();
        if (!on) return;
        on->on<MouseEvent>(MouseEvent::MOUSE_UP, [this](MouseEvent& e) {
            pressed_ = false;
            // The release position settles OVER or UP at once. follow() marks a change only when
            // over_ flips, so the end of the press is marked separately.
            follow(e.stageX, e.stageY);
            markChanged();
        }, stageScope_);
        joinFrames();
    }, scope_);
    addEventListener(Event::REMOVED_FROM_STAGE, [this](Event&) {
        stageScope_.cancelAll();
        // The release listener is gone once off the stage, so a press left set here would keep the
        // button down when it returns.
        over_ = pressed_ = false;
        markChanged();
    }, scope_);
}

void SimpleButton::setState(State state, std::shared_ptr<DisplayObject> picture) {
    std::shared_ptr<DisplayObject>& slot = pictures_[index(state)];
    // The old picture leaves the children before its slot is overwritten; a null picture just
    // empties the slot.
    if (slot) removeChild(slot.get());
    slot = std::move(picture);
    if (slot) addChild(slot);
}

SimpleButton::State SimpleButton::current() const {
    if (pressed_) return State::DOWN;
    return over_ ? State::OVER : State::UP;
}

DisplayObject* SimpleButton::shown() const {
    const std::shared_ptr<DisplayObject>& wanted = pictures_[index(current())];
    // A state without a picture falls back to UP; the result is null when UP is empty too.
    return (wanted ? wanted : pictures_[index(State::UP)]).get();
}

void SimpleButton::follow(double stageX, double stageY) {
    const bool over = hitObject({stageX, stageY}) != nullptr;
    if (over == over_) return;
    over_ = over;
    markChanged();
}

bool SimpleButton::wantsFrames() const { return stage() != nullptr || DisplayObjectContainer::wantsFrames(); }

void SimpleButton::enterFrame() {
    if (const Stage* on = stage()) follow(on->mouseX(), on->mouseY());
    DisplayObjectContainer::enterFrame();
}

DisplayObject* SimpleButton::hitObject(Point global) {
    if (!reachableAt(global)) return nullptr;
    DisplayObject* area = pictures_[index(State::HIT)] ? pictures_[index(State::HIT)].get() : shown();
    // The button itself is returned, not the picture that was hit, so the pictures never become
    // the target.
    return area && area->hitObject(global) ? this : nullptr;
}

void SimpleButton::render(const RenderContext& context) {
    DisplayObject* picture = shown();
    if (!picture || !picture->visible() || picture->alpha() <= 0) return;
    picture->draw(RenderContext{context.renderer, context.matrix * picture->transformationMatrix(),
                                context.alpha * picture->alpha()});
}

Rectangle SimpleButton::boundsIn(const Matrix& toTarget) const {
    const DisplayObject* picture = shown();
    if (!picture) return {};
    const Rectangle local = picture->getBounds(this);
    if (local.isEmpty()) return {};
    // All four corners are transformed because a rotation moves the extremes: a 100 by 20 box
    // turned a quarter becomes 20 by 100.
    double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
    for (const Point corner : {Point{local.left(), local.top()}, Point{local.right(), local.top()},
                               Point{local.left(), local.bottom()}, Point{local.right(), local.bottom()}}) {
        const Point p = toTarget.transform(corner);
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    return {left, top, right - left, bottom - top};
}

} // namespace rt
