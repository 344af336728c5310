#pragma once

#include "runtime/HttpOutcome.hpp"
#include "runtime/HttpRequest.hpp"
#include "runtime/HttpSettings.hpp"
#include "runtime/LiveCounts.hpp"
#include "runtime/TransferProgress.hpp"

#include <curl/curl.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace rt {

struct Curl;
class TrustStore;

// One transfer on the HTTP worker thread: its libcurl handle, its body as it arrives, and how
// it ended. Worker thread only, but for `progress`.
class HttpTransfer {
public:
    using Clock = std::chrono::steady_clock;

    // `trust` must outlive the transfer. `progressed` runs on the worker thread whenever more
    // of the body has arrived.
    HttpTransfer(std::uint64_t id, HttpRequest request, const HttpSettings& settings, TrustStore& trust,
                 std::shared_ptr<TransferProgress> progress, std::function<void()> progressed);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    std::uint64_t id() const { return id_; }
    CURL* handle() const { return handle_; }
    // When the transfer fails for having received nothing for too long on its connection;
    // connecting has a time-out of its own.
    Clock::time_point stallDeadline() const {
        return connected_ ? lastActivity_ + stallTimeout_ : Clock::time_point::max();
    }

    // libcurl ended the transfer with `code`.
    HttpOutcome finished(CURLcode code);
    // Nothing arrived before the stall deadline.
    HttpOutcome stalled() const;
    // Failed for `cause`, after an HTTP `status` (0 for none).
    HttpOutcome failure(int status, const std::string& cause) const;

private:
    static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* self);
    static int onSslContext(CURL* handle, void* sslContext, void* self);
    static int onConnected(void* self, char* remoteIp, char* localIp, int remotePort, int localPort);
    std::string certificateCause() const;

    std::uint64_t id_;
    HttpRequest request_;
    std::chrono::milliseconds connectTimeout_;
    std::chrono::milliseconds stallTimeout_;
    std::uint64_t maxBody_;
    int maxRedirects_;
    TrustStore& trust_;
    std::shared_ptr<TransferProgress> progress_;
    std::function<void()> progressed_;
    const Curl& curl_;
    CURL* handle_ = nullptr;
    std::string body_;
    bool tooLarge_ = false;
    bool connected_ = false;
    Clock::time_point lastActivity_;
    char error_[CURL_ERROR_SIZE] = {};
    [[no_unique_address]] LiveCounts::Counted<LiveCounts::Kind::TRANSFER> counted_;
};

} // namespace rt
