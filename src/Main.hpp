#pragma once

#include "runtime/Scope.hpp"
#include "runtime/Sprite.hpp"

#include <memory>

namespace ext {
class GameServices;
class GameServicesEvent;
} // namespace ext
namespace gpu {
class Engine;
}
namespace rt {
class Stage;
}

namespace game {

class Game;
class GameControllerControl;
class KeyboardControl;

// The application's entry: the root of the native display list. Once on the stage it boots:
// reads the best score, starts the GPU display framework with Game as its root, fits its
// viewport, follows the application's deactivation and activation, and signs in to the game
// services.
class Main : public rt::Sprite {
public:
    Main();
    ~Main() override;

    static rt::Stage* stage;
    static ext::GameServices* playGames;
    static bool googlePlayGameServicesEnabled;

    gpu::Engine& displayFramework() { return *engine_; }
    // The game, once the display framework has made it.
    Game* game() const;

    // The largest rectangle of the design's proportions inside the given area, centred, in
    // whole pixels.
    static rt::Rectangle letterbox(double designWidth, double designHeight, double areaWidth, double areaHeight);

private:
    void initApp();
    void fitViewPort();
    void onDeactivate();
    void onActive();
    void initGooglePlayGameServices();
    static void onGooglePlayGames(const ext::GameServicesEvent& event);

    std::unique_ptr<gpu::Engine> engine_;
    std::unique_ptr<KeyboardControl> keyboard_;
    std::unique_ptr<GameControllerControl> gameControllers_;
    Game* gameRef = nullptr;
    // Set when deactivation paused the play, so activation resumes only what it paused.
    bool pausedByDeactivation_ = false;
    // Waits for the stage until the boot.
    rt::Scope beforeBoot_;
    rt::Scope scope_;
};

} // namespace game
