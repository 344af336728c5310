// An update package listing 200 files of 64 KiB on the loopback HTTPS test server, applied by
// UpdateData from the update() call to UPDATE_COMPLETE (the package's fetch, the downloads,
// the writes beside the targets and the renames), on a runtime of its own for every iteration;
// against `curl --parallel` fetching the same 200 locations (see ServedFiles). The two
// alternate in every iteration, so both see the same machine and the same server.
#include "framework/crypto/iCryptoBase64.hpp"
#include "framework/events/KavelinEvent.hpp"
#include "framework/file/UpdateData.hpp"
#include "framework/system/GeneralSetup.hpp"
#include "framework/system/OS.hpp"
#include "net/ServedFiles.hpp"
#include "runtime/Runtime.hpp"
#include "support/Headless.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

using bench::ServedFiles;
using kavelin::KavelinEvent;
using Clock = std::chrono::steady_clock;

std::string packageOf(const ServedFiles& served) {
    std::string files;
    for (const std::string& url : served.urls) files += (files.empty() ? "" : ",") + url;
    return kavelin::iCryptoBase64::encode("version=2&appName=Bench&imageApp=pic.png&files=" + files +
                                          "&description=200 files&password=bench");
}

double applyUpdate(const ServedFiles& served) {
    testsupport::Headless::Options options;
    options.http = testsupport::HttpsServer::clientSettings();
    // As a headless run: frames are not drawn.
    options.drawFrames = false;
    testsupport::Headless app(options);
    kavelin::GeneralSetup::os = std::string(kavelin::OS::ANDROID);
    kavelin::UpdateData updater;
    bool complete = false;
    std::string failure;
    updater.addEventListener(KavelinEvent::UPDATE_COMPLETE, [&](rt::Event&) { complete = true; });
    updater.on<KavelinEvent>(KavelinEvent::UPDATE_ERROR, [&](KavelinEvent& e) { failure = "update error: " + e.text(); });
    const auto start = Clock::now();
    updater.update("bench", kavelin::ServerDirectory(served.server.url("/bench.upt")));
    while (!complete && failure.empty()) {
        app.runtime().waitForPosted(std::chrono::milliseconds(1));
        app.runFrames(1);
        if (Clock::now() - start > std::chrono::seconds(60)) throw std::runtime_error("the update stopped");
    }
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    if (!failure.empty()) throw std::runtime_error(failure);
    const auto folder = kavelin::GeneralSetup::applicationFolder();
    if (std::filesystem::file_size(folder / "file199.bin") != ServedFiles::FILE_SIZE)
        throw std::runtime_error("a file came incomplete");
    kavelin::GeneralSetup::os.clear();
    return elapsed;
}

void UpdateApply(benchmark::State& state) {
    ServedFiles served;
    served.server.serve("/bench.upt", packageOf(served));
    double ours = 0, theirs = 0;
    for (auto _ : state) {
        const double elapsed = applyUpdate(served);
        state.SetIterationTime(elapsed);
        ours += elapsed;
        theirs += served.fetchWithCurl();
    }
    state.counters["curl_ms"] = benchmark::Counter(theirs * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = ours / theirs;
}

BENCHMARK(UpdateApply)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
