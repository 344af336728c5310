#include "runtime/FileLock.hpp"

#include "runtime/Error.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace rt {

namespace {

std::string reason() { return std::error_code(errno, std::generic_category()).message(); }

} // namespace

FileLock::FileLock(const File& file) {
    const std::string path = file.path().string() + SUFFIX;
    std::error_code ec;
    std::filesystem::create_directories(file.path().parent_path(), ec);
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) throw IOError("cannot open the lock " + path + ": " + reason());
    // flock belongs to the open file, not the process: it also keeps apart two holders in one
    // process, and the system drops it when a holder dies.
    while (::flock(fd_, LOCK_EX) != 0) {
        if (errno == EINTR) continue;
        const std::string why = reason();
        ::close(fd_);
        throw IOError("cannot lock " + path + ": " + why);
    }
}

FileLock::~FileLock() { ::close(fd_); }

} // namespace rt
