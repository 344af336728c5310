/*
 * Shapes the three alert kinds on a headless 320 by 480 scene and checks where their parts land
 * and what a tap runs. The usual path is that the scene sets the design area, newArea lays the
 * alert out in it, action supplies the message and operations, and a tap runs those together with
 * onClickButtonInternal, the container's close. Where order matters, operations append to a list,
 * so one comparison covers both order and count.
 */
#include "ControlScene.hpp"
#include "framework/ui/AlertDisplay.hpp"
#include "framework/ui/AlertQuestion.hpp"
#include "framework/ui/AlertTextBoxDisplay.hpp"
#include "framework/ui/Button.hpp"
#include "framework/ui/TextBox.hpp"
#include "runtime/Shape.hpp"
#include "runtime/TextField.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using controlstest::ControlScene;
using kavelin::AlertBase;
using kavelin::AlertDisplay;
using kavelin::AlertQuestion;
using kavelin::AlertTextBoxDisplay;
using kavelin::Button;

// One row of the table below. make builds a fresh alert on each call, so the cases share no state,
// and wraps is the word wrapping expected of the message field.
struct Kind {
    const char* name;
    std::function<std::shared_ptr<AlertBase>()> make;
    bool wraps;
};
const Kind KINDS[] = {
    {"message", [] { return std::make_shared<AlertDisplay>(); }, true},
    {"question", [] { return std::make_shared<AlertQuestion>(); }, true},
    {"text box", [] { return std::make_shared<AlertTextBoxDisplay>(); }, false},
};

void expectAt(const rt::DisplayObject& object, double x, double y) {
    EXPECT_EQ(object.x(), x);
    EXPECT_EQ(object.y(), y);
}

// Taps the middle of a button.
void tap(ControlScene& scene, const Button& button) {
    // x and y are relative to the button's parent. They serve as stage coordinates because the
    // tests leave the alert and the layer at the origin.
    scene.app.tap(button.x() + button.areaWidth() / 2, button.y() + button.areaHeight() / 2);
}

TEST(Alert, ThePanelIsCentredAndTheMessageFieldTwoButtonHeightsShorter) {
    for (const Kind& kind : KINDS) {
        SCOPED_TRACE(kind.name);
        ControlScene scene;
        auto alert = scene.add(kind.make());
        alert->newArea(300, 180);
        // Centred in the design area: (320 - 300) / 2 = 10 and (480 - 180) / 2 = 150. The outline
        // straddles the edge, so it adds one point on each side to the measured size without
        // moving this position.
        expectAt(*alert->base(), 10, 150);
        EXPECT_EQ(alert->base()->width(), 302) << "the outline counts";
        EXPECT_EQ(alert->base()->height(), 182);

        const rt::TextField& message = *alert->alertText();
        // The field starts 10 points inside the panel and is 300 - 2 * 10 = 280 wide; two button
        // heights of 25 off 180 leave 130.
        expectAt(message, 20, 160);
        EXPECT_EQ(message.width(), 280);
        EXPECT_EQ(message.height(), 130);
        EXPECT_EQ(message.wordWrap(), kind.wraps);
        EXPECT_TRUE(message.multiline());
        EXPECT_FALSE(message.selectable());
        EXPECT_EQ(message.type(), rt::TextFieldType::DYNAMIC);

        const rt::Rectangle block = alert->blockDisplay()->getBounds(alert.get());
        EXPECT_EQ(block, (rt::Rectangle{0, 0, 320, 480}));
        // Child order is drawing order: the dark layer has to be lowest or it would cover the
        // panel, and the panel has to come before the message and button it carries.
        EXPECT_EQ(alert->getChildIndex(alert->blockDisplay().get()), 0);
        EXPECT_EQ(alert->getChildIndex(alert->base().get()), 1);
        EXPECT_EQ(alert->getChildIndex(alert->alertText().get()), 2);
        EXPECT_EQ(alert->getChildIndex(alert->button().get()), 3);
    }
}

