// The framework's Base64 codec against GNU coreutils on the same 64 MiB of random bytes:
// - Base64Encode: iCryptoBase64::encode from memory into a new text, against `base64 -w 0 FILE`
//   writing to /dev/null (one line, as the codec writes);
// - Base64Decode: iCryptoBase64::decode of that text into new bytes, against `base64 -d FILE`.
// The two alternate in every iteration, so both see the same machine; the coreutils figure is
// the whole process, from its start to its end, reading its input from the page cache.
#include "framework/crypto/iCryptoBase64.hpp"
#include "support/TempDir.hpp"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <string>
#include <system_error>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::size_t SIZE = 64u << 20;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

std::string randomBytes() {
    std::mt19937_64 random(64);
    std::string bytes(SIZE, '\0');
    for (std::size_t i = 0; i < SIZE; i += 8) {
        const std::uint64_t word = random();
        for (std::size_t k = 0; k < 8; ++k) bytes[i + k] = static_cast<char>(word >> (8 * k));
    }
    return bytes;
}

// The same data as the codec's, in files that stay in the page cache.
struct Data {
    testsupport::TempDir folder;
    std::string bytes = randomBytes();
    std::string text = kavelin::iCryptoBase64::encode(bytes);
    std::string bytesFile = folder.write("data.bin", bytes).string();
    std::string textFile = folder.write("data.txt", text).string();
};

const Data& data() {
    // Freed outputs stay in the heap for the next iteration, as coreutils reuses its buffer:
    // otherwise each iteration pays the kernel's first touch of ~90 MB of new pages.
    static const bool keepsFreedMemory = mallopt(M_MMAP_THRESHOLD, 256 << 20) && mallopt(M_TRIM_THRESHOLD, 512 << 20);
    static const Data shared;
    benchmark::DoNotOptimize(keepsFreedMemory);
    return shared;
}

// Runs `base64 ARGS...`, its output going to `output` (a file descriptor), and times it.
double coreutils(std::vector<std::string> args, int output) {
    args.insert(args.begin(), "base64");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    const auto start = Clock::now();
    pid_t child = 0;
    const int failed = posix_spawnp(&child, "base64", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) throw std::system_error(failed, std::generic_category(), "base64");
    int status = 0;
    waitpid(child, &status, 0);
    const double elapsed = seconds(Clock::now() - start);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("base64 failed");
    return elapsed;
}

// What coreutils writes for `args`, to check that both sides do the same work.
std::string coreutilsOutput(const std::vector<std::string>& args) {
    const testsupport::TempDir folder;
    const std::string path = (folder / "out").string();
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    coreutils(args, fd);
    close(fd);
    return testsupport::readFile(path);
}

template <typename Codec>
void sideBySide(benchmark::State& state, const std::vector<std::string>& args, const std::string& expected,
                Codec codec) {
    if (coreutilsOutput(args) != expected) {
        state.SkipWithError("coreutils and the codec disagree");
        return;
    }
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    double ours = 0, theirs = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        std::string out = codec();
        const double elapsed = seconds(Clock::now() - start);
        benchmark::DoNotOptimize(out.data());
        if (out.size() != expected.size()) state.SkipWithError("wrong output size");
        state.SetIterationTime(elapsed);
        ours += elapsed;
        theirs += coreutils(args, null);
    }
    close(null);
    state.counters["coreutils_ms"] = benchmark::Counter(theirs * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = ours / theirs;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * SIZE));
}

void Base64Encode(benchmark::State& state) {
    const Data& d = data();
    sideBySide(state, {"-w", "0", d.bytesFile}, d.text, [&] { return kavelin::iCryptoBase64::encode(d.bytes); });
}

void Base64Decode(benchmark::State& state) {
    const Data& d = data();
    sideBySide(state, {"-d", d.textFile}, d.bytes, [&] { return kavelin::iCryptoBase64::decode(d.text); });
}

BENCHMARK(Base64Encode)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Base64Decode)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
