#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace assetserver {

// The framework's asset folder as the server lays it out: its modules, in its folder
// "api/Kavelin/ide/", under that same path, its update packages ("updates/") under "/updates/",
// and its web site ("site/") everywhere else ("/" is the site's "index.html"). A request reaches only files inside its part of the folder: ".." segments,
// back slashes and NULs are refused, and so are links that lead out of it.
class ServedFolder {
public:
    static constexpr std::string_view MODULES = "/api/Kavelin/ide/";
    static constexpr std::string_view UPDATES = "/updates/";

    explicit ServedFolder(std::filesystem::path root);
    const std::filesystem::path& root() const { return root_; }

    // The file that a request's path (already percent-decoded) names, or none.
    std::optional<std::filesystem::path> fileFor(std::string_view requestPath) const;
    // The content type a file is sent with.
    static std::string contentType(const std::filesystem::path& file);

private:
    std::filesystem::path root_;
};

} // namespace assetserver
