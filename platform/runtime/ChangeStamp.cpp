#include "runtime/ChangeStamp.hpp"

namespace rt {

std::uint64_t nextChangeStamp() {
    // Process-wide on purpose: stamps are only compared with earlier stamps of one object.
    static std::uint64_t counter = 0;
    return ++counter;
}

} // namespace rt
