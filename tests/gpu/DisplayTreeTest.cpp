/*
 * Exercises the display tree without an engine or renderer, by building small trees of containers
 * and blank images and asking them for results. The geometry tests follow points and bounds
 * through nested pivots, scales and rotations, with numbers that can be worked out by hand. Others
 * cover the order and ownership of children and which object a point hits. The last one checks how
 * far up the tree a change is reported, which is what lets a drawn picture be kept while nothing
 * in it changes.
 */
#include "gpu/Image.hpp"
#include "gpu/Sprite.hpp"
#include "gpu/Texture.hpp"
#include "runtime/Error.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

// An image of a blank bitmap of the given size, standing for any picture.
std::shared_ptr<gpu::Image> imageOf(int w, int h) {
    return std::make_shared<gpu::Image>(
        gpu::Texture::fromBitmap(rt::SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888))));
}

// The small tolerance allows for floating-point error, since cos(π/2) does not come out as exactly
// zero.
void expectRect(const rt::Rectangle& r, double x, double y, double w, double h) {
    EXPECT_NEAR(r.x, x, 1e-9);
    EXPECT_NEAR(r.y, y, 1e-9);
    EXPECT_NEAR(r.width, w, 1e-9);
    EXPECT_NEAR(r.height, h, 1e-9);
}

TEST(DisplayTree, PivotScaleAndRotationCompose) {
    auto root = std::make_shared<gpu::Sprite>();
    auto holder = std::make_shared<gpu::Sprite>();
    auto image = imageOf(100, 40);
    holder->addChild(image);
    root->addChild(holder);
    // The pivot is the middle of the 100 by 40 image, in the holder's own coordinates before
    // scaling.
    holder->setPivotX(50);
    holder->setPivotY(20);
    holder->setX(200);
    holder->setY(100);
    // The pivot lands on (x, y) whatever the scale and rotation.
    holder->setScale(2);
    holder->setRotation(std::numbers::pi / 2);
    const rt::Point p = image->localToGlobal({50, 20});
    EXPECT_NEAR(p.x, 200, 1e-9);
    EXPECT_NEAR(p.y, 100, 1e-9);
    // The local top-left corner (−50, −20 from the pivot), doubled and turned a quarter.
    const rt::Point corner = image->localToGlobal({0, 0});
    // (−50, −20) doubles to (−100, −40), and a quarter turn maps (x, y) to (−y, x), giving (40,
    // −100). Adding the holder's (200, 100) gives (240, 0).
    EXPECT_NEAR(corner.x, 240, 1e-9);
    EXPECT_NEAR(corner.y, 0, 1e-9);
    // The turn swaps the sides: the doubled height of 80 lies across, from 160 to 240, and the
    // doubled width of 200 lies down, from 0 to 200.
    expectRect(holder->getBounds(root.get()), 160, 0, 80, 200);
    // Measured in the holder's own space, the holder's pivot, scale and rotation do not count.
    expectRect(image->getBounds(holder.get()), 0, 0, 100, 40);
    const rt::Point back = image->globalToLocal(corner);
    EXPECT_NEAR(back.x, 0, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);
}

TEST(DisplayTree, NestedPivotsAndBoundsOfChildren) {
    auto root = std::make_shared<gpu::Sprite>();
    auto outer = std::make_shared<gpu::Sprite>();
    auto inner = std::make_shared<gpu::Sprite>();
    auto a = imageOf(10, 10), b = imageOf(20, 5);
    root->addChild(outer);
    outer->addChild(inner);
    inner->addChild(a);
    inner->addChild(b);
    b->setX(30);
    b->setY(-5);
    inner->setPivotX(25);
    outer->setX(100);
    outer->setScaleY(0.5);
    // The union of a, at 0 to 10 both ways, and b, at 30 to 50 across and −5 to 0 down.
    expectRect(inner->getBounds(inner.get()), 0, -5, 50, 15);
    // Across, 0 less the pivot's 25 plus the outer 100 gives 75. Down, the outer scale halves both
    // −5 and the height of 15.
    expectRect(inner->getBounds(root.get()), 75, -2.5, 50, 7.5);
    EXPECT_NEAR(inner->width(), 50, 1e-9);
    // Width and height are measured in the parent's space, so the outer container's own scale of
    // 0.5 is part of its height.
    EXPECT_NEAR(outer->height(), 7.5, 1e-9);
}

TEST(DisplayTree, EmptyContainersHaveEmptyBoundsAtTheirPosition) {
    auto root = std::make_shared<gpu::Sprite>();
    auto empty = std::make_shared<gpu::Sprite>();
    root->addChild(empty);
    empty->setX(12);
    empty->setY(34);
    expectRect(empty->getBounds(root.get()), 12, 34, 0, 0);
    EXPECT_EQ(empty->width(), 0);
    empty->setWidth(100); // nothing to stretch: no change
    // With a width of zero there is no ratio to scale by, and dividing would give an infinite
    // scale. The request is dropped and the scale keeps its starting value.
    EXPECT_EQ(empty->scaleX(), 1);
}

