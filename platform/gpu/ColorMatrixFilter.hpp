#pragma once

#include "gpu/FragmentFilter.hpp"
#include "gpu/ShownPicture.hpp"
#include "runtime/Matrix.hpp"

#include <array>
#include <cstdint>
#include <memory>

namespace gpu {

class Texture;

// Transforms every pixel's colour by a 4×5 matrix, rows giving red, green, blue and alpha:
//   R' = m[0] R + m[1] G + m[2] B + m[3] A + m[4]   (and so on for G', B', A'),
// on unpremultiplied components and offsets in 0–255 units. The object's whole picture is
// drawn offscreen, read back, filtered on the CPU and uploaded; a picture that is one bitmap's
// pixels one for one (the game-over snapshot) is filtered straight from that bitmap instead.
// That picture is kept and drawn again while the object's changeStamp() and the picture's
// pixels per point stay the same, so a still object is filtered once however it is moved or
// zoomed afterwards; covering the whole visible area, it is enlarged once for each place it
// takes and copied as last enlarged while it stays (ShownPicture). The kept picture goes with
// the filter, and is dropped when the object goes away or takes another filter.
class ColorMatrixFilter : public FragmentFilter {
public:
    using Matrix = std::array<double, 20>;
    static constexpr Matrix IDENTITY{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    explicit ColorMatrixFilter(const Matrix& matrix = IDENTITY);

    const Matrix& matrix() const { return matrix_; }
    void setMatrix(const Matrix& matrix);
    // Applies `next` after what the filter does already.
    void concat(const Matrix& next);
    // −1 turns every pixel grey (equal red, green and blue), 0 changes nothing, 1 doubles the
    // saturation; amounts beyond −1 and 1 count as those.
    void adjustSaturation(double amount);

    void render(DisplayObject& object, Painter& painter, const RenderState& state) override;
    void release(const DisplayObject& object) override;
    // An opaque picture drawn upright at full opacity covers what it spans; it is made here
    // when it must be made anew, so that nothing beneath is drawn in vain.
    bool covers(DisplayObject& object, Painter& painter, const RenderState& state) override;
    // Whether a filtered picture is kept now.
    bool holdsPicture() const { return picture_ != nullptr; }

private:
    bool keeps(const DisplayObject& object, const Painter& painter) const;
    // Whether the kept picture, drawn with `state`, is opaque and spans the visible area.
    bool spansVisible(const Painter& painter, const RenderState& state) const;
    void filterPicture(DisplayObject& object, Painter& painter, const RenderState& state);

    Matrix matrix_;
    // The kept picture, what it was made of, and how it maps into the object's space.
    std::shared_ptr<Texture> picture_;
    const DisplayObject* pictureOf_ = nullptr;
    std::uint64_t pictureStamp_ = 0;
    double pictureScale_ = 0;
    rt::Matrix pictureToObject_;
    ShownPicture shown_;
};

} // namespace gpu
