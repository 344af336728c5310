#pragma once

#include <cstdint>

namespace rt {

// One sequence for the change marks of both display trees: a stamp taken later is always
// larger, so a cache compares one number to know whether what it drew still stands.
std::uint64_t nextChangeStamp();

} // namespace rt
