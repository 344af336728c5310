#pragma once

#include "runtime/EventDispatcher.hpp"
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
class DisplayObject : public rt::EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    ~DisplayObject() override;

    double x() const { return x_; }
    double y() const { return y_; }
    double pivotX() const { return pivotX_; }
    double pivotY() const { return pivotY_; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double rotation() const { return rotation_; }
    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    bool touchable() const { return touchable_; }
    const std::string& name() const { return name_; }

    void setX(double v);
    void setY(double v);
    void setPivotX(double v);
    void setPivotY(double v);
    void setScaleX(double v);
    void setScaleY(double v);
    void setScale(double v);
    void setRotation(double radians);
    void setAlpha(double v);
    void setVisible(bool v);
    void setTouchable(bool v) { touchable_ = v; }
    void setName(std::string v) { name_ = std::move(v); }

    // The size of the bounds in the parent's space; setting one rescales to reach it (an
    // object with a box of its own, like a text field, resizes the box instead).
    double width() const;
    double height() const;
    virtual void setWidth(double v);
    virtual void setHeight(double v);

    DisplayObjectContainer* parent() const { return parent_; }
    // The topmost container below the stage (the engine's root), or the topmost ancestor.
    DisplayObject* root() const;
    Stage* stage() const;
    void removeFromParent();

    // Into the parent's space: translate(x, y) · rotate · scale · translate(−pivot), the
    // product written out and inline: bounds and drawing ask for it many times a frame.
    rt::Matrix transformationMatrix() const {
        rt::Matrix m = rotation_ != 0 ? turnedScaling() : rt::Matrix{scaleX_, 0, 0, scaleY_, x_, y_};
        if (pivotX_ != 0 || pivotY_ != 0) {
            m.tx = m.a * -pivotX_ + m.c * -pivotY_ + x_;
            m.ty = m.b * -pivotX_ + m.d * -pivotY_ + y_;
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

    // Raised when this object's picture in its own space changes: its content, or anything
    // below it, including where a child stands. Its own position, scale, rotation, opacity
    // and visibility only raise its containers' stamps, so a filter's cached picture
    // survives moving and zooming the filtered object itself.
    std::uint64_t changeStamp() const { return changeStamp_; }

protected:
    // Bounds of this object's own content in its own space (containers add their children).
    virtual rt::Rectangle boundsIn(const rt::Matrix& toTarget) const = 0;
    // Call after any change that alters what is drawn in this object's own space.
    void markChanged();

private:
    // After a change of how this object is placed in its container.
    void markPlacementChanged();
    // translate(x, y) · rotate · scale.
    rt::Matrix turnedScaling() const;

    friend class DisplayObjectContainer;
    friend class Painter;

    double x_ = 0, y_ = 0, pivotX_ = 0, pivotY_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    bool touchable_ = true;
    std::string name_;
    DisplayObjectContainer* parent_ = nullptr;
    std::shared_ptr<FragmentFilter> filter_;
    std::uint64_t changeStamp_ = 0;
};

} // namespace gpu
