#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kavelin {

class AlertBase;
class AlertDisplay;
class AlertQuestion;
class AlertTextBoxDisplay;
class KavelinContainer;

// The container's three kinds of alert: a message, a message with a text box, and a question.
// One alert of each kind is made once and reused. Opening a kind already showing stacks nothing:
// the alert on screen takes the new size, text and callbacks in place. Each alert's button
// closes it (its close hook) before or after the application's callback, as the kind says.
class ContainerAlerts {
public:
    static constexpr std::string_view DIALOG = "Warning!";
    static constexpr const char* NOT_MADE = "the container's alerts are made by initApp";

    explicit ContainerAlerts(KavelinContainer& container) : container_(container) {}
    ~ContainerAlerts();
    ContainerAlerts(const ContainerAlerts&) = delete;
    ContainerAlerts& operator=(const ContainerAlerts&) = delete;

    // The built-in alerts, made in the container's second start-up phase.
    void create();

    void newAlert(double width, double height, std::string_view text, std::function<void()> endCallFunction);
    void newAlertBox(double width, double height, std::string_view text, std::function<void()> endCallFunction);
    void newAlertQuestion(double width, double height, std::string_view text, std::function<void()> yesCallFunction,
                          std::function<void()> noCallFunction);
    std::string getAlertBoxText() const;
    // The dark layers redrawn over the design area.
    void resize();

    const std::shared_ptr<AlertDisplay>& alert() const { return alert_; }
    const std::shared_ptr<AlertTextBoxDisplay>& alertBox() const { return alertBox_; }
    const std::shared_ptr<AlertQuestion>& alertQuestion() const { return alertQuestion_; }

private:
    void requireMade() const;
    void show(AlertBase& alert);
    void closeAlert();
    void closeAlertBox();
    void closeAlertBoxQuestion();

    KavelinContainer& container_;
    std::shared_ptr<AlertDisplay> alert_;
    std::shared_ptr<AlertTextBoxDisplay> alertBox_;
    std::shared_ptr<AlertQuestion> alertQuestion_;
};

} // namespace kavelin
