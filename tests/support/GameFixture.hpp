#pragma once

#include "support/Headless.hpp"
#include "support/ScriptedGameServices.hpp"

#include <functional>
#include <memory>
#include <string>

namespace gpu {
class DisplayObject;
}

namespace game {
class Game;
class Main;
} // namespace game

namespace testsupport {

// The whole game, headless: the runtime with every directory in a temporary folder, the
// scripted game services (answering only when the test says), and Main on the stage, booted
// until the runner's and the gauge's frames have loaded and the main screen shows. Tests drive
// it only as a player would: through touches, keys, time and frames.
class GameFixture {
public:
    struct Options {
        std::uint64_t seed = 1;
        double scale = 1;
        bool drawFrames = true;
        // Written to "bestScore.dat" in the cache directory before the game starts, when set.
        std::optional<std::string> bestScoreFile;
        // The cache directory, when it must outlive the fixture (a later run on the same files);
        // default: one of the fixture's own.
        std::filesystem::path cacheDirectory{};
        // How the game services are made: the scripted backend unless set; an empty factory
        // installs none.
        std::optional<ext::GameServices::Factory> services;
        // Runs once the runtime and the services are there, before Main boots: to lay files
        // down, or to have answers posted before the boot's own work.
        std::function<void(Headless&)> beforeBoot;
        // Opens game controllers through SDL, as a window does (virtual ones in tests).
        bool gameControllers = false;
    };

    GameFixture();
    explicit GameFixture(const Options& options);
    ~GameFixture();
    GameFixture(const GameFixture&) = delete;
    GameFixture& operator=(const GameFixture&) = delete;

    Headless& app() { return *app_; }
    rt::Runtime& runtime() { return app_->runtime(); }
    game::Main& main() { return *main_; }
    game::Game& game();
    ScriptedGameServices& services();

    // A tap (press and release) at a point of the game's stage, in its points.
    void tapAt(double stageX, double stageY);
    // A tap at the middle of a control.
    void tap(const gpu::DisplayObject& control);
    // A tap of play, on the ground where no control is.
    void tapPlay() { tapAt(153.5, 480); }
    void pressAt(double stageX, double stageY);
    void moveTo(double stageX, double stageY);
    void releaseAt(double stageX, double stageY);
    void key(int keyCode) { app_->key(keyCode); }

    void frames(int count) { app_->runFrames(count); }
    // One loop turn: posted answers and completions arrive.
    void turn() { app_->turn(); }
    void advance(double ms) { app_->advance(ms); }
    // Runs frames until `done` holds; false when it has not after `limit` frames.
    bool framesUntil(const std::function<bool()>& done, int limit = 6000);

    // Releases Main, and with it the display framework and the game, while the runtime runs on.
    void release();

    // A round started through the start control, with the runner resting on the ground.
    void startRound();
    // Runs frames without a tap until the round is lost and the game-over screen shows.
    void loseRound();
    // A round started through the start control and three more pushes, each at the top of the
    // rise before: four in all, which take the runner above the top edge.
    void startRoundFlyingHigh();

private:
    rt::Point toNative(double stageX, double stageY);

    std::unique_ptr<Headless> app_;
    std::shared_ptr<game::Main> main_;
};

} // namespace testsupport
