/*
 * Boots the game on a headless runtime and plays it through touches and frames. The constructor
 * prepares the cache file and the services first, then puts Main on the stage and turns the loop
 * until the game is ready. Touches are given in the game's stage points and mapped to native ones
 * before they reach the runtime. The round helpers run frames until a state shows and throw when
 * it does not come in time.
 */
#include "support/GameFixture.hpp"

#include "Main.hpp"
#include "activities/Game.hpp"
#include "elements/StartButton.hpp"
#include "extension/GameServices.hpp"
#include "file/Files.hpp"
#include "gpu/Engine.hpp"
#include "physic/body/RigidBody.hpp"

#include <fstream>
#include <stdexcept>

namespace testsupport {

GameFixture::GameFixture() : GameFixture(Options{}) {}

GameFixture::GameFixture(const Options& options) {
    Headless::Options o;
    o.seed = options.seed;
    o.scale = options.scale;
    o.drawFrames = options.drawFrames;
    o.cacheDirectory = options.cacheDirectory;
    o.gameControllers = options.gameControllers;
    app_ = std::make_unique<Headless>(o);
    if (options.bestScoreFile) {
        std::filesystem::create_directories(app_->cacheDirectory());
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement, before Main boots.
        std::ofstream(app_->cacheDirectory() / game::Files::FILE_NAME, std::ios::binary) << *options.bestScoreFile;
    }
    if (options.services) {
        ext::GameServices::install(*options.services);
    } else {
        ext::GameServices::install([] { return std::make_unique<ScriptedGameServices>(); });
    }
    if (options.beforeBoot) options.beforeBoot(*app_);
    main_ = std::make_shared<game::Main>();
    app_->stage().addChild(main_);
    // The root comes a turn after the boot, the sheets' descriptions a turn later.
    for (int turn = 0; turn < 10 && !(main_->game() && main_->game()->ready()); ++turn) app_->turn();
    if (!main_->game() || !main_->game()->ready()) throw std::runtime_error("the game did not start");
}

GameFixture::~GameFixture() {
    release();
    ext::GameServices::uninstall();
}

void GameFixture::release() {
    // After an earlier release() there is no Main left, and the destructor's call does nothing.
    if (!main_) return;
    app_->stage().removeChild(main_.get());
    main_.reset();
}

game::Game& GameFixture::game() { return *main_->game(); }

ScriptedGameServices& GameFixture::services() {
    // The cast throws std::bad_cast when a test has installed another kind of backend.
    return dynamic_cast<ScriptedGameServices&>(ext::GameServices::instance());
}

rt::Point GameFixture::toNative(double stageX, double stageY) {
    return main_->displayFramework().stageToNative().transform(rt::Point{stageX, stageY});
}

void GameFixture::pressAt(double stageX, double stageY) {
    const rt::Point p = toNative(stageX, stageY);
    app_->press(p.x, p.y);
}

void GameFixture::moveTo(double stageX, double stageY) {
    const rt::Point p = toNative(stageX, stageY);
    app_->move(p.x, p.y);
}

void GameFixture::releaseAt(double stageX, double stageY) {
    const rt::Point p = toNative(stageX, stageY);
    app_->release(p.x, p.y);
}

void GameFixture::tapAt(double stageX, double stageY) {
    pressAt(stageX, stageY);
    releaseAt(stageX, stageY);
}

void GameFixture::tap(const gpu::DisplayObject& control) {
    const rt::Rectangle b = control.getBounds(nullptr);
    tapAt(b.x + b.width / 2, b.y + b.height / 2);
}

// Checks before each frame and once more after the last, so a state that the final frame brings
// still counts. With a limit of 0 no frame runs and the answer is that of a single check.
bool GameFixture::framesUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        frames(1);
    }
    return done();
}

void GameFixture::loseRound() {
    if (!framesUntil([this] { return game().currentScreen == game::Game::OVER_SCREEN; }, 60 * 60)) {
        throw std::runtime_error("the round was not lost");
    }
}

void GameFixture::startRound() {
    tap(*game().startButtonControl());
    // The start touch is also the round's first tap: wait for that jump to land.
    if (!framesUntil([this] { return game().characterIsStoped() && game().tapCount() == 0; }, 600)) {
        throw std::runtime_error("the runner did not come to rest");
    }
}

void GameFixture::startRoundFlyingHigh() {
    tap(*game().startButtonControl());
    // The start tap was push 1, so the loop adds pushes 2 to 4. Each waits, for at most 60 frames,
    // until gForce() is no longer negative, which marks the top of the rise before.
    for (int push = 2; push <= 4; ++push) {
        if (!framesUntil([this] { return game().runnerBody().gForce() >= 0; }, 60)) {
            throw std::runtime_error("the runner's rise did not top out");
        }
        tapPlay();
    }
}

} // namespace testsupport
