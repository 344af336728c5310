/*
 * Finds the first registered object whose bounds hold the stage's pointer. The constructor runs
 * the test once and stores the answer, so later moves of the pointer or the objects do not change
 * an event already made.
 */
#include "framework/events/iMouseEvent.hpp"

#include "framework/system/GeneralSetup.hpp"
#include "runtime/Stage.hpp"

#include <algorithm>

namespace kavelin {

iMouseEvent::iMouseEvent(std::string_view type) : Event(type), result_(simulateClick()) {}

iMouseEventProperties iMouseEvent::simulateClick() {
    const std::shared_ptr<rt::Stage> stage = GeneralSetup::container.lock();
    if (!stage) return {false, nullptr};
    const double x = stage->mouseX();
    const double y = stage->mouseY();
    for (const std::weak_ptr<rt::DisplayObject>& entry : displayList) {
        std::shared_ptr<rt::DisplayObject> object = entry.lock();
        // Bounds are compared with this stage's pointer, so an object on another stage, or on
        // none, must not reach the test.
        if (!object || object->stage() != stage.get()) continue;
        // Moving the locked pointer into the result keeps the object alive for as long as the
        // result is.
        if (object->getBounds(nullptr).contains(x, y)) return {true, std::move(object)};
    }
    return {false, nullptr};
}

void iMouseEvent::removeOfDisplayList(const rt::DisplayObject* object) {
    const auto entry = std::find_if(displayList.begin(), displayList.end(), [object](const auto& registered) {
        // Without the expired() test a null `object` would match the first dead entry and erase
        // it.
        return !registered.expired() && registered.lock().get() == object;
    });
    if (entry != displayList.end()) displayList.erase(entry);
}

} // namespace kavelin
