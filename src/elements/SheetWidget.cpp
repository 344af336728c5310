/*
 * Wraps one picture of the shared sheet in a container and sets the pivot from the content's
 * bounds. The picture must be added before the pivot is aligned, because an empty container has no
 * extent to measure.
 */
#include "elements/SheetWidget.hpp"

#include "gpu/Texture.hpp"
#include "textures/SpriteGame.hpp"

namespace game {

SheetWidget::SheetWidget(const rt::Rectangle& region, Horizontal horizontal, Vertical vertical)
    : image(sheetImage(region)) {
    addChild(image);
    alignPivot(horizontal, vertical);
}

std::shared_ptr<gpu::Image> SheetWidget::sheetImage(const rt::Rectangle& region) {
    return std::make_shared<gpu::Image>(gpu::Texture::fromTexture(SpriteGame::source().texture(), region));
}

void SheetWidget::alignPivot(Horizontal horizontal, Vertical vertical) {
    const rt::Rectangle bounds = getBounds(this);
    // The factor is a share of the width: bounds starting at 0 and 40 wide give a pivot of 0, 20
    // or 40.
    const double factorX = horizontal == Horizontal::LEFT ? 0 : horizontal == Horizontal::CENTER ? 0.5 : 1;
    const double factorY = vertical == Vertical::TOP ? 0 : 0.5;
    setPivotX(bounds.x + bounds.width * factorX);
    setPivotY(bounds.y + bounds.height * factorY);
}

// The pivot is left as it was, so both pictures hang from the same top-left corner whatever their
// sizes.
void SheetWidget::showPicture(const std::shared_ptr<gpu::Image>& shown, const std::shared_ptr<gpu::Image>& hidden) {
    removeChild(hidden.get());
    addChild(shown);
}

} // namespace game
