/*
 * Runs the whole game on one display object: it builds the world, the widgets and the table of
 * screens once, then moves between menu, round and game over by showing rows of that table. During
 * a round renderGame() advances the scenery and the physics each frame, body events come back as
 * landing, flight or collision, and an interval drives the score. round_ holds the facts of the
 * round, while currentScreen and isLose decide which taps and calls have an effect. A loss stops
 * the round and starts the losing sequence, whose callback leads to the game-over screen.
 */
#include "activities/Game.hpp"

#include "Character.hpp"
#include "Main.hpp"
#include "core/ScoreTemp.hpp"
#include "core/Speed.hpp"
#include "core/Tuning.hpp"
#include "animation/HideShowAnimation.hpp"
#include "elements/Background.hpp"
#include "elements/Fatigue.hpp"
#include "elements/GameOver.hpp"
#include "elements/Ground.hpp"
#include "elements/MenuButton.hpp"
#include "elements/More100.hpp"
#include "elements/Obstacle.hpp"
#include "elements/PlayPause.hpp"
#include "elements/RunnerMarker.hpp"
#include "elements/ScoreButton.hpp"
#include "elements/ScoreDisplay.hpp"
#include "elements/SoundControl.hpp"
#include "elements/StartButton.hpp"
#include "elements/TapAlert.hpp"
#include "elements/Title.hpp"
#include "file/Files.hpp"
#include "framework/utils/Interval.hpp"
#include "gpu/Stage.hpp"
#include "gpu/TouchEvent.hpp"
#include "physic/Gravity.hpp"
#include "physic/body/RigidBody.hpp"
#include "physic/body/StaticBody.hpp"
#include "physic/event/BodyEvent.hpp"
#include "services/AchievementGame.hpp"
#include "services/LeaderboardGame.hpp"
#include "sfx/SfxGame.hpp"
#include "textures/Font04B.hpp"

#include <cmath>
#include <string>

