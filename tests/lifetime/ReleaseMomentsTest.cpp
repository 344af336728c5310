// Owners released at every kind of moment: inside a listener, a timer tick, a delayed call, a
// posted task, a tween's completion and a load's completion. Whatever the owner registered
// through its scope is cancelled and released with it, the running callback only once it has
// returned, and nothing of the owner runs afterwards.
#include "runtime/Runtime.hpp"
#include "runtime/Scope.hpp"
#include "runtime/Sound.hpp"
#include "runtime/Sprite.hpp"
#include "runtime/URLLoader.hpp"
#include "support/Headless.hpp"
#include "tween/Tween.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::string_view PING = "ping";

// A capture that tells whether the callback holding it has been released.
struct Witness {
    explicit Witness(bool& released) : released_(released) {}
    ~Witness() { released_ = true; }
    bool& released_;
};

// An owner as the framework's classes are: what it registers captures it, and it holds its
// loader, its sound and the object it animates.
struct Owner {
    rt::URLLoader loader;
    rt::Sound sound;
    std::shared_ptr<rt::Sprite> animated = std::make_shared<rt::Sprite>();
    rt::Scope scope;
};

using Callback = std::function<void()>;

// One kind of registration and the moment that runs it.
struct Kind {
    std::string name;
    std::function<void(Owner&, rt::EventDispatcher& source, Callback)> registration;
    std::function<void(testsupport::Headless&, rt::EventDispatcher& source)> moment;
};

void advance(testsupport::Headless& app, rt::EventDispatcher&) { app.advance(100); }

std::vector<Kind> kinds() {
    return {
        {"listener",
         [](Owner& owner, rt::EventDispatcher& source, Callback run) {
             source.addEventListener(PING, [run](rt::Event&) { run(); }, owner.scope);
         },
         [](testsupport::Headless&, rt::EventDispatcher& source) {
             rt::Event event(PING);
             source.dispatchEvent(event);
         }},
        {"frame listener",
         [](Owner& owner, rt::EventDispatcher&, Callback run) {
             rt::Runtime::current().stage().addEventListener(rt::Event::ENTER_FRAME, [run](rt::Event&) { run(); },
                                                             owner.scope);
         },
         [](testsupport::Headless& app, rt::EventDispatcher&) { app.runFrames(1); }},
        {"timer tick",
         [](Owner& owner, rt::EventDispatcher&, Callback run) {
             rt::Runtime::current().timers().start(100, run, owner.scope);
         },
         advance},
        {"delayed call",
         [](Owner& owner, rt::EventDispatcher&, Callback run) {
             rt::Runtime::current().timers().once(100, run, owner.scope);
         },
         advance},
        {"posted task",
         [](Owner& owner, rt::EventDispatcher&, Callback run) { rt::Runtime::current().post(run, owner.scope); },
         [](testsupport::Headless& app, rt::EventDispatcher&) { app.turn(); }},
        {"tween completion",
         [](Owner& owner, rt::EventDispatcher&, Callback run) {
             tween::Tween::to(owner.animated, 0.05, {{tween::X, 10}}, {.onComplete = run}, owner.scope);
         },
         advance},
        {"load completion",
         [](Owner& owner, rt::EventDispatcher&, Callback run) {
             owner.loader.addEventListener(rt::Event::COMPLETE, [run](rt::Event&) { run(); }, owner.scope);
             owner.loader.load(rt::URLRequest("application.xml"));
         },
         [](testsupport::Headless& app, rt::EventDispatcher&) { app.turn(); }},
        {"sound load completion",
         [](Owner& owner, rt::EventDispatcher&, Callback run) {
             owner.sound.addEventListener(rt::Event::COMPLETE, [run](rt::Event&) { run(); }, owner.scope);
             owner.sound.load(rt::URLRequest("sounds/hey.mp3"));
         },
         [](testsupport::Headless& app, rt::EventDispatcher&) { app.turn(); }},
    };
}

// Every moment, so that whatever is still registered would run.
void everyMoment(testsupport::Headless& app, rt::EventDispatcher& source) {
    for (const Kind& kind : kinds()) kind.moment(app, source);
    app.advance(1000);
}

TEST(ReleaseMoments, AnOwnerReleasedInsideEachKindOfCallback) {
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        testsupport::Headless app;
        rt::EventDispatcher source;
        auto owner = std::make_unique<Owner>();
        bool released = false;
        bool capturesHeldAfterRelease = false;
        kind.registration(*owner, source, [&, witness = std::make_shared<Witness>(released)] {
            owner.reset();
            capturesHeldAfterRelease = !released && witness;
        });
        int ranAfterRelease = 0;
        for (const Kind& other : kinds()) {
            other.registration(*owner, source, [&] { ranAfterRelease += owner ? 0 : 1; });
        }
        kind.moment(app, source);
        ASSERT_EQ(owner, nullptr);
        EXPECT_TRUE(capturesHeldAfterRelease);
        EXPECT_TRUE(released);
        everyMoment(app, source);
        EXPECT_EQ(ranAfterRelease, 0);
        EXPECT_EQ(app.runtime().timers().size(), 0u);
        EXPECT_FALSE(source.hasEventListener(PING));
    }
}

TEST(ReleaseMoments, AnOwnerReleasedBeforeAnyOfItsMoments) {
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        testsupport::Headless app;
        rt::EventDispatcher source;
        auto owner = std::make_unique<Owner>();
        int runs = 0;
        bool released = false;
        kind.registration(*owner, source, [&runs, witness = std::make_shared<Witness>(released)] { ++runs; });
        owner.reset();
        // Cancelled, the callback and its captures go at once, not when the service next looks.
        EXPECT_TRUE(released);
        everyMoment(app, source);
        EXPECT_EQ(runs, 0);
        EXPECT_EQ(app.runtime().timers().size(), 0u);
    }
}

// The services go first, with their runtime: they let the scope go, and releasing the owner
// afterwards touches none of them. Only the listeners on its own loader and sound, which it
// still holds, are left to the scope.
TEST(ReleaseMoments, AnOwnerThatOutlivesItsRuntime) {
    auto owner = std::make_unique<Owner>();
    int calls = 0;
    {
        testsupport::Headless app;
        rt::EventDispatcher source;
        for (const Kind& kind : kinds()) kind.registration(*owner, source, [&calls] { ++calls; });
        EXPECT_EQ(owner->scope.size(), kinds().size());
    }
    EXPECT_EQ(owner->scope.size(), 2u);
    owner.reset();
    EXPECT_EQ(calls, 0);
}

} // namespace
