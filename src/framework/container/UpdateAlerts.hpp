#pragma once

#include <string_view>

namespace rt {
class Scope;
}

namespace kavelin {

class UpdateData;

// Shows an update package's failures to the user: each error event's message in the
// application container's alert of 300 by 180 points, and on its console. The alert's button
// ends the application when the shipped package cannot be read or the password does not match,
// the two cases the application cannot go on from.
class UpdateAlerts {
public:
    UpdateAlerts() = delete;

    static constexpr double WIDTH = 300;
    static constexpr double HEIGHT = 180;

    static constexpr std::string_view NOT_READ_MESSAGE =
        "Internal error: .upt file not read! Check your conection or check if the event "
        "KavelinEvent.READ_UPT_COMPLETE was treated.";

    // Listens to `updateData` for as long as `scope` lives.
    static void follow(UpdateData& updateData, rt::Scope& scope);
    // A package's field was asked for before any package was read: the alert alone.
    static void notRead();
};

} // namespace kavelin
