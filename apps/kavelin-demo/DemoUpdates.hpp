#pragma once

#include "runtime/Scope.hpp"
#include "runtime/URLLoader.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace kavelin {
class KavelinContainer;
}

namespace demo {

// The demo's two update icons: a check of the server's package against the demo's own, on the
// container's update package, told in a message alert; and applying the server's package in
// the container's update display, which shows the package, the download's progress and the
// outcome. The container's own alerts tell the failures.
//
// The demo's own package is the one shipped with it until an update has been applied; then the
// applied package is kept beside the update's files (APPLIED_PACKAGE in the application
// folder), so that a check after the update, in this run or a later one, finds no other version.
class DemoUpdates {
public:
    static constexpr const char* NO_SERVER = "This run has no server: the update cannot be fetched.";
    static constexpr const char* APPLIED_PACKAGE = "app.upt";
    // A package is a few lines of text.
    static constexpr std::uint64_t MAX_PACKAGE_BYTES = 64 * 1024;

    // `server` is the origin of the update packages, empty when the run has none.
    DemoUpdates(kavelin::KavelinContainer& container, std::string server);
    DemoUpdates(const DemoUpdates&) = delete;
    DemoUpdates& operator=(const DemoUpdates&) = delete;

    void check();
    void apply();

    // For the summary: "none", "newer", "same" or "failed"; "none", "running", "done" or
    // "failed", the last two once the display's closing alert is answered.
    const std::string& checked() const { return checked_; }
    const std::string& applied() const { return applied_; }

private:
    void checkedAs(bool newer);
    void appliedAs(bool done);
    void keepApplied();

    kavelin::KavelinContainer& container_;
    std::string package_;
    std::string checked_ = "none";
    std::string applied_ = "none";
    // Fetches the applied package again, to keep it.
    rt::URLLoader appliedPackage_;
    // Held weakly by the display's callbacks, which the container keeps beyond this object's life.
    std::shared_ptr<DemoUpdates*> self_ = std::make_shared<DemoUpdates*>(this);
    rt::Scope scope_;
};

} // namespace demo
