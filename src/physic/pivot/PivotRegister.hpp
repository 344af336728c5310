#pragma once

#include "gpu/DisplayObject.hpp"
#include "gpu/DisplayObjectContainer.hpp"
#include "runtime/Point.hpp"

#include <string_view>

namespace physic {

// A registration point of a display object's own, in its local coordinates, apart from the
// display framework's pivot. Reading x and y gives where the point lies in the parent;
// writing them moves the object there; transforming writes turn or stretch it about the point.
//
// The point is computed once per registration, from the size the object shows in its parent
// at that moment, and kept in local coordinates: later changes of size do not move it.
//
// Positions are those of the object's transform into its parent, so an object without a
// parent behaves as it would in a parent at the origin (the space its own x and y are in).
class PivotRegister {
public:
    static constexpr std::string_view MANUAL_POINT = "manualPoint";

    // The source is not owned; it must outlive the register.
    PivotRegister(gpu::DisplayObject& source, std::string_view registration);

    // A named point of the current size, or a manual point "manualPoint,x,y". Any other text
    // keeps the previous point. The source does not move.
    void newRegister(std::string_view registration);

    double x() const { return positionInParent().x; }
    double y() const { return positionInParent().y; }
    // Moves the source so that the point lands at `v` on that axis of the parent.
    void setX(double v);
    void setY(double v);

    double scaleX() const { return source_.scaleX(); }
    double scaleY() const { return source_.scaleY(); }
    double width() const { return source_.width(); }
    double height() const { return source_.height(); }
    double rotation() const { return source_.rotation(); }
    // Each sets the source's property and shifts the source back so the point stays put.
    void setScaleX(double v);
    void setScaleY(double v);
    void setWidth(double v);
    void setHeight(double v);
    void setRotation(double radians);

    gpu::DisplayObjectContainer* parent() const { return source_.parent(); }
    gpu::DisplayObject& source() const { return source_; }

    double pointX() const { return pointX_; }
    double pointY() const { return pointY_; }
    const rt::Point& point() const { return point_; }

private:
    rt::Point positionInParent() const;
    void transformAboutPoint(void (gpu::DisplayObject::*setter)(double), double v);

    gpu::DisplayObject& source_;
    double pointX_ = 0;
    double pointY_ = 0;
    rt::Point point_;
};

} // namespace physic
