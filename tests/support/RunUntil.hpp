#pragma once

#include "support/Headless.hpp"

#include <gtest/gtest.h>

#include <chrono>

namespace testsupport {

// Runs loop turns and frames until `done` holds, waiting for what the runtime's workers post
// (remote transfers); fails the test after 10 s.
template <class Done>
void runUntil(Headless& app, Done done) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!done()) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "it did not happen";
        app.runtime().waitForPosted(20ms);
        app.runFrames(1);
    }
}

} // namespace testsupport
