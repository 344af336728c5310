#pragma once

#include "runtime/Scope.hpp"
#include "runtime/URLLoader.hpp"

#include <functional>
#include <string>

namespace demo {

// Asks the demo's server for its home page once, at start, so that a server that cannot be
// reached is told to the user at once rather than found out icon by icon.
class ServerProbe {
public:
    enum class State { ASKING, REACHED, UNREACHABLE };

    // Starts the request for `origin`'s home page; `unreachable` hears why it failed.
    ServerProbe(const std::string& origin, std::function<void(const std::string& cause)> unreachable);

    State state() const { return state_; }
    // Why the server could not be reached; empty otherwise.
    const std::string& failure() const { return failure_; }
    // "asking", "reached" or "unreachable", for the summary line.
    const char* stateName() const;

private:
    rt::URLLoader loader_;
    State state_ = State::ASKING;
    std::string failure_;
    rt::Scope scope_;
};

} // namespace demo