TEST(Alert, EachKindPlacesItsButtonsOnTheRowTwoButtonHeightsAboveThePanelsBottom) {
    // Panel at 10, 150, measured 302 by 182: the row's top is at 150 + 182 - 50.
    constexpr double ROW = 282;
    {
        ControlScene scene;
        auto alert = scene.add(std::make_shared<AlertDisplay>());
        alert->newArea(300, 180);
        EXPECT_EQ(alert->button()->buttonText()->text(), "Ok");
        // Half the measured width, 302 / 2 = 151, less half the 70-point button puts it at 126.
        expectAt(*alert->button(), 10 + 151 - 35, ROW);
    }
    {
        ControlScene scene;
        auto alert = scene.add(std::make_shared<AlertQuestion>());
        alert->newArea(300, 180);
        EXPECT_EQ(alert->button()->buttonText()->text(), "Yes");
        EXPECT_EQ(alert->button2()->buttonText()->text(), "No");
        // Each button stands half its width, 35, in from its side of the measured panel: Yes at
        // 45, No at 207.
        expectAt(*alert->button(), 10 + 35, ROW);
        expectAt(*alert->button2(), 10 + 302 - 35 - 70, ROW);
    }
    {
        ControlScene scene;
        auto alert = scene.add(std::make_shared<AlertTextBoxDisplay>());
        alert->newArea(300, 180);
        ASSERT_TRUE(alert->textBox());
        expectAt(*alert->textBox(), 15, ROW);
        EXPECT_EQ(alert->textBox()->areaWidth(), 205);
        // The box ends at 15 + 205 = 220, and after a gap of 10 the button runs from 230 to 300.
        expectAt(*alert->button(), 15 + 205 + 10, ROW);
    }
}

TEST(Alert, TheMessageTakesTheAlertFormat) {
    ControlScene scene;
    auto alert = scene.add(std::make_shared<AlertDisplay>());
    alert->newArea(200, 120);
    alert->action("Saved.");
    const rt::TextField& message = *alert->alertText();
    EXPECT_EQ(message.text(), "Saved.");
    const rt::TextFormat& f = message.textFormatAt(0);
    EXPECT_EQ(f.font, "Verdana");
    EXPECT_EQ(f.size, 12);
    EXPECT_EQ(f.colour, 0xFFFFFFu);
    EXPECT_EQ(f.align, rt::TextAlign::CENTER);
    EXPECT_TRUE(message.wordWrap()) << "the format leaves the wrapping alone";
}

TEST(Alert, OkClosesAndThenRunsTheAlertsOperationOnce) {
    // The question is left out because its answers run before the close, as the next test shows.
    const std::function<std::shared_ptr<AlertBase>()> kinds[] = {
        [] { return std::make_shared<AlertDisplay>(); }, [] { return std::make_shared<AlertTextBoxDisplay>(); }};
    for (const auto& make : kinds) {
        ControlScene scene;
        std::vector<std::string> ran;
        auto alert = scene.add(make());
        // The container sets its close operation before shaping the alert.
        alert->onClickButtonInternal = [&] { ran.push_back("close"); };
        alert->newArea(300, 180);
        const auto end = [&] { ran.push_back("end"); };
        if (auto message = std::dynamic_pointer_cast<AlertDisplay>(alert)) message->action("Done", end);
        if (auto box = std::dynamic_pointer_cast<AlertTextBoxDisplay>(alert)) box->action("Name?", end);
        tap(scene, *alert->button());
        EXPECT_EQ(ran, (std::vector<std::string>{"close", "end"}));
    }
}

