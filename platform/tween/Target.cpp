#include "tween/Target.hpp"

#include "gpu/DisplayObject.hpp"
#include "runtime/DisplayObjectContainer.hpp"

#include <cmath>

namespace tween {

namespace {

double read(const gpu::DisplayObject& o, PropertyName name) {
    switch (name) {
    case X: return o.x();
    case Y: return o.y();
    case ROTATION: return o.rotation();
    case WIDTH: return o.width();
    case HEIGHT: return o.height();
    case ALPHA: return o.alpha();
    case SCALE_X:
    case SCALE: return o.scaleX();
    case SCALE_Y: return o.scaleY();
    }
    return 0;
}

void write(gpu::DisplayObject& o, PropertyName name, double v) {
    switch (name) {
    case X: return o.setX(v);
    case Y: return o.setY(v);
    case ROTATION: return o.setRotation(v);
    case WIDTH: return o.setWidth(v);
    case HEIGHT: return o.setHeight(v);
    case ALPHA: return o.setAlpha(v);
    case SCALE_X: return o.setScaleX(v);
    case SCALE_Y: return o.setScaleY(v);
    case SCALE: return o.setScale(v);
    }
}

// The native tree has no size setters: a size is reached by rescaling along the object's own
// axis, as the GPU tree does it.
double nativeWidth(const rt::DisplayObject& o) { return o.getBounds(o.parent()).width; }
double nativeHeight(const rt::DisplayObject& o) { return o.getBounds(o.parent()).height; }

void rescaleTo(double& scale, double size, double wanted) {
    const double unscaled = std::abs(size / scale);
    if (unscaled != 0) scale = wanted / unscaled;
}

void setNativeWidth(rt::DisplayObject& o, double v) {
    if (o.scaleX == 0 || std::isnan(o.scaleX)) o.scaleX = 1;
    rescaleTo(o.scaleX, nativeWidth(o), v);
}

void setNativeHeight(rt::DisplayObject& o, double v) {
    if (o.scaleY == 0 || std::isnan(o.scaleY)) o.scaleY = 1;
    rescaleTo(o.scaleY, nativeHeight(o), v);
}

double read(const rt::DisplayObject& o, PropertyName name) {
    switch (name) {
    case X: return o.x;
    case Y: return o.y;
    case ROTATION: return o.rotation;
    case WIDTH: return nativeWidth(o);
    case HEIGHT: return nativeHeight(o);
    case ALPHA: return o.alpha;
    case SCALE_X:
    case SCALE: return o.scaleX;
    case SCALE_Y: return o.scaleY;
    }
    return 0;
}

void write(rt::DisplayObject& o, PropertyName name, double v) {
    switch (name) {
    case X: o.x = v; return;
    case Y: o.y = v; return;
    case ROTATION: o.rotation = v; return;
    case WIDTH: return setNativeWidth(o, v);
    case HEIGHT: return setNativeHeight(o, v);
    case ALPHA: o.alpha = v; return;
    case SCALE_X: o.scaleX = v; return;
    case SCALE_Y: o.scaleY = v; return;
    case SCALE: o.scaleX = o.scaleY = v; return;
    }
}

} // namespace

Target::Target(const std::shared_ptr<gpu::DisplayObject>& object)
    : object_(std::weak_ptr<gpu::DisplayObject>(object)), identity_(object.get()) {}

Target::Target(const std::shared_ptr<rt::DisplayObject>& object)
    : object_(std::weak_ptr<rt::DisplayObject>(object)), identity_(object.get()) {}

bool Target::expired() const {
    return std::visit([](const auto& weak) { return weak.expired(); }, object_);
}

bool Target::capture(std::span<Track> tracks) const {
    return std::visit(
        [tracks](const auto& weak) {
            const auto object = weak.lock();
            if (!object) return false;
            for (Track& track : tracks) track.from = read(*object, track.name);
            return true;
        },
        object_);
}

bool Target::apply(std::span<const Track> tracks, double eased) const {
    return std::visit(
        [tracks, eased](const auto& weak) {
            const auto object = weak.lock();
            if (!object) return false;
            for (const Track& track : tracks) write(*object, track.name, track.at(eased));
            return true;
        },
        object_);
}

} // namespace tween
