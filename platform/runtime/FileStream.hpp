#pragma once

#include "runtime/File.hpp"

#include <cstddef>
#include <span>
#include <string_view>

namespace rt {

enum class FileMode { WRITE, APPEND };

// Synchronous writing. Opening for writing creates the file and its missing folders and
// truncates what was there. Every failure throws rt::IOError naming the file.
class FileStream {
public:
    FileStream() = default;
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;
    ~FileStream();

    void open(const File& file, FileMode mode);
    // Opens a new file of its own beside `file` for writing (its name is `file`'s name, a
    // unique part and ".tmp"), making missing folders; returns where it is.
    File openTemporary(const File& file);
    void writeUTFBytes(std::string_view text);
    void writeBytes(std::span<const std::byte> bytes);
    // Flushes the data to the device before closing, so a completed close survives a crash.
    void close();
    bool isOpen() const { return fd_ >= 0; }

private:
    void fail(const char* what);

    int fd_ = -1;
    File file_;
};

} // namespace rt
