#pragma once

#include "runtime/HttpSettings.hpp"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace httplib {
class SSLServer;
struct Request;
struct Response;
} // namespace httplib

namespace testsupport {

// A real HTTPS server in the test's process, on 127.0.0.1 and a free port, with the test run's
// certificates (TestCertificates). It serves a folder and bodies set per path, and faults on
// demand per path. Declare it before the runtime that fetches from it, so that the runtime's
// connections close first and the server stops at once.
class HttpsServer {
public:
    enum class Certificate {
        TRUSTED,    // for 127.0.0.1, by the authority that tests trust
        UNTRUSTED,  // for 127.0.0.1, by an authority nobody trusts
        WRONG_HOST, // for another host name, by the trusted authority
    };
    enum class Fault {
        NOT_FOUND,     // 404
        SERVER_ERROR,  // 500
        CUT_MID_BODY,  // a chunked body whose connection closes after its first chunk
        SHORT_BODY,    // a body that ends, connection closed, before its announced length
        REDIRECT_LOOP, // a redirect to itself
    };
    // How a body set per path is sent: with its length announced, or in chunks without one.
    enum class Framing { ANNOUNCED, CHUNKED };
    struct Received {
        std::string method;
        std::string target; // path and query
        std::string body;
    };

    // `workers`: the requests it serves at once, connections kept alive between them included.
    // `port`: 0 for a free one, or the port of a server stopped before, to start it again.
    explicit HttpsServer(Certificate certificate = Certificate::TRUSTED, std::size_t workers = 32, int port = 0);
    ~HttpsServer();
    HttpsServer(const HttpsServer&) = delete;
    HttpsServer& operator=(const HttpsServer&) = delete;

    // Settings for a runtime that fetches from these servers: their authority trusted, and
    // time-outs short enough for tests yet long for a loaded machine.
    static rt::HttpSettings clientSettings();

    int port() const { return port_; }
    // "https://127.0.0.1:<port>" followed by `path` (which starts with "/").
    std::string url(std::string_view path) const;

    // GET of a path under no rule below answers the file of that path under `folder`, or 404.
    void serveFolder(std::filesystem::path folder);
    void serve(const std::string& path, std::string body, Framing framing = Framing::ANNOUNCED);
    // A body of `length` bytes, `start` followed by spaces, made as it is sent: a huge body
    // that the server never holds.
    void serveGenerated(const std::string& path, std::string start, std::uint64_t length, Framing framing);
    void fault(const std::string& path, Fault fault);
    // A redirect (302) from `path` to `location`.
    void redirect(const std::string& path, std::string location);
    // Sends the first `sentFirst` bytes of `body` (its whole length announced) and holds the
    // rest until release(path); without a release it stalls until the server stops.
    void hold(const std::string& path, std::string body, std::size_t sentFirst);
    void release(const std::string& path);

    // Every request received so far, in order.
    std::vector<Received> received() const;

private:
    struct Rule;
    void answer(const httplib::Request& request, httplib::Response& response);
    void answerFile(const std::string& path, httplib::Response& response);

    std::unique_ptr<httplib::SSLServer> server_;
    int port_ = 0;
    std::thread thread_;

    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool stopping_ = false;
    std::filesystem::path folder_;
    std::map<std::string, std::shared_ptr<Rule>> rules_;
    std::vector<Received> received_;
};

} // namespace testsupport
