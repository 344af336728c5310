#pragma once

#include "runtime/Displayable.hpp"
#include "runtime/Matrix.hpp"
#include "runtime/Point.hpp"
#include "runtime/Rectangle.hpp"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace gpu {

class DisplayObjectContainer;
class FragmentFilter;
class Painter;
class Stage;

// How an object is drawn this frame: its transform into the window's pixels and its opacity.
struct RenderState {
    rt::Matrix matrix;
    double alpha = 1;
};

// A node of the GPU display tree. Positions are points of the framework's stage, y downward;
// rotation is in radians; the pivot is the local point that x and y place and about which the
// object turns and scales. Children are held by their container; the parent is a plain pointer.
class DisplayObject : public rt::Displayable, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    ~DisplayObject() override;

    double pivotX() const { return pivotX_; }
    double pivotY() const { return pivotY_; }
    bool touchable() const { return touchable_; }

    void setPivotX(double v);
    void setPivotY(double v);
    void setTouchable(bool v) { touchable_ = v; }

    double width() const override;
    double height() const override;

    DisplayObjectContainer* parent() const { return parent_; }
    rt::Displayable* displayParent() const override;
    // The topmost container below the stage (the engine's root), or the topmost ancestor.
    DisplayObject* root() const;
    Stage* stage() const;
    void removeFromParent();

    // Into the parent's space: translate(x, y) · rotate · scale · translate(−pivot), the
    // product written out and inline: bounds and drawing ask for it many times a frame.
    rt::Matrix transformationMatrix() const {
        rt::Matrix m = rotation() != 0 ? turnedScaling() : rt::Matrix{scaleX(), 0, 0, scaleY(), x(), y()};
        if (pivotX_ != 0 || pivotY_ != 0) {
            m.tx = m.a * -pivotX_ + m.c * -pivotY_ + x();
            m.ty = m.b * -pivotX_ + m.d * -pivotY_ + y();
        }
        return m;
    }
    // From this object's space into `targetSpace` (null: the stage).
    rt::Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;
    // The bounds of what this object draws, children included, in `targetSpace` (null: the
    // stage). An empty container has empty bounds at its own position.
    rt::Rectangle getBounds(const DisplayObject* targetSpace) const;
    rt::Point localToGlobal(rt::Point local) const;
    rt::Point globalToLocal(rt::Point global) const;

    // The topmost object at a local point that can take touches, or null. Invisible or
    // untouchable objects and what they hold never take them; transparency does not matter.
    virtual DisplayObject* hitTest(rt::Point local);

    // A filter is applied to this object's whole picture.
    const std::shared_ptr<FragmentFilter>& filter() const { return filter_; }
    void setFilter(std::shared_ptr<FragmentFilter> filter);

    // Runs the listeners of each object of `path` in turn (the first is the event's target),
    // until one stops the propagation. The path is the caller's, so objects that leave the
    // tree meanwhile still hear the event.
    static void dispatchAlong(rt::Event& event, std::span<const std::shared_ptr<DisplayObject>> path);

    // Draws this object with `state` already its own (the filter, if any, is applied by the caller).
    virtual void render(Painter& painter, const RenderState& state) = 0;

    // Whether this object listens for ENTER_FRAME, and whether it or anything below it does:
    // the frame's broadcast visits only where someone listens.
    bool hearsFrames() const { return frameListeners_ > 0; }
    bool framesHeardBelow() const { return frameListenersBelow_ > 0; }

protected:
    void listenersChanged(std::string_view type, int change) override;
    // Bounds of this object's own content in its own space (containers add their children).
    virtual rt::Rectangle boundsIn(const rt::Matrix& toTarget) const = 0;

private:
    // translate(x, y) · rotate · scale.
    rt::Matrix turnedScaling() const;
    // Counts `change` more frame listeners on this object's branch, up to the top of its tree.
    void countFrameListenersBelow(int change);

    friend class DisplayObjectContainer;
    friend class Painter;

    double pivotX_ = 0, pivotY_ = 0;
    bool touchable_ = true;
    DisplayObjectContainer* parent_ = nullptr;
    std::shared_ptr<FragmentFilter> filter_;
    int frameListeners_ = 0;
    // This object's and its descendants'.
    int frameListenersBelow_ = 0;
};

} // namespace gpu
