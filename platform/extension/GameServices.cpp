/*
 * Keeps one factory for the process and, in each runtime's own store, the services object made
 * from it. instance() makes that object on first use, so install() must come before it. Answers go
 * through post(), which queues them on the runtime instead of dispatching at once.
 */
#include "extension/GameServices.hpp"

#include "runtime/Error.hpp"
#include "runtime/Runtime.hpp"

#include <exception>
#include <string>

namespace ext {

namespace {

// How the process makes its services object; each runtime keeps the one made for it.
GameServices::Factory& installed() {
    static GameServices::Factory factory;
    return factory;
}

struct Made {
    std::unique_ptr<GameServices> services;
};

// Whatever the factory throws comes out as rt::Error, the one failure callers handle.
std::unique_ptr<GameServices> make(const GameServices::Factory& factory) {
    std::unique_ptr<GameServices> services;
    try {
        services = factory();
    } catch (const rt::Error&) {
        throw;
    } catch (const std::exception& e) {
        throw rt::Error(std::string("the game services cannot be created: ") + e.what());
    } catch (...) {
        throw rt::Error("the game services cannot be created");
    }
    if (!services) throw rt::Error("the game services cannot be created");
    return services;
}

} // namespace

void GameServices::install(Factory factory) {
    if (rt::Runtime::exists()) {
        // The old object goes first, so the next instance() call builds one from the new factory.
        if (Made* made = rt::Runtime::current().services().find<Made>()) made->services.reset();
    }
    installed() = std::move(factory);
}

void GameServices::uninstall() { install(nullptr); }

GameServices& GameServices::instance() {
    const Factory& factory = installed();
    if (!factory) throw rt::Error("no game services are installed");
    Made& made = rt::Runtime::current().services().get<Made>();
    // When make throws, the slot stays empty and the next call tries again.
    if (!made.services) made.services = make(factory);
    return *made.services;
}

GameServices::~GameServices() = default;

template <class E>
void GameServices::post(E event) {
    // The closure owns a copy of the event, as the caller's is gone by then; mutable lets
    // dispatchEvent take it as non-const.
    rt::Runtime::current().post([this, event]() mutable { dispatchEvent(event); }, scope_);
}

void GameServices::answer(GameServicesEvent event) { post(std::move(event)); }
void GameServices::answer(AdsEvent event) { post(std::move(event)); }

} // namespace ext
