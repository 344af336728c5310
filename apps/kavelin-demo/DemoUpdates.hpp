#pragma once

#include "runtime/Scope.hpp"

#include <memory>
#include <string>

namespace rt {
class TextField;
}

namespace kavelin {
class KavelinContainer;
}

namespace demo {

// The demo's two update icons, on the container's update package: a check of the server's
// package against the one shipped with the demo, and applying the server's package, its
// download's percentage shown in a line above the greeting while it runs. The outcome of each
// is told in a message alert; the container's own alerts tell the failures.
class DemoUpdates {
public:
    static constexpr const char* NO_SERVER = "This run has no server: the update cannot be fetched.";

    // `server` is the origin of the update packages, empty when the run has none; the progress
    // line lies across `width` at `progressY`.
    DemoUpdates(kavelin::KavelinContainer& container, std::string server, double width, double progressY);
    DemoUpdates(const DemoUpdates&) = delete;
    DemoUpdates& operator=(const DemoUpdates&) = delete;

    void check();
    void apply();

    // For the summary: "none", "newer", "same" or "failed"; "none", "running", "done" or "failed".
    const std::string& checked() const { return checked_; }
    const std::string& applied() const { return applied_; }
    // The download's last percentage, 0 to 100.
    double progress() const { return progress_; }
    // The progress line; on the container only while an update downloads.
    const std::shared_ptr<rt::TextField>& progressLine() const { return progressLine_; }

private:
    void checkedAs(bool newer);
    void downloading(double percent);
    void appliedAs(bool done);

    kavelin::KavelinContainer& container_;
    std::string package_;
    std::shared_ptr<rt::TextField> progressLine_;
    std::string checked_ = "none";
    std::string applied_ = "none";
    double progress_ = 0;
    rt::Scope scope_;
};

} // namespace demo
