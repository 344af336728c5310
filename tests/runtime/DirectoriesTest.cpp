/*
 * Checks how the storage, cache, user and application folders are worked out from overrides,
 * environment variables and the user's home. Each test first sets or clears the variables that
 * matter through an Environment, so that the shell running the tests cannot influence the result.
 * It then calls resolve and compares the paths. The environment belongs to the whole process, so
 * the old values are put back when the Environment is destroyed.
 */
#include "runtime/Directories.hpp"
#include "runtime/Error.hpp"

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets or clears environment variables for one test and puts them back afterwards.
class Environment {
public:
    // A null value removes the variable. The old value is copied before the change, because the
    // pointer from getenv may not stay valid after setenv.
    void set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~Environment() {
        // Undone in reverse, so that a name set twice ends with its first saved value. HOME is set
        // twice in the password database test: the last entry restores the cleared state, then the
        // first restores the original.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) {
                setenv(it->first.c_str(), it->second->c_str(), 1);
            } else {
                unsetenv(it->first.c_str());
            }
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// For the cache the order is override, then RT_CACHE_DIR, then XDG_CACHE_HOME, then .cache in the
// home. The first two are used as they stand, while the others get the application id added:
// "/cache" becomes "/cache/app.id" but "/env/cache" stays. A relative XDG path is ignored.
TEST(Directories, XdgDefaultsAndOverrides) {
    const struct {
        const char* xdgData;
        const char* xdgCache;
        const char* rtCache;
        std::string override;
        std::string storage;
        std::string cache;
    } cases[] = {
        {nullptr, nullptr, nullptr, "", "/home/ann/.local/share/app.id", "/home/ann/.cache/app.id"},
        {"/data", "/cache", nullptr, "", "/data/app.id", "/cache/app.id"},
        {"relative/ignored", "", nullptr, "", "/home/ann/.local/share/app.id", "/home/ann/.cache/app.id"},
        {nullptr, "/cache", "/env/cache", "", "/home/ann/.local/share/app.id", "/env/cache"},
        {nullptr, "/cache", "/env/cache", "/flag/cache", "/home/ann/.local/share/app.id", "/flag/cache"},
    };
    for (const auto& c : cases) {
        Environment env;
        env.set("HOME", "/home/ann");
        env.set("RT_USER_DIR", nullptr);
        env.set("RT_STORAGE_DIR", nullptr);
        env.set("XDG_DATA_HOME", c.xdgData);
        env.set("XDG_CACHE_HOME", c.xdgCache);
        env.set("RT_CACHE_DIR", c.rtCache);
        rt::Directories::Overrides o;
        o.cache = c.override;
        const auto d = rt::Directories::resolve(o, "/app", "app.id");
        EXPECT_EQ(d.storage, c.storage);
        EXPECT_EQ(d.cache, c.cache);
        EXPECT_EQ(d.user, "/home/ann");
        EXPECT_EQ(d.application, "/app");
    }
}

TEST(Directories, RedirectingTheUserMovesTheDefaults) {
    Environment env;
    for (const char* name : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "RT_STORAGE_DIR", "RT_CACHE_DIR", "RT_USER_DIR"}) {
        env.set(name, nullptr);
    }
    rt::Directories::Overrides o;
    // HOME is left as it is, so the override must win over it for both default folders.
    o.user = "/tmp/someone";
    const auto d = rt::Directories::resolve(o, "/app", "x");
    EXPECT_EQ(d.storage, "/tmp/someone/.local/share/x");
    EXPECT_EQ(d.cache, "/tmp/someone/.cache/x");
}

TEST(Directories, WithoutHomeTheHomeIsThePasswordDatabases) {
    Environment env;
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "RT_STORAGE_DIR", "RT_CACHE_DIR", "RT_USER_DIR"}) {
        env.set(name, nullptr);
    }
    const passwd* entry = getpwuid(getuid());
    ASSERT_NE(entry, nullptr);
    // Copied at once, since getpwuid may return static storage that a later call overwrites, and
    // resolve may look the user up as well.
    const std::filesystem::path home = entry->pw_dir;
    const auto d = rt::Directories::resolve({}, "/app", "x");
    EXPECT_EQ(d.user, home);
    EXPECT_EQ(d.cache, home / ".cache/x");
    env.set("HOME", "");
    EXPECT_EQ(rt::Directories::resolve({}, "/app", "x").user, home);
}

TEST(Directories, AnIdTooLongToNameAFolderIsRefused) {
    const std::string longest(rt::Directories::MAX_ID_LENGTH, 'a');
    rt::Directories::Overrides o;
    o.user = "/tmp/someone";
    // The longest permitted id is accepted and becomes the last part of the path uncut, which
    // fixes the limit as inclusive.
    EXPECT_EQ(rt::Directories::resolve(o, "/app", longest).cache.filename(), longest);
    try {
        rt::Directories::resolve(o, "/app", std::string(5000, 'a'));
        ADD_FAILURE() << "a 5000-character id was taken";
    } catch (const rt::Error& e) {
        // The message must give the length, not repeat the id itself.
        EXPECT_NE(std::string(e.what()).find("5000 characters"), std::string::npos) << e.what();
    }
}

} // namespace
