#include "process/GameProcess.hpp"

#include "support/TempDir.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace bench {

namespace {

// The end of every PNG: the empty IEND chunk and its checksum.
constexpr std::string_view PNG_END{"IEND\xAE\x42\x60\x82", 8};

[[noreturn]] void fail(const char* what) { throw std::system_error(errno, std::generic_category(), what); }

// Appends what `fd` has now; false at its end.
bool readSome(int fd, std::string& bytes) {
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n > 0) {
            bytes.append(buffer, static_cast<std::size_t>(n));
            return true;
        }
        if (n == 0) return false;
        if (errno != EINTR) fail("read");
    }
}

} // namespace

GameProcess::GameProcess(std::vector<std::string> arguments) : arguments_(std::move(arguments)) {}

GameProcess::Result GameProcess::run(bool screenshot) const {
    const testsupport::TempDir home;
    const std::filesystem::path picture = home / "screenshot.png";
    std::vector<std::string> args = {QUILL_GAME_EXECUTABLE,  "--headless",
                                     "--user-dir",           (home / "home").string(),
                                     "--cache-dir",          (home / "cache").string(),
                                     "--storage-dir",        (home / "storage").string()};
    args.insert(args.end(), arguments_.begin(), arguments_.end());
    int pictureIn = -1;
    if (screenshot) {
        if (mkfifo(picture.c_str(), 0600) != 0) fail("mkfifo");
        // Read and write: opening never waits for the child, and a child that dies before it
        // writes cannot leave this process waiting on the open.
        pictureIn = open(picture.c_str(), O_RDWR | O_CLOEXEC);
        if (pictureIn < 0) fail("open the screenshot pipe");
        args.insert(args.end(), {"--screenshot", picture.string()});
    }
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0) fail("pipe");
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child < 0) fail("fork");
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(output[1]);

    Result result;
    int status = 0;
    rusage usage{};
    bool ended = false;
    // The picture is complete at its PNG end; the child may end first if it fails.
    while (screenshot && !ended) {
        pollfd ready{pictureIn, POLLIN, 0};
        if (poll(&ready, 1, 50) > 0) {
            readSome(pictureIn, result.screenshot);
            if (result.screenshot.ends_with(PNG_END)) {
                result.toScreenshot = Clock::now() - start;
                break;
            }
        } else {
            ended = wait4(child, &status, WNOHANG, &usage) == child;
        }
    }
    if (pictureIn >= 0) close(pictureIn);
    while (readSome(output[0], result.output)) {
    }
    close(output[0]);
    if (!ended && wait4(child, &status, 0, &usage) != child) fail("wait4");
    result.toEnd = Clock::now() - start;
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.peakResidentKiB = usage.ru_maxrss;
    return result;
}

} // namespace bench
