#include "runtime/ResidentMemory.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

namespace {

constexpr std::uint64_t MiB = 1024 * 1024;

// VmRSS from /proc/self/status, the same figure written another way, in bytes.
std::uint64_t residentFromStatus() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            std::uint64_t kib = 0;
            status >> kib;
            return kib * 1024;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

// One reader, read again after the process has touched more memory: each read is of now.
TEST(ResidentMemory, IsTheResidentSetAndFollowsMemoryTouched) {
    const rt::ResidentMemory memory;
    const std::uint64_t before = memory.bytes();
    EXPECT_NEAR(static_cast<double>(before), static_cast<double>(residentFromStatus()), 2.0 * MiB);

    // Fresh pages count once they are written.
    const std::size_t size = 48 * MiB;
    const std::unique_ptr<char[]> block(new char[size]);
    std::memset(block.get(), 1, size);
    // The writes must happen: nothing reads them.
    asm volatile("" : : "r"(block.get()) : "memory");
    const std::uint64_t after = memory.bytes();
    EXPECT_GE(after, before + 40 * MiB);
    EXPECT_NEAR(static_cast<double>(after), static_cast<double>(residentFromStatus()), 2.0 * MiB);
}

} // namespace
