#include "runtime/ModuleSource.hpp"

#include "runtime/Error.hpp"

#include <algorithm>

namespace rt {

long ModuleSource::line(std::ptrdiff_t offset) const {
    const std::ptrdiff_t end = std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(bytes_.size()));
    return 1 + static_cast<long>(std::count(bytes_.begin(), bytes_.begin() + end, '\n'));
}

void ModuleSource::fail(std::ptrdiff_t offset, const std::string& fault) const {
    fail("line " + std::to_string(line(offset)) + ": " + fault);
}

void ModuleSource::fail(const std::string& fault) const { throw Error("cannot load " + location_ + ": " + fault); }

} // namespace rt
