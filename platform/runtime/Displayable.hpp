#pragma once

#include "runtime/EventDispatcher.hpp"

#include <cstdint>
#include <string>

namespace rt {

// What every display object of both trees offers, so that code that moves, turns, scales,
// fades or sizes objects (tweens, layouts) is written once for either tree. Rotation is in the
// tree's own unit: degrees on the native list, radians on the GPU tree.
//
// Change marks: changeStamp() rises when the object's picture in its own space changes (its
// content or anything below it, including where a child stands). Its own position, scale,
// rotation, opacity and visibility only raise its containers' stamps, so a cached picture of
// an object survives moving and fading the object itself.
class Displayable : public EventDispatcher {
public:
    double x() const { return x_; }
    double y() const { return y_; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double rotation() const { return rotation_; }
    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    const std::string& name() const { return name_; }

    void setX(double v) { place(x_, v); }
    void setY(double v) { place(y_, v); }
    void setScaleX(double v) { place(scaleX_, v); }
    void setScaleY(double v) { place(scaleY_, v); }
    void setScale(double v) {
        setScaleX(v);
        setScaleY(v);
    }
    void setRotation(double v) { place(rotation_, v); }
    void setAlpha(double v) { place(alpha_, v); }
    void setVisible(bool v);
    void setName(std::string v) { name_ = std::move(v); }

    // The size of the bounds in the parent's space. Setting one rescales along the object's
    // own axis to reach it; an object with a box of its own (a text field) resizes the box.
    virtual double width() const = 0;
    virtual double height() const = 0;
    virtual void setWidth(double v);
    virtual void setHeight(double v);

    std::uint64_t changeStamp() const { return changeStamp_; }
    // The container this object is in, on its own tree; null at the top.
    virtual Displayable* displayParent() const = 0;

protected:
    // Call after any change that alters what is drawn in this object's own space.
    void markChanged();
    // After a change of how this object is placed in its container.
    void markPlacementChanged() {
        if (Displayable* parent = displayParent()) parent->markChanged();
    }

private:
    void place(double& field, double v) {
        if (v != field) field = v, markPlacementChanged();
    }

    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    std::string name_;
    std::uint64_t changeStamp_ = 0;
};

} // namespace rt
