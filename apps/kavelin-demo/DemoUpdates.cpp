#include "DemoUpdates.hpp"

#include "DemoServer.hpp"
#include "StatusLine.hpp"

#include "framework/container/KavelinContainer.hpp"
#include "framework/events/KavelinEvent.hpp"
#include "framework/file/UpdateData.hpp"
#include "framework/net/ServerDirectory.hpp"
#include "runtime/TextField.hpp"

#include <cmath>

namespace demo {

namespace {

constexpr double ALERT_WIDTH = 300;
constexpr double ALERT_HEIGHT = 180;

} // namespace

DemoUpdates::DemoUpdates(kavelin::KavelinContainer& container, std::string server, double width, double progressY)
    : container_(container), package_(server.empty() ? "" : server + DemoServer::UPDATE_PACKAGE),
      progressLine_(statusLine(width, progressY)) {
    kavelin::UpdateData& updates = *container_.updateData();
    updates.on<kavelin::KavelinEvent>(
        kavelin::KavelinEvent::VERIFICATION_UPT_COMPLETE, [this](kavelin::KavelinEvent& e) { checkedAs(e.update()); },
        scope_);
    updates.addEventListener(kavelin::KavelinEvent::VERIFICATION_UPT_ERROR, [this](rt::Event&) { checked_ = "failed"; },
                             scope_);
    updates.on<kavelin::KavelinEvent>(
        kavelin::KavelinEvent::DOWNLOAD_UPDATE_PROGRESS,
        [this](kavelin::KavelinEvent& e) { downloading(e.progress()); }, scope_);
    updates.addEventListener(kavelin::KavelinEvent::UPDATE_COMPLETE, [this](rt::Event&) { appliedAs(true); }, scope_);
    updates.addEventListener(kavelin::KavelinEvent::UPDATE_ERROR, [this](rt::Event&) { appliedAs(false); }, scope_);
    updates.addEventListener(kavelin::KavelinEvent::READ_UPT_ERROR, [this](rt::Event&) {
        if (applied_ == "running") appliedAs(false);
    }, scope_);
}

void DemoUpdates::check() {
    if (package_.empty()) return container_.newAlert(ALERT_WIDTH, ALERT_HEIGHT, NO_SERVER);
    container_.updateData()->verifyUpdate(kavelin::ServerDirectory(package_));
}

void DemoUpdates::apply() {
    if (package_.empty()) return container_.newAlert(ALERT_WIDTH, ALERT_HEIGHT, NO_SERVER);
    if (applied_ == "running") return;
    applied_ = "running";
    progress_ = 0;
    downloading(0);
    container_.updateData()->update(DemoServer::UPDATE_PASSWORD, kavelin::ServerDirectory(package_));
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

void DemoUpdates::downloading(double percent) {
    progress_ = percent;
    progressLine_->setText("Downloading the update: " + std::to_string(static_cast<int>(std::lround(percent))) + "%");
    if (!progressLine_->parent()) container_.addChild(progressLine_);
}

void DemoUpdates::appliedAs(bool done) {
    applied_ = done ? "done" : "failed";
    if (progressLine_->parent()) container_.removeChild(progressLine_.get());
    if (!done) return;
    const kavelin::UpdateData& updates = *container_.updateData();
    container_.newAlert(ALERT_WIDTH, ALERT_HEIGHT,
                        "Version " + updates.version() + " is applied: " + std::to_string(updates.files().size()) +
                            " files stored in the application folder.");
}

} // namespace demo
