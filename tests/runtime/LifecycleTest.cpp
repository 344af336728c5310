/*
 * Checks that the application reports changes of state and not repeated requests, both for
 * activation and for exit.
 */
#include "runtime/NativeApplication.hpp"
#include "support/Headless.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Focus loss and minimising both deactivate; the second report of the same state is dropped.
TEST(Lifecycle, ExactlyOneDeactivatePerActivate) {
    testsupport::Headless app;
    auto& application = app.runtime().application();
    std::vector<std::string> events;
    application.addEventListener(rt::Event::ACTIVATE, [&](rt::Event&) { events.push_back("activate"); });
    application.addEventListener(rt::Event::DEACTIVATE, [&](rt::Event&) { events.push_back("deactivate"); });
    // The application starts active, so the first true changes nothing. After that each value
    // equal to the one before is dropped, and the seven calls leave four events.
    for (bool active : {true, false, false, true, true, false, true}) application.setActive(active);
    EXPECT_EQ(events, (std::vector<std::string>{"deactivate", "activate", "deactivate", "activate"}));
}

TEST(Lifecycle, ExitIsAnnouncedOnce) {
    testsupport::Headless app;
    auto& application = app.runtime().application();
    int exiting = 0;
    application.addEventListener(rt::Event::EXITING, [&](rt::Event&) { ++exiting; });
    application.exit();
    // The second request is not announced again, and the flag stays set.
    application.exit();
    EXPECT_EQ(exiting, 1);
    EXPECT_TRUE(application.exitRequested());
}

} // namespace
