#include "framework/container/UpdateAlerts.hpp"

#include "framework/container/KavelinContainer.hpp"
#include "framework/events/KavelinEvent.hpp"
#include "framework/file/UpdateData.hpp"
#include "framework/system/GeneralSetup.hpp"

#include <functional>
#include <memory>

namespace kavelin {

namespace {

void show(const KavelinEvent& error, bool endsApplication) {
    const std::shared_ptr<KavelinContainer> container = GeneralSetup::kavelinContainer.lock();
    if (!container) return;
    std::function<void()> action;
    if (endsApplication) action = [] {
        if (const std::shared_ptr<KavelinContainer> container = GeneralSetup::kavelinContainer.lock()) container->exit();
    };
    container->newAlert(UpdateAlerts::WIDTH, UpdateAlerts::HEIGHT, error.text(), std::move(action));
    container->printLine(error.text());
}

} // namespace

void UpdateAlerts::notRead() {
    if (const std::shared_ptr<KavelinContainer> container = GeneralSetup::kavelinContainer.lock())
        container->newAlert(WIDTH, HEIGHT, NOT_READ_MESSAGE);
}

void UpdateAlerts::follow(UpdateData& updateData, rt::Scope& scope) {
    updateData.on<KavelinEvent>(KavelinEvent::READ_UPT_ERROR, [](KavelinEvent& error) { show(error, true); }, scope);
    updateData.on<KavelinEvent>(KavelinEvent::VERIFICATION_UPT_ERROR, [](KavelinEvent& error) { show(error, false); }, scope);
    // Ends the application just when the text equals PASSWORD_MESSAGE exactly.
    updateData.on<KavelinEvent>(
        KavelinEvent::UPDATE_ERROR,
        [](KavelinEvent& error) { show(error, error.text() == UpdateData::PASSWORD_MESSAGE); }, scope);
}

} // namespace kavelin
