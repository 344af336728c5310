#pragma once

#include <array>
#include <atomic>
#include <cstddef>

namespace rt {

// How many of the runtime's objects are alive in the process, for endurance runs and tests:
// a count that keeps rising is a leak. The counts are the process's, not one runtime's, because
// these objects may outlive the runtime they were made under.
//
// A counted class holds a Counted member: it takes no room, and its making and its end are one
// relaxed atomic step each, so objects made and dropped in a frame cost as little as before and
// allocate nothing. Transfers end on the HTTP worker thread, hence the atomics.
// The runtime's timers are its own: TimerService::size() counts them.
class LiveCounts {
public:
    enum class Kind {
        DISPLAY_OBJECT, // native display objects
        LISTENER,       // event listeners held by dispatchers, removed ones not yet released included
        TRANSFER,       // HTTP transfers on the worker, from their start until their end or cancellation
        WEB_VIEW,       // StageWebView objects
    };
    static constexpr std::size_t KINDS = static_cast<std::size_t>(Kind::WEB_VIEW) + 1;

    template <Kind K>
    class Counted {
    public:
        Counted() noexcept { live(K).fetch_add(1, std::memory_order_relaxed); }
        // A copy is one more object; a move leaves the moved-from one, which still ends.
        Counted(const Counted&) noexcept : Counted() {}
        Counted& operator=(const Counted&) noexcept { return *this; }
        ~Counted() { live(K).fetch_sub(1, std::memory_order_relaxed); }
    };

    static std::size_t of(Kind kind) { return live(kind).load(std::memory_order_relaxed); }
    static std::size_t displayObjects() { return of(Kind::DISPLAY_OBJECT); }
    static std::size_t listeners() { return of(Kind::LISTENER); }
    static std::size_t transfers() { return of(Kind::TRANSFER); }
    static std::size_t webViews() { return of(Kind::WEB_VIEW); }
    // The files the process has open, as /proc/self/fd lists them: the descriptors that name a
    // path (but the one that reads that list), not sockets, pipes or event objects, which the
    // HTTP client and its servers keep for reuse. Not for a frame: it reads a directory.
    static std::size_t openFiles();

private:
    // A cache line each, so that the worker ending a transfer does not slow the main thread
    // making display objects and listeners.
    struct alignas(64) Count {
        std::atomic<std::size_t> live{0};
    };

    static std::atomic<std::size_t>& live(Kind kind) { return counts_[static_cast<std::size_t>(kind)].live; }

    static std::array<Count, KINDS> counts_;
};

} // namespace rt
