/*
 * Checks the dispatcher on its own, without a display tree: which listeners a dispatch calls, in
 * what order, and what happens when a listener changes or destroys the dispatcher that is calling
 * it. Listeners append to a list or raise a counter, so the order and number of calls can be
 * compared after the dispatch returns. Removal goes by the handle that registration gave back.
 */
#include "runtime/EventDispatcher.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::string_view PING = "ping";
constexpr std::string_view PONG = "pong";

TEST(EventDispatcher, CallsListenersOfTheTypeInRegistrationOrder) {
    rt::EventDispatcher d;
    std::vector<std::string> calls;
    d.addEventListener(PING, [&](rt::Event&) { calls.push_back("a"); });
    d.addEventListener(PONG, [&](rt::Event&) { calls.push_back("other type"); });
    d.addEventListener(PING, [&](rt::Event& e) {
        EXPECT_EQ(e.target(), &d);
        EXPECT_EQ(e.currentTarget(), &d);
        calls.push_back("b");
    });
    rt::Event e(PING);
    d.dispatchEvent(e);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    // Dispatching one type leaves the registrations of another in place, although they were not
    // called.
    EXPECT_TRUE(d.hasEventListener(PONG));
}

TEST(EventDispatcher, RemovalByHandleStopsOnlyThatListener) {
    rt::EventDispatcher d;
    int a = 0, b = 0;
    const auto ha = d.addEventListener(PING, [&](rt::Event&) { ++a; });
    d.addEventListener(PING, [&](rt::Event&) { ++b; });
    d.removeEventListener(ha);
    d.removeEventListener(ha); // twice, and unknown handles, do nothing
    // Zero and a large number that registration never returned here are both ignored, and the
    // second listener must still be called afterwards.
    d.removeEventListener(0);
    d.removeEventListener(987654321);
    rt::Event e(PING);
    d.dispatchEvent(e);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST(EventDispatcher, ListenersChangedDuringDispatch) {
    rt::EventDispatcher d;
    std::vector<std::string> calls;
    // The listener captures both handles by reference, because each gets its value only when
    // addEventListener returns, after the lambda has been created.
    rt::ListenerHandle self = 0, later = 0;
    self = d.addEventListener(PING, [&](rt::Event&) {
        calls.push_back("self");
        d.removeEventListener(self);  // removing the running listener is safe
        d.removeEventListener(later); // a removed listener is not called later in this dispatch
        // A listener added while its type is being dispatched waits for the next dispatch. It is
        // added just once, since the one adding it has removed itself, so the second round gives a
        // single "added".
        d.addEventListener(PING, [&](rt::Event&) { calls.push_back("added"); });
    });
    later = d.addEventListener(PING, [&](rt::Event&) { calls.push_back("later"); });
    rt::Event first(PING);
    d.dispatchEvent(first);
    EXPECT_EQ(calls, (std::vector<std::string>{"self"}));
    rt::Event second(PING);
    d.dispatchEvent(second);
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "added"}));
}

TEST(EventDispatcher, NestedDispatchOfAnotherType) {
    rt::EventDispatcher d;
    std::vector<std::string> calls;
    d.addEventListener(PING, [&](rt::Event&) {
        calls.push_back("ping");
        // The inner dispatch runs to its end before the outer listener goes on, so "pong" lands
        // between the two ping entries.
        rt::Event inner(PONG);
        d.dispatchEvent(inner);
        calls.push_back("ping done");
    });
    d.addEventListener(PONG, [&](rt::Event&) { calls.push_back("pong"); });
    rt::Event e(PING);
    d.dispatchEvent(e);
    EXPECT_EQ(calls, (std::vector<std::string>{"ping", "pong", "ping done"}));
}

TEST(EventDispatcher, TypedListenerSeesTheConcreteEvent) {
    struct Scored : rt::Event {
        explicit Scored(int v) : rt::Event(PING), value(v) {}
        int value;
    };
    rt::EventDispatcher d;
    int seen = 0;
    // The typed form hands the listener the derived event, so fields beyond the base class can be
    // read without a cast at the call site.
    d.on<Scored>(PING, [&](Scored& e) { seen = e.value; });
    Scored e(42);
    d.dispatchEvent(e);
    EXPECT_EQ(seen, 42);
}

// A listener destroys its dispatcher, here inside a nested dispatch: both dispatches stop,
// and the listeners are released only once the outermost one has returned.
TEST(EventDispatcher, DestroyedByItsOwnListener) {
    auto d = std::make_unique<rt::EventDispatcher>();
    std::vector<std::string> calls;
    auto token = std::make_shared<int>(0);
    const std::weak_ptr<int> released = token;
    // The token is captured by value and the rest by reference, so the closure owns a share of it.
    // The weak pointer then tells when the closure itself is destroyed.
    d->addEventListener(PING, [&, token](rt::Event&) {
        rt::Event inner(PONG);
        d->dispatchEvent(inner);
        calls.push_back(released.expired() ? "ping: released early" : "ping: captures still held");
    });
    d->addEventListener(PING, [&](rt::Event&) { calls.push_back("ping after the destruction"); });
    d->addEventListener(PONG, [&](rt::Event&) {
        calls.push_back("pong");
        // Two dispatches of this object are under way at this point, PING outside and PONG inside.
        // Neither may go on to its next listener, which is why both "after the destruction"
        // entries must be missing.
        d.reset();
    });
    d->addEventListener(PONG, [&](rt::Event&) { calls.push_back("pong after the destruction"); });
    // Drops the test's own share, leaving the first listener's capture as the last owner. Without
    // this the weak pointer could not expire at the end.
    token.reset();
    rt::Event e(PING);
    d->dispatchEvent(e);
    EXPECT_EQ(calls, (std::vector<std::string>{"pong", "ping: captures still held"}));
    EXPECT_TRUE(released.expired());
}

} // namespace
