/*
 * Runs all transfers on one thread around a libcurl multi handle. Other threads only fill the
 * queues guarded by the mutex and wake the poll; the worker's loop then takes the queued requests,
 * lets libcurl move data, ends what finished or stalled, and sleeps until something is due. The
 * running transfers belong to that loop alone, which is why they need no lock.
 */
#include "runtime/HttpWorker.hpp"

#include "runtime/Curl.hpp"
#include "runtime/Error.hpp"
#include "runtime/HttpTransfer.hpp"

#include <algorithm>
#include <chrono>

namespace rt {

namespace {

// The longest sleep of the thread: new work, sockets, libcurl's timers and stall deadlines all
// wake it sooner.
constexpr int IDLE_POLL_MS = 60'000;

} // namespace

// The thread starts last, when the multi handle it uses is known to exist.
HttpWorker::HttpWorker(std::function<void(std::uint64_t, HttpOutcome)> ended)
    : ended_(std::move(ended)), curl_(Curl::library()), multi_(curl_.multi_init()) {
    if (!multi_) throw Error("cannot start libcurl: no memory");
    thread_ = std::thread([this] { run(); });
}

// After the join nothing else touches running_. Each easy handle leaves the multi handle before
// its transfer cleans it up, and the multi handle goes last.
HttpWorker::~HttpWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    curl_.multi_wakeup(multi_);
    thread_.join();
    for (auto& [id, transfer] : running_) curl_.multi_remove_handle(multi_, transfer->handle());
    running_.clear();
    curl_.multi_cleanup(multi_);
}

void HttpWorker::start(std::unique_ptr<HttpTransfer> transfer) {
    {
        std::lock_guard lock(mutex_);
        starting_.push_back(std::move(transfer));
    }
    // A wake-up sent while the thread is not polling is not lost: the next poll returns at once.
    curl_.multi_wakeup(multi_);
}

void HttpWorker::cancel(std::uint64_t id) {
    {
        std::lock_guard lock(mutex_);
        cancelling_.push_back(id);
    }
    curl_.multi_wakeup(multi_);
}

void HttpWorker::run() {
    for (;;) {
        takeRequests();
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return;
        }
        int running = 0;
        curl_.multi_perform(multi_, &running);
        endFinished();
        endStalled();
        curl_.multi_poll(multi_, nullptr, 0, pollTimeoutMs(), nullptr);
    }
}

// Swapping the queues out keeps the lock short and lets ended_ be called without it. Starts go
// before cancels, so a transfer queued and cancelled within the same turn is found in running_ and
// removed.
void HttpWorker::takeRequests() {
    std::vector<std::unique_ptr<HttpTransfer>> starting;
    std::vector<std::uint64_t> cancelling;
    {
        std::lock_guard lock(mutex_);
        std::swap(starting, starting_);
        std::swap(cancelling, cancelling_);
    }
    for (auto& transfer : starting) {
        const CURLMcode added = curl_.multi_add_handle(multi_, transfer->handle());
        const std::uint64_t id = transfer->id();
        HttpTransfer& started = *running_.emplace(id, std::move(transfer)).first->second;
        // The transfer is listed even if libcurl refused it, because end reports only listed ones.
        if (added != CURLM_OK) end(id, started.failure(0, std::string("cannot start (") + curl_.multi_strerror(added) + ")"));
    }
    for (const std::uint64_t id : cancelling) {
        const auto found = running_.find(id);
        if (found == running_.end()) continue;
        curl_.multi_remove_handle(multi_, found->second->handle());
        running_.erase(found);
    }
}

// Destroys the transfer before telling its outcome, so the outcome must not refer to it.
void HttpWorker::end(std::uint64_t id, HttpOutcome outcome) {
    const auto found = running_.find(id);
    if (found == running_.end()) return;
    curl_.multi_remove_handle(multi_, found->second->handle());
    running_.erase(found);
    ended_(id, std::move(outcome));
}

void HttpWorker::endFinished() {
    int left = 0;
    while (CURLMsg* message = curl_.multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        HttpTransfer* transfer = nullptr;
        curl_.easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // The message dies with the handle: read it first.
        const CURLcode code = message->data.result;
        // Both arguments are evaluated before end destroys the transfer.
        end(transfer->id(), transfer->finished(code));
    }
}

void HttpWorker::endStalled() {
    const auto now = HttpTransfer::Clock::now();
    // The ids are collected first, as end erases from running_ and would upset the loop over it.
    std::vector<std::uint64_t> stalled;
    for (const auto& [id, transfer] : running_) {
        if (transfer->stallDeadline() <= now) stalled.push_back(id);
    }
    for (const std::uint64_t id : stalled) end(id, running_.at(id)->stalled());
}

int HttpWorker::pollTimeoutMs() const {
    auto timeout = std::chrono::milliseconds(IDLE_POLL_MS);
    const auto now = HttpTransfer::Clock::now();
    for (const auto& [id, transfer] : running_) {
        // Rounded up: with 0.4 ms left the poll waits 1 ms, where rounding down to 0 would make
        // the loop spin until the deadline.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(transfer->stallDeadline() - now);
        // A deadline already past gives 0, not a negative time-out. A transfer still connecting
        // has the farthest possible deadline and leaves the time-out as it is.
        timeout = std::max(std::chrono::milliseconds(0), std::min(timeout, left));
    }
    return static_cast<int>(timeout.count());
}

} // namespace rt