namespace game {

namespace {

std::shared_ptr<gpu::TextField> hudText(double width, const std::string& text, double x, double y) {
    // The text field below names this font, so it is registered first.
    Font04B::registerFont();
    auto field = std::make_shared<gpu::TextField>(width, 30, text, Font04B::NAME, 15, 0x15111B);
    field->setHAlign(gpu::TextField::HAlign::LEFT);
    field->setVAlign(gpu::TextField::VAlign::CENTER);
    field->setX(x);
    field->setY(y);
    return field;
}

// The touch of `event` that began on `control` (or inside it), if any.
bool beganOn(const gpu::TouchEvent& event, const gpu::DisplayObject* control) {
    return event.getTouch(control, gpu::TouchPhase::BEGAN) != nullptr;
}

// Binds a touch handler of Game to a control. The listener captures the bare Game pointer, so the
// scope passed in must not outlast the game.
template <class Control, class Handler>
void listenToTouches(Control& control, Game* game, Handler handler, rt::Scope& scope) {
    control->template on<gpu::TouchEvent>(
        gpu::TouchEvent::TOUCH, [game, handler](gpu::TouchEvent& e) { (game->*handler)(e); }, scope);
}

} // namespace

// The order matters: the screens take the objects that the first two steps create, and
// mainObjects() shows a row of the finished table. The losing sequence gets its callback here but
// uses it only after a loss.
Game::Game() : losing_(std::make_unique<LosingSequence>(*this, [this] { gameOverObjects(); })) {
    buildWorld();
    buildWidgets();
    buildScreens();
    mainObjects();
}

Game::~Game() = default;

void Game::buildWorld() {
    background = std::make_shared<Background>();
    ground = std::make_shared<Ground>();
    // The callback uses character and characterBody, which are both assigned after this lambda is
    // made, so it relies on the load finishing later than that.
    character = std::make_shared<Character>([this] {
        character->setScale(0.75);
        character->setX(Tuning::START_X);
        character->setY(Tuning::START_Y);
        character->walkingState();
        characterBody->on<physic::BodyEvent>(
            physic::BodyEvent::ON_BODY_STOP, [this](physic::BodyEvent&) { onBodyStep(); }, scope_);
        characterBody->on<physic::BodyEvent>(physic::BodyEvent::ON_MOVE_UP, [this](physic::BodyEvent&) { onFly(); }, scope_);
        characterBody->on<physic::BodyEvent>(
            physic::BodyEvent::ON_MOVE_DOWN, [this](physic::BodyEvent&) { onFly(); }, scope_);
        characterBody->on<physic::BodyEvent>(
            physic::BodyEvent::ON_INTERSECTS, [this](physic::BodyEvent& e) { onIntersects(e); }, scope_);
        characterLoaded_ = true;
    });
    fatigue = std::make_shared<Fatigue>([this] {
        fatigue->setX(265);
        fatigue->setY(50);
        fatigue->setState(Fatigue::S100);
        fatigueLoaded_ = true;
    });
    staminaText = hudText(100, "Stamina", 233, 10);
    gravity = std::make_unique<physic::Gravity>(Tuning::RESISTANCE, Tuning::GRAVITY);
    // The bodies refer to the sprites by reference, so character and ground have to exist by now.
    characterBody = std::make_unique<physic::RigidBody>(*character, Tuning::RUNNER_DENSITY, false, true);
    groundBody = std::make_unique<physic::StaticBody>(*ground);
    gravity->insertBody(*characterBody);
    gravity->insertBody(*groundBody);
    obstaclesControl = std::make_unique<Obstacle>(*this, *gravity);
    Speed::SPEED = Tuning::START_SPEED;
    scoreText = hudText(200, "Score: 0", 10, 10);
    interval = std::make_unique<kavelin::Interval>([this] { scoreTick(); }, 800);
}

void Game::buildWidgets() {
    const double middle = Tuning::designWidth() / 2;
    auto place = [](const std::shared_ptr<gpu::DisplayObject>& widget, double x, double y) {
        widget->setX(x);
        widget->setY(y);
    };
    title = std::make_shared<Title>();
    place(title, middle, 90);
    tapAlert = std::make_shared<TapAlert>();
    place(tapAlert, 160, 230);
    // The alert and the start button share one handler, so a touch on either begins a round.
    listenToTouches(tapAlert, this, &Game::onTapStart, scope_);
    scoreButton = std::make_shared<ScoreButton>();
    place(scoreButton, 42, 345);
    listenToTouches(scoreButton, this, &Game::onTapScore, scope_);
    startButton = std::make_shared<StartButton>();
    place(startButton, 185, 345);
    listenToTouches(startButton, this, &Game::onTapStart, scope_);
    gameOver = std::make_shared<GameOver>();
    place(gameOver, 60, 50);
    scoreDisplay = std::make_shared<ScoreDisplay>();
    place(scoreDisplay, middle, 170);
    menuButton = std::make_shared<MenuButton>();
    place(menuButton, 42, 250);
    listenToTouches(menuButton, this, &Game::onTapMenu, scope_);
    // A second StartButton rather than the first one moved: it has its own place and a handler
    // that also clears the finished round.
    restartButton = std::make_shared<StartButton>();
    place(restartButton, 185, 250);
    listenToTouches(restartButton, this, &Game::onTapRestart, scope_);
    more100 = std::make_shared<More100>();
    place(more100, middle, 70);
    runnerMarker = std::make_shared<RunnerMarker>();
    playPause = std::make_shared<PlayPause>();
    place(playPause, 293, 70);
    soundControl = std::make_shared<SoundControl>();
    place(soundControl, 290, 25);
}

void Game::buildScreens() {
    // How long a player looks at the menu and at the game-over screen before going on.
    constexpr int MENU_FRAMES = 30;
    constexpr int GAME_OVER_FRAMES = 90;
    // A screen with goOn is one that AutoPlayer leaves by tapping that control after lingerFrames
    // frames. The game screen names none, which is what makes AutoPlayer play there.
    screens_ = std::make_unique<ScreenTable>(std::vector<ScreenTable::Screen>{
        {.name = MAIN_SCREEN,
         .widgets = {background, ground, title, tapAlert, scoreButton, startButton, soundControl},
         .goOn = startButton.get(),
         .mute = soundControl.get(),
         .banner = true,
         .lingerFrames = MENU_FRAMES},
        {.name = GAME_SCREEN,
         .widgets = {background, ground, character, scoreText, fatigue, staminaText, playPause},
         .pause = playPause.get()},
        {.name = OVER_SCREEN,
         .widgets = {background, ground, gameOver, scoreDisplay, menuButton, restartButton},
         .goOn = restartButton.get(),
         .banner = true,
         .lingerFrames = GAME_OVER_FRAMES},
    });
}

// Starts a round from any earlier state: the runner's pose, the round's record and the gauge are
// reset before the screen appears, and the timers and listeners start after it. Score and speed
// left by a finished round are not cleared here but in mainObjects(), which therefore has to run
// between two rounds.
void Game::gameObjects() {
    AchievementGame::unlockOnce(AchievementGame::quillmarshBeginnerEnabled, AchievementGame::QUILLMARSH_BEGINNER_ID);
    character->setRotation(0);
    character->setX(Tuning::START_X);
    character->setY(Tuning::START_Y);
    character->walkingState();
    round_.begin();
    fatigue->setState(Fatigue::S100);
    screens_->show(*this, currentScreen, GAME_SCREEN);
    // scoreTick() shortens this by 1 at a time, so after 100 ticks it is down to 900; each round
    // has to set it back to 1000.
    obstaclesControl->setInterval(1000);
    obstaclesControl->setMinInterval(500);
    interval->play();
    obstaclesControl->start();
    initEvents();
    isLose = false;
    ++roundsStarted_;
}

void Game::initEvents() {
    // Both this and resume() can come while a listener is still attached. A second one would run
    // renderGame() twice a frame and double the speed of everything, hence the test for an empty
    // scope.
    if (renderGameAttached_.empty()) {
        addEventListener(rt::Event::ENTER_FRAME, [this](rt::Event&) { renderGame(); }, renderGameAttached_);
    }
    // Neither pause() nor lose() detaches this listener, so onTapScreen() itself turns away taps
    // that come at the wrong time.
    if (tapScreenAttached_.empty()) {
        on<gpu::TouchEvent>(
            gpu::TouchEvent::TOUCH, [this](gpu::TouchEvent& e) { onTapScreen(e); }, tapScreenAttached_);
    }
}

void Game::onTapScreen(const gpu::TouchEvent& event) {
    if (isLose || playPause->isPaused() || currentScreen != GAME_SCREEN) return;
    // Asking for the stage accepts a touch that begins anywhere, not just on the runner.
    if (!beganOn(event, stage())) return;
    // The round decides whether another jump is allowed; when it refuses there is no sound, push
    // or change of the gauge.
    if (!round_.tap()) return;
    SfxGame::playAudio(round_.tapCount() == 1 ? SfxGame::hey : SfxGame::ueia);
    characterBody->addVerticalForce(Tuning::PUSH);
    character->jumpingState();
    // The tap count itself is the gauge's state: the first jump sets state 1, a second one state
    // 2, and the next landing brings back S100.
    fatigue->setState(round_.tapCount());
}

void Game::onBodyStep() {
    if (!isLose) character->walkingState();
    fatigue->setState(Fatigue::S100);
    // Heard as one continuous loop: it starts when the runner comes to rest, not at every
    // resting step. Every round begins with a push (the touch that starts it), so its first
    // rest is a coming to rest too.
    const bool cameToRest = round_.land();
    if (!isLose && cameToRest) SfxGame::playRunning();
}

void Game::onFly() {
    character->jumpingState();
    round_.fly();
}

// One frame of play. Scenery and obstacles move before the physics, so gravity works on this
// frame's positions, and the marker follows last, once the runner has its new place.
void Game::renderGame() {
    background->move();
    ground->move();
    obstaclesControl->move();
    // The limit is tested before the rise, so the final speed may pass TOP_SPEED by a part of one
    // SPEED_RISE.
    if (Speed::SPEED < Tuning::TOP_SPEED) Speed::SPEED += Tuning::SPEED_RISE;
    showScore();
    gravity->render();
    if (character->y() <= 0) skyBonus();
    runnerMarker->follow(*character, *this);
}

void Game::showScore() {
    // The text is re-rendered only when the score changes.
    if (round_.score() == shownScore_) return;
    shownScore_ = round_.score();
    scoreText->setText("Score: " + std::to_string(shownScore_));
}

void Game::skyBonus() {
    // The runner may spend several frames at or above the top edge, and renderGame() calls this in
    // each of them; reachSky() decides which one earns the bonus.
    if (!round_.reachSky()) return;
    SfxGame::playAudio(SfxGame::aaaahhh, 950);
    addChild(more100);
    HideShowAnimation::start(more100);
    // Held by scope_, so the delayed removal, which captures this, is dropped if the game goes
    // first.
    kavelin::Interval::delayedCall(
        2,
        [this] {
            HideShowAnimation::stop();
            removeChild(more100.get());
        },
        scope_);
}

// Each tick of the interval both raises the difficulty, by asking for obstacles a little sooner,
// and advances the round. A lost round gets neither.
void Game::scoreTick() {
    if (isLose) return;
    obstaclesControl->setInterval(obstaclesControl->interval() - 1);
    round_.tick();
}

// Stops the score, the obstacles and the frame updates but leaves the round's record, the speed
// and the screen alone, so resume() carries on from the same point.
void Game::pause() {
    if (currentScreen != GAME_SCREEN) return;
    interval->stop();
    obstaclesControl->stop();
    renderGameAttached_.cancelAll();
}

void Game::resume() {
    // A lost round stays stopped: its losing sequence is already running.
    if (currentScreen != GAME_SCREEN || isLose) return;
    interval->play();
    obstaclesControl->start();
    initEvents();
}

void Game::onIntersects(const physic::BodyEvent& event) {
    const physic::Body* other = event.otherElement();
    if (!other || !event.boundsOtherElement()) return;
    const gpu::DisplayObjectContainer& sprite = other->body();
    // An obstacle is known by its first child being an ObstacleControl; contact with another body,
    // such as the ground, ends here.
    if (sprite.numChildren() == 0 || !dynamic_cast<const ObstacleControl*>(sprite.getChildAt(0).get())) return;
    // The gap between the runner's feet and the obstacle's top tells a landing from a strike. Feet
    // at 200 on a top at 200 give 0, a landing; feet at 230 give 30, which loses the round if it
    // exceeds STRIKE_MARGIN and the round reports the runner as stopped.
    const double h = std::abs(character->getBounds(this).bottom() - event.boundsOtherElement()->top());
    if (h > Tuning::STRIKE_MARGIN && round_.characterIsStoped()) lose();
}

void Game::lose() {
    // Once per round: a second obstacle met in the same step changes nothing.
    if (isLose) return;
    interval->stop();
    obstaclesControl->stop();
    // Set before the losing sequence starts, so that taps, score ticks and resume() are already
    // turned away while it runs.
    isLose = true;
    renderGameAttached_.cancelAll();
    losing_->start(character);
}

void Game::mainObjects() {
    // Must be tested before show() moves on to the main screen. At the first start, from the
    // constructor, there is no finished round and nothing to clear.
    if (currentScreen == OVER_SCREEN) {
        round_.clearScore();
        Speed::SPEED = Tuning::START_SPEED;
        losing_->releaseSnapshot();
    }
    SfxGame::playMusic();
    screens_->show(*this, currentScreen, MAIN_SCREEN);
}

void Game::gameOverObjects() {
    // The obstacles of the lost round are still on the screen at this point; they are removed
    // before the game-over widgets appear.
    if (currentScreen == GAME_SCREEN) {
        obstaclesControl->stop();
        obstaclesControl->kill();
    }
    SfxGame::playAudio(SfxGame::gameOverAnimation);
    const std::int32_t score = round_.score();
    // Only a strictly higher score is stored and sent. BEST_SCORE is raised before the display is
    // filled, so 120 against an old best of 90 shows 120 twice, while an equal score saves
    // nothing.
    if (score > ScoreTemp::BEST_SCORE) {
        Files::saveScore(std::to_string(score));
        ScoreTemp::BEST_SCORE = score;
        if (Main::googlePlayGameServicesEnabled) LeaderboardGame::sendScore(ScoreTemp::BEST_SCORE);
    }
    scoreDisplay->updateCurrentScore(std::to_string(score));
    scoreDisplay->updateBestScore(std::to_string(ScoreTemp::BEST_SCORE));
    screens_->show(*this, currentScreen, OVER_SCREEN);
}

void Game::onTapStart(const gpu::TouchEvent& event) {
    // A round needs the runner's and the gauge's frames.
    if (!ready() || currentScreen != MAIN_SCREEN) return;
    if (beganOn(event, startButton.get()) || beganOn(event, tapAlert.get())) gameObjects();
}

void Game::onTapScore(const gpu::TouchEvent& event) {
    if (!beganOn(event, scoreButton.get())) return;
    if (Main::googlePlayGameServicesEnabled) {
        LeaderboardGame::showLeaderboard();
    } else {
        // Without a signed-in player there is no leaderboard to open, so the button hides itself
        // instead.
        scoreButton->setVisible(false);
    }
}

void Game::onTapMenu(const gpu::TouchEvent& event) {
    if (beganOn(event, menuButton.get())) mainObjects();
}

void Game::onTapRestart(const gpu::TouchEvent& event) {
    if (!beganOn(event, restartButton.get())) return;
    // Passing through the menu state is what clears the score, the speed and the snapshot.
    // gameObjects() alone would start the new round at the old speed.
    mainObjects();
    gameObjects();
}

} // namespace game
