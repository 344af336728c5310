#include "AssetServer.hpp"
#include "LocalCertificates.hpp"
#include "ServedFolder.hpp"
#include "ServedPackage.hpp"
#include "runtime/File.hpp"
#include "runtime/LoadEvents.hpp"
#include "runtime/URLLoader.hpp"
#include "support/Headless.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace {

using namespace std::chrono_literals;
using assetserver::AssetServer;
using assetserver::ServedFolder;

// A served folder in the server's layout, with a secret beside its parts and links that lead
// out of them.
struct AssetFolder {
    AssetFolder() {
        home.write("assets/site/index.html", "<title>Home</title>");
        home.write("assets/site/pages/about.html", "about");
        home.write("assets/site/pages/index.html", "pages index");
        home.write("assets/site/empty/.keep", "");
        home.write("assets/api/Kavelin/ide/iAppBrowser.xml", "<module/>");
        home.write("assets/updates/app.upt", "version=1");
        home.write("assets/secret.txt", "secret");
        // One link leads to a file outside every part, the other from site into api, which is
        // itself served. Both must be refused: the module can be had at /api/ but not through a
        // link under site, so the check has to hold per part and not only for the root.
        std::filesystem::create_symlink(root() / "secret.txt", root() / "site" / "leak.txt");
        std::filesystem::create_symlink(root() / "api", root() / "site" / "modules-link");
    }
    std::filesystem::path root() const { return home / "assets"; }
    testsupport::TempDir home;
};

