#include "extension/GameServices.hpp"

#include "runtime/Error.hpp"
#include "runtime/Runtime.hpp"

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
        r.services = r.factory();
        if (!r.services) throw rt::Error("the game services cannot be created");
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
