/*
 * Carries transfers from the main thread to the worker, and their results back as tasks posted to
 * the runtime's loop. start lists a listener under a fresh id and ties it to its scope; each
 * posted task looks that id up again, so a report for a cancelled or ended transfer finds nothing
 * and is dropped. Cancelling removes the entry at once, whatever the worker still has under way.
 */
#include "runtime/HttpClient.hpp"

#include "runtime/Error.hpp"
#include "runtime/HttpTransfer.hpp"
#include "runtime/HttpWorker.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/Scope.hpp"
#include "runtime/TrustStore.hpp"

namespace rt {

HttpClient::HttpClient(Runtime& runtime, const HttpSettings& settings) : runtime_(runtime), settings_(settings) {
    // Without libcurl or the extra authorities, every transfer fails, telling why.
    try {
        trust_ = std::make_unique<TrustStore>(settings_.caFile());
        worker_ = std::make_unique<HttpWorker>([this](std::uint64_t id, HttpOutcome outcome) {
            auto ended = std::make_shared<HttpOutcome>(std::move(outcome));
            runtime_.post([this, id, ended] { tellEnd(id, *ended); });
        });
    } catch (const Error& e) {
        unusable_ = e.what();
    }
}

// Joining the worker first stops further outcomes and progress from being posted; only then are
// the remaining transfers untied from their scopes.
HttpClient::~HttpClient() {
    worker_.reset();
    for (const auto& [id, entry] : listeners_) entry->scope->untie(this, id);
}

void HttpClient::start(HttpRequest request, Listener listener, Scope& scope) {
    const TransferId id = ++lastId_;
    listeners_.emplace(id, std::make_shared<Entry>(Entry{std::move(listener), &scope}));
    scope.tie(this, id, &HttpClient::cancelFromScope);
    if (!unusable_.empty()) {
        auto refused = std::make_shared<HttpOutcome>(HttpOutcome{false, 0, {}, "cannot load " + request.url + ": " + unusable_});
        // The refusal takes the same posted path as a real outcome, so the scope can still cancel
        // it before it is told.
        runtime_.post([this, id, refused] { tellEnd(id, *refused); });
        return;
    }
    auto progress = std::make_shared<TransferProgress>();
    auto progressed = [this, id, progress] {
        // Chunks arriving while a report waits post nothing more: three chunks before the loop's
        // turn give one report.
        if (progress->reportPending.exchange(true)) return;
        runtime_.post([this, id, progress] {
            // Cleared before the counts are read: a chunk landing in between posts another report,
            // while clearing afterwards could lose it.
            progress->reportPending = false;
            tellProgress(id, progress->loaded, progress->total);
        });
    };
    worker_->start(std::make_unique<HttpTransfer>(id, std::move(request), settings_, *trust_, progress,
                                                  std::move(progressed)));
}

void HttpClient::cancelFromScope(void* client, std::uint64_t id) { static_cast<HttpClient*>(client)->cancel(id); }

void HttpClient::cancel(TransferId id) {
    const auto found = listeners_.find(id);
    if (found == listeners_.end()) return;
    // tellEnd may be holding this entry while one of its callbacks cancels, and reads the flag
    // afterwards.
    found->second->cancelled = true;
    end(id);
    if (worker_) worker_->cancel(id);
}

// The id must still be listed: both callers make sure of it.
void HttpClient::end(TransferId id) {
    const auto found = listeners_.find(id);
    found->second->scope->untie(this, id);
    listeners_.erase(found);
}

void HttpClient::tellProgress(TransferId id, std::uint64_t loaded, std::uint64_t total) {
    const auto found = listeners_.find(id);
    if (found == listeners_.end()) return;
    // Kept alive by this copy if a listener cancels it.
    const std::shared_ptr<Entry> entry = found->second;
    entry->toldLoaded = loaded;
    entry->toldTotal = total;
    entry->toldAny = true;
    if (entry->listener.progress) entry->listener.progress(loaded, total);
}

void HttpClient::tellEnd(TransferId id, HttpOutcome& outcome) {
    const auto found = listeners_.find(id);
    if (found == listeners_.end()) return;
    const std::shared_ptr<Entry> entry = found->second;
    Listener& l = entry->listener;
    const std::uint64_t size = outcome.body.size();
    // toldAny matters for an empty body, whose size equals the initial counts of 0. For 300 bytes
    // of unannounced length, a last report of (300, 0) is still followed by (300, 300).
    const bool toldAll = entry->toldAny && entry->toldLoaded == size && entry->toldTotal == size;
    if (outcome.succeeded && !toldAll && l.progress) {
        l.progress(size, size);
        if (entry->cancelled) return;
    }
    if (outcome.status > 0 && l.status) {
        l.status(outcome.status);
        if (entry->cancelled) return;
    }
    // Nothing follows the last report.
    end(id);
    if (outcome.succeeded) {
        if (l.complete) l.complete(std::move(outcome.body));
    } else if (l.failed) {
        l.failed(std::move(outcome.message));
    }
}

} // namespace rt
