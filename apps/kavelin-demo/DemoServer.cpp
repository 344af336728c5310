#include "DemoServer.hpp"

#include "AssetServer.hpp"

#include <stdexcept>

namespace demo {

DemoServer::DemoServer(std::unique_ptr<assetserver::AssetServer> server, std::string origin)
    : server_(std::move(server)), origin_(std::move(origin)) {}
DemoServer::DemoServer(DemoServer&&) noexcept = default;
DemoServer& DemoServer::operator=(DemoServer&&) noexcept = default;
DemoServer::~DemoServer() = default;

DemoServer DemoServer::started(const std::filesystem::path& certificates, int port) {
    assetserver::AssetServer::Options options{assetserver::AssetServer::sourceFolder(), certificates, port};
    std::unique_ptr<assetserver::AssetServer> server;
    try {
        server = std::make_unique<assetserver::AssetServer>(options);
    } catch (const std::runtime_error&) {
        // Another server has the port: the packages served name whichever this one gets.
        if (port == 0) throw;
        options.port = 0;
        server = std::make_unique<assetserver::AssetServer>(options);
    }
    std::string origin = server->origin();
    return DemoServer(std::move(server), std::move(origin));
}

DemoServer DemoServer::named(std::string origin) { return DemoServer(nullptr, std::move(origin)); }

std::filesystem::path DemoServer::authorityFile() const { return server_ ? server_->authorityFile() : std::filesystem::path(); }

} // namespace demo
