#pragma once

#include "runtime/BitmapFilter.hpp"
#include "runtime/ColorTransform.hpp"
#include "runtime/OffscreenPicture.hpp"

#include <memory>
#include <vector>

namespace rt {

class DisplayObject;

// What changes how a native display object's whole picture is drawn. With any of it in force
// the object is drawn through its offscreen picture.
struct DisplayEffects {
    std::vector<std::shared_ptr<const BitmapFilter>> filters;
    ColorTransform colorTransform;
    std::shared_ptr<DisplayObject> mask;
    bool cacheAsBitmap = false;
    OffscreenPicture picture;

    bool inForce() const { return cacheAsBitmap || mask || !filters.empty() || !colorTransform.isIdentity(); }
};

} // namespace rt
