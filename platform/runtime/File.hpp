#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// A location in the file system, with the runtime's well-known directories.
class File {
public:
    File() = default;
    explicit File(std::filesystem::path path) : path_(std::move(path)) {}

    // The directories of the running runtime.
    static File applicationDirectory();
    static File applicationStorageDirectory();
    static File cacheDirectory();
    static File userDirectory();

    // `relative` joined to this location; an absolute path stays as it is.
    File resolvePath(std::string_view relative) const;
    File parent() const { return File(path_.parent_path()); }

    const std::filesystem::path& path() const { return path_; }
    std::string nativePath() const { return path_.string(); }
    std::string name() const { return path_.filename().string(); }
    // The file: URL of this location, with reserved characters percent-encoded.
    std::string url() const;

    bool exists() const;
    bool isDirectory() const;

    void createDirectory() const;
    // Replaces `destination` in one step when `overwrite` is set. Throws rt::IOError.
    void moveTo(const File& destination, bool overwrite) const;
    void deleteFile() const;
    // Waits until the file's data, or a folder's entries, are on the device. Throws rt::IOError.
    void flush() const;

    // The whole content, or nothing when there is no file. Throws rt::IOError when a file is
    // there but cannot be read: callers must then leave it alone rather than write a default.
    std::optional<std::string> readContents() const;
    // Replaces the whole content in one step: a crash, a full disk or another process writing
    // at the same time leaves the old content or the new one, never a mixture. The new content
    // goes to a temporary file of its own beside this one, reaches the disk, and is renamed
    // over it; missing folders are made. Throws rt::IOError, leaving the old file as it was.
    void replaceContents(std::string_view content) const;

private:
    std::filesystem::path path_;
};

} // namespace rt
