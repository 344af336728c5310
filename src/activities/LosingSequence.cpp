/*
 * Plays a lost round's ending in two chained tweens. The first throws the runner down; its
 * completion takes a picture of the screen, lays it in grey over the display and zooms it for the
 * second. When the zoom ends, the owner's callback runs, 0.5 + 1.4 = 1.9 s after the start. The
 * picture stays on the display until it is released.
 */
#include "activities/LosingSequence.hpp"

#include "Character.hpp"
#include "core/Screenshot.hpp"
#include "framework/utils/Interval.hpp"
#include "gpu/ColorMatrixFilter.hpp"
#include "gpu/Image.hpp"
#include "gpu/Stage.hpp"
#include "sfx/SfxGame.hpp"
#include "tween/Tween.hpp"

#include <utility>

namespace game {

namespace {

// The knock-over: where the runner falls to, turning through about 1.7 turns.
constexpr double KNOCK_OVER_SECONDS = 0.5;
constexpr double FALLEN_X = 140;
constexpr double FALLEN_Y = 395;
constexpr double FALLEN_ROTATION = 10.6;
// "noooo" comes over "bash".
constexpr double NOOOO_DELAY_SECONDS = 0.3;
// The snapshot's zoom: 2.5 times the stage, its centre moved so that the point just above the
// fallen runner ends at the stage's centre.
constexpr double ZOOM_SECONDS = 1.4;
constexpr double ZOOM = 2.5;
constexpr double ZOOM_SHIFT_X = 20;
// Divided by the zoom, the shifts give the point that ends at the centre: 20 / 2.5 = 8 points left
// of it and 240 / 2.5 = 96 below.
constexpr double ZOOM_SHIFT_Y = -240;

} // namespace

LosingSequence::LosingSequence(gpu::DisplayObjectContainer& display, std::function<void()> onComplete)
    : display_(display), onComplete_(std::move(onComplete)) {}

void LosingSequence::start(const std::shared_ptr<Character>& character) {
    // Must come before the bash, which it would otherwise cut off.
    SfxGame::stopAll();
    character->jumpingState();
    SfxGame::playAudio(SfxGame::bash);
    kavelin::Interval::delayedCall(
        NOOOO_DELAY_SECONDS, [] { SfxGame::playAudio(SfxGame::noooo, 0, 0, false); }, scope_);
    tween::Tween::to(character, KNOCK_OVER_SECONDS,
                     {{tween::X, FALLEN_X}, {tween::Y, FALLEN_Y}, {tween::ROTATION, FALLEN_ROTATION}},
                     {.onComplete = [this] { endAnimation(); }}, scope_);
}

void LosingSequence::endAnimation() {
    auto filter = std::make_shared<gpu::ColorMatrixFilter>();
    filter->adjustSaturation(-1);
    screenShot = std::make_shared<gpu::Sprite>();
    // Shot before the sprite joins the display, so the picture cannot contain itself.
    screenShot->addChild(Screenshot::shot());
    screenShot->setFilter(filter);
    const rt::Rectangle bounds = screenShot->getBounds(screenShot.get());
    // With the pivot in the middle, the growing width and height spread evenly around x and y.
    screenShot->setPivotX(bounds.x + bounds.width / 2);
    screenShot->setPivotY(bounds.y + bounds.height / 2);
    const double width = display_.stage()->stageWidth();
    const double height = display_.stage()->stageHeight();
    screenShot->setX(width / 2);
    screenShot->setY(height / 2);
    screenShot->setWidth(width);
    screenShot->setHeight(height);
    display_.addChild(screenShot);
    tween::Tween::to(screenShot, ZOOM_SECONDS,
                     {{tween::WIDTH, width * ZOOM},
                      {tween::HEIGHT, height * ZOOM},
                      {tween::X, width / 2 + ZOOM_SHIFT_X},
                      {tween::Y, height / 2 + ZOOM_SHIFT_Y}},
                     {.onComplete = [this] { onComplete_(); }}, scope_);
}

void LosingSequence::releaseSnapshot() {
    // No snapshot exists until the knock-over ends, nor after an earlier release.
    if (!screenShot) return;
    display_.removeChild(screenShot.get());
    tween::Tween::killTweensOf(screenShot.get());
    screenShot->setFilter(nullptr);
    screenShot->removeChildren();
    screenShot.reset();
}

} // namespace game