TEST(DisplayTree, SettingWidthAndHeightRescales) {
    auto root = std::make_shared<gpu::Sprite>();
    auto image = imageOf(100, 40);
    root->addChild(image);
    // The new scale is the wanted size over the unscaled size: 250 / 100 = 2.5, and 10 / 40 = 0.25
    // for the height.
    image->setWidth(250);
    image->setHeight(10);
    EXPECT_NEAR(image->scaleX(), 2.5, 1e-12);
    EXPECT_NEAR(image->scaleY(), 0.25, 1e-12);
    EXPECT_NEAR(image->width(), 250, 1e-9);
    // At scale 0 the present width is 0 and says nothing about the image's real size. Setting a
    // width must still work from there, so an object squashed flat can be brought back.
    image->setScaleX(0);
    image->setWidth(50);
    EXPECT_NEAR(image->width(), 50, 1e-9);
}

TEST(DisplayTree, ContainerOperations) {
    auto root = std::make_shared<gpu::Sprite>();
    auto a = imageOf(1, 1), b = imageOf(1, 1), c = imageOf(1, 1);
    root->addChild(a);
    root->addChild(b);
    // The order is now a, c, b.
    root->addChildAt(c, 1);
    EXPECT_EQ(root->getChildAt(1), c);
    // Adding a child that is already there moves it to the end, giving c, b, a, and does not list
    // it twice.
    root->addChild(a);
    EXPECT_EQ(root->getChildIndex(a.get()), 2);
    root->setChildIndex(a.get(), 0);
    EXPECT_EQ(root->getChildIndex(b.get()), 2);
    // Removing returns the child and clears its parent. Removing it once more finds nothing and
    // returns null instead of throwing.
    EXPECT_EQ(root->removeChildAt(2), b);
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_EQ(root->removeChild(b.get()), nullptr);
    auto other = std::make_shared<gpu::Sprite>();
    // Adding to another container takes the child out of its old one, so only c is left in the
    // root.
    other->addChild(a);
    EXPECT_EQ(root->numChildren(), 1);
    EXPECT_TRUE(other->contains(a.get()));
    root->addChild(other);
    EXPECT_EQ(a->root(), root.get());
    // The root already contains this container, so the call would close a loop in the tree. It is
    // refused with an error, as is an index below zero.
    EXPECT_THROW(other->addChild(root), rt::Error);
    EXPECT_THROW(root->getChildAt(-1), rt::Error);
    a->removeFromParent();
    EXPECT_FALSE(root->contains(a.get()));
}

TEST(DisplayTree, HitTestingIgnoresOpacityButNotVisibilityOrTouchability) {
    auto root = std::make_shared<gpu::Sprite>();
    auto below = imageOf(100, 100), above = imageOf(50, 50);
    root->addChild(below);
    root->addChild(above);
    // Later children lie above earlier ones, so the search meets the last one added first.
    EXPECT_EQ(root->hitTest({10, 10}), above.get());
    above->setAlpha(0);
    EXPECT_EQ(root->hitTest({10, 10}), above.get());
    above->setVisible(false);
    EXPECT_EQ(root->hitTest({10, 10}), below.get());
    above->setVisible(true);
    above->setTouchable(false);
    EXPECT_EQ(root->hitTest({10, 10}), below.get());
    // The point is outside both images, and a container has no area of its own to be hit.
    EXPECT_EQ(root->hitTest({150, 10}), nullptr);
}

TEST(DisplayTree, StampsRiseWhereThePictureChanges) {
    // root ⊃ holder ⊃ image: which stamps a change raises.
    struct Case {
        const char* change;
        std::function<void(gpu::Sprite& holder, gpu::Image& image)> apply;
        bool image, holder, root;
    };
    // The three flags stand for image, holder and root. Moving, fading or hiding an object alters
    // how its ancestors look but not its own content, so its own stamp stays. A new texture or a
    // new child alters the content itself and raises the object's stamp too. The last case sets x
    // to the 0 it already has, which must raise nothing.
    const Case cases[] = {
        {"the image moves", [](gpu::Sprite&, gpu::Image& i) { i.setX(5); }, false, true, true},
        {"the image fades", [](gpu::Sprite&, gpu::Image& i) { i.setAlpha(0.5); }, false, true, true},
        {"the image hides", [](gpu::Sprite&, gpu::Image& i) { i.setVisible(false); }, false, true, true},
        {"the image shows another texture", [](gpu::Sprite&, gpu::Image& i) { i.setTexture(imageOf(2, 2)->texture()); },
         true, true, true},
        {"the holder zooms", [](gpu::Sprite& h, gpu::Image&) { h.setScale(2); }, false, false, true},
        {"the holder turns about its pivot", [](gpu::Sprite& h, gpu::Image&) { h.setPivotX(3), h.setRotation(1); }, false,
         false, true},
        {"the holder gains a child", [](gpu::Sprite& h, gpu::Image&) { h.addChild(imageOf(1, 1)); }, false, true, true},
        {"the same value again", [](gpu::Sprite&, gpu::Image& i) { i.setX(0); }, false, false, false},
    };
    for (const Case& c : cases) {
        auto root = std::make_shared<gpu::Sprite>();
        auto holder = std::make_shared<gpu::Sprite>();
        auto image = imageOf(4, 4);
        holder->addChild(image);
        root->addChild(holder);
        // Read after the tree is built, because adding children raises stamps as well. Only a
        // difference is tested later, so the size of a step does not matter.
        const auto before = std::array{image->changeStamp(), holder->changeStamp(), root->changeStamp()};
        c.apply(*holder, *image);
        EXPECT_EQ(image->changeStamp() != before[0], c.image) << c.change;
        EXPECT_EQ(holder->changeStamp() != before[1], c.holder) << c.change;
        EXPECT_EQ(root->changeStamp() != before[2], c.root) << c.change;
    }
}

} // namespace
