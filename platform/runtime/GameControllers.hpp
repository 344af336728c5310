#pragma once

#include <cstddef>
#include <vector>

typedef union SDL_Event SDL_Event;
struct _SDL_GameController;

namespace rt {

class EventDispatcher;

// The game controllers attached, through SDL's game-controller API: each is opened when it
// comes, also while the application runs, and closed when it goes, and its buttons are told
// to the stage as GameControllerEvents. Both hosts hand it their controller events.
class GameControllers {
public:
    // With `openDevices`, starts SDL's game-controller subsystem and opens the controllers
    // attached; without, or without the subsystem, it opens none and poll() looks at nothing.
    explicit GameControllers(bool openDevices);
    ~GameControllers();
    GameControllers(const GameControllers&) = delete;
    GameControllers& operator=(const GameControllers&) = delete;

    // Takes a controller's event, if it is one, and says whether it was.
    bool handle(const SDL_Event& event, EventDispatcher& stage);
    // Once started: brings the controllers' state up to date and hands every pending
    // controller event to handle(), leaving other events queued: the headless host's input.
    void poll(EventDispatcher& stage);

    std::size_t attached() const { return open_.size(); }

private:
    void open(int deviceIndex);
    void close(int instanceId);

    bool started_ = false;
    std::vector<_SDL_GameController*> open_;
};

} // namespace rt
