#include "extension/GameServices.hpp"

#include "runtime/Error.hpp"
#include "runtime/Runtime.hpp"

#include <exception>
#include <string>

namespace ext {

namespace {

struct Registry {
    GameServices::Factory factory;
    std::unique_ptr<GameServices> services;
    std::uint64_t runtime = 0;
};

Registry& registry() {
    static Registry r;
    return r;
}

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
    Registry& r = registry();
    r.services.reset();
    r.factory = std::move(factory);
}

void GameServices::uninstall() { install(nullptr); }

GameServices& GameServices::instance() {
    Registry& r = registry();
    if (!r.factory) throw rt::Error("no game services are installed");
    const std::uint64_t runtime = rt::Runtime::current().id();
    if (!r.services || r.runtime != runtime) {
        r.services.reset();
        r.services = make(r.factory);
        r.runtime = runtime;
    }
    return *r.services;
}

GameServices::~GameServices() = default;

template <class E>
void GameServices::post(E event) {
    rt::Runtime::current().post([this, alive = std::weak_ptr<bool>(alive_), event]() mutable {
        if (!alive.expired()) dispatchEvent(event);
    });
}

void GameServices::answer(GameServicesEvent event) { post(std::move(event)); }
void GameServices::answer(AdsEvent event) { post(std::move(event)); }

} // namespace ext