TEST(ServedFolder, MapsRequestsToItsPartsAndNeverOutOfThem) {
    AssetFolder folder;
    const ServedFolder served(folder.root());
    struct Case {
        const char* request;
        const char* file; // relative to the root; null when refused
    };
    // Paths are taken relative to site unless they begin with /api/ or /updates/. Empty and
    // single-dot segments are dropped, but a .. is refused even where it would stay inside:
    // /pages/.. lands on site itself and still gives nothing. A folder is answered by its
    // index.html, so /empty, which has none, is refused.
    const Case cases[] = {
        {"/", "site/index.html"},
        {"/index.html", "site/index.html"},
        {"/pages/about.html", "site/pages/about.html"},
        {"/pages/", "site/pages/index.html"},
        {"/pages//./about.html", "site/pages/about.html"},
        {"/api/Kavelin/ide/iAppBrowser.xml", "api/Kavelin/ide/iAppBrowser.xml"},
        {"/updates/app.upt", "updates/app.upt"},
        {"/missing.html", nullptr},
        {"/empty", nullptr},
        {"/../secret.txt", nullptr},
        {"/pages/../../secret.txt", nullptr},
        {"/updates/../secret.txt", nullptr},
        {"/api/Kavelin/ide/../../../secret.txt", nullptr},
        {"/pages/..", nullptr},
        {"/..\\secret.txt", nullptr},
        {"/leak.txt", nullptr},
        {"/modules-link/Kavelin/ide/iAppBrowser.xml", nullptr},
        {"relative.html", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        const auto file = served.fileFor(c.request);
        if (c.file) {
            ASSERT_TRUE(file) << c.request;
            // The mapped path comes back with its links resolved, so the expected one is made
            // canonical too; a temporary directory that is itself reached through a link would
            // otherwise make equal files compare unequal.
            EXPECT_EQ(*file, std::filesystem::canonical(folder.root() / c.file)) << c.request;
        } else {
            // The text after << is evaluated only when the check fails, so file is dereferenced
            // only when it holds a path.
            EXPECT_FALSE(file) << c.request << " gave " << file->string();
        }
    }
    // The explicit length keeps the zero byte: 11 characters of /index.html, the zero and 4 of
    // .png make 16. Without it the string would end at the zero and name a file that is served.
    EXPECT_FALSE(served.fileFor(std::string("/index.html\0.png", 16)));
    EXPECT_EQ(ServedFolder::contentType("a/Page.HTML"), "text/html; charset=utf-8");
    EXPECT_EQ(ServedFolder::contentType("m.xml"), "application/xml");
    EXPECT_EQ(ServedFolder::contentType("app.upt"), "application/octet-stream");
}

// A runtime that trusts the server's authority, and what one load brought.
struct Fetched {
    // Set only by COMPLETE, so an empty file gives an empty string, while a failed load gives no
    // value.
    std::optional<std::string> body;
    std::string error;
};

// Turns the event-driven load into a blocking call. The listeners write to locals by reference and
// set done, while the loop waits for posted work until one of them has run. If a wait returns
// false the loop gives up, and both fields stay empty.
Fetched fetch(testsupport::Headless& app, const std::string& url) {
    rt::URLLoader loader;
    Fetched result;
    bool done = false;
    loader.addEventListener(rt::Event::COMPLETE, [&](rt::Event&) { result.body = loader.data, done = true; });
    loader.on<rt::IOErrorEvent>(rt::IOErrorEvent::IO_ERROR, [&](rt::IOErrorEvent& e) { result.error = e.text, done = true; });
    loader.load(rt::URLRequest(url));
    while (!done) {
        if (!app.runtime().waitForPosted(10s)) break;
    }
    return result;
}

// Which authority is passed decides the outcome: the server's own file gives a client that accepts
// it, another server's file one that refuses it. Both timeouts are shorter than the 10 s wait in
// fetch.
testsupport::Headless::Options trusting(const std::filesystem::path& authority) {
    testsupport::Headless::Options options;
    options.http.trustedCaFile = authority.string();
    options.http.connectTimeout = 5s;
    options.http.stallTimeout = 5s;
    return options;
}

TEST(AssetServer, ServesItsPartsOverHttpsToARuntimeThatTrustsItsAuthority) {
    AssetFolder folder;
    // Port 0 lets the system pick a free port, so tests can run side by side; the port actually
    // taken is read back through origin() and port().
    const AssetServer server({folder.root(), folder.home / "certificates", 0});
    testsupport::Headless app(trusting(server.authorityFile()));
    struct Case {
        const char* path;
        std::optional<std::string> body;
    };
    const Case cases[] = {
        {"/", "<title>Home</title>"},
        {"/pages/about.html", "about"},
        {"/api/Kavelin/ide/iAppBrowser.xml", "<module/>"},
        {"/updates/app.upt", "version=1"},
        {"/missing.html", std::nullopt},
        {"/leak.txt", std::nullopt},
        {"/%2e%2e/secret.txt", std::nullopt},
    };
    for (const Case& c : cases) {
        const Fetched got = fetch(app, server.origin() + c.path);
        EXPECT_EQ(got.body, c.body) << c.path << ": " << got.error;
        // A refused path must look the same as a missing one, so the link and the encoded climb
        // are held to the same 404 as /missing.html.
        if (!c.body) {
            EXPECT_NE(got.error.find("404"), std::string::npos) << c.path << ": " << got.error;
        }
    }

    // Paths as sent, with no client to tidy them first; and no method that would change anything.
    httplib::SSLClient raw("127.0.0.1", server.port());
    // The raw client verifies the certificate as well, against the same authority file, so these
    // requests also need a valid chain.
    raw.set_ca_cert_path(server.authorityFile().c_str());
    raw.enable_server_certificate_verification(true);
    for (const char* path : {"/../secret.txt", "/pages/../../secret.txt", "/%2E%2E/%2E%2E/secret.txt"}) {
        const auto answer = raw.Get(path);
        ASSERT_TRUE(answer) << path;
        EXPECT_EQ(answer->status, 404) << path;
        // The word is both the content of the file and part of the requested path, so the 404 page
        // may neither leak the one nor repeat the other.
        EXPECT_EQ(answer->body.find("secret"), std::string::npos) << path;
    }
    const auto posted = raw.Post("/index.html", "x", "text/plain");
    ASSERT_TRUE(posted);
    EXPECT_EQ(posted->status, 405);
    const auto page = raw.Get("/index.html");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->get_header_value("Content-Type"), "text/html; charset=utf-8");
}

std::string base64(const std::string& text) {
    static constexpr char DIGITS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < text.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, text.size() - i);
        std::uint32_t v = 0;
        for (std::size_t k = 0; k < 3; ++k) v = v << 8 | (k < n ? static_cast<unsigned char>(text[i + k]) : 0);
        for (std::size_t k = 0; k < 4; ++k) out += k <= n ? DIGITS[v >> (18 - 6 * k) & 63] : '=';
    }
    return out;
}

TEST(ServedPackage, NamesTheServerThatServesIt) {
    const std::string home = "https://127.0.0.1:8443";
    const std::string here = "https://127.0.0.1:40123";
    struct Case {
        std::string content;
        std::string served;
    };
    const Case cases[] = {
        {base64("imageApp=" + home + "/p.png&files=" + home + "/a," + home + "/b&password=x"),
         base64("imageApp=" + here + "/p.png&files=" + here + "/a," + here + "/b&password=x")},
        // Lengths that need one and two padding characters.
        {base64(home + "/ab"), base64(here + "/ab")},
        {base64(home + "/a"), base64(here + "/a")},
        {base64("version=1&password=é"), base64("version=1&password=é")},
        {"version=1", "version=1"},
        {"not!base64!!", "not!base64!!"},
    };
    for (const Case& c : cases) EXPECT_EQ(assetserver::ServedPackage::rewritten(c.content, home, here), c.served) << c.content;
    EXPECT_EQ(assetserver::ServedPackage::rewritten(cases[0].content, home, home), cases[0].content);
}

