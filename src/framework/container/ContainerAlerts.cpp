/*
 * Opens, reuses and closes the three alerts. Each opening call checks that the alerts exist,
 * installs the close hook, passes size, text and callbacks to the alert and then puts it in the
 * container's object layer. The asInserted flag ties opening to closing: show() sets it, the close
 * methods clear it. create() has to run first; before it the opening calls and getAlertBoxText
 * throw rt::Error, while resize() and the destructor do nothing.
 */
#include "framework/container/ContainerAlerts.hpp"

#include "framework/container/KavelinContainer.hpp"
#include "framework/ui/AlertDisplay.hpp"
#include "framework/ui/AlertQuestion.hpp"
#include "framework/ui/AlertTextBoxDisplay.hpp"
#include "runtime/Error.hpp"

namespace kavelin {

ContainerAlerts::~ContainerAlerts() {
    // The alerts may outlive this object on the display list: their hooks must not call it.
    for (AlertBase* each : {static_cast<AlertBase*>(alert_.get()), static_cast<AlertBase*>(alertBox_.get()),
                            static_cast<AlertBase*>(alertQuestion_.get())}) {
        // The pointers are null when create() never ran.
        if (each) each->onClickButtonInternal = nullptr;
    }
}

void ContainerAlerts::create() {
    alert_ = std::make_shared<AlertDisplay>();
    alertBox_ = std::make_shared<AlertTextBoxDisplay>();
    alertQuestion_ = std::make_shared<AlertQuestion>();
}

// create() sets the three pointers together, so testing alert_ answers for all of them.
void ContainerAlerts::requireMade() const {
    if (!alert_) throw rt::Error(NOT_MADE);
}

// An alert already in the layer returns early and keeps its place in the stacking order and its
// scale.
void ContainerAlerts::show(AlertBase& alert) {
    if (alert.asInserted) return;
    container_.addKavelinChild(alert.shared_from_this());
    alert.asInserted = true;
}

void ContainerAlerts::newAlert(double width, double height, std::string_view text, std::function<void()> endCallFunction) {
    requireMade();
    alert_->onClickButtonInternal = [this] { closeAlert(); };
    alert_->newArea(width, height);
    alert_->action(text, std::move(endCallFunction));
    show(*alert_);
}

void ContainerAlerts::newAlertBox(double width, double height, std::string_view text,
                                  std::function<void()> endCallFunction) {
    requireMade();
    alertBox_->onClickButtonInternal = [this] { closeAlertBox(); };
    alertBox_->newArea(width, height);
    alertBox_->action(text, std::move(endCallFunction));
    show(*alertBox_);
}

void ContainerAlerts::newAlertQuestion(double width, double height, std::string_view text,
                                       std::function<void()> yesCallFunction, std::function<void()> noCallFunction) {
    requireMade();
    alertQuestion_->newArea(width, height);
    alertQuestion_->action(text, std::move(yesCallFunction), std::move(noCallFunction));
    alertQuestion_->onClickButtonInternal = [this] { closeAlertBoxQuestion(); };
    show(*alertQuestion_);
}

std::string ContainerAlerts::getAlertBoxText() const {
    requireMade();
    return alertBox_->text();
}

void ContainerAlerts::resize() {
    if (!alert_) return;
    alert_->onResize();
    alertBox_->onResize();
    alertQuestion_->onResize();
}

// Clearing the flag lets the next newAlert add the alert again; left set, show() would return
// without displaying it.
void ContainerAlerts::closeAlert() {
    alert_->asInserted = false;
    container_.container()->removeChild(alert_.get());
}

void ContainerAlerts::closeAlertBox() {
    alertBox_->asInserted = false;
    // Passing true selects the verified removal, so this path does not reach the throw in
    // removeKavelinChild.
    container_.removeKavelinChild(alertBox_, true);
}

void ContainerAlerts::closeAlertBoxQuestion() {
    alertQuestion_->asInserted = false;
    container_.container()->removeChild(alertQuestion_.get());
}

} // namespace kavelin
