#include "AssetServer.hpp"

#include "ServedPackage.hpp"

#include "runtime/Error.hpp"
#include "runtime/File.hpp"

#include <httplib.h>

#include <sys/socket.h>

#include <cstdlib>
#include <stdexcept>

namespace assetserver {

namespace {

void answer(const ServedFolder& folder, const std::string& origin, const httplib::Request& request,
            httplib::Response& response) {
    const auto file = folder.fileFor(request.path);
    std::optional<std::string> body;
    if (file) {
        try {
            body = rt::File(*file).readContents();
        } catch (const rt::IOError&) {
        }
    }
    if (!body) {
        response.status = 404;
        response.set_content("not found\n", "text/plain");
        return;
    }
    if (file->extension() == ServedPackage::EXTENSION)
        body = ServedPackage::rewritten(*body, AssetServer::originAt(AssetServer::DEFAULT_PORT), origin);
    response.set_content(std::move(*body), ServedFolder::contentType(*file).c_str());
}

} // namespace

AssetServer::AssetServer(const Options& options)
    : folder_(options.folder), identity_(options.certificates) {
    server_ = std::make_unique<httplib::SSLServer>(identity_.certificate(), identity_.key());
    if (!server_->is_valid()) throw std::runtime_error("cannot start the HTTPS server");
    server_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        answer(folder_, origin_, request, response);
    });
    const auto refuse = [](const httplib::Request&, httplib::Response& response) {
        response.status = 405;
        response.set_content("only GET and HEAD\n", "text/plain");
    };
    // The library would also share the port with any other listener of this user; this server
    // has it alone, or fails to start.
    server_->set_socket_options([](socket_t socket) {
        const int yes = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // An answer goes out at once: held back for the acknowledgement of the TLS session tickets
    // sent just before it, each answer waited for the client's delayed ACK (some 40 ms).
    server_->set_tcp_nodelay(true);
    server_->Post(".*", refuse);
    server_->Put(".*", refuse);
    server_->Delete(".*", refuse);
    server_->Patch(".*", refuse);
    if (options.port == 0) {
        port_ = server_->bind_to_any_port("127.0.0.1");
    } else if (server_->bind_to_port("127.0.0.1", options.port)) {
        port_ = options.port;
    }
    if (port_ <= 0) {
        throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(options.port) +
                                 " (is another server there?)");
    }
    origin_ = originAt(port_);
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop before the thread's loop has begun would be missed, and the loop never end.
    while (!server_->is_running()) std::this_thread::yield();
}

AssetServer::~AssetServer() {
    server_->stop();
    thread_.join();
}

std::string AssetServer::originAt(int port) { return "https://127.0.0.1:" + std::to_string(port); }

std::filesystem::path AssetServer::sourceFolder() { return QUILL_SERVER_FOLDER; }

std::filesystem::path AssetServer::defaultCertificates() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    // Never a shared folder such as /tmp, where another user could have made it first.
    if (cache && *cache) return std::filesystem::path(cache) / "quillmarsh-server";
    if (home && *home) return std::filesystem::path(home) / ".cache" / "quillmarsh-server";
    throw std::runtime_error("no cache directory for the certificates: set XDG_CACHE_HOME or HOME");
}

} // namespace assetserver
