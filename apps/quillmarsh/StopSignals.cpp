#include "StopSignals.hpp"

#include <atomic>
#include <csignal>

namespace app {

namespace {

// A signal handler can only reach state of the whole process, and only lock-free.
std::atomic<int> receivedSignal{0};
static_assert(std::atomic<int>::is_always_lock_free);

constexpr int SIGNALS[] = {SIGINT, SIGTERM};
struct sigaction previous[std::size(SIGNALS)];

extern "C" void noteSignal(int signal) { receivedSignal.store(signal); }

} // namespace

StopSignals::StopSignals() {
    receivedSignal.store(0);
    struct sigaction action{};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(SIGNALS); ++i) sigaction(SIGNALS[i], &action, &previous[i]);
}

StopSignals::~StopSignals() {
    for (std::size_t i = 0; i < std::size(SIGNALS); ++i) sigaction(SIGNALS[i], &previous[i], nullptr);
}

int StopSignals::received() { return receivedSignal.load(); }

} // namespace app
