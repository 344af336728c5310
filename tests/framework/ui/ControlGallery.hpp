#pragma once

#include "ControlScene.hpp"
#include "framework/ui/AlertDisplay.hpp"
#include "framework/ui/AlertQuestion.hpp"
#include "framework/ui/AlertTextBoxDisplay.hpp"
#include "framework/ui/Button.hpp"
#include "framework/ui/Text.hpp"
#include "framework/ui/TextBox.hpp"

#include <memory>

// The framework's controls and alerts as an application shows them, on a ControlScene: what
// the picture tests check, the gallery writes out and the benchmark draws.
namespace controlstest {

inline std::shared_ptr<kavelin::AlertDisplay> showMessage(ControlScene& scene) {
    auto alert = scene.add(std::make_shared<kavelin::AlertDisplay>());
    alert->newArea(300, 180);
    alert->action("Your progress has been saved.");
    return alert;
}

inline std::shared_ptr<kavelin::AlertQuestion> showQuestion(ControlScene& scene) {
    auto alert = scene.add(std::make_shared<kavelin::AlertQuestion>());
    alert->newArea(300, 180);
    alert->action("Leave the game? The current round will be lost.");
    return alert;
}

// With a name typed into its text box.
inline std::shared_ptr<kavelin::AlertTextBoxDisplay> showTextBoxAlert(ControlScene& scene) {
    auto alert = scene.add(std::make_shared<kavelin::AlertTextBoxDisplay>());
    alert->newArea(300, 180);
    alert->action("Enter your name:");
    const kavelin::TextBox& box = *alert->textBox();
    scene.app.tap(box.x() + box.areaWidth() - 2, box.y() + 12);
    scene.app.type("Ada");
    return alert;
}

// One of each control, the text box focused with text typed into it.
struct Controls {
    std::shared_ptr<kavelin::Text> text;
    std::shared_ptr<kavelin::Button> button;
    std::shared_ptr<kavelin::TextBox> textBox;
    std::shared_ptr<kavelin::TextBox> secretBox;
};

inline Controls showControls(ControlScene& scene) {
    Controls c;
    c.text = scene.add(std::make_shared<kavelin::Text>("A label with a shadow", 300, 40));
    c.text->setX(20);
    c.text->setY(40);
    c.button = scene.add(std::make_shared<kavelin::Button>("Button"));
    c.button->setX(20);
    c.button->setY(100);
    c.secretBox = scene.add(std::make_shared<kavelin::TextBox>("hidden", kavelin::IntroTextType::SECRET, 200));
    c.secretBox->setX(20);
    c.secretBox->setY(210);
    c.textBox = scene.add(std::make_shared<kavelin::TextBox>("", kavelin::IntroTextType::VISIBLE, 200));
    c.textBox->setX(20);
    c.textBox->setY(160);
    scene.app.tap(c.textBox->x() + 190, c.textBox->y() + 12);
    scene.app.type("Typed here");
    return c;
}

// A question over a text box that has the keyboard, with a name typed into it: the caret
// blinks under the dark layer.
struct QuestionOverTextBox {
    std::shared_ptr<kavelin::TextBox> textBox;
    std::shared_ptr<kavelin::AlertQuestion> question;
};

inline QuestionOverTextBox showQuestionOverTextBox(ControlScene& scene) {
    QuestionOverTextBox shown;
    shown.textBox = scene.add(std::make_shared<kavelin::TextBox>("", kavelin::IntroTextType::VISIBLE, 280));
    shown.textBox->setX(20);
    shown.textBox->setY(40);
    scene.app.tap(290, 52);
    scene.app.type("Ada Lovelace");
    shown.question = showQuestion(scene);
    return shown;
}

} // namespace controlstest
