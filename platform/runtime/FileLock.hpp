#pragma once

#include "runtime/File.hpp"

namespace rt {

// An exclusive lock on a file, shared with every process on this machine that locks the same
// file, held from construction to destruction. It lets a read, a merge and a replacement of the
// file's content run as one step against other instances of the program. The lock lives on a
// companion file ("<name>.lock" beside the file), so the locked file itself can be replaced
// while it is held. Waits while another holder has it; throws rt::IOError when the companion
// cannot be opened or locked.
class FileLock {
public:
    static constexpr const char* SUFFIX = ".lock";

    explicit FileLock(const File& file);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int fd_ = -1;
};

} // namespace rt
