#pragma once

#include <filesystem>
#include <string>

namespace assetserver {

// An nginx configuration that serves the asset folder in AssetServer's layout, over HTTPS on
// 127.0.0.1, running in the foreground as whoever starts it: its pid file, logs and temporary
// files all under `prefix`.
class NginxConfig {
public:
    struct Options {
        std::filesystem::path folder;
        int port = 8443;
        std::filesystem::path certificateFile;
        std::filesystem::path keyFile;
        std::filesystem::path prefix;
    };
    static std::string text(const Options& options);
};

} // namespace assetserver
