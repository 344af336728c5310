#pragma once

#include "runtime/Directories.hpp"

#include <cstddef>
#include <string>
#include <vector>

namespace app {

// The flags of a program's command line, taken one at a time, with the values that follow
// some of them. Shared by the programs so that they read alike.
class FlagList {
public:
    explicit FlagList(const std::vector<std::string>& args) : args_(args) {}

    // Moves to the next flag; false when there is none.
    bool next();
    const std::string& flag() const { return args_[at_]; }
    // The value after the current flag; throws rt::Error when there is none.
    const std::string& value();
    // Takes the directory overrides every program has (--app-dir, --storage-dir, --cache-dir,
    // --user-dir): true when the current flag was one of them.
    bool directory(rt::Directories::Overrides& overrides);
    // Throws rt::Error for the current flag, which nothing took.
    [[noreturn]] void unknown() const;

    static constexpr const char* DIRECTORY_USAGE =
        "  --app-dir DIR       where the application's files are (default: beside the program)\n"
        "  --storage-dir DIR   the application's lasting data (default $XDG_DATA_HOME/<id>)\n"
        "  --cache-dir DIR     the application's cache (default $XDG_CACHE_HOME/<id>)\n"
        "  --user-dir DIR      the user's home (default $HOME)\n";

private:
    const std::vector<std::string>& args_;
    std::size_t at_ = 0;
    bool started_ = false;
};

} // namespace app
