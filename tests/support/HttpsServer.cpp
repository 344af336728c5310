#include "support/HttpsServer.hpp"

#include "support/TempDir.hpp"
#include "support/TestCertificates.hpp"

#include <httplib.h>

#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>

namespace testsupport {

namespace {

constexpr const char* CONTENT_TYPE = "application/octet-stream";

void notFound(httplib::Response& response) {
    response.status = 404;
    response.set_content("not found", "text/plain");
}

TestCertificates::Identity identity(HttpsServer::Certificate certificate) {
    const TestCertificates& c = TestCertificates::shared();
    switch (certificate) {
    case HttpsServer::Certificate::UNTRUSTED:
        return c.untrusted();
    case HttpsServer::Certificate::WRONG_HOST:
        return c.wrongHost();
    case HttpsServer::Certificate::TRUSTED:
        break;
    }
    return c.trusted();
}

} // namespace

// The answer for one path. Depending on the kind, body is the whole content, the start of
// generated content or the target of a redirect. Once a rule is stored only released changes,
// under mutex_, so workers read the other fields without the lock. The rules are built by
// position, so the order of the fields matters.
struct HttpsServer::Rule {
    enum class Kind { BODY, FAULT, HOLD, REDIRECT, GENERATED } kind;
    std::string body;
    Framing framing = Framing::ANNOUNCED;
    Fault fault = Fault::NOT_FOUND;
    std::size_t sentFirst = 0;
    bool released = false;
    std::uint64_t length = 0;
};

HttpsServer::HttpsServer(Certificate certificate, std::size_t workers, int port) {
    const auto id = identity(certificate);
    server_ = std::make_unique<httplib::SSLServer>(id.certificate, id.key);
    if (!server_->is_valid()) throw std::runtime_error("cannot start the test HTTPS server");
    server_->new_task_queue = [workers] { return new httplib::ThreadPool(workers); };
    server_->set_keep_alive_timeout(1);
    // Answers go out at once rather than waiting for the client's delayed acknowledgement of the
    // TLS session tickets (some 40 ms a connection).
    server_->set_tcp_nodelay(true);
    const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        answer(request, response);
    };
    server_->Get(".*", handler);
    server_->Post(".*", handler);
    int listening = -1;
    server_->set_socket_options([&listening](int socket) {
        const int yes = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listening = socket;
    });
    port_ = port == 0 ? server_->bind_to_any_port("127.0.0.1") : (server_->bind_to_port("127.0.0.1", port) ? port : -1);
    if (port_ <= 0) throw std::runtime_error("cannot bind the test HTTPS server");
    // The library listens with a backlog of 5: many clients connecting at once would lose
    // their first SYN and wait a second for the next.
    ::listen(listening, SOMAXCONN);
    // Bound and listening already: connections wait in its backlog until the thread accepts them.
    auto ended = std::make_shared<std::atomic<bool>>(false);
    thread_ = std::thread([this, ended] {
        server_->listen_after_bind();
        *ended = true;
    });
    // The library's stop() does nothing until its loop has begun; a server stopped before that
    // would leave the loop running and the destructor's join waiting for ever.
    while (!server_->is_running() && !*ended) std::this_thread::yield();
    if (*ended) {
        thread_.join();
        throw std::runtime_error("the test HTTPS server stopped at once");
    }
}

