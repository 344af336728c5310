// 200 files of 64 KiB fetched all at once from the loopback HTTPS test server:
// - HttpFetch: an rt::URLLoader (binary) for each, on a runtime of its own for every iteration
//   (new connections, as a new process has), from the first load() to the last completion;
// - against `curl --parallel` fetching the same 200 locations (see ServedFiles), its whole
//   process timed.
// The two alternate in every iteration, so both see the same machine and the same server.
#include "runtime/LoadEvents.hpp"
#include "runtime/URLLoader.hpp"
#include "net/ServedFiles.hpp"
#include "support/Headless.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using bench::ServedFiles;
using Clock = std::chrono::steady_clock;
constexpr int FILES = ServedFiles::FILES;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Every file through the runtime; the seconds from the first load to the last completion.
double fetchWithRuntime(const ServedFiles& served) {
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
        if (loader->data.size() != ServedFiles::FILE_SIZE) throw std::runtime_error("a file came incomplete");
    }
    return elapsed;
}

void HttpFetch(benchmark::State& state) {
    const ServedFiles served;
    double ours = 0, theirs = 0;
    for (auto _ : state) {
        const double elapsed = fetchWithRuntime(served);
        state.SetIterationTime(elapsed);
        ours += elapsed;
        theirs += served.fetchWithCurl();
    }
    state.counters["curl_ms"] = benchmark::Counter(theirs * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = ours / theirs;
}

BENCHMARK(HttpFetch)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
