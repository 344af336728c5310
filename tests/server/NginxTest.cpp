/*
 * Runs a real nginx on the generated configuration and reads the project's asset folder through it
 * with the runtime's loader. The test makes the certificates and the listening socket first,
 * writes a configuration naming both, then forks nginx, which inherits the socket. What is fetched
 * is compared byte for byte with the files on disk. The order matters: the files must be readable
 * and the configuration written before nginx starts, and nginx must end before the socket and the
 * temporary folder go.
 */
#include "AssetServer.hpp"
#include "NginxConfig.hpp"
#include "ServerIdentity.hpp"
#include "runtime/File.hpp"
#include "runtime/LoadEvents.hpp"
#include "runtime/URLLoader.hpp"
#include "support/Headless.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr const char* NGINX = "/usr/sbin/nginx";
constexpr uid_t NOBODY = 65534;

// A listening socket on 127.0.0.1 and a free port, made here and handed to nginx, which takes
// inherited sockets: clients may connect before nginx has started, and wait in its backlog.
struct Listener {
    Listener() {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        // Zeroed, so the port is 0 and bind picks a free one; getsockname then reads the chosen
        // port back into the same structure.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, SOMAXCONN) != 0 ||
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            throw std::runtime_error("cannot listen on 127.0.0.1");
        }
        port = ntohs(address.sin_port);
    }
    ~Listener() { ::close(fd); }
    int fd = -1;
    int port = 0;
};

// Debian's nginx serving the asset folder with the generated configuration, as nobody when the
// tests run as root; stopped and waited for at the end.
struct Nginx {
    Nginx(const fs::path& prefix, const Listener& listener) {
        const std::string config = (prefix / "nginx.conf").string(), log = (prefix / "stderr.log").string();
        // nginx reads the descriptors it inherits from this variable, each number ended by a
        // semicolon: descriptor 5 gives NGINX=5;. The socket was made without the close-on-exec
        // flag, so it stays open under the same number across execve.
        const std::string inherited = "NGINX=" + std::to_string(listener.fd) + ";";
        pid = ::fork();
        if (pid == 0) {
            // The group goes first, because after setuid the process may no longer change it. The
            // child leaves by _exit on failure, so it runs none of the test program's exit
            // handlers and flushes none of its buffers a second time.
            if (::geteuid() == 0 && (::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0)) ::_exit(126);
            char* const argv[] = {const_cast<char*>(NGINX), const_cast<char*>("-p"), const_cast<char*>(prefix.c_str()),
                                  const_cast<char*>("-c"), const_cast<char*>(config.c_str()), const_cast<char*>("-e"),
                                  const_cast<char*>(log.c_str()), nullptr};
            // This is the whole environment of nginx; nothing of the test's own is passed on.
            char* const envp[] = {const_cast<char*>(inherited.c_str()), nullptr};
            ::execve(NGINX, argv, envp);
            ::_exit(127);
        }
    }
    ~Nginx() {
        // After a failed fork pid is -1, and kill with -1 would signal every process the user may
        // signal.
        if (pid <= 0) return;
        ::kill(pid, SIGQUIT);
        // SIGQUIT asks nginx to finish open requests and stop. Waiting for it reaps the child and
        // keeps the folder in place until nginx has let go of it.
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
    pid_t pid = -1;
};

// Binary format keeps the bytes as sent, which the picture and the packages need for an exact
// comparison. The error is written only by IO_ERROR: after a success, or when the wait gives up,
// the caller's string keeps its earlier text.
std::optional<std::string> fetch(testsupport::Headless& app, const std::string& url, std::string& error) {
    rt::URLLoader loader;
    loader.dataFormat = rt::URLLoaderDataFormat::BINARY;
    std::optional<std::string> body;
    bool done = false;
    loader.addEventListener(rt::Event::COMPLETE, [&](rt::Event&) { body = loader.data, done = true; });
    loader.on<rt::IOErrorEvent>(rt::IOErrorEvent::IO_ERROR, [&](rt::IOErrorEvent& e) { error = e.text, done = true; });
    loader.load(rt::URLRequest(url));
    while (!done && app.runtime().waitForPosted(10s)) {
    }
    return body;
}

TEST(Nginx, ServesTheAssetFolderInTheServersLayoutToTheRuntime) {
    // A missing nginx fails the test instead of skipping it, so its absence cannot pass unnoticed.
    ASSERT_TRUE(fs::exists(NGINX)) << "nginx-light is one of scripts/packages.txt";
    testsupport::TempDir prefix;
    // The real assets and not a made-up folder, so the files named below must exist there.
    const fs::path folder = assetserver::AssetServer::sourceFolder();
    const assetserver::ServerIdentity identity(prefix / "certificates");
    // Opened to nginx, which runs as an ordinary user; the test's own folder, gone after it.
    fs::permissions(prefix.path(), fs::perms::all);
    // Others get only the execute bit: nginx, running as nobody, can open a file here by its name
    // but cannot list the folder.
    fs::permissions(prefix / "certificates", fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::permissions(identity.keyFile(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(identity.certificateFile(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Declared before the Nginx object and so destroyed after it. The socket already listens when
    // nginx is forked, so no wait for its start is needed.
    const Listener listener;
    rt::File(prefix / "nginx.conf")
        .replaceContents(assetserver::NginxConfig::text(
            {folder, listener.port, identity.certificateFile(), identity.keyFile(), prefix.path()}));
    const Nginx nginx(prefix.path(), listener);

    testsupport::Headless::Options options;
    options.http.trustedCaFile = identity.authorityFile().string();
    options.http.connectTimeout = 10s;
    options.http.stallTimeout = 10s;
    testsupport::Headless app(options);
    const std::string origin = "https://127.0.0.1:" + std::to_string(listener.port);
    // Read only when a check fails, to show why nginx did not start or answer.
    const auto logs = [&] {
        const auto text = rt::File(prefix / "stderr.log").readContents();
        return text ? *text : std::string("(no log)");
    };

    std::string error;
    const auto page = fetch(app, origin + "/index.html", error);
    ASSERT_TRUE(page) << error << "\n" << logs();
    EXPECT_EQ(*page, *rt::File(folder / "site" / "index.html").readContents());
    const auto picture = fetch(app, origin + "/pictures/banner.png", error);
    ASSERT_TRUE(picture) << error;
    EXPECT_EQ(*picture, *rt::File(folder / "site" / "pictures" / "banner.png").readContents());
    const auto package = fetch(app, origin + "/updates/quillmarsh-2.upt", error);
    ASSERT_TRUE(package) << error;
    EXPECT_EQ(*package, *rt::File(folder / "updates" / "quillmarsh-2.upt").readContents());
    const auto module = fetch(app, origin + "/api/Kavelin/ide/iAppBrowser.xml", error);
    ASSERT_TRUE(module) << error;
    EXPECT_EQ(*module, *rt::File(folder / "api" / "Kavelin" / "ide" / "iAppBrowser.xml").readContents());
    // The encoded dots decode to a climb above the top of the site, though the file does exist
    // under /updates/. A 400 and a 404 both satisfy the check on the error text.
    EXPECT_FALSE(fetch(app, origin + "/%2e%2e/updates/quillmarsh-2.upt", error));
    EXPECT_NE(error.find("40"), std::string::npos) << error;
}

} // namespace
