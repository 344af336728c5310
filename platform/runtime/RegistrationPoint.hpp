#pragma once

#include "runtime/Displayable.hpp"
#include "runtime/Point.hpp"
#include "runtime/RegistrationText.hpp"

#include <span>
#include <string_view>

namespace rt {

// A registration point of a display object's own, in its local coordinates, apart from any
// pivot of its display tree. Reading x and y gives where the point lies in the parent; writing
// them moves the object there; transforming writes turn or stretch it about the point.
//
// The point is computed once per registration, from the size the object shows in its parent
// at that moment, and kept in local coordinates: later changes of size do not move it.
//
// Positions are those of the object's transform into its parent, so an object without a
// parent behaves as it would in a parent at the origin (the space its own x and y are in).
//
// `Object` is a display object of either tree: the GPU framework's or the native list's.
template <class Object>
class RegistrationPoint {
public:
    static constexpr std::string_view MANUAL_POINT = RegistrationText::MANUAL_POINT;

    // A named point of the current size, or a manual point "manualPoint,x,y". Any other text
    // keeps the previous point. The source does not move.
    void newRegister(std::string_view registration) {
        RegistrationText::read(registration, names_, source_.width(), source_.height(), pointX_, pointY_);
        point_ = {pointX_, pointY_};
    }

    double x() const { return positionInParent().x; }
    double y() const { return positionInParent().y; }
    // Moves the source so that the point lands at `v` on that axis of the parent.
    void setX(double v) { source_.setX(source_.x() + v - x()); }
    void setY(double v) { source_.setY(source_.y() + v - y()); }

    double scaleX() const { return source_.scaleX(); }
    double scaleY() const { return source_.scaleY(); }
    double width() const { return source_.width(); }
    double height() const { return source_.height(); }
    // In the tree's own unit: radians on the GPU tree, degrees on the native list.
    double rotation() const { return source_.rotation(); }
    // Each sets the source's property and shifts the source back so the point stays put.
    void setScaleX(double v) { transformAboutPoint(&Displayable::setScaleX, v); }
    void setScaleY(double v) { transformAboutPoint(&Displayable::setScaleY, v); }
    void setWidth(double v) { transformAboutPoint(&Displayable::setWidth, v); }
    void setHeight(double v) { transformAboutPoint(&Displayable::setHeight, v); }
    void setRotation(double v) { transformAboutPoint(&Displayable::setRotation, v); }

    auto* parent() const { return source_.parent(); }
    Object& source() const { return source_; }

    double pointX() const { return pointX_; }
    double pointY() const { return pointY_; }
    const Point& point() const { return point_; }

protected:
    // The source is not owned; it must outlive the register. `names` must outlive it too.
    RegistrationPoint(Object& source, std::span<const NamedPoint> names, std::string_view registration)
        : source_(source), names_(names) {
        newRegister(registration);
    }

private:
    Point positionInParent() const { return source_.transformationMatrix().transform(point_); }

    void transformAboutPoint(void (Displayable::*setter)(double), double v) {
        const Point before = positionInParent();
        (source_.*setter)(v);
        const Point after = positionInParent();
        source_.setX(source_.x() - (after.x - before.x));
        source_.setY(source_.y() - (after.y - before.y));
    }

    Object& source_;
    std::span<const NamedPoint> names_;
    double pointX_ = 0;
    double pointY_ = 0;
    Point point_;
};

} // namespace rt
