#include "ServerProbe.hpp"

#include "runtime/LoadEvents.hpp"
#include "runtime/URLRequest.hpp"

namespace demo {

namespace {

// The home page is small; anything much larger is not the project's site.
constexpr std::uint64_t MAX_PAGE_BYTES = 1 << 20;

} // namespace

ServerProbe::ServerProbe(const std::string& origin, std::function<void(const std::string& cause)> unreachable) {
    loader_.secureOnly = true;
    loader_.maxBytes = MAX_PAGE_BYTES;
    loader_.addEventListener(rt::Event::COMPLETE, [this](rt::Event&) { state_ = State::REACHED; }, scope_);
    loader_.on<rt::IOErrorEvent>(
        rt::IOErrorEvent::IO_ERROR,
        [this, unreachable = std::move(unreachable)](rt::IOErrorEvent& error) {
            state_ = State::UNREACHABLE;
            failure_ = error.text;
            if (unreachable) unreachable(failure_);
        },
        scope_);
    loader_.load(rt::URLRequest(origin + "/index.html"));
}

const char* ServerProbe::stateName() const {
    switch (state_) {
    case State::ASKING: return "asking";
    case State::REACHED: return "reached";
    case State::UNREACHABLE: return "unreachable";
    }
    return "asking";
}

} // namespace demo
