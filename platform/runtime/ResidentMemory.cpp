#include "runtime/ResidentMemory.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstring>

namespace rt {

ResidentMemory::ResidentMemory()
    : file_(::open("/proc/self/statm", O_RDONLY | O_CLOEXEC)),
      pageSize_(static_cast<std::uint64_t>(std::max(0L, ::sysconf(_SC_PAGESIZE)))) {}

ResidentMemory::~ResidentMemory() {
    if (file_ >= 0) ::close(file_);
}

std::uint64_t ResidentMemory::bytes() const {
    if (file_ < 0) return 0;
    // "size resident shared text lib data dt", in pages, made anew at each read from the start.
    char text[128];
    const ssize_t length = ::pread(file_, text, sizeof text, 0);
    if (length <= 0) return 0;
    const char* end = text + length;
    const char* gap = static_cast<const char*>(std::memchr(text, ' ', static_cast<std::size_t>(length)));
    std::uint64_t pages = 0;
    if (!gap || std::from_chars(gap + 1, end, pages).ec != std::errc{}) return 0;
    return pages * pageSize_;
}

} // namespace rt
