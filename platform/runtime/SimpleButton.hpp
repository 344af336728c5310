#pragma once

#include "runtime/DisplayObjectContainer.hpp"
#include "runtime/Scope.hpp"

#include <array>
#include <memory>

namespace rt {

// A button of up to four pictures: up, over (while the pointer is over it), down (while it is
// pressed) and a hit area, which is never drawn and is where the button takes the pointer
// (without one, the picture shown is). A missing over or down picture shows up. Over and
// out follow the pointer at each frame. The pictures
// are its children, so their named parts can be found, but only the current one is drawn, and
// the button itself is the target of the pointer's events.
class SimpleButton : public DisplayObjectContainer {
public:
    enum class State { UP, OVER, DOWN, HIT };

    SimpleButton();

    void setState(State state, std::shared_ptr<DisplayObject> picture);
    const std::shared_ptr<DisplayObject>& picture(State state) const { return pictures_[index(state)]; }
    // The state drawn now: UP, OVER or DOWN.
    State current() const;

    DisplayObject* hitObject(Point global) override;
    void render(const RenderContext& context) override;

protected:
    Rectangle boundsIn(const Matrix& toTarget) const override;
    // On a stage it follows the pointer each frame: the stage hears no move over empty space.
    bool wantsFrames() const override;
    void enterFrame() override;

private:
    static std::size_t index(State state) { return static_cast<std::size_t>(state); }
    // The picture drawn now, or null.
    DisplayObject* shown() const;
    void follow(double stageX, double stageY);

    std::array<std::shared_ptr<DisplayObject>, 4> pictures_;
    bool over_ = false;
    bool pressed_ = false;
    // The stage's releases, heard while the button is on a stage.
    Scope stageScope_;
    Scope scope_;
};

} // namespace rt
