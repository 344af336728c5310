/*
 * Puts the alerts, window buttons, button and loading animation built from the embedded library
 * definitions on a LibraryScene, then works them with taps, keys and frames as a user would. The
 * shared helpers show an alert at the stage's centre and tap the middle of whatever is on show, so
 * input goes through the stage and not straight to the callbacks. Callbacks write to a Log or a
 * counter, which lets the tests check which operations ran, how often and in what order. Several
 * tests take an alert off its layer and show it again, since its shade and its text are renewed at
 * that moment.
 */
#include "LibraryScene.hpp"
#include "framework/embed/AlertQuestionUI.hpp"
#include "framework/embed/AlertTextBoxUI.hpp"
#include "framework/embed/AlertUI.hpp"
#include "framework/embed/ButtonUI.hpp"
#include "framework/embed/LoadingUI.hpp"
#include "framework/embed/WindowButtonsUI.hpp"
#include "runtime/TextField.hpp"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using kavelin::iEmbedObjects;
using librarytest::LibraryScene;
using Log = std::vector<std::string>;

// Bounds taken against nullptr are in stage coordinates, the same ones a tap uses, so the object's
// own place and scale and those of its parents are already counted in.
rt::Point centreOf(const rt::DisplayObject& object) {
    const rt::Rectangle box = object.getBounds(nullptr);
    return {box.x + box.width / 2, box.y + box.height / 2};
}

void tapOn(LibraryScene& scene, const rt::DisplayObject& object) {
    // The point is worked out before the tap, so nothing here reads the object after a callback
    // may have removed it.
    const rt::Point at = centreOf(object);
    scene.app.tap(at.x, at.y);
}

// An alert at the centre of the stage, as the container shows it.
template <class Alert>
std::shared_ptr<Alert> shown(LibraryScene& scene, std::shared_ptr<const kavelin::LibraryClass> definition) {
    // The alert joins the scene before it is placed and given its texts, so these setters act on
    // one already on show.
    auto alert = scene.add(std::make_shared<Alert>(*definition));
    alert->setX(librarytest::STAGE_WIDTH / 2.0);
    alert->setY(librarytest::STAGE_HEIGHT / 2.0);
    alert->dialog("Warning!");
    alert->question("Something to say.");
    return alert;
}

// A question whose operations write to `log`, answered with its first or second button.
void answerQuestion(LibraryScene& scene, Log& log, bool first) {
    auto alert = shown<kavelin::AlertQuestionUI>(scene, iEmbedObjects::ALERT_QUESTION_UI());
    // The callbacks hold `log` by reference, so the caller's log must outlive the tap.
    alert->onClickButtonInternal = [&log] { log.push_back("close"); };
    alert->onCallFirstButton = [&log] { log.push_back("first"); };
    alert->onCallSecondButton = [&log] { log.push_back("second"); };
    tapOn(scene, *(first ? alert->firstButton() : alert->secondButton()).face());
}

