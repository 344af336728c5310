#pragma once

namespace rt {
class Scope;
}

namespace kavelin {

class UpdateData;

// Shows an update package's failures to the user: each error event's message in the
// application container's alert of 300 by 180 points. The alert's button ends the application
// when the shipped package cannot be read or the password does not match, the two cases the
// application cannot go on from.
class UpdateAlerts {
public:
    UpdateAlerts() = delete;

    static constexpr double WIDTH = 300;
    static constexpr double HEIGHT = 180;

    // Listens to `updateData` for as long as `scope` lives.
    static void follow(UpdateData& updateData, rt::Scope& scope);
};

} // namespace kavelin
