#pragma once

#include "runtime/DisplayObject.hpp"
#include "runtime/SurfaceTexture.hpp"

namespace rt {

// A display object that shows a picture (a decoded PNG, a captured screen) at one unit per
// pixel. It takes pointer events anywhere on the picture.
class Bitmap : public DisplayObject {
public:
    Bitmap() = default;
    explicit Bitmap(SurfacePtr bitmapData) { setBitmapData(std::move(bitmapData)); }

    // Takes the picture; null shows nothing.
    void setBitmapData(SurfacePtr bitmapData) {
        picture_.reset(std::move(bitmapData));
        markChanged();
    }
    SDL_Surface* bitmapData() const { return picture_.surface(); }

    void render(const RenderContext& context) override { picture_.draw(context, ownBounds()); }

protected:
    Rectangle ownBounds() const override;

private:
    SurfaceTexture picture_;
};

} // namespace rt
