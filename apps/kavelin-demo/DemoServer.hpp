#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace assetserver {
class AssetServer;
}

namespace demo {

// Where the demo's modules, update packages and web site come from: a server named by the
// user, or the project's asset server started in this process on 127.0.0.1, whose locally made
// authority the runtime is then to trust.
class DemoServer {
public:
    // The package the update icons check and apply.
    static constexpr const char* UPDATE_PACKAGE = "/updates/quillmarsh-2.upt";
    static constexpr const char* UPDATE_PASSWORD = "quill-2";

    // Starts the project's server on `port` (0: any free one), or on any other when that one is
    // taken, its certificate kept in `certificates`. Throws std::runtime_error when it cannot
    // start.
    static DemoServer started(const std::filesystem::path& certificates, int port);
    // A server elsewhere, trusted as the system and $RT_CA_FILE say.
    static DemoServer named(std::string origin);

    DemoServer(DemoServer&&) noexcept;
    DemoServer& operator=(DemoServer&&) noexcept;
    ~DemoServer();

    // "https://host:port"
    const std::string& origin() const { return origin_; }
    // The authority to trust for the server started here; empty for a named one.
    std::filesystem::path authorityFile() const;
    bool inProcess() const { return server_ != nullptr; }

private:
    DemoServer(std::unique_ptr<assetserver::AssetServer> server, std::string origin);

    std::unique_ptr<assetserver::AssetServer> server_;
    std::string origin_;
};

} // namespace demo
