/*
 * Keeps a list of open SDL controllers in step with the devices attached and turns their button
 * events into GameControllerEvents dispatched on the stage. Events reach handle() either straight
 * from a caller or through poll(), which pulls them from SDL's queue. A device index is used only
 * to open a controller; from then on it is known by its instance id.
 */
#include "runtime/GameControllers.hpp"

#include "runtime/EventDispatcher.hpp"
#include "runtime/GameControllerEvent.hpp"
#include "runtime/Trace.hpp"

#include <SDL.h>

#include <algorithm>

namespace rt {

namespace {

int instanceOf(SDL_GameController* controller) {
    return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
}

} // namespace

// With openDevices false the && stops before SDL is called, and the destructor then leaves the
// subsystem alone too.
GameControllers::GameControllers(bool openDevices) : started_(openDevices && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
    if (!started_) {
        if (openDevices) rt::debug("game controllers unavailable: ", SDL_GetError());
        return;
    }
    // Those attached now; later ones come as device-added events, and so may these.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) open(i);
}

GameControllers::~GameControllers() {
    // The handles are closed while the subsystem that owns them still runs.
    for (SDL_GameController* controller : open_) SDL_GameControllerClose(controller);
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void GameControllers::open(int deviceIndex) {
    if (!started_ || !SDL_IsGameController(deviceIndex)) return;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A controller may be announced both by the constructor's scan and by an added event; this
    // check keeps one handle per instance id, so one close is enough.
    const bool known = std::any_of(open_.begin(), open_.end(),
                                   [id](SDL_GameController* controller) { return instanceOf(controller) == id; });
    if (known) return;
    if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex)) open_.push_back(controller);
}

void GameControllers::close(int instanceId) {
    std::erase_if(open_, [instanceId](SDL_GameController* controller) {
        // The handle is asked for its id before it is closed, and leaves the list in the same
        // pass.
        if (instanceOf(controller) != instanceId) return false;
        SDL_GameControllerClose(controller);
        return true;
    });
}

bool GameControllers::handle(const SDL_Event& event, EventDispatcher& stage) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // For an added event `which` is a device index; for removed and button events it is an
        // instance id.
        open(event.cdevice.which);
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        close(event.cdevice.which);
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        GameControllerEvent pressed(event.type == SDL_CONTROLLERBUTTONDOWN ? GameControllerEvent::BUTTON_DOWN
                                                                           : GameControllerEvent::BUTTON_UP,
                                    event.cbutton.button, event.cbutton.which);
        stage.dispatchEvent(pressed);
        return true;
    }
    default:
        // Axis, touchpad, sensor and remapping events count as taken though nothing is dispatched
        // for them.
        return event.type >= SDL_CONTROLLERAXISMOTION && event.type <= SDL_CONTROLLERSENSORUPDATE;
    }
}

void GameControllers::poll(EventDispatcher& stage) {
    // Not started, nothing is looked at: a headless frame costs no more than it did.
    if (!started_) return;
    // Queues the joystick and controller events that are due, so it comes before the flush and the
    // loop.
    SDL_GameControllerUpdate();
    // Their joysticks' own events tell nothing more, and no one else would take them.
    SDL_FlushEvents(SDL_JOYAXISMOTION, SDL_JOYBATTERYUPDATED);
    SDL_Event event;
    // The type range leaves window, keyboard and other events in the queue.
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_CONTROLLERAXISMOTION, SDL_CONTROLLERSENSORUPDATE) > 0) {
        handle(event, stage);
    }
}

} // namespace rt
