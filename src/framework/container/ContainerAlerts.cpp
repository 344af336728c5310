#include "framework/container/ContainerAlerts.hpp"

#include "framework/container/KavelinContainer.hpp"
#include "framework/embed/AlertQuestionUI.hpp"
#include "framework/embed/AlertTextBoxUI.hpp"
#include "framework/embed/AlertUI.hpp"
#include "framework/embed/LibraryClass.hpp"
#include "framework/embed/iEmbedObjects.hpp"
#include "framework/system/GeneralSetup.hpp"
#include "framework/ui/AlertDisplay.hpp"
#include "framework/ui/AlertQuestion.hpp"
#include "framework/ui/AlertTextBoxDisplay.hpp"
#include "runtime/Error.hpp"
#include "tween/Tween.hpp"

namespace kavelin {

namespace {

// The stage's centre: the screen on a phone, the window on a desktop.
void centre(AlertPanelUI& alert) {
    alert.setX(GeneralSetup::width / 2);
    alert.setY(GeneralSetup::height / 2);
}

} // namespace

ContainerAlerts::ContainerAlerts(KavelinContainer& container) : container_(container) {}

ContainerAlerts::~ContainerAlerts() {
    // The alerts may outlive this object on the display list: their hooks must not call it.
    for (AlertBase* each : {static_cast<AlertBase*>(alert_.get()), static_cast<AlertBase*>(alertBox_.get()),
                            static_cast<AlertBase*>(alertQuestion_.get())}) {
        if (each) each->onClickButtonInternal = nullptr;
    }
    for (AlertPanelUI* each : libraryAlerts()) {
        if (each) each->onClickButtonInternal = nullptr;
    }
}

void ContainerAlerts::create() {
    alert_ = std::make_shared<AlertDisplay>();
    alertBox_ = std::make_shared<AlertTextBoxDisplay>();
    alertQuestion_ = std::make_shared<AlertQuestion>();
}

void ContainerAlerts::createLibraryForms(std::string_view initialTextLabel) {
    alertQuestionUI_ = std::make_shared<AlertQuestionUI>(*iEmbedObjects::ALERT_QUESTION_UI());
    alertUI_ = std::make_shared<AlertUI>(*iEmbedObjects::ALERT_UI());
    alertTextBoxUI_ = std::make_shared<AlertTextBoxUI>(*iEmbedObjects::ALERT_TEXT_BOX_UI());
    alertTextBoxUI_->initialTextLabel(initialTextLabel);
}

std::array<AlertPanelUI*, 3> ContainerAlerts::libraryAlerts() const {
    return {alertUI_.get(), alertTextBoxUI_.get(), alertQuestionUI_.get()};
}

// create() sets the three pointers together, so testing alert_ answers for all of them.
void ContainerAlerts::requireMade() const {
    if (!alert_) throw rt::Error(NOT_MADE);
}

void ContainerAlerts::show(AlertBase& builtIn, const std::shared_ptr<AlertPanelUI>& library) {
    if (builtIn.asInserted) return;
    if (library) fadeIn(library);
    else container_.addKavelinChild(builtIn.shared_from_this());
    builtIn.asInserted = true;
}

void ContainerAlerts::fadeIn(const std::shared_ptr<AlertPanelUI>& library) {
    // A fade-out still running would take the alert off once it is shown again.
    tween::Tween::killTweensOf(library.get());
    library->setAlpha(0);
    centre(*library);
    container_.container()->addChild(library);
    tween::Tween::to(library, FADE, {{tween::ALPHA, 1}}, {}, fades_);
}

void ContainerAlerts::fadeOut(const std::shared_ptr<AlertPanelUI>& library) {
    if (!library) return;
    tween::Tween::killTweensOf(library.get());
    tween::Options faded;
    faded.onComplete = [this, alert = library.get()] { container_.container()->removeChild(alert); };
    tween::Tween::to(library, FADE, {{tween::ALPHA, 0}}, std::move(faded), fades_);
}

void ContainerAlerts::newAlert(double width, double height, std::string_view text, std::function<void()> endCallFunction,
                               std::string_view dialog, std::string_view buttonLabel) {
    requireMade();
    alert_->onClickButtonInternal = [this] { closeAlert(); };
    alert_->newArea(width, height);
    alert_->action(text, endCallFunction);
    if (alert_->asInserted) return;
    if (alertUI_) {
        alertUI_->dialog(dialog);
        alertUI_->question(text);
        alertUI_->buttonLabel(buttonLabel);
        alertUI_->onClickButtonInternal = [this] { closeAlert(); };
        alertUI_->onCallButton = std::move(endCallFunction);
    }
    show(*alert_, alertUI_);
}

void ContainerAlerts::newAlertBox(double width, double height, std::string_view text,
                                  std::function<void()> endCallFunction, std::string_view dialog) {
    requireMade();
    alertBox_->onClickButtonInternal = [this] { closeAlertBox(); };
    alertBox_->newArea(width, height);
    alertBox_->action(text, endCallFunction);
    if (alertBox_->asInserted) return;
    if (alertTextBoxUI_) {
        alertTextBoxUI_->dialog(dialog);
        alertTextBoxUI_->question(text);
        alertTextBoxUI_->onClickButtonInternal = [this] { closeAlertBox(); };
        alertTextBoxUI_->callFunctionOnTapOk = std::move(endCallFunction);
    }
    show(*alertBox_, alertTextBoxUI_);
}

void ContainerAlerts::newAlertQuestion(double width, double height, std::string_view text,
                                       std::function<void()> yesCallFunction, std::function<void()> noCallFunction,
                                       std::string_view dialog, std::string_view yesLabel, std::string_view noLabel) {
    requireMade();
    alertQuestion_->newArea(width, height);
    alertQuestion_->action(text, yesCallFunction, noCallFunction);
    alertQuestion_->onClickButtonInternal = [this] { closeAlertBoxQuestion(); };
    if (alertQuestion_->asInserted) return;
    if (alertQuestionUI_) {
        alertQuestionUI_->dialog(dialog);
        alertQuestionUI_->question(text);
        alertQuestionUI_->firstButtonLabel(yesLabel);
        alertQuestionUI_->secondButtonLabel(noLabel);
        alertQuestionUI_->onClickButtonInternal = [this] { closeAlertBoxQuestion(); };
        alertQuestionUI_->onCallFirstButton = std::move(yesCallFunction);
        alertQuestionUI_->onCallSecondButton = std::move(noCallFunction);
    }
    show(*alertQuestion_, alertQuestionUI_);
}

std::string ContainerAlerts::getAlertBoxText() const {
    requireMade();
    return alertTextBoxUI_ ? alertTextBoxUI_->insertedText() : alertBox_->text();
}

void ContainerAlerts::resize() {
    if (!alert_) return;
    alert_->onResize();
    alertBox_->onResize();
    alertQuestion_->onResize();
    for (AlertPanelUI* each : libraryAlerts()) {
        if (each) centre(*each);
    }
}

void ContainerAlerts::closeAlert() {
    alert_->asInserted = false;
    container_.container()->removeChild(alert_.get());
    fadeOut(alertUI_);
}

void ContainerAlerts::closeAlertBox() {
    alertBox_->asInserted = false;
    container_.removeKavelinChild(alertBox_, true);
    fadeOut(alertTextBoxUI_);
}

void ContainerAlerts::closeAlertBoxQuestion() {
    alertQuestion_->asInserted = false;
    container_.container()->removeChild(alertQuestion_.get());
    fadeOut(alertQuestionUI_);
}

} // namespace kavelin
