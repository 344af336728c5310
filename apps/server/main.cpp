// The project's HTTPS server for the framework's assets: quillmarsh-server [options]
#include "AssetServer.hpp"
#include "NginxConfig.hpp"

#include <csignal>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>

namespace {

// Goes to standard output for --help, and to standard error after the message when anything
// throws.
constexpr const char* USAGE =
    "usage: quillmarsh-server [--port N] [--folder DIR] [--certificates DIR] [--nginx-config PREFIX]\n"
    "Serves the framework's assets (modules, update packages, the web site) over HTTPS on 127.0.0.1\n"
    "until interrupted. The certificate is made on the first start and kept in the certificates\n"
    "folder; clients trust its authority.pem (RT_CA_FILE for the runtime).\n"
    "  --port N               the port (default 8443; 0 for a free one)\n"
    "  --folder DIR           what to serve (default: assets/framework/server of this tree)\n"
    "  --certificates DIR     where the certificate is kept (default: $XDG_CACHE_HOME/quillmarsh-server)\n"
    "  --nginx-config PREFIX  print an nginx configuration serving the same folder the same way,\n"
    "                         its logs and temporary files under PREFIX, and stop\n";

} // namespace

// Parses the options, then either prints an nginx configuration and ends, or runs the server until
// SIGINT or SIGTERM. Failures in either path arrive as exceptions at the single handler below,
// which turns them into exit status 1.
int main(int argc, char** argv) {
    assetserver::AssetServer::Options options;
    std::string nginxPrefix;
    try {
        options.folder = assetserver::AssetServer::sourceFolder();
        for (int i = 1; i < argc; ++i) {
            const std::string_view arg = argv[i];
            // Takes the argument after the current option and moves `i` onto it, so the loop does
            // not read it as an option: for "--port 9000", `i` goes from 1 to 2 here and the loop
            // continues at 3.
            const auto value = [&]() -> std::string {
                if (i + 1 >= argc) throw std::invalid_argument(std::string(arg) + " needs a value");
                return argv[++i];
            };
            if (arg == "--port") {
                // std::stoi throws for text that does not start with a number or does not fit an
                // int; the handler below reports it.
                options.port = std::stoi(value());
            } else if (arg == "--folder") {
                options.folder = value();
            } else if (arg == "--certificates") {
                options.certificates = value();
            } else if (arg == "--nginx-config") {
                nginxPrefix = value();
            } else if (arg == "--help") {
                std::cout << USAGE;
                return 0;
            } else {
                throw std::invalid_argument("unknown option " + std::string(arg));
            }
        }
        // Looked up only after parsing, because it throws when neither XDG_CACHE_HOME nor HOME is
        // set; giving --certificates avoids that.
        if (options.certificates.empty()) options.certificates = assetserver::AssetServer::defaultCertificates();
        if (!nginxPrefix.empty()) {
            // Making the identity puts the certificate files in place if need be, so the paths
            // printed below exist by the time nginx reads them. Its destructor frees memory only
            // and leaves the files.
            const assetserver::ServerIdentity identity(options.certificates);
            std::cout << assetserver::NginxConfig::text({options.folder, options.port, identity.certificateFile(),
                                                         identity.keyFile(), nginxPrefix});
            return 0;
        }
        // Interrupts are awaited here, not handled: the server stops in order on the way out.
        sigset_t stops;
        sigemptyset(&stops);
        sigaddset(&stops, SIGINT);
        sigaddset(&stops, SIGTERM);
        // Must come before the server is made: its threads inherit this mask. A thread without it
        // could take the signal, whose default action ends the process before any destructor runs.
        pthread_sigmask(SIG_BLOCK, &stops, nullptr);
        // Already listening when the constructor returns, so the addresses printed next can be
        // used at once. origin() carries the port actually bound, which matters with --port 0.
        const assetserver::AssetServer server(options);
        std::cout << "Serving " << options.folder.string() << " at " << server.origin() << "\n"
                  << "  home page  " << server.origin() << "/index.html\n"
                  << "  modules    " << server.origin() << assetserver::ServedFolder::MODULES << "\n"
                  << "  updates    " << server.origin() << assetserver::ServedFolder::UPDATES << "\n"
                  << "Trust " << server.authorityFile().string() << " (RT_CA_FILE=...). Ctrl-C stops."
                  << std::endl;
        int received = 0;
        // Blocks until one of the two signals is pending; one that arrived since the mask was set
        // is not lost. Returning then destroys `server`, which stops the listener and joins its
        // thread.
        sigwait(&stops, &received);
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "quillmarsh-server: " << e.what() << "\n" << USAGE;
        return 1;
    }
}