TEST(AssetServer, ServesTheProjectsPackagesNamingItselfOnAnyPort) {
    testsupport::TempDir home;
    const AssetServer server({AssetServer::sourceFolder(), home / "certificates", 0});
    testsupport::Headless app(trusting(server.authorityFile()));
    const Fetched package = fetch(app, server.origin() + "/updates/quillmarsh-2.upt");
    ASSERT_TRUE(package.body) << package.error;
    const std::string files = server.origin() + "/updates/quillmarsh-2/";
    EXPECT_EQ(*package.body, base64("version=2&appName=Quillmarsh&imageApp=" + files + "picture.png&files=" + files +
                                     "levels.xml," + files + "theme.png&description=Two new levels, the meadow and "
                                     "the dusk, and an evening theme.&password=quill-2"));
}

// Starts three servers in turn on one certificate folder. The inner blocks end each of the first
// two before the next begins, so what carries over is only what lies on disk: made at first,
// reused the second time, replaced once the key no longer fits.
TEST(AssetServer, ItsCertificateIsMadeOnceKeptAndMadeAnewWhenItCannotServe) {
    AssetFolder folder;
    const auto certificates = folder.home / "certificates";
    std::string first;
    {
        const AssetServer server({folder.root(), certificates, 0});
        EXPECT_TRUE(server.identity().madeNow());
        first = *rt::File(server.identity().certificateFile()).readContents();
        // The folder holds private keys, so only its owner may enter it, mode 0700. The mask
        // leaves just the permission bits for the comparison.
        EXPECT_EQ(std::filesystem::status(certificates).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_all);
    }
    {
        const AssetServer server({folder.root(), certificates, 0});
        EXPECT_FALSE(server.identity().madeNow());
        EXPECT_EQ(*rt::File(server.identity().certificateFile()).readContents(), first);
    }
    // A key that is not the certificate's: both made anew, and the new authority trusted.
    auto other = assetserver::LocalCertificates::authority("other", 3600);
    // Only the key file is overwritten. The certificate beside it is still the first one, so the
    // pair no longer matches and could not complete a handshake.
    rt::File(certificates / "server-key.pem").replaceContents(assetserver::LocalCertificates::keyPem(other.key));
    // The key is written out as text before this, since the pair must not be used once freed.
    assetserver::LocalCertificates::free(other);
    const AssetServer server({folder.root(), certificates, 0});
    EXPECT_TRUE(server.identity().madeNow());
    EXPECT_NE(*rt::File(server.identity().certificateFile()).readContents(), first);
    // The authority file is read from the new server, and a real fetch proves that the new
    // certificate, its key and the authority belong together.
    testsupport::Headless trustingApp(trusting(server.authorityFile()));
    EXPECT_EQ(fetch(trustingApp, server.origin() + "/pages/about.html").body, "about");
}

TEST(AssetServer, ARuntimeThatDoesNotTrustItsAuthorityIsRefused) {
    AssetFolder folder;
    const AssetServer server({folder.root(), folder.home / "certificates", 0});
    testsupport::TempDir elsewhere;
    // A complete identity in a folder of its own: the client has a valid authority to trust, just
    // not the one behind this server. The load therefore fails over trust and not for want of a
    // file.
    const auto stranger = assetserver::ServerIdentity(elsewhere / "other");
    testsupport::Headless app(trusting(stranger.authorityFile()));
    const Fetched got = fetch(app, server.origin() + "/index.html");
    EXPECT_FALSE(got.body);
    // A load that merely timed out in fetch would leave the error empty too, so this tells a
    // reported refusal from silence.
    EXPECT_FALSE(got.error.empty());
}

TEST(AssetServer, APortInUseIsReported) {
    AssetFolder folder;
    const AssetServer first({folder.root(), folder.home / "certificates", 0});
    // The first server must still be running here, as it holds the port. The failure has to come
    // out of the constructor, so a caller never gets a server that is not listening.
    EXPECT_THROW(AssetServer({folder.root(), folder.home / "certificates", first.port()}), std::runtime_error);
}

} // namespace
