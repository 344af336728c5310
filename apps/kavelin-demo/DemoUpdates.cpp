#include "DemoUpdates.hpp"

#include "DemoServer.hpp"

#include "framework/container/KavelinContainer.hpp"
#include "framework/events/KavelinEvent.hpp"
#include "framework/file/UpdateData.hpp"
#include "framework/net/ServerDirectory.hpp"
#include "framework/system/GeneralSetup.hpp"
#include "runtime/Error.hpp"
#include "runtime/File.hpp"
#include "runtime/URLRequest.hpp"

#include <filesystem>

namespace demo {

namespace {

constexpr double ALERT_WIDTH = 300;
constexpr double ALERT_HEIGHT = 180;

std::function<void()> settles(const std::shared_ptr<DemoUpdates*>& self, void (*outcome)(DemoUpdates&)) {
    return [self = std::weak_ptr<DemoUpdates*>(self), outcome] {
        if (const auto alive = self.lock()) outcome(**alive);
    };
}

std::filesystem::path appliedPackage() {
    return kavelin::GeneralSetup::applicationFolder() / DemoUpdates::APPLIED_PACKAGE;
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
    appliedPackage_.secureOnly = true;
    appliedPackage_.maxBytes = MAX_PACKAGE_BYTES;
    appliedPackage_.addEventListener(rt::Event::COMPLETE, [this](rt::Event&) { keepApplied(); }, scope_);
}

void DemoUpdates::check() {
    if (package_.empty()) return container_.newAlert(ALERT_WIDTH, ALERT_HEIGHT, NO_SERVER);
    // The shipped package stands in when none has been applied.
    container_.updateData()->verifyUpdate(kavelin::ServerDirectory(package_), rt::File(appliedPackage()));
}

void DemoUpdates::apply() {
    if (package_.empty()) return container_.newAlert(ALERT_WIDTH, ALERT_HEIGHT, NO_SERVER);
    if (applied_ == "running") return;
    applied_ = "running";
    container_.startUpdateData(DemoServer::UPDATE_PASSWORD, kavelin::ServerDirectory(package_),
                               settles(self_, [](DemoUpdates& u) { u.appliedAs(true); }),
                               settles(self_, [](DemoUpdates& u) { u.appliedAs(false); }));
}

void DemoUpdates::appliedAs(bool done) {
    applied_ = done ? "done" : "failed";
    if (done) appliedPackage_.load(rt::URLRequest(package_));
}

// A package that cannot be kept leaves the check with the shipped one: it then tells of another
// version again, which is not worse than before the update.
void DemoUpdates::keepApplied() {
    try {
        rt::File(appliedPackage()).replaceContents(appliedPackage_.data);
    } catch (const rt::IOError& error) {
        container_.print("The applied package is not kept:", error.what());
    }
}

void DemoUpdates::checkedAs(bool newer) {
    checked_ = newer ? "newer" : "same";
    const kavelin::UpdateData& updates = *container_.updateData();
    container_.newAlert(ALERT_WIDTH, ALERT_HEIGHT,
                        // The check reads the server's package for its version alone: the
                        // fields known are those of the demo's own.
                        newer ? "The server has another version than this one, " + updates.version() +
                                    ". Tap Apply update to get it."
                              : "The demo is up to date.");
}

} // namespace demo
