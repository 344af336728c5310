#pragma once

#include "framework/ui/AlertBase.hpp"

#include <functional>
#include <string_view>

namespace kavelin {

// A message with an "Ok" button, which closes the alert and then runs the alert's operation.
class AlertDisplay : public AlertBase {
public:
    AlertDisplay();

    void action(std::string_view text, std::function<void()> endCallFunction = {});

protected:
    void placeButtons(double rowY, double alertWidth) override;
};

} // namespace kavelin
