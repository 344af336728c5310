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

// How many allocations `work` makes.
template <class F>
std::size_t allocationsDuring(F&& work) {
    const AllocationCounter counter;
    work();
    return counter.count();
}

} // namespace testsupport
