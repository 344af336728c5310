/*
 * Reads and writes a display object's properties by name, for the start and the steps of a tween.
 * capture() and apply() each lock the weak reference once and keep that lock through their loop,
 * so the object cannot vanish between two tracks. When the lock fails they touch nothing and
 * return false.
 */
#include "tween/Target.hpp"

#include "runtime/Displayable.hpp"

namespace tween {

namespace {

double read(const rt::Displayable& o, PropertyName name) {
    switch (name) {
    case X: return o.x();
    case Y: return o.y();
    case ROTATION: return o.rotation();
    case WIDTH: return o.width();
    case HEIGHT: return o.height();
    case ALPHA: return o.alpha();
    case SCALE_X:
    // SCALE has one start value, so a different scaleY is replaced by the common scale on the
    // first write.
    case SCALE: return o.scaleX();
    case SCALE_Y: return o.scaleY();
    }
    return 0;
}

void write(rt::Displayable& o, PropertyName name, double v) {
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

} // namespace

bool Target::capture(std::span<Track> tracks) const {
    const auto object = object_.lock();
    if (!object) return false;
    for (Track& track : tracks) track.from = read(*object, track.name);
    return true;
}

bool Target::apply(std::span<const Track> tracks, double eased) const {
    const auto object = object_.lock();
    if (!object) return false;
    for (const Track& track : tracks) write(*object, track.name, track.at(eased));
    return true;
}

} // namespace tween
