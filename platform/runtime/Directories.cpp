/*
 * Settles where the application's files live, trying the override, then the environment, then a
 * default. The application folder is found on its own and handed to resolve, which fixes the user
 * folder before storage and cache because their defaults may lie under it. Nothing here creates a
 * folder or checks that a chosen one exists.
 */
#include "runtime/Directories.hpp"

#include "runtime/Error.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

namespace rt {

namespace {

// A variable that is unset and one set to nothing look the same to callers, so both fall through
// to the next choice.
std::string env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::filesystem::path absolutePath(const std::filesystem::path& p) {
    std::error_code ec;
    const auto result = std::filesystem::absolute(p, ec);
    // When the path cannot be made absolute it is kept as given; either way it is tidied as text,
    // so "a/../b" ends in "b".
    return (ec ? p : result).lexically_normal();
}

std::filesystem::path choose(const std::string& override, const char* variable, const std::filesystem::path& fallback) {
    if (!override.empty()) return absolutePath(override);
    if (const std::string value = env(variable); !value.empty()) return absolutePath(value);
    return absolutePath(fallback);
}

// $HOME, or the home folder the password database gives this user.
std::filesystem::path home() {
    if (const std::string value = env("HOME"); !value.empty()) return value;
    // Holds the strings that entry points to, so it must live until pw_dir has been copied into
    // the returned path.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        *found->pw_dir) {
        return found->pw_dir;
    }
    throw Error("no home folder: HOME is not set and the password database has none for user " +
                std::to_string(getuid()) + "; set HOME or give --user-dir");
}

// An XDG base variable counts only when it holds an absolute path.
std::filesystem::path xdg(const char* variable, const std::filesystem::path& fallback) {
    const std::filesystem::path value = env(variable);
    return value.is_absolute() ? value : fallback;
}

} // namespace

std::filesystem::path Directories::applicationDirectory(const Overrides& overrides) {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // The working directory stands in only when the link to the executable cannot be read.
    return choose(overrides.application, "RT_APPLICATION_DIR", ec ? std::filesystem::current_path() : exe.parent_path());
}

Directories Directories::resolve(const Overrides& overrides, const std::filesystem::path& application,
                                 const std::string& id) {
    // The id names the storage and cache folders.
    if (id.size() > MAX_ID_LENGTH) {
        throw Error("the application id is " + std::to_string(id.size()) + " characters long; as a folder's name it may have at most " +
                    std::to_string(MAX_ID_LENGTH));
    }
    Directories d;
    d.application = application;
    // home() can throw, and an argument is evaluated before choose runs, so it is called only when
    // neither the override nor RT_USER_DIR names a folder.
    const bool userGiven = !overrides.user.empty() || !env("RT_USER_DIR").empty();
    d.user = choose(overrides.user, "RT_USER_DIR", userGiven ? std::filesystem::path() : home());
    // The id is added to the default alone: XDG_DATA_HOME=/data with id "app" gives /data/app,
    // while an override or RT_STORAGE_DIR is used as it stands.
    d.storage = choose(overrides.storage, "RT_STORAGE_DIR", xdg("XDG_DATA_HOME", d.user / ".local/share") / id);
    d.cache = choose(overrides.cache, "RT_CACHE_DIR", xdg("XDG_CACHE_HOME", d.user / ".cache") / id);
    return d;
}

} // namespace rt
