/*
 * Writes files through a POSIX descriptor and reads whole files in a task posted to the runtime's
 * loop. Opening, writing and closing run at once on the caller's thread and turn system errors
 * into IOError. A queued read carries the ticket number current when it was posted; close() raises
 * the number, so a task that finds a different one, or finds the stream destroyed, does nothing.
 * The file last opened stays in file_ to name it in errors.
 */
#include "runtime/FileStream.hpp"

#include "runtime/Error.hpp"
#include "runtime/LoadEvents.hpp"
#include "runtime/Runtime.hpp"

#include <cerrno>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace rt {

FileStream::~FileStream() {
    // No flush here and no error reported: only an explicit close() waits for the device and tells
    // of a failure.
    if (fd_ >= 0) ::close(fd_);
}

void FileStream::fail(const char* what) {
    // Read before the close below, which may overwrite errno.
    const std::string reason = std::error_code(errno, std::generic_category()).message();
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    throw IOError(std::string("cannot ") + what + " " + file_.nativePath() + ": " + reason);
}

void FileStream::open(const File& file, FileMode mode) {
    if (mode == FileMode::READ) throw Error("files are read asynchronously: openAsync");
    // May throw for the file open until now, before the new one is touched.
    close();
    file_ = file;
    std::error_code ec;
    // An error is not looked at here: if the folder is missing, the open below fails and reports
    // it.
    std::filesystem::create_directories(file.path().parent_path(), ec);
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (mode == FileMode::APPEND ? O_APPEND : O_TRUNC);
    fd_ = ::open(file.path().c_str(), flags, 0644);
    if (fd_ < 0) fail("open");
}

File FileStream::openTemporary(const File& file) {
    if (fd_ >= 0) close();
    std::error_code ec;
    std::filesystem::create_directories(file.path().parent_path(), ec);
    constexpr std::string_view suffix = ".tmp";
    // For "a.json" the template is "a.json.XXXXXX.tmp"; mkostemps fills in the six X in place and
    // needs the suffix length, 4, to find them.
    std::string name = file.path().string() + ".XXXXXX" + std::string(suffix);
    file_ = file;
    fd_ = ::mkostemps(name.data(), static_cast<int>(suffix.size()), O_CLOEXEC);
    if (fd_ < 0) fail("create a temporary file for");
    file_ = File(name);
    // mkstemp makes the file private; it is to take the place of an ordinary one.
    if (::fchmod(fd_, 0644) != 0) {
        ::unlink(name.c_str());
        fail("set the permissions of");
    }
    return file_;
}

void FileStream::openAsync(const File& file, FileMode mode) {
    if (mode != FileMode::READ) throw Error("files are written synchronously: open");
    close();
    file_ = file;
    const std::uint64_t ticket = *ticket_;
    // Weak, so that the queued task does not keep the counter alive and can tell that the stream
    // is gone before it uses `this`.
    std::weak_ptr<std::uint64_t> watch = ticket_;
    Runtime::current().post([this, watch, ticket] {
        const auto live = watch.lock();
        if (!live || *live != ticket) return;
        try {
            std::optional<std::string> content = file_.readContents();
            if (!content) throw IOError("cannot read " + file_.nativePath() + ": no such file");
            read_ = ByteArray(std::move(*content));
        } catch (const IOError& e) {
            IOErrorEvent error(e.what());
            dispatchEvent(error);
            return;
        }
        ProgressEvent progress(read_.length(), read_.length());
        dispatchEvent(progress);
        // A progress listener may have closed the stream.
        if (*ticket_ != ticket) return;
        Event complete(Event::COMPLETE);
        dispatchEvent(complete);
    });
}

void FileStream::writeUTFBytes(std::string_view text) {
    writeBytes(std::as_bytes(std::span(text.data(), text.size())));
}

void FileStream::writeBytes(std::span<const std::byte> bytes) {
    if (fd_ < 0) {
        errno = EBADF;
        fail("write");
    }
    // write() may take fewer bytes than asked: of 100 bytes with 60 taken, the next turn offers
    // the remaining 40.
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail("write");
        bytes = bytes.subspan(static_cast<std::size_t>(n));
    }
}

void FileStream::close(Flush flush) {
    // Done even when no descriptor is open, since a pending read has none.
    ++*ticket_;
    read_ = ByteArray();
    if (fd_ < 0) return;
    if (flush == Flush::WAIT) {
        // EINVAL means the descriptor's kind cannot be synced, which is no loss of data.
        if (::fsync(fd_) != 0 && errno != EINVAL) fail("write");
    } else {
        // Only a hint: a file system without it flushes when asked later.
        ::sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
    }
    const int fd = fd_;
    // Cleared before the call, so a failed close is not repeated on a number that may by then
    // belong to another file.
    fd_ = -1;
    if (::close(fd) != 0) {
        const std::string reason = std::error_code(errno, std::generic_category()).message();
        throw IOError("cannot close " + file_.nativePath() + ": " + reason);
    }
}

} // namespace rt
