/*
 * Posting appends to posted_ under the mutex; a delivery swaps that list into delivering_ and runs
 * it with the mutex free, so a running task can post or cancel. A scoped task is also tied to its
 * Scope by queue and id, which lets the scope call back into cancel().
 */
#include "runtime/PostQueue.hpp"

#include "runtime/Scope.hpp"

#include <algorithm>
#include <utility>

namespace rt {

// Unties the tasks still held, so no scope keeps a pointer to a dead queue.
PostQueue::~PostQueue() {
    std::lock_guard lock(mutex_);
    for (auto* list : {&posted_, &delivering_}) {
        for (Task& task : *list) end(task);
    }
}

void PostQueue::post(std::function<void()> task) { add(std::move(task), nullptr); }

void PostQueue::post(std::function<void()> task, Scope& scope) { add(std::move(task), &scope); }

void PostQueue::add(std::function<void()> task, Scope* scope) {
    std::uint64_t id = 0;
    {
        std::lock_guard lock(mutex_);
        id = ++lastId_;
        posted_.push_back(Task{id, std::move(task), scope});
    }
    arrived_.notify_all();
    if (scope) scope->tie(this, id, cancelFromScope);
}

void PostQueue::cancelFromScope(void* queue, std::uint64_t id) { static_cast<PostQueue*>(queue)->cancel(id); }

void PostQueue::end(Task& task) {
    task.cancelled = true;
    if (task.scope) task.scope->untie(this, task.id);
    task.scope = nullptr;
}

void PostQueue::cancel(std::uint64_t id) {
    // A task of the running delivery is only marked: it may be the one running now.
    for (Task& task : delivering_) {
        if (task.id == id) return end(task);
    }
    std::function<void()> released;
    {
        std::lock_guard lock(mutex_);
        const auto found = std::find_if(posted_.begin(), posted_.end(), [id](const Task& t) { return t.id == id; });
        if (found == posted_.end()) return;
        found->cancelled = true;
        found->scope = nullptr;
        released = std::move(found->run);
    }
    // Released outside the lock: the captures' destruction may post.
}

bool PostQueue::deliver() {
    {
        std::lock_guard lock(mutex_);
        if (posted_.empty()) return false;
        // Relies on delivering_ having been cleared by the previous delivery. Later posts go to
        // posted_, so references into delivering_ stay valid while tasks run.
        std::swap(posted_, delivering_);
    }
    bool ran = false;
    for (std::size_t i = 0; i < delivering_.size(); ++i) {
        Task& task = delivering_[i];
        if (task.cancelled) continue;
        // Untied before it runs, so a scope that ends inside the task has no tie to it left.
        end(task);
        ran = true;
        task.run();
    }
    // Released one by one, in place: a task's captures may cancel others as they go.
    for (std::size_t i = 0; i < delivering_.size(); ++i) {
        const std::function<void()> released = std::exchange(delivering_[i].run, nullptr);
    }
    delivering_.clear();
    return ran;
}

// Cancelled tasks stay in posted_ until the next delivery, so a list that is not empty may still
// hold nothing to run.
bool PostQueue::hasWaitingLocked() const {
    return std::any_of(posted_.begin(), posted_.end(), [](const Task& t) { return !t.cancelled; });
}

bool PostQueue::hasWaiting() {
    std::lock_guard lock(mutex_);
    return hasWaitingLocked();
}

bool PostQueue::waitUntil(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    return arrived_.wait_until(lock, deadline, [this] { return hasWaitingLocked(); });
}

} // namespace rt
