#pragma once

#include "activities/LosingSequence.hpp"
#include "activities/Round.hpp"
#include "activities/ScreenTable.hpp"
#include "gpu/Sprite.hpp"
#include "gpu/TextField.hpp"
#include "runtime/Scope.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace gpu {
class TouchEvent;
}
namespace kavelin {
class Interval;
}
namespace physic {
class BodyEvent;
class Gravity;
class RigidBody;
class StaticBody;
} // namespace physic

namespace game {

class Background;
class Character;
class Fatigue;
class GameOver;
class Ground;
class MenuButton;
class More100;
class Obstacle;
class PlayPause;
class RunnerMarker;
class ScoreButton;
class ScoreDisplay;
class SoundControl;
class StartButton;
class TapAlert;
class Title;

// The game's root controller, made once by the display framework as its root. It builds the
// world and every widget at construction, owns them all, and runs the three screens: the main
// screen, the game screen with its play loop, and the game-over screen after a loss. The
// round's count, the losing sequence and the screens' table are its parts.
class Game : public gpu::Sprite {
public:
    static constexpr const char* MAIN_SCREEN = "mainScreen";
    static constexpr const char* GAME_SCREEN = "gameScreen";
    static constexpr const char* OVER_SCREEN = "overScreen";

    Game();
    ~Game() override;

    // Shows the game screen and starts a round.
    void gameObjects();
    void mainObjects();
    void gameOverObjects();
    // Stop and restart the play (score tick, spawner, frame step) while on the game screen.
    void pause();
    void resume();
    // The losing sequence: the play stops, the runner is knocked over, and 1.9 s later the
    // game-over screen comes. Once per round: it does nothing when the round is lost already.
    void lose();

    bool isLose = false;
    std::string currentScreen = MAIN_SCREEN;
    std::shared_ptr<Character> character;
    std::shared_ptr<PlayPause> playPause;
    std::shared_ptr<SoundControl> soundControl;

    // Read by the automatic player, the keyboard and tests.
    std::int32_t score() const { return round_.score(); }
    std::uint64_t roundsStarted() const { return roundsStarted_; }
    int tapCount() const { return round_.tapCount(); }
    bool characterIsStoped() const { return round_.characterIsStoped(); }
    // Both sheets have loaded: a round can start.
    bool ready() const { return characterLoaded_ && fatigueLoaded_; }
    // The controls, for the keyboard, which acts on them as a touch does.
    const std::shared_ptr<StartButton>& startButtonControl() const { return startButton; }
    const std::shared_ptr<StartButton>& restartButtonControl() const { return restartButton; }
    const std::shared_ptr<MenuButton>& menuButtonControl() const { return menuButton; }
    const std::shared_ptr<ScoreButton>& scoreButtonControl() const { return scoreButton; }
    const std::shared_ptr<gpu::Sprite>& snapshot() const { return losing_->snapshot(); }
    // What each screen shows and which controls act there.
    const ScreenTable& screens() const { return *screens_; }
    // The runner's body and the ground's, read by the automatic player and tests.
    const physic::RigidBody& runnerBody() const { return *characterBody; }
    const physic::StaticBody& groundBodyOf() const { return *groundBody; }
    const physic::Gravity& world() const { return *gravity; }

private:
    void buildWorld();
    void buildWidgets();
    void buildScreens();
    void initEvents();
    void onTapScreen(const gpu::TouchEvent& event);
    void onBodyStep();
    void onFly();
    void onIntersects(const physic::BodyEvent& event);
    void renderGame();
    void scoreTick();
    void skyBonus();
    void showScore();
    void onTapStart(const gpu::TouchEvent& event);
    void onTapScore(const gpu::TouchEvent& event);
    void onTapMenu(const gpu::TouchEvent& event);
    void onTapRestart(const gpu::TouchEvent& event);

    // The world. Sprites come before the bodies that refer to them, the world before the
    // spawner that empties it, so that each is destroyed after what depends on it.
    std::shared_ptr<Background> background;
    std::shared_ptr<Ground> ground;
    std::shared_ptr<Fatigue> fatigue;
    std::shared_ptr<gpu::TextField> scoreText;
    std::shared_ptr<gpu::TextField> staminaText;
    std::unique_ptr<physic::Gravity> gravity;
    std::unique_ptr<physic::RigidBody> characterBody;
    std::unique_ptr<physic::StaticBody> groundBody;
    std::unique_ptr<Obstacle> obstaclesControl;
    std::unique_ptr<kavelin::Interval> interval;

    // The widgets.
    std::shared_ptr<Title> title;
    std::shared_ptr<TapAlert> tapAlert;
    std::shared_ptr<ScoreButton> scoreButton;
    std::shared_ptr<StartButton> startButton;
    std::shared_ptr<StartButton> restartButton;
    std::shared_ptr<GameOver> gameOver;
    std::shared_ptr<ScoreDisplay> scoreDisplay;
    std::shared_ptr<MenuButton> menuButton;
    std::shared_ptr<More100> more100;
    // Where the runner is while it is above the screen.
    std::shared_ptr<RunnerMarker> runnerMarker;
    std::unique_ptr<ScreenTable> screens_;
    std::unique_ptr<LosingSequence> losing_;

    Round round_;

    std::int32_t shownScore_ = -1;
    std::uint64_t roundsStarted_ = 0;
    bool characterLoaded_ = false;
    bool fatigueLoaded_ = false;

    // Last, so that they go first and nothing registered runs on a half-destroyed game: the
    // frame step while it is attached, the touch handler once attached, and everything else.
    rt::Scope renderGameAttached_;
    rt::Scope tapScreenAttached_;
    rt::Scope scope_;
};

} // namespace game
