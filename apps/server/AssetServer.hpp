#pragma once

#include "ServedFolder.hpp"
#include "ServerIdentity.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace httplib {
class SSLServer;
} // namespace httplib

namespace assetserver {

// The project's HTTPS server for the framework's assets (ServedFolder), on 127.0.0.1 only,
// with its locally made certificate (ServerIdentity). It serves from its own threads from the
// moment it is made until it is destroyed. GET and HEAD only. The update packages it serves
// name this server, whatever its port (ServedPackage).
class AssetServer {
public:
    static constexpr int DEFAULT_PORT = 8443;

    struct Options {
        std::filesystem::path folder;
        // Where the certificate is kept.
        std::filesystem::path certificates;
        // 0: a free port.
        int port = DEFAULT_PORT;
    };

    // Throws std::runtime_error when the port cannot be had.
    explicit AssetServer(const Options& options);
    ~AssetServer();
    AssetServer(const AssetServer&) = delete;
    AssetServer& operator=(const AssetServer&) = delete;

    int port() const { return port_; }
    // "https://127.0.0.1:<port>"
    const std::string& origin() const { return origin_; }
    static std::string originAt(int port);
    // The authority a client trusts to reach this server (the runtime's CA option).
    const std::filesystem::path& authorityFile() const { return identity_.authorityFile(); }
    const ServerIdentity& identity() const { return identity_; }

    // The folder of assets in this source tree, and the folder the certificates are kept in
    // by default ($XDG_CACHE_HOME, or ~/.cache, then "quillmarsh-server"; throws without either).
    static std::filesystem::path sourceFolder();
    static std::filesystem::path defaultCertificates();

private:
    ServedFolder folder_;
    ServerIdentity identity_;
    std::unique_ptr<httplib::SSLServer> server_;
    int port_ = 0;
    std::string origin_;
    std::thread thread_;
};

} // namespace assetserver
