#include "runtime/Directories.hpp"

#include <cstdlib>
#include <system_error>

namespace rt {

namespace {

std::string env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::filesystem::path absolutePath(const std::filesystem::path& p) {
    std::error_code ec;
    const auto result = std::filesystem::absolute(p, ec);
    return (ec ? p : result).lexically_normal();
}

std::filesystem::path choose(const std::string& override, const char* variable, const std::filesystem::path& fallback) {
    if (!override.empty()) return absolutePath(override);
    if (const std::string value = env(variable); !value.empty()) return absolutePath(value);
    return absolutePath(fallback);
}

std::filesystem::path home() {
    const std::string value = env("HOME");
    return value.empty() ? std::filesystem::path("/tmp") : std::filesystem::path(value);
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
    return choose(overrides.application, "RT_APPLICATION_DIR", ec ? std::filesystem::current_path() : exe.parent_path());
}

Directories Directories::resolve(const Overrides& overrides, const std::filesystem::path& application,
                                 const std::string& id) {
    Directories d;
    d.application = application;
    d.user = choose(overrides.user, "RT_USER_DIR", home());
    d.storage = choose(overrides.storage, "RT_STORAGE_DIR", xdg("XDG_DATA_HOME", d.user / ".local/share") / id);
    d.cache = choose(overrides.cache, "RT_CACHE_DIR", xdg("XDG_CACHE_HOME", d.user / ".cache") / id);
    return d;
}

} // namespace rt
