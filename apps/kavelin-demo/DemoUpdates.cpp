#include "DemoUpdates.hpp"

#include "DemoServer.hpp"

#include "framework/container/KavelinContainer.hpp"
#include "framework/events/KavelinEvent.hpp"
#include "framework/file/UpdateData.hpp"
#include "framework/net/ServerDirectory.hpp"

namespace demo {

namespace {

constexpr double ALERT_WIDTH = 300;
constexpr double ALERT_HEIGHT = 180;

std::function<void()> settles(const std::shared_ptr<std::string>& applied, const char* outcome) {
    return [applied = std::weak_ptr<std::string>(applied), outcome] {
        if (const auto state = applied.lock()) *state = outcome;
    };
}

} // namespace

DemoUpdates::DemoUpdates(kavelin::KavelinContainer& container, std::string server)
    : container_(container), package_(server.empty() ? "" : server + DemoServer::UPDATE_PACKAGE) {
    kavelin::UpdateData& updates = *container_.updateData();
    updates.on<kavelin::KavelinEvent>(
        kavelin::KavelinEvent::VERIFICATION_UPT_COMPLETE, [this](kavelin::KavelinEvent& e) { checkedAs(e.update()); },
        scope_);
    updates.addEventListener(kavelin::KavelinEvent::VERIFICATION_UPT_ERROR, [this](rt::Event&) { checked_ = "failed"; },
                             scope_);
}

void DemoUpdates::check() {
    if (package_.empty()) return container_.newAlert(ALERT_WIDTH, ALERT_HEIGHT, NO_SERVER);
    container_.updateData()->verifyUpdate(kavelin::ServerDirectory(package_));
}

void DemoUpdates::apply() {
    if (package_.empty()) return container_.newAlert(ALERT_WIDTH, ALERT_HEIGHT, NO_SERVER);
    if (*applied_ == "running") return;
    *applied_ = "running";
    container_.startUpdateData(DemoServer::UPDATE_PASSWORD, kavelin::ServerDirectory(package_),
                               settles(applied_, "done"), settles(applied_, "failed"));
}

void DemoUpdates::checkedAs(bool newer) {
    checked_ = newer ? "newer" : "same";
    const kavelin::UpdateData& updates = *container_.updateData();
    container_.newAlert(ALERT_WIDTH, ALERT_HEIGHT,
                        // The check reads the server's package for its version alone: what is
                        // known of a package is the shipped one's.
                        newer ? "The server has another version than this one, " + updates.version() +
                                    ". Tap Apply update to get it."
                              : "The demo is up to date.");
}

} // namespace demo
