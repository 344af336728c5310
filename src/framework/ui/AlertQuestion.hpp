#pragma once

#include "framework/ui/AlertBase.hpp"

#include <functional>
#include <memory>
#include <string_view>

namespace kavelin {

class Button;

// A question with "Yes" and "No" buttons. Each runs its answer's operation and then the
// alert's close operation, once: an answer that opens a new question sees this one closed
// after it returns.
class AlertQuestion : public AlertBase {
public:
    AlertQuestion();
    ~AlertQuestion() override;

    void action(std::string_view text, std::function<void()> yesCallFunction = {},
                std::function<void()> noCallFunction = {});

    const std::shared_ptr<Button>& button2() const { return button2_; }

protected:
    void placeButtons(double rowY, double alertWidth) override;

private:
    std::function<void()> answer(std::function<void()> callFunction);

    std::shared_ptr<Button> button2_;
};

} // namespace kavelin
