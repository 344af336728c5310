/*
 * Shows one picture as a banner on the stage. setUp stores the options, load waits on a timer and
 * then reads the file, and show adds the picture only once that has worked. place() recomputes
 * scale and position after a load, on show and whenever the stage is resized.
 */
#include "extension/HouseBanner.hpp"

#include "runtime/Error.hpp"
#include "runtime/File.hpp"
#include "runtime/Letterbox.hpp"
#include "runtime/PictureDecoder.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/Trace.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace ext {

HouseBanner::HouseBanner(rt::Stage& stage)
    : stage_(stage) {
    stage.addEventListener(rt::Event::RESIZE, [this](rt::Event&) { place(); }, scope_);
    picture_->setName("houseBanner");
}

// Calls into the stage, which must therefore outlive this object.
HouseBanner::~HouseBanner() { hide(); }

void HouseBanner::setUp(const BannerOptions& options) {
    hide();
    loading_.cancelAll();
    picture_->setBitmapData(nullptr);
    loaded_ = false;
    options_ = options;
}

void HouseBanner::load(double delayMs, std::function<void(AdError)> done) {
    if (!options_) {
        done(AdError::INVALID_REQUEST);
        return;
    }
    // A load still waiting is dropped, and its done is not called.
    loading_.cancelAll();
    rt::Runtime::current().timers().once(
        std::max(1.0, delayMs), [this, done = std::move(done)] { read(done); }, loading_);
}

void HouseBanner::read(const std::function<void(AdError)>& done) {
    const rt::File file = rt::File::applicationDirectory().resolvePath(FILE_NAME);
    rt::SurfacePtr picture;
    try {
        picture = rt::PictureDecoder::load(file);
    } catch (const rt::IOError& e) {
        rt::trace("the house banner cannot be read: ", e.what());
        done(AdError::INTERNAL_ERROR);
        return;
    }
    picture_->setBitmapData(std::move(picture));
    loaded_ = true;
    place();
    done(AdError::NONE);
}

void HouseBanner::show() {
    if (!loaded_) return;
    stage_.addChild(picture_);
    place();
}

void HouseBanner::hide() { stage_.removeChild(picture_.get()); }

void HouseBanner::place() {
    const SDL_Surface* bitmap = picture_->bitmapData();
    // A resize can come before set-up or loading, with nothing to place yet.
    if (!bitmap || !options_) return;
    // Scaled and placed as the game's picture is: in a window of other proportions the banner
    // keeps to the letterboxed game.
    const rt::Letterbox game = rt::Letterbox::of(stage_);
    const double scale = game.scale;
    const BannerDimensions box = dimensions(options_->size);
    const BannerAnchor at = anchor(options_->position);
    // The picture fills as much of the box as it can without changing its proportions.
    const double fit = std::min(box.width / bitmap->w, box.height / bitmap->h) * scale;
    // The free room times the anchor: in an area 480 wide at scale 1, a 320 box leaves 160, so
    // centred it starts 80 in.
    const double boxLeft = game.area.x + (game.area.width - box.width * scale) * at.x;
    const double boxTop = game.area.y + (game.area.height - box.height * scale) * at.y;
    picture_->setScale(fit);
    // Centres the picture in its box: 640 by 100 in a 320 by 100 box at scale 1 has fit 0.5, is
    // drawn 320 by 50 and sits 25 down.
    picture_->setX(std::round(boxLeft + (box.width * scale - bitmap->w * fit) / 2));
    picture_->setY(std::round(boxTop + (box.height * scale - bitmap->h * fit) / 2));
}

} // namespace ext
