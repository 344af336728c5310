/*
 * Walks a cursor over an argument list: next() must return true before flag() or value() is used,
 * and value() moves the cursor onto the value, so the following next() goes past it.
 */
#include "FlagList.hpp"

#include "runtime/Error.hpp"

namespace app {

bool FlagList::next() {
    if (started_) ++at_;
    started_ = true;
    return at_ < args_.size();
}

const std::string& FlagList::value() {
    if (at_ + 1 >= args_.size()) throw rt::Error(flag() + " needs a value");
    return args_[++at_];
}

bool FlagList::directory(rt::Directories::Overrides& overrides) {
    // The target is picked before value() moves the cursor, after which flag() would return the
    // value.
    std::string* target = flag() == "--app-dir"       ? &overrides.application
                          : flag() == "--storage-dir" ? &overrides.storage
                          : flag() == "--cache-dir"   ? &overrides.cache
                          : flag() == "--user-dir"    ? &overrides.user
                                                      : nullptr;
    if (!target) return false;
    *target = value();
    return true;
}

void FlagList::unknown() const { throw rt::Error("unknown option " + flag() + " (try --help)"); }

} // namespace app
