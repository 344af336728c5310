/*
 * Maps a request path to a regular file on disk and picks the content type from its extension. The
 * lookup works in two stages: the text of the path is checked and joined segment by segment, then
 * the result is resolved on the real file system and compared with the resolved part folder. The
 * second stage is what catches symbolic links, which the text alone cannot reveal.
 */
#include "ServedFolder.hpp"

#include <algorithm>
#include <cctype>
#include <map>
#include <system_error>

namespace assetserver {

namespace {

// Whether `inner` lies inside `outer`, both canonical.
bool inside(const std::filesystem::path& inner, const std::filesystem::path& outer) {
    // Comparing whole components rather than characters keeps /srv/site2/x from counting as inside
    // /srv/site.
    auto o = outer.begin(), i = inner.begin();
    for (; o != outer.end(); ++o, ++i) {
        if (i == inner.end() || *i != *o) return false;
    }
    return true;
}

} // namespace

ServedFolder::ServedFolder(std::filesystem::path root) : root_(std::move(root)) {}

std::optional<std::filesystem::path> ServedFolder::fileFor(std::string_view path) const {
    if (path.empty() || path.front() != '/' || path.find('\0') != std::string_view::npos ||
        path.find('\\') != std::string_view::npos) {
        return std::nullopt;
    }
    std::filesystem::path part = root_ / "site";
    std::string_view rest = path.substr(1);
    if (path.starts_with(MODULES)) {
        // The leading slash is dropped because joining an absolute path with `/` would replace
        // root_ instead of extending it.
        part = root_ / std::string(MODULES.substr(1)), rest = path.substr(MODULES.size());
    } else if (path.starts_with(UPDATES)) {
        part = root_ / "updates", rest = path.substr(UPDATES.size());
    }
    std::filesystem::path file = part;
    std::size_t at = 0;
    // Empty and "." segments are skipped: "a//b/" yields "a", "", "b", "" and so names a/b. Any
    // ".." is refused, even one that would stay inside.
    while (at <= rest.size()) {
        const std::size_t end = std::min(rest.find('/', at), rest.size());
        const std::string_view segment = rest.substr(at, end - at);
        if (segment == "..") return std::nullopt;
        if (!segment.empty() && segment != ".") file /= std::string(segment);
        at = end + 1;
    }
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) file /= "index.html";
    // canonical() follows links and fails when the file does not exist, so a missing file ends
    // here as none.
    const std::filesystem::path real = std::filesystem::canonical(file, ec);
    if (ec) return std::nullopt;
    // The part is resolved too, since it may itself be reached through a link and inside() needs
    // both paths canonical.
    const std::filesystem::path base = std::filesystem::canonical(part, ec);
    if (ec || !inside(real, base) || !std::filesystem::is_regular_file(real, ec)) return std::nullopt;
    return real;
}

std::string ServedFolder::contentType(const std::filesystem::path& file) {
    static const std::map<std::string, std::string> types = {
        {".html", "text/html; charset=utf-8"}, {".htm", "text/html; charset=utf-8"},
        {".css", "text/css; charset=utf-8"},   {".png", "image/png"},
        {".jpg", "image/jpeg"},                {".jpeg", "image/jpeg"},
        {".xml", "application/xml"},           {".txt", "text/plain; charset=utf-8"},
    };
    std::string extension = file.extension().string();
    // Lower-casing makes "A.PNG" match ".png". The unsigned char parameter matters because
    // std::tolower is undefined for negative values.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto found = types.find(extension);
    return found == types.end() ? "application/octet-stream" : found->second;
}

} // namespace assetserver
