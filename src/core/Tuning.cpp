/*
 * Reads the width from the current runtime at each call, keeping no copy.
 */
#include "core/Tuning.hpp"

#include "runtime/Runtime.hpp"

namespace game {

double Tuning::designWidth() { return rt::Runtime::current().descriptor().designWidth; }

} // namespace game
