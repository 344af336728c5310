#pragma once

#include "gpu/Image.hpp"
#include "gpu/Texture.hpp"
#include "physic/Gravity.hpp"
#include "physic/display/SpritePhysic.hpp"
#include "physic/event/BodyEvent.hpp"
#include "physic/event/GravityEvent.hpp"

#include <SDL.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace physictest {

// A physics sprite showing one image of `width` by `height` points at its local origin.
inline std::shared_ptr<physic::SpritePhysic> block(double width, double height) {
    static const std::shared_ptr<gpu::Texture> pixel = gpu::Texture::fromBitmap(
        rt::SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888)));
    auto image = std::make_shared<gpu::Image>(pixel);
    image->setScaleX(width);
    image->setScaleY(height);
    auto sprite = std::make_shared<physic::SpritePhysic>();
    sprite->addChild(image);
    return sprite;
}

// The type texts of the events raised on the watched objects, in the order raised. It must
// outlive what it watches, or they must raise nothing after it is gone.
class EventLog {
public:
    void watch(physic::Body& body) {
        using E = physic::BodyEvent;
        for (std::string_view type : {E::ON_TAP_CLICK, E::ON_ADD_HORIZONTAL_FORCE, E::ON_ADD_VERTICAL_FORCE,
                                      E::ON_BODY_STOP, E::ON_MOVE_UP, E::ON_MOVE_DOWN, E::ON_COLLISION,
                                      E::ON_INTERSECTS}) {
            record(body, type);
        }
    }
    void watch(physic::Gravity& world) { record(world, physic::GravityEvent::ON_SOME_BODY_STOP); }

    // What was recorded since the last take.
    std::vector<std::string> take() { return std::exchange(events_, {}); }

private:
    void record(rt::EventDispatcher& on, std::string_view type) {
        on.addEventListener(type, [this](rt::Event& e) { events_.emplace_back(e.type()); });
    }

    std::vector<std::string> events_;
};

// The texts the game listens for, spelt out so that a changed constant shows.
inline const std::string TAP = "bodyEvent_onTapClick";
inline const std::string ADD_HORIZONTAL = "bodyEvent_onAddHorizontalForce";
inline const std::string ADD_VERTICAL = "bodyEvent_onAddVerticalForce";
inline const std::string STOP = "bodyEvent_onBodyStop";
inline const std::string UP = "bodyEvent_onMoveUp";
inline const std::string DOWN = "bodyEvent_onMoveDown";
inline const std::string COLLISION = "bodyEvent_onCollision";
inline const std::string INTERSECTS = "bodyEvent_onIntersects";
inline const std::string SOME_BODY_STOP = "gravityEvent_onSomeBodyStop";

} // namespace physictest