TEST(LibraryClasses, EachAlertButtonRunsTheCloseAndItsOwnOperationOnceInItsOrder) {
    struct Case {
        const char* what;
        std::function<void(LibraryScene&, Log&)> tap;
        Log expected;
    };
    // The order differs by kind: the message and the text box close first and then run the
    // application's operation, while a question runs the chosen button's operation first and
    // closes after it. An operation run twice would also fail, because the whole log is compared.
    const Case cases[] = {
        {"message: Ok",
         [](LibraryScene& s, Log& log) {
             auto alert = shown<kavelin::AlertUI>(s, iEmbedObjects::ALERT_UI());
             alert->onClickButtonInternal = [&log] { log.push_back("close"); };
             alert->onCallButton = [&log] { log.push_back("ok"); };
             tapOn(s, *alert->button().face());
         },
         {"close", "ok"}},
        {"question: the first button", [](LibraryScene& s, Log& log) { answerQuestion(s, log, true); },
         {"first", "close"}},
        {"question: the second button", [](LibraryScene& s, Log& log) { answerQuestion(s, log, false); },
         {"second", "close"}},
        {"text box: Ok",
         [](LibraryScene& s, Log& log) {
             auto alert = shown<kavelin::AlertTextBoxUI>(s, iEmbedObjects::ALERT_TEXT_BOX_UI());
             alert->onClickButtonInternal = [&log] { log.push_back("close"); };
             alert->callFunctionOnTapOk = [&log] { log.push_back("ok"); };
             tapOn(s, *alert->button().face());
         },
         {"close", "ok"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene for each case keeps one alert from lying over the next and taking its taps.
        LibraryScene scene;
        Log log;
        c.tap(scene, log);
        EXPECT_EQ(log, c.expected);
    }
}

TEST(LibraryClasses, AnAlertReleasedByItsCloseStillRunsTheApplicationsOperation) {
    LibraryScene scene;
    auto alert = shown<kavelin::AlertUI>(scene, iEmbedObjects::ALERT_UI());
    int called = 0;
    // The close runs before the operation, so the alert is let go in the middle of handling its
    // own tap. `alert` is captured by reference so that reset() drops the test's own pointer; a
    // captured copy would keep the alert alive and the test would prove nothing.
    alert->onClickButtonInternal = [&] {
        scene.layer->removeChild(alert.get());
        alert.reset();
    };
    alert->onCallButton = [&called] { ++called; };
    // Kept as a plain point because `alert` is null once the tap returns.
    const rt::Point at = centreOf(*alert->button().face());
    scene.app.tap(at.x, at.y);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(alert, nullptr);
}

TEST(LibraryClasses, TheLabelsAreTheOnesSet) {
    LibraryScene scene;
    auto question = shown<kavelin::AlertQuestionUI>(scene, iEmbedObjects::ALERT_QUESTION_UI());
    question->firstButtonLabel("Keep");
    question->secondButtonLabel("Drop");
    auto message = shown<kavelin::AlertUI>(scene, iEmbedObjects::ALERT_UI());
    message->buttonLabel("Fine");
    message->dialog("Saved");
    EXPECT_EQ(question->firstButtonLabel(), "Keep");
    EXPECT_EQ(question->secondButtonLabel(), "Drop");
    EXPECT_EQ(message->buttonLabel(), "Fine");
    EXPECT_EQ(message->dialog(), "Saved");
    // Still the text given by shown(): changing the dialog leaves the question alone.
    EXPECT_EQ(message->question(), "Something to say.");
}

TEST(LibraryClasses, TheShadeCoversTheStageWhereverTheAlertIsAndAfterAResize) {
    LibraryScene scene;
    auto alert = shown<kavelin::AlertUI>(scene, iEmbedObjects::ALERT_UI());
    // The first child of the instance's root is its shade.
    const auto& shade = *std::dynamic_pointer_cast<rt::DisplayObjectContainer>(alert->getChildAt(0))->getChildAt(0);
    // Measures in stage coordinates, so the shade must make up for the alert's place and scale:
    // its box has to start at (0, 0) wherever the alert stands.
    const auto expectCovers = [&](double width, double height) {
        const rt::Rectangle box = shade.getBounds(nullptr);
        EXPECT_NEAR(box.x, 0, 0.01);
        EXPECT_NEAR(box.y, 0, 0.01);
        EXPECT_NEAR(box.width, width, 0.01);
        EXPECT_NEAR(box.height, height, 0.01);
    };
    scene.app.runFrames(1);
    expectCovers(320, 480);
    // The alert stays at (160, 240), no longer the centre of the 400 by 640 stage, so a shade that
    // only grew about the alert's origin would miss an edge.
    scene.app.runtime().resizeStage(400, 640);
    scene.app.runFrames(1);
    expectCovers(400, 640);
    // Shown again elsewhere and scaled.
    scene.layer->removeChild(alert.get());
    alert->setX(100);
    // At half scale the shade must be 800 by 1280 in the alert's own units to cover 400 by 640.
    alert->setScale(0.5);
    scene.layer->addChild(alert);
    {
        SCOPED_TRACE("shown again");
        // No frame has run since the alert was added, so the shade has to be fitted on being
        // shown, not one frame later.
        expectCovers(400, 640);
    }
    alert->setY(0);
    // A move while on show is followed up with the next frame, so one is run before measuring.
    scene.app.runFrames(1);
    SCOPED_TRACE("moved");
    expectCovers(400, 640);
}

TEST(LibraryClasses, TheTextBoxAlertShowsItsLabelUntilSomethingIsTypedAndStartsEmptyEachTime) {
    LibraryScene scene;
    auto alert = shown<kavelin::AlertTextBoxUI>(scene, iEmbedObjects::ALERT_TEXT_BOX_UI());
    alert->initialTextLabel("Enter here");
    EXPECT_TRUE(alert->hint()->visible());
    EXPECT_EQ(alert->hint()->text(), "Enter here");
    // The tap gives the field the focus; the typed text goes there.
    tapOn(scene, *alert->input());
    scene.app.type("Ada");
    EXPECT_FALSE(alert->hint()->visible());
    // One backspace for each letter of "Ada" empties the field, which must bring the label back.
    for (int i = 0; i < 3; ++i) scene.app.key(SDLK_BACKSPACE);
    EXPECT_TRUE(alert->hint()->visible()) << "emptied again";
    scene.app.type("Grace");
    bool closed = false;
    alert->onClickButtonInternal = [&] {
        // Here the alert is only taken off the layer, not released, so its text can be read
        // afterwards.
        scene.layer->removeChild(alert.get());
        closed = true;
    };
    tapOn(scene, *alert->button().face());
    ASSERT_TRUE(closed);
    EXPECT_EQ(alert->insertedText(), "Grace") << "readable after the close";
    // The text is cleared by showing the alert again, not by closing it; clearing on close would
    // lose the answer before the application reads it.
    scene.layer->addChild(alert);
    EXPECT_EQ(alert->insertedText(), "");
    EXPECT_TRUE(alert->hint()->visible());
}

TEST(LibraryClasses, EachWindowButtonRunsItsOwnListener) {
    // Each part's name is also the word its listener logs, so the log must hold exactly that one
    // word: a wrong or second listener would show.
    for (std::string_view part : {"close", "maximize", "minimize"}) {
        SCOPED_TRACE(part);
        LibraryScene scene;
        auto buttons = scene.add(std::make_shared<kavelin::WindowButtonsUI>(*iEmbedObjects::WINDOW_BUTTONS_UI()));
        // Where the container shows them: at the stage's right edge, at 0.45.
        buttons->setX(librarytest::STAGE_WIDTH - 1);
        buttons->setScale(0.45);
        Log log;
        buttons->closeListener = [&log] { log.push_back("close"); };
        buttons->maxResListener = [&log] { log.push_back("maximize"); };
        buttons->minimizeListener = [&log] { log.push_back("minimize"); };
        const rt::Rectangle box = buttons->getBounds(nullptr);
        // The origin stands at 319 on a stage 320 wide, so the buttons must extend to the left of
        // it to stay in view.
        EXPECT_LE(box.x + box.width, librarytest::STAGE_WIDTH) << "left of the origin";
        EXPECT_LE(box.height, 30) << "within the title bar";
        tapOn(scene, *buttons->button(part));
        EXPECT_EQ(log, Log{std::string(part)});
    }
}

TEST(LibraryClasses, TheButtonRunsItsOperationOnATap) {
    LibraryScene scene;
    auto button = scene.add(std::make_shared<kavelin::ButtonUI>(*iEmbedObjects::BUTTON_UI()));
    button->setX(40);
    button->setY(40);
    button->label("Play");
    int taps = 0;
    button->onTap = [&taps] { ++taps; };
    tapOn(scene, *button);
    // This tap falls outside the button, which starts at (40, 40), and must not count.
    scene.app.tap(10, 10);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(button->label(), "Play");
}

TEST(LibraryClasses, TheLoadingAnimationStandsUntilPlayedThenStepsEveryFrameAndGoesRound) {
    LibraryScene scene;
    auto loading = scene.add(std::make_shared<kavelin::LoadingUI>(*iEmbedObjects::LOADING_UI()));
    // The frame numbers below rest on a length of 12, so the test stops here if it differs.
    ASSERT_EQ(loading->totalFrames(), 12);
    scene.app.runFrames(3);
    EXPECT_EQ(loading->currentFrame(), 1);
    loading->play();
    scene.app.runFrames(5);
    EXPECT_EQ(loading->currentFrame(), 6);
    // Seven more from frame 6 would be 13, one past the last, so the animation is back on frame 1.
    scene.app.runFrames(7);
    EXPECT_EQ(loading->currentFrame(), 1);
    // Each frame shows its own picture.
    loading->stopAt(1);
    const auto first = loading->getChildAt(0);
    loading->stopAt(2);
    // Compares the child objects themselves: frame 2 must hold another child, not the same one
    // redrawn.
    EXPECT_NE(loading->getChildAt(0), first);
}

} // namespace
