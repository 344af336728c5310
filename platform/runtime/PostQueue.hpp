#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace rt {

class Scope;

// Work handed to the main thread, run at its next delivery in the order it was posted. Any
// thread may post; only the main thread delivers, cancels and posts with a scope. Tasks posted
// while a delivery runs wait for the next one. A task may cancel others, its own included, and
// may destroy whoever posted it: it is released only once it has returned.
class PostQueue {
public:
    PostQueue() = default;
    ~PostQueue();
    PostQueue(const PostQueue&) = delete;
    PostQueue& operator=(const PostQueue&) = delete;

    void post(std::function<void()> task);
    // The task is dropped, never run, if the scope ends first (see Scope).
    void post(std::function<void()> task, Scope& scope);

    // Runs what was posted before this call; false when there was nothing.
    bool deliver();
    bool hasWaiting();
    // Blocks until a task waits to be delivered or `deadline` passes; false when none came.
    bool waitUntil(std::chrono::steady_clock::time_point deadline);

private:
    struct Task {
        std::uint64_t id;
        std::function<void()> run;
        Scope* scope;
        bool cancelled = false;
    };
    static void cancelFromScope(void* queue, std::uint64_t id);
    void add(std::function<void()> task, Scope* scope);
    void cancel(std::uint64_t id);
    bool hasWaitingLocked() const;
    void end(Task& task);

    std::mutex mutex_;
    std::condition_variable arrived_;
    std::uint64_t lastId_ = 0;
    std::vector<Task> posted_;
    // Main thread only: the tasks of the delivery running now.
    std::vector<Task> delivering_;
};

} // namespace rt