TEST(AlertQuestion, EachAnswerRunsItsOperationAndThenTheCloseOnce) {
    struct Case {
        const char* name;
        bool yes;
        std::vector<std::string> ran;
    };
    const Case cases[] = {{"yes", true, {"yes", "close"}}, {"no", false, {"no", "close"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ControlScene scene;
        std::vector<std::string> ran;
        auto alert = scene.add(std::make_shared<AlertQuestion>());
        alert->newArea(300, 180);
        alert->action(
            "Quit?", [&] { ran.push_back("yes"); }, [&] { ran.push_back("no"); });
        // The container sets its close operation after the answers.
        alert->onClickButtonInternal = [&] { ran.push_back("close"); };
        tap(scene, c.yes ? *alert->button() : *alert->button2());
        EXPECT_EQ(ran, c.ran);
    }
}

TEST(AlertQuestion, AnAnswerThatAsksANewQuestionIsClosedAfterwards) {
    ControlScene scene;
    std::vector<std::string> ran;
    auto alert = scene.add(std::make_shared<AlertQuestion>());
    const auto close = [&] { ran.push_back("close"); };
    alert->newArea(300, 180);
    // The alert is captured by reference; a captured shared pointer would let it keep itself alive
    // through its own operation. The inner action call replaces the answers while the first is
    // still running, so the running one has to survive that.
    alert->action("First?", [&] {
        ran.push_back("yes");
        alert->newArea(260, 140);
        alert->action("Second?", [&] { ran.push_back("second yes"); });
        alert->onClickButtonInternal = close;
    });
    alert->onClickButtonInternal = close;
    tap(scene, *alert->button());
    EXPECT_EQ(ran, (std::vector<std::string>{"yes", "close"}));
    EXPECT_EQ(alert->alertText()->text(), "Second?");
    tap(scene, *alert->button());
    EXPECT_EQ(ran, (std::vector<std::string>{"yes", "close", "second yes", "close"}));
}

TEST(AlertQuestion, AButtonKeptAfterItsAlertIsGoneRunsNothing) {
    std::shared_ptr<Button> kept;
    int answers = 0;
    {
        // The alert dies at the end of this block while kept holds its button, so the operation
        // left in the button must not reach into the alert.
        auto alert = std::make_shared<AlertQuestion>();
        alert->action(
            "?", [&] { ++answers; }, [&] { ++answers; });
        kept = alert->button();
        alert->removeChild(kept.get());
    }
    ControlScene scene;
    scene.add(kept);
    // newArea never placed the button, so it is still at the origin and 35, 12 is about its
    // middle.
    scene.app.tap(35, 12);
    EXPECT_EQ(answers, 0);
}

TEST(AlertTextBoxDisplay, TheTextStaysAfterTheCloseAndANewAreaEmptiesIt) {
    ControlScene scene;
    auto alert = scene.add(std::make_shared<AlertTextBoxDisplay>());
    EXPECT_EQ(alert->text(), "");
    // Closes by taking the alert off the layer; the local pointer keeps the alert alive, so its
    // text can still be read.
    alert->onClickButtonInternal = [&] { scene.layer->removeChild(alert.get()); };
    alert->newArea(300, 180);
    alert->action("Your name?");
    const kavelin::TextBox& first = *alert->textBox();
    scene.app.tap(first.x() + 100, first.y() + 12);
    scene.app.type("Ada");
    EXPECT_EQ(alert->text(), "Ada");
    tap(scene, *alert->button());
    EXPECT_FALSE(alert->parent());
    EXPECT_EQ(alert->text(), "Ada");

    scene.add(alert);
    alert->newArea(300, 180);
    EXPECT_EQ(alert->text(), "");
    EXPECT_NE(alert->textBox().get(), &first);
    int boxes = 0;
    // Counting the children catches a newArea that adds a box without removing the last one, which
    // comparing pointers would miss.
    for (int i = 0; i < alert->numChildren(); ++i)
        boxes += dynamic_cast<kavelin::TextBox*>(alert->getChildAt(i).get()) != nullptr;
    EXPECT_EQ(boxes, 1) << "the old text box is gone";
}

TEST(Alert, AResizeRedrawsTheDarkLayerAndLeavesThePanel) {
    ControlScene scene;
    auto alert = scene.add(std::make_shared<AlertQuestion>());
    alert->newArea(300, 180);
    // Only the design area changes; the stage stays 320 by 480. The scene's destructor clears the
    // value, so it does not reach later tests.
    kavelin::GeneralSetup::appResolution = kavelin::ResolutionProperties(480, 800);
    alert->onResize();
    EXPECT_EQ(alert->blockDisplay()->getBounds(alert.get()), (rt::Rectangle{0, 0, 480, 800}));
    // Centring in the new area would give 90, 310, so the old position shows that onResize does
    // not lay the panel out again.
    expectAt(*alert->base(), 10, 150);
}

} // namespace
