#pragma once

#include "runtime/Matrix.hpp"
#include "runtime/Rectangle.hpp"
#include "runtime/SurfaceTexture.hpp"

#include <cstdint>
#include <limits>

namespace rt {

class DisplayObject;
struct DisplayEffects;
struct RenderContext;

// The picture of a native display object with its effects, drawn offscreen and finished on
// the CPU: colour transform, then mask, then filters in order. It is made again only when the
// object's content (its change mark), the pixels per unit it is shown at, or its mask's shape
// or place changes; moving or fading the object draws the kept picture.
class OffscreenPicture {
public:
    void draw(DisplayObject& object, const DisplayEffects& effects, const RenderContext& context);
    // How many times the picture has been made.
    int makings() const { return makings_; }

private:
    // The mask's transform into the object's space, when there is a mask.
    static Matrix maskPlace(const DisplayObject& object, const DisplayObject& mask);
    bool fits(const DisplayObject& object, const DisplayEffects& effects, const Matrix& toPixels) const;
    void make(DisplayObject& object, const DisplayEffects& effects, const RenderContext& context);

    SurfaceTexture picture_;
    // Where the picture lies, in the pixels of the transform it was made with.
    Rectangle area_;
    Matrix madeWith_;
    std::uint64_t stamp_ = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t maskStamp_ = 0;
    Matrix maskPlace_;
    int makings_ = 0;
};

} // namespace rt
