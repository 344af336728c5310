#pragma once

#include "gpu/DisplayObject.hpp"

#include <memory>

namespace gpu {

class Texture;

// Shows a texture at its size in points, from its top-left corner (or its frame's box).
class Image : public DisplayObject {
public:
    explicit Image(std::shared_ptr<Texture> texture);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // Shows another texture; the image keeps its scale, so its size follows the texture's.
    void setTexture(std::shared_ptr<Texture> texture);

    void render(Painter& painter, const RenderState& state) override;

protected:
    rt::Rectangle boundsIn(const rt::Matrix& toTarget) const override;

private:
    std::shared_ptr<Texture> texture_;
};

} // namespace gpu
