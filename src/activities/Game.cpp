#include "activities/Game.hpp"

#include "Character.hpp"
#include "Main.hpp"
#include "core/ScoreTemp.hpp"
#include "core/Screenshot.hpp"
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
#include "gpu/ColorMatrixFilter.hpp"
#include "gpu/Image.hpp"
#include "gpu/Stage.hpp"
#include "gpu/TouchEvent.hpp"
#include "physic/Gravity.hpp"
#include "physic/body/RigidBody.hpp"
#include "physic/body/StaticBody.hpp"
#include "physic/event/BodyEvent.hpp"
#include "services/AchievementGame.hpp"
#include "services/AdsGame.hpp"
#include "services/LeaderboardGame.hpp"
#include "sfx/SfxGame.hpp"
#include "textures/Font04B.hpp"
#include "tween/Tween.hpp"

#include <cmath>
#include <string>

namespace game {

namespace {

std::shared_ptr<gpu::TextField> hudText(double width, const std::string& text, double x, double y) {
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

template <class Control, class Handler>
void listenToTouches(Control& control, Game* game, Handler handler, rt::Scope& scope) {
    control->template on<gpu::TouchEvent>(
        gpu::TouchEvent::TOUCH, [game, handler](gpu::TouchEvent& e) { (game->*handler)(e); }, scope);
}

} // namespace

Game::Game() {
    buildWorld();
    buildWidgets();
    mainObjects();
}

Game::~Game() = default;

void Game::buildWorld() {
    background = std::make_shared<Background>();
    ground = std::make_shared<Ground>();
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

void Game::gameObjects() {
    AchievementGame::unlockOnce(AchievementGame::quillmarshBeginnerEnabled, AchievementGame::QUILLMARSH_BEGINNER_ID);
    if (currentScreen == MAIN_SCREEN) {
        for (const gpu::DisplayObject* widget : std::initializer_list<const gpu::DisplayObject*>{
                 title.get(), tapAlert.get(), scoreButton.get(), startButton.get(), soundControl.get()}) {
            removeChild(widget);
        }
    }
    character->setRotation(0);
    character->setX(Tuning::START_X);
    character->setY(Tuning::START_Y);
    character->walkingState();
    // A round lost during a rise from rest kept the pushes it had used; the new round's first
    // touch must find them all.
    tapCount_ = 0;
    fatigue->setState(Fatigue::S100);
    addChild(character);
    addChild(scoreText);
    addChild(fatigue);
    addChild(staminaText);
    addChild(playPause);
    obstaclesControl->setInterval(1000);
    obstaclesControl->setMinInterval(500);
    interval->play();
    obstaclesControl->start();
    initEvents();
    isLose = false;
    currentScreen = GAME_SCREEN;
    ++roundsStarted_;
    AdsGame::hide();
}

void Game::initEvents() {
    if (renderGameAttached_.empty()) {
        addEventListener(rt::Event::ENTER_FRAME, [this](rt::Event&) { renderGame(); }, renderGameAttached_);
    }
    if (tapScreenAttached_.empty()) {
        on<gpu::TouchEvent>(
            gpu::TouchEvent::TOUCH, [this](gpu::TouchEvent& e) { onTapScreen(e); }, tapScreenAttached_);
    }
}

void Game::onTapScreen(const gpu::TouchEvent& event) {
    if (isLose || playPause->isPaused() || currentScreen != GAME_SCREEN) return;
    if (!beganOn(event, stage())) return;
    ++tapCount_;
    if (tapCount_ <= Tuning::TOTAL_TAP) {
        SfxGame::playAudio(tapCount_ == 1 ? SfxGame::hey : SfxGame::ueia);
        characterBody->addVerticalForce(Tuning::PUSH);
        character->jumpingState();
    }
    if (tapCount_ <= Tuning::TOTAL_TAP) fatigue->setState(tapCount_);
}

void Game::onBodyStep() {
    if (!isLose) character->walkingState();
    tapCount_ = 0;
    fatigue->setState(Fatigue::S100);
    characterOutTop = false;
    // Heard as one continuous loop: it starts when the runner comes to rest, not at every
    // resting step. Every round begins with a push (the touch that starts it), so its first
    // rest is a coming to rest too.
    const bool cameToRest = !characterIsStoped_;
    characterIsStoped_ = true;
    if (!isLose && cameToRest) SfxGame::playRunning();
}

void Game::onFly() {
    character->jumpingState();
    characterIsStoped_ = false;
}

void Game::renderGame() {
    background->move();
    ground->move();
    obstaclesControl->move();
    if (Speed::SPEED < Tuning::TOP_SPEED) Speed::SPEED += Tuning::SPEED_RISE;
    showScore();
    gravity->render();
    if (character->y() <= 0 && !characterOutTop) skyBonus();
    runnerMarker->follow(*character, *this);
}

void Game::showScore() {
    // The text is re-rendered only when the score changes.
    if (score_ == shownScore_) return;
    shownScore_ = score_;
    scoreText->setText("Score: " + std::to_string(score_));
}

void Game::skyBonus() {
    characterOutTop = true;
    SfxGame::playAudio(SfxGame::aaaahhh, 950);
    score_ += 100;
    addChild(more100);
    HideShowAnimation::start(more100);
    kavelin::Interval::delayedCall(
        2,
        [this] {
            HideShowAnimation::stop();
            removeChild(more100.get());
        },
        scope_);
    AchievementGame::unlockOnce(AchievementGame::quillmarshInTheSkiesEnabled,
                                AchievementGame::QUILLMARSH_IN_THE_SKIES_ID);
}

void Game::scoreTick() {
    if (isLose) return;
    obstaclesControl->setInterval(obstaclesControl->interval() - 1);
    score_ += 7;
    if (score_ >= 600) {
        AchievementGame::unlockOnce(AchievementGame::quillmarshRunningEnabled, AchievementGame::QUILLMARSH_RUNNING_ID);
    }
    if (score_ >= 1200) {
        AchievementGame::unlockOnce(AchievementGame::quillmarshProfessionalEnabled,
                                    AchievementGame::QUILLMARSH_PROFESSIONAL_ID);
    }
    if (score_ >= 1800) {
        AchievementGame::unlockOnce(AchievementGame::quillmarshLegendaryEnabled,
                                    AchievementGame::QUILLMARSH_LEGENDARY_ID);
    }
}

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
    if (sprite.numChildren() == 0 || !dynamic_cast<const ObstacleControl*>(sprite.getChildAt(0).get())) return;
    const double h = std::abs(character->getBounds(this).bottom() - event.boundsOtherElement()->top());
    if (h > Tuning::STRIKE_MARGIN && characterIsStoped_) lose();
}

void Game::lose() {
    // Once per round: a second obstacle met in the same step changes nothing.
    if (isLose) return;
    interval->stop();
    obstaclesControl->stop();
    isLose = true;
    SfxGame::stopAll();
    renderGameAttached_.cancelAll();
    character->jumpingState();
    SfxGame::playAudio(SfxGame::bash);
    kavelin::Interval::delayedCall(0.3, [] { SfxGame::playAudio(SfxGame::noooo, 0, 0, false); }, scope_);
    tween::Tween::to(character, 0.5, {{tween::X, 140}, {tween::Y, 395}, {tween::ROTATION, 10.6}},
                     {.onComplete = [this] { endAnimation(); }}, scope_);
}

void Game::endAnimation() {
    auto filter = std::make_shared<gpu::ColorMatrixFilter>();
    filter->adjustSaturation(-1);
    screenShot = std::make_shared<gpu::Sprite>();
    screenShot->addChild(Screenshot::shot());
    screenShot->setFilter(filter);
    const rt::Rectangle bounds = screenShot->getBounds(screenShot.get());
    screenShot->setPivotX(bounds.x + bounds.width / 2);
    screenShot->setPivotY(bounds.y + bounds.height / 2);
    const double width = stage()->stageWidth();
    const double height = stage()->stageHeight();
    screenShot->setX(width / 2);
    screenShot->setY(height / 2);
    screenShot->setWidth(width);
    screenShot->setHeight(height);
    addChild(screenShot);
    tween::Tween::to(screenShot, 1.4,
                     {{tween::WIDTH, width * 2.5}, {tween::HEIGHT, height * 2.5}, {tween::X, width / 2 + 20},
                      {tween::Y, height / 2 - 240}},
                     {.onComplete = [this] { gameOverObjects(); }}, scope_);
}

void Game::mainObjects() {
    if (currentScreen == OVER_SCREEN) {
        score_ = 0;
        Speed::SPEED = Tuning::START_SPEED;
        for (const gpu::DisplayObject* widget : std::initializer_list<const gpu::DisplayObject*>{
                 screenShot.get(), gameOver.get(), scoreDisplay.get(), menuButton.get(), restartButton.get()}) {
            if (widget) removeChild(widget);
        }
        releaseSnapshot();
    }
    for (const auto& widget : std::initializer_list<std::shared_ptr<gpu::DisplayObject>>{
             background, ground, title, tapAlert, scoreButton, startButton, soundControl}) {
        addChild(widget);
    }
    currentScreen = MAIN_SCREEN;
    SfxGame::playMusic();
    AdsGame::show();
}

void Game::releaseSnapshot() {
    if (!screenShot) return;
    tween::Tween::killTweensOf(screenShot.get());
    screenShot->setFilter(nullptr);
    screenShot->removeChildren();
    screenShot.reset();
}

void Game::gameOverObjects() {
    if (currentScreen == GAME_SCREEN) {
        for (const gpu::DisplayObject* widget : std::initializer_list<const gpu::DisplayObject*>{
                 character.get(), scoreText.get(), fatigue.get(), staminaText.get(), playPause.get()}) {
            removeChild(widget);
        }
        obstaclesControl->stop();
        obstaclesControl->kill();
    }
    SfxGame::playAudio(SfxGame::gameOverAnimation);
    addChild(gameOver);
    if (score_ > ScoreTemp::BEST_SCORE) {
        Files::saveScore(std::to_string(score_));
        ScoreTemp::BEST_SCORE = score_;
        if (Main::googlePlayGameServicesEnabled) LeaderboardGame::sendScore(ScoreTemp::BEST_SCORE);
    }
    scoreDisplay->updateCurrentScore(std::to_string(score_));
    scoreDisplay->updateBestScore(std::to_string(ScoreTemp::BEST_SCORE));
    addChild(scoreDisplay);
    addChild(menuButton);
    addChild(restartButton);
    currentScreen = OVER_SCREEN;
    AdsGame::show();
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
        scoreButton->setVisible(false);
    }
}

void Game::onTapMenu(const gpu::TouchEvent& event) {
    if (beganOn(event, menuButton.get())) mainObjects();
}

void Game::onTapRestart(const gpu::TouchEvent& event) {
    if (!beganOn(event, restartButton.get())) return;
    mainObjects();
    gameObjects();
}

} // namespace game
