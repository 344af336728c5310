/*
 * Turns a path into file system operations, reporting most failures as IOError with the path and
 * the system's reason. The object holds only the path, so each call asks the disk afresh.
 * Replacing content ties the others together: a temporary is written and closed, moved over the
 * target, then the parent folder is flushed. The well-known directories are read from the current
 * Runtime at each call.
 */
#include "runtime/File.hpp"

#include "runtime/Error.hpp"
#include "runtime/FileStream.hpp"
#include "runtime/PercentEncoding.hpp"
#include "runtime/Runtime.hpp"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace rt {

File File::applicationDirectory() { return File(Runtime::current().directories().application); }
File File::applicationStorageDirectory() { return File(Runtime::current().directories().storage); }
File File::cacheDirectory() { return File(Runtime::current().directories().cache); }
File File::userDirectory() { return File(Runtime::current().directories().user); }

File File::resolvePath(std::string_view relative) const {
    // Normalizing works on the text alone: "/a/b" with "../c" gives "/a/c", without following
    // symbolic links or needing the path to exist.
    return File((path_ / std::filesystem::path(relative)).lexically_normal());
}

std::string File::url() const { return "file://" + PercentEncoding::encode(path_.string(), "/"); }

bool File::exists() const {
    // The error_code overload does not throw; a query that fails, say for lack of permission on a
    // parent folder, answers false.
    std::error_code ec;
    return std::filesystem::exists(path_, ec);
}

bool File::isDirectory() const {
    std::error_code ec;
    return std::filesystem::is_directory(path_, ec);
}

void File::createDirectory() const {
    std::error_code ec;
    // A directory that is already there is no error, so repeated calls are harmless.
    std::filesystem::create_directories(path_, ec);
    if (ec) throw IOError("cannot create directory " + path_.string() + ": " + ec.message());
}

void File::moveTo(const File& destination, bool overwrite) const {
    if (!overwrite && destination.exists()) {
        throw IOError("cannot move " + path_.string() + ": " + destination.nativePath() + " exists");
    }
    // rename() replaces the destination atomically: readers see the old file or the new one.
    if (std::rename(path_.c_str(), destination.path_.c_str()) != 0) {
        throw IOError("cannot move " + path_.string() + " to " + destination.nativePath() + ": " +
                      std::error_code(errno, std::generic_category()).message());
    }
}

void File::deleteFile() const {
    std::error_code ec;
    // remove() returns false with no error set when nothing was there, hence the separate "no such
    // file" text. It also deletes an empty directory.
    if (!std::filesystem::remove(path_, ec) || ec) {
        throw IOError("cannot delete " + path_.string() + ": " + (ec ? ec.message() : "no such file"));
    }
}

std::optional<std::string> File::readContents() const {
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        throw IOError("cannot read " + path_.string() + ": " + std::error_code(errno, std::generic_category()).message());
    }
    std::string content;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // The reason is taken before close(), which may overwrite errno.
            const std::string reason = std::error_code(errno, std::generic_category()).message();
            ::close(fd);
            throw IOError("cannot read " + path_.string() + ": " + reason);
        }
        if (n == 0) break;
        content.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return content;
}

void File::replaceContents(std::string_view content) const {
    FileStream stream;
    // Opened outside the try block because the handler needs the temporary's path to unlink it.
    const File temporary = stream.openTemporary(*this);
    try {
        stream.writeUTFBytes(content);
        stream.close();
        temporary.moveTo(*this, true);
    } catch (const IOError&) {
        ::unlink(temporary.path_.c_str());
        throw;
    }
    // The rename itself reaches the disk with the folder's entry.
    try {
        // A bare name such as "notes.txt" has an empty parent path, which stands for the current
        // directory.
        File(path_.parent_path().empty() ? "." : path_.parent_path()).flush();
    } catch (const IOError&) {
        // The new content is in place; only its durability across a crash is uncertain.
    }
}

void File::flush() const {
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    // EINVAL from fsync() means the descriptor does not support syncing, which counts as flushed.
    const bool flushed = fd >= 0 && (::fsync(fd) == 0 || errno == EINVAL);
    const int error = errno;
    if (fd >= 0) ::close(fd);
    if (!flushed) {
        throw IOError("cannot flush " + path_.string() + ": " + std::error_code(error, std::generic_category()).message());
    }
}

} // namespace rt
