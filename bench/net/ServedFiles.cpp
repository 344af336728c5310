/*
 * Writes the files into a folder, serves that folder and times a curl process that fetches all of
 * them. The constructor lists each file's address in `urls`, and fetchWithCurl() turns that list
 * into curl's arguments.
 */
#include "net/ServedFiles.hpp"

#include "support/TestCertificates.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <stdexcept>
#include <system_error>

extern char** environ;

namespace bench {

ServedFiles::ServedFiles() {
    for (int i = 0; i < FILES; ++i) {
        const std::string name = "file" + std::to_string(i) + ".bin";
        // One letter repeated, going round the alphabet: file 27 is all 'b'.
        folder.write(name, std::string(FILE_SIZE, static_cast<char>('a' + i % 26)));
        urls.push_back(server.url("/" + name));
    }
    server.serveFolder(folder.path());
}

double ServedFiles::fetchWithCurl() const {
    std::vector<std::string> args = {"curl", "--silent", "--show-error", "--fail", "--parallel",
                                     "--parallel-max", std::to_string(FILES), "--cacert",
                                     testsupport::TestCertificates::shared().caFile()};
    for (const std::string& url : urls) args.insert(args.end(), {"--output", "/dev/null", url});
    // These pointers lead into the strings of `args`, which must not change from here until the
    // spawn.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    // posix_spawnp returns the error number itself, so `failed` goes into the exception.
    if (const int failed = posix_spawnp(&child, "curl", nullptr, nullptr, argv.data(), environ); failed != 0) {
        throw std::system_error(failed, std::generic_category(), "curl");
    }
    int status = 0;
    waitpid(child, &status, 0);
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("curl failed");
    return elapsed;
}

} // namespace bench
