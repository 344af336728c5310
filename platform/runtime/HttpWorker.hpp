#pragma once

#include "runtime/HttpOutcome.hpp"

#include <curl/curl.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace rt {

struct Curl;
class HttpTransfer;

// One thread driving every transfer at once through a libcurl multi handle. Transfers are
// handed over from the main thread; how each ends is told, on the worker thread, to `ended`.
class HttpWorker {
public:
    explicit HttpWorker(std::function<void(std::uint64_t id, HttpOutcome outcome)> ended);
    // Stops the thread; transfers still running end untold.
    ~HttpWorker();
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    // Any thread.
    void start(std::unique_ptr<HttpTransfer> transfer);
    // Ends the transfer untold, if it still runs.
    void cancel(std::uint64_t id);

private:
    void run();
    void takeRequests();
    void end(std::uint64_t id, HttpOutcome outcome);
    void endFinished();
    void endStalled();
    int pollTimeoutMs() const;

    std::function<void(std::uint64_t, HttpOutcome)> ended_;
    const Curl& curl_;
    CURLM* multi_;

    std::mutex mutex_;
    std::vector<std::unique_ptr<HttpTransfer>> starting_;
    std::vector<std::uint64_t> cancelling_;
    bool stopping_ = false;

    // Worker thread only.
    std::unordered_map<std::uint64_t, std::unique_ptr<HttpTransfer>> running_;

    std::thread thread_;
};

} // namespace rt