HttpsServer::~HttpsServer() {
    {
        // The flag is set under the lock so that a worker about to sleep cannot miss it. Held
        // answers must be woken before the join, or their workers would never finish and the
        // server thread would wait for them.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    released_.notify_all();
    server_->stop();
    thread_.join();
}

rt::HttpSettings HttpsServer::clientSettings() {
    rt::HttpSettings settings;
    settings.trustedCaFile = TestCertificates::shared().caFile();
    settings.connectTimeout = std::chrono::seconds(5);
    settings.stallTimeout = std::chrono::seconds(5);
    return settings;
}

std::string HttpsServer::url(std::string_view path) const {
    return "https://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void HttpsServer::serveFolder(std::filesystem::path folder) {
    std::lock_guard lock(mutex_);
    folder_ = std::move(folder);
}

void HttpsServer::serve(const std::string& path, std::string body, Framing framing) {
    std::lock_guard lock(mutex_);
    rules_[path] = std::make_shared<Rule>(Rule{Rule::Kind::BODY, std::move(body), framing});
}

void HttpsServer::serveGenerated(const std::string& path, std::string start, std::uint64_t length, Framing framing) {
    std::lock_guard lock(mutex_);
    rules_[path] = std::make_shared<Rule>(
        Rule{Rule::Kind::GENERATED, std::move(start), framing, Fault::NOT_FOUND, 0, false, length});
}

void HttpsServer::fault(const std::string& path, Fault fault) {
    std::lock_guard lock(mutex_);
    rules_[path] = std::make_shared<Rule>(Rule{Rule::Kind::FAULT, {}, Framing::ANNOUNCED, fault});
}

void HttpsServer::redirect(const std::string& path, std::string location) {
    std::lock_guard lock(mutex_);
    rules_[path] = std::make_shared<Rule>(Rule{Rule::Kind::REDIRECT, std::move(location)});
}

void HttpsServer::hold(const std::string& path, std::string body, std::size_t sentFirst) {
    std::lock_guard lock(mutex_);
    rules_[path] =
        std::make_shared<Rule>(Rule{Rule::Kind::HOLD, std::move(body), Framing::ANNOUNCED, Fault::NOT_FOUND, sentFirst});
}

// Marks the rule itself, so answers already waiting on it go on and later requests for the path no
// longer wait. A path without a rule is ignored.
void HttpsServer::release(const std::string& path) {
    {
        std::lock_guard lock(mutex_);
        const auto found = rules_.find(path);
        if (found != rules_.end()) found->second->released = true;
    }
    released_.notify_all();
}

std::vector<HttpsServer::Received> HttpsServer::received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

void HttpsServer::answer(const httplib::Request& request, httplib::Response& response) {
    std::shared_ptr<Rule> rule;
    {
        std::lock_guard lock(mutex_);
        // The log keeps the target with its query, while the rule is found by the path alone:
        // "/a?x=1" gets the rule for "/a".
        received_.push_back({request.method, request.target, request.body});
        const auto found = rules_.find(request.path);
        if (found != rules_.end()) rule = found->second;
    }
    if (!rule) return answerFile(request.path, response);
    switch (rule->kind) {
    case Rule::Kind::BODY:
        if (rule->framing == Framing::ANNOUNCED) {
            response.set_content(rule->body, CONTENT_TYPE);
        } else {
            // The library calls the provider again with the number of bytes sent so far until
            // done() is called. A body of 40,000 bytes goes out as 16,384, 16,384 and 7,232; an
            // empty one ends at once.
            response.set_chunked_content_provider(CONTENT_TYPE, [rule](std::size_t offset, httplib::DataSink& sink) {
                constexpr std::size_t CHUNK = 16 * 1024;
                if (offset >= rule->body.size()) {
                    sink.done();
                    return true;
                }
                const std::size_t size = std::min(CHUNK, rule->body.size() - offset);
                return sink.write(rule->body.data() + offset, size);
            });
        }
        return;
    case Rule::Kind::HOLD:
        // The full length is announced first, then the body goes out in two calls. With 1,000
        // bytes and a sentFirst of 10, the call at offset 0 sends 10 bytes, and the call at offset
        // 10 waits for the release and sends the other 990. sentFirst must not exceed the body's
        // size.
        response.set_content_provider(rule->body.size(), CONTENT_TYPE,
                                      [this, rule](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                          if (offset < rule->sentFirst) {
                                              return sink.write(rule->body.data(), rule->sentFirst);
                                          }
                                          std::unique_lock lock(mutex_);
                                          released_.wait(lock, [&] { return rule->released || stopping_; });
                                          if (stopping_) return false;
                                          // A write can block on a slow client, and other requests
                                          // need mutex_ to find their rules, so it is not held
                                          // while sending.
                                          lock.unlock();
                                          return sink.write(rule->body.data() + offset, rule->body.size() - offset);
                                      });
        return;
    case Rule::Kind::REDIRECT:
        response.set_redirect(rule->body);
        return;
    case Rule::Kind::GENERATED: {
        // Writes the start, then spaces, in pieces of at most 16 KB.
        const auto write = [rule](std::size_t offset, httplib::DataSink& sink) {
            static const std::string spaces(16 * 1024, ' ');
            if (offset < rule->body.size()) return sink.write(rule->body.data() + offset, rule->body.size() - offset);
            // The minimum is taken in 64 bits, before narrowing to size_t. A length of 20,000 with
            // a start of 100 bytes gives pieces of 100, 16,384 and 3,516.
            const auto size = static_cast<std::size_t>(std::min<std::uint64_t>(spaces.size(), rule->length - offset));
            return sink.write(spaces.data(), size);
        };
        if (rule->framing == Framing::ANNOUNCED) {
            response.set_content_provider(static_cast<std::size_t>(rule->length), CONTENT_TYPE,
                                          [write](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              return write(offset, sink);
                                          });
        } else {
            response.set_chunked_content_provider(CONTENT_TYPE, [rule, write](std::size_t offset, httplib::DataSink& sink) {
                if (offset >= rule->length) {
                    sink.done();
                    return true;
                }
                return write(offset, sink);
            });
        }
        return;
    }
    case Rule::Kind::FAULT:
        break;
    }
    const std::string half(4096, 'h');
    switch (rule->fault) {
    case Fault::NOT_FOUND:
        notFound(response);
        return;
    case Fault::SERVER_ERROR:
        response.status = 500;
        response.set_content("server error", "text/plain");
        return;
    case Fault::CUT_MID_BODY:
        // Sends one chunk of 4,096 bytes, then fails at the next call without done(), so the
        // connection ends without the closing chunk.
        response.set_chunked_content_provider(CONTENT_TYPE, [half](std::size_t offset, httplib::DataSink& sink) {
            return offset == 0 && sink.write(half.data(), half.size());
        });
        return;
    case Fault::SHORT_BODY:
        // Announces 8,192 bytes but gives up after 4,096, so the client gets less than the
        // Content-Length it was told.
        response.set_content_provider(half.size() * 2, CONTENT_TYPE,
                                      [half](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                          return offset == 0 && sink.write(half.data(), half.size());
                                      });
        return;
    case Fault::REDIRECT_LOOP:
        response.set_redirect(request.path);
        return;
    }
}

void HttpsServer::answerFile(const std::string& path, httplib::Response& response) {
    std::filesystem::path folder;
    {
        std::lock_guard lock(mutex_);
        // Copied under the lock, so the file is looked up and read without holding it.
        folder = folder_;
    }
    std::error_code ec;
    // relative_path() drops the leading slash, since joining an absolute path would replace the
    // folder. Both paths are then resolved, links and ".." included, to be compared.
    const auto file = std::filesystem::weakly_canonical(folder / std::filesystem::path(path).relative_path(), ec);
    const auto root = std::filesystem::weakly_canonical(folder, ec);
    // The file is inside when its path begins with all of the root's components. Whole components
    // are compared, so for the root "/srv/a" the file "/srv/a/b" passes and "/srv/ab" does not.
    const auto inside = std::mismatch(root.begin(), root.end(), file.begin(), file.end()).first == root.end();
    if (folder.empty() || ec || !inside || !std::filesystem::is_regular_file(file, ec)) return notFound(response);
    response.set_content(readFile(file), CONTENT_TYPE);
}

} // namespace testsupport
