// 200 files of 64 KiB fetched all at once from the loopback HTTPS test server:
// - HttpFetch: an rt::URLLoader (binary) for each, on a runtime of its own for every iteration
//   (new connections, as a new process has), from the first load() to the last completion;
// - against `curl --parallel` fetching the same 200 locations to /dev/null, as many at once,
//   its whole process timed. curl is given only the test run's authority (`--cacert`): with the
//   system's bundle beside it, it reads that bundle again for every connection and takes
//   seconds; the runtime trusts both and reads the bundle once.
// The two alternate in every iteration, so both see the same machine and the same server.
#include "runtime/LoadEvents.hpp"
#include "runtime/URLLoader.hpp"
#include "support/Headless.hpp"
#include "support/HttpsServer.hpp"
#include "support/TempDir.hpp"
#include "support/TestCertificates.hpp"

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int FILES = 200;
constexpr std::size_t FILE_SIZE = 64 * 1024;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

struct Served {
    testsupport::TempDir folder;
    std::vector<std::string> urls;
    testsupport::HttpsServer server{testsupport::HttpsServer::Certificate::TRUSTED, FILES + 8};

    Served() {
        for (int i = 0; i < FILES; ++i) {
            const std::string name = "file" + std::to_string(i) + ".bin";
            folder.write(name, std::string(FILE_SIZE, static_cast<char>('a' + i % 26)));
            urls.push_back(server.url("/" + name));
        }
        server.serveFolder(folder.path());
    }
};

// Every file through the runtime; the seconds from the first load to the last completion.
double fetchWithRuntime(const Served& served) {
    testsupport::Headless::Options options;
    options.http = testsupport::HttpsServer::clientSettings();
    testsupport::Headless app(options);
    std::vector<std::unique_ptr<rt::URLLoader>> loaders;
    int ended = 0;
    std::string failure;
    for (int i = 0; i < FILES; ++i) {
        auto loader = std::make_unique<rt::URLLoader>();
        loader->dataFormat = rt::URLLoaderDataFormat::BINARY;
        loader->addEventListener(rt::Event::COMPLETE, [&ended](rt::Event&) { ++ended; });
        loader->on<rt::IOErrorEvent>(rt::IOErrorEvent::IO_ERROR, [&](rt::IOErrorEvent& e) {
            failure = e.text;
            ++ended;
        });
        loaders.push_back(std::move(loader));
    }
    const auto start = Clock::now();
    for (std::size_t i = 0; i < loaders.size(); ++i) loaders[i]->load(rt::URLRequest(served.urls[i]));
    while (ended < FILES) {
        if (!app.runtime().waitForPosted(std::chrono::seconds(30))) throw std::runtime_error("the transfers stopped");
    }
    const double elapsed = seconds(Clock::now() - start);
    if (!failure.empty()) throw std::runtime_error(failure);
    for (const auto& loader : loaders) {
        if (loader->data.size() != FILE_SIZE) throw std::runtime_error("a file came incomplete");
    }
    return elapsed;
}

// The same files through curl; the seconds of its whole process.
double fetchWithCurl(const Served& served) {
    std::vector<std::string> args = {"curl", "--silent", "--show-error", "--fail", "--parallel",
                                     "--parallel-max", std::to_string(FILES), "--cacert",
                                     testsupport::TestCertificates::shared().caFile()};
    for (const std::string& url : served.urls) args.insert(args.end(), {"--output", "/dev/null", url});
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto start = Clock::now();
    pid_t child = 0;
    if (const int failed = posix_spawnp(&child, "curl", nullptr, nullptr, argv.data(), environ); failed != 0) {
        throw std::system_error(failed, std::generic_category(), "curl");
    }
    int status = 0;
    waitpid(child, &status, 0);
    const double elapsed = seconds(Clock::now() - start);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("curl failed");
    return elapsed;
}

void HttpFetch(benchmark::State& state) {
    const Served served;
    double ours = 0, theirs = 0;
    for (auto _ : state) {
        const double elapsed = fetchWithRuntime(served);
        state.SetIterationTime(elapsed);
        ours += elapsed;
        theirs += fetchWithCurl(served);
    }
    state.counters["curl_ms"] = benchmark::Counter(theirs * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = ours / theirs;
}

BENCHMARK(HttpFetch)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
