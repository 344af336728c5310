#pragma once

#include "gpu/Image.hpp"
#include "gpu/Sprite.hpp"
#include "runtime/Rectangle.hpp"

#include <memory>

namespace game {

// A widget of the game's screens: a container around one image cut from the shared sheet,
// whose pivot sits at a given place of its bounds, so that its position places that point.
class SheetWidget : public gpu::Sprite {
public:
    enum class Horizontal { LEFT, CENTER, RIGHT };
    enum class Vertical { TOP, CENTER };

protected:
    SheetWidget(const rt::Rectangle& region, Horizontal horizontal, Vertical vertical);
    // Moves the pivot to that place of the current bounds (the content's, in local space).
    void alignPivot(Horizontal horizontal, Vertical vertical);
    // An image of a region of the shared sheet.
    static std::shared_ptr<gpu::Image> sheetImage(const rt::Rectangle& region);
    // Of a toggle's two pictures, takes `hidden` off and puts `shown` on top.
    void showPicture(const std::shared_ptr<gpu::Image>& shown, const std::shared_ptr<gpu::Image>& hidden);

    std::shared_ptr<gpu::Image> image;
};

} // namespace game
