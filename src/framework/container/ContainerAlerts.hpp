#pragma once

#include "runtime/Scope.hpp"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kavelin {

class AlertBase;
class AlertDisplay;
class AlertPanelUI;
class AlertQuestion;
class AlertQuestionUI;
class AlertTextBoxDisplay;
class AlertTextBoxUI;
class AlertUI;
class KavelinContainer;

// The container's three kinds of alert: a message, a message with a text box, and a question,
// each in two forms: the built-in one and, when the UI library's classes are loaded, the
// library's, which is the one shown. One alert of each kind and form is made once and reused.
//
// Opening a kind already showing stacks nothing. The built-in alert always takes the new size,
// text and callbacks, so on screen it changes in place; the library's alert on screen keeps
// its texts and callbacks until it is closed. The library's alerts go on top of the object
// layer unscaled, at the centre of the stage, fading in and out over FADE seconds; the
// built-in ones are scaled by the container. Each alert's button closes it (its close hook)
// before or after the application's callback, as the kind says.
class ContainerAlerts {
public:
    static constexpr std::string_view DIALOG = "Warning!";
    static constexpr double FADE = 0.1;
    static constexpr const char* NOT_MADE = "the container's alerts are made by initApp";

    explicit ContainerAlerts(KavelinContainer& container);
    ~ContainerAlerts();
    ContainerAlerts(const ContainerAlerts&) = delete;
    ContainerAlerts& operator=(const ContainerAlerts&) = delete;

    // The built-in alerts, made in the container's second start-up phase.
    void create();
    // The library's alerts, made from its loaded classes; the text box's hint is `initialTextLabel`.
    void createLibraryForms(std::string_view initialTextLabel);
    bool libraryForms() const { return alertUI_ != nullptr; }

    void newAlert(double width, double height, std::string_view text, std::function<void()> endCallFunction,
                  std::string_view dialog = DIALOG, std::string_view buttonLabel = "Ok");
    void newAlertBox(double width, double height, std::string_view text, std::function<void()> endCallFunction,
                     std::string_view dialog = DIALOG);
    void newAlertQuestion(double width, double height, std::string_view text, std::function<void()> yesCallFunction,
                          std::function<void()> noCallFunction, std::string_view dialog = DIALOG,
                          std::string_view yesLabel = "yes", std::string_view noLabel = "no");
    // What was typed into the text-box alert of the form in use.
    std::string getAlertBoxText() const;
    // The dark layers redrawn over the design area, the library's alerts back at the centre.
    void resize();

    const std::shared_ptr<AlertDisplay>& alert() const { return alert_; }
    const std::shared_ptr<AlertTextBoxDisplay>& alertBox() const { return alertBox_; }
    const std::shared_ptr<AlertQuestion>& alertQuestion() const { return alertQuestion_; }
    const std::shared_ptr<AlertUI>& alertUI() const { return alertUI_; }
    const std::shared_ptr<AlertTextBoxUI>& alertTextBoxUI() const { return alertTextBoxUI_; }
    const std::shared_ptr<AlertQuestionUI>& alertQuestionUI() const { return alertQuestionUI_; }

private:
    void requireMade() const;
    // The library's three alerts, null where its forms are not in use.
    std::array<AlertPanelUI*, 3> libraryAlerts() const;
    // Shows the kind's alert of the form in use, unless the kind is showing.
    void show(AlertBase& builtIn, const std::shared_ptr<AlertPanelUI>& library);
    void fadeIn(const std::shared_ptr<AlertPanelUI>& library);
    void fadeOut(const std::shared_ptr<AlertPanelUI>& library);
    void closeAlert();
    void closeAlertBox();
    void closeAlertBoxQuestion();

    KavelinContainer& container_;
    std::shared_ptr<AlertDisplay> alert_;
    std::shared_ptr<AlertTextBoxDisplay> alertBox_;
    std::shared_ptr<AlertQuestion> alertQuestion_;
    std::shared_ptr<AlertUI> alertUI_;
    std::shared_ptr<AlertTextBoxUI> alertTextBoxUI_;
    std::shared_ptr<AlertQuestionUI> alertQuestionUI_;
    // The fades, whose ends take the library's alerts off the layer.
    rt::Scope fades_;
};

} // namespace kavelin
