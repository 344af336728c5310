#include "runtime/HeapReuse.hpp"

#include <malloc.h>

namespace rt {

namespace {

// Blocks below this come from the heap and return to it when freed (the largest the C
// library allows on 64-bit systems); only larger ones are mapped and unmapped on their own.
constexpr int MAPPED_FROM = 32 * 1024 * 1024;
// Freed memory at the heap's top is handed back only beyond this.
constexpr int KEPT_AT_TOP = 64 * 1024 * 1024;

} // namespace

void HeapReuse::keepFreedMemory() {
    mallopt(M_MMAP_THRESHOLD, MAPPED_FROM);
    mallopt(M_TRIM_THRESHOLD, KEPT_AT_TOP);
}

} // namespace rt
