#pragma once

#include <cstddef>

namespace testsupport {

// Counts the calls of operator new made while it exists (this test program replaces the
// global allocation functions to do so).
class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    std::size_t count() const;
};

} // namespace testsupport
