#pragma once

#include "runtime/Scope.hpp"

#include <memory>
#include <string>

namespace kavelin {
class KavelinContainer;
}

namespace demo {

// The demo's two update icons: a check of the server's package against the one shipped with
// the demo, on the container's update package, told in a message alert; and applying the
// server's package in the container's update display, which shows the package, the download's
// progress and the outcome. The container's own alerts tell the failures.
class DemoUpdates {
public:
    static constexpr const char* NO_SERVER = "This run has no server: the update cannot be fetched.";

    // `server` is the origin of the update packages, empty when the run has none.
    DemoUpdates(kavelin::KavelinContainer& container, std::string server);
    DemoUpdates(const DemoUpdates&) = delete;
    DemoUpdates& operator=(const DemoUpdates&) = delete;

    void check();
    void apply();

    // For the summary: "none", "newer", "same" or "failed"; "none", "running", "done" or
    // "failed", the last two once the display's closing alert is answered.
    const std::string& checked() const { return checked_; }
    const std::string& applied() const { return *applied_; }

private:
    void checkedAs(bool newer);

    kavelin::KavelinContainer& container_;
    std::string package_;
    std::string checked_ = "none";
    // Shared with the display's callbacks, which the container keeps beyond this object's life.
    std::shared_ptr<std::string> applied_ = std::make_shared<std::string>("none");
    rt::Scope scope_;
};

} // namespace demo
