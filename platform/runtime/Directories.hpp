#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace rt {

// Where the application's files live. Each can be redirected; tests always redirect all four.
struct Directories {
    std::filesystem::path application; // the application's own files (assets)
    std::filesystem::path storage;     // the application's private, lasting data
    std::filesystem::path cache;       // data the application can rebuild
    std::filesystem::path user;        // the user's home

    struct Overrides {
        std::string application, storage, cache, user;
    };

    // The application directory alone: it must be known before the descriptor can be read.
    // Order: the override, then $RT_APPLICATION_DIR, then the executable's folder.
    static std::filesystem::path applicationDirectory(const Overrides& overrides);
    // The rest, for the application `id`: the override, then $RT_STORAGE_DIR / $RT_CACHE_DIR /
    // $RT_USER_DIR, then $XDG_DATA_HOME/<id>, $XDG_CACHE_HOME/<id> and $HOME with their
    // usual defaults ~/.local/share/<id> and ~/.cache/<id>. Without $HOME the home is the
    // password database's. Throws rt::Error when no home can be found, or when the id is too
    // long to name a folder.
    static constexpr std::size_t MAX_ID_LENGTH = 255;
    static Directories resolve(const Overrides& overrides, const std::filesystem::path& application,
                               const std::string& id);
};

} // namespace rt
