#pragma once

#include "runtime/ByteArray.hpp"
#include "runtime/EventDispatcher.hpp"
#include "runtime/File.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace rt {

enum class FileMode { READ, WRITE, APPEND };

// Synchronous writing: opening for writing creates the file and its missing folders and
// truncates what was there; every failure throws rt::IOError naming the file.
// Asynchronous reading: openAsync(file, READ) reads the whole file on a later loop turn, never
// inside the call, then raises ProgressEvent and Event::COMPLETE (the content is then read
// with readUTFBytes), or IOErrorEvent naming the file. close() abandons a read not yet done.
class FileStream : public EventDispatcher {
public:
    FileStream() = default;
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;
    ~FileStream();

    // WRITE or APPEND; throws rt::Error for READ, which is asynchronous only.
    void open(const File& file, FileMode mode);
    // Opens a new file of its own beside `file` for writing (its name is `file`'s name, a
    // unique part and ".tmp"), making missing folders; returns where it is.
    File openTemporary(const File& file);
    // READ only; throws rt::Error for the writing modes, which are synchronous only.
    void openAsync(const File& file, FileMode mode);
    // What a completed read holds and has not been read yet.
    std::size_t bytesAvailable() const { return read_.length() - read_.position; }
    std::string readUTFBytes(std::size_t length) { return read_.readUTFBytes(length); }
    void writeUTFBytes(std::string_view text);
    void writeBytes(std::span<const std::byte> bytes);
    // WAIT: the data is on the device before close() returns, so a completed close survives a
    // crash. START: its write-back begins and close() returns at once; the writer makes it
    // durable later with File::flush() (several files flushed together cost one wait).
    enum class Flush { WAIT, START };
    void close(Flush flush = Flush::WAIT);
    bool isOpen() const { return fd_ >= 0; }

private:
    void fail(const char* what);

    int fd_ = -1;
    File file_;
    ByteArray read_;
    // Shared with the queued read, which does nothing once the stream has moved on.
    std::shared_ptr<std::uint64_t> ticket_ = std::make_shared<std::uint64_t>(0);
};

} // namespace rt
