#pragma once

#include "runtime/HttpOutcome.hpp"
#include "runtime/HttpRequest.hpp"
#include "runtime/HttpSettings.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace rt {

class HttpWorker;
class Runtime;
class Scope;
class TrustStore;

// Fetches http: and https: locations for the runtime: the transfers run together on one
// worker thread, and what they report is posted to the runtime's loop and told there, on the
// main thread:
// - progress, as bytes of the body arrive: at most once per loop turn for each transfer, with
//   the latest counts (total 0 while the length is unknown);
// - at the end, the last progress if it was not told yet, the HTTP status when one came, then
//   the body, or why the transfer failed.
// Every transfer is registered through its owner's scope, which cancels it: a cancelled
// transfer tells nothing more, also when cancelled from one of its own callbacks. Main thread
// only. Its tasks in the loop refer to it: it must not die before the runtime's loop has
// stopped delivering them (the runtime owns it).
class HttpClient {
public:
    using TransferId = std::uint64_t;
    struct Listener {
        std::function<void(std::uint64_t loaded, std::uint64_t total)> progress;
        std::function<void(int status)> status;
        std::function<void(std::string body)> complete;
        std::function<void(std::string message)> failed;
    };

    HttpClient(Runtime& runtime, const HttpSettings& settings);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void start(HttpRequest request, Listener listener, Scope& scope);
    // Transfers started and not yet ended nor cancelled.
    std::size_t activeTransfers() const { return listeners_.size(); }

private:
    struct Entry {
        Listener listener;
        Scope* scope;
        std::uint64_t toldLoaded = 0;
        std::uint64_t toldTotal = 0;
        bool toldAny = false;
        bool cancelled = false;
    };
    static void cancelFromScope(void* client, std::uint64_t id);
    void cancel(TransferId id);
    // The transfer's last report is due: it leaves the lists and its scope.
    void end(TransferId id);
    void tellProgress(TransferId id, std::uint64_t loaded, std::uint64_t total);
    void tellEnd(TransferId id, HttpOutcome& outcome);

    Runtime& runtime_;
    HttpSettings settings_;
    std::unique_ptr<TrustStore> trust_;
    // Why no transfer can run: libcurl cannot be opened, or the extra authorities' file read.
    std::string unusable_;
    TransferId lastId_ = 0;
    std::unordered_map<TransferId, std::shared_ptr<Entry>> listeners_;
    // Last: its thread stops before the rest goes.
    std::unique_ptr<HttpWorker> worker_;
};

} // namespace rt
