#include "runtime/HeapReuse.hpp"
#include "runtime/ResidentMemory.hpp"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdint>
#include <cstring>
#include <memory>

namespace {

constexpr std::size_t MiB = 1024 * 1024;

// A block the size of a large snapshot's pictures, freed, stays in the process with its pages
// written: the heap holds it as free memory and the resident set keeps it.
TEST(HeapReuse, AFreedPictureSizedBlockStaysInTheProcessForTheNext) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's allocator stands in for the C library's, whose settings this is about";
#endif
    rt::HeapReuse::keepFreedMemory();
    const rt::ResidentMemory memory;
    const std::size_t size = 24 * MiB;
    std::uint64_t touched = 0;
    {
        const std::unique_ptr<char[]> block(new char[size]);
        std::memset(block.get(), 1, size);
        asm volatile("" : : "r"(block.get()) : "memory"); // the writes may not be left out
        touched = memory.bytes();
    }
    EXPECT_GE(mallinfo2().fordblks, size);
    EXPECT_GT(memory.bytes() + MiB, touched);
}

} // namespace
