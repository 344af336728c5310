#include "runtime/URLLoader.hpp"

#include "runtime/Error.hpp"
#include "runtime/LoadEvents.hpp"
#include "runtime/Runtime.hpp"

#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

namespace rt {

namespace {

int hexValue(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

std::string percentDecoded(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size() && hexValue(s[i + 1]) >= 0 && hexValue(s[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(s[i + 1]) * 16 + hexValue(s[i + 2]));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

} // namespace

URLLoader::~URLLoader() { close(); }

std::filesystem::path URLLoader::localPath(const std::string& url) {
    if (url.rfind("file://", 0) == 0) {
        const std::string rest = url.substr(7);
        // Only the local host: file:///path or file://localhost/path.
        if (!rest.empty() && rest[0] == '/') return percentDecoded(rest);
        if (rest.rfind("localhost/", 0) == 0) return percentDecoded(rest.substr(9));
        throw IOError("cannot load " + url + ": not a file on this machine");
    }
    if (url.find("://") != std::string::npos) throw IOError("cannot load " + url + ": unsupported location");
    const std::filesystem::path path(url);
    return path.is_absolute() ? path : Runtime::current().directories().application / path;
}

void URLLoader::load(const URLRequest& request) {
    const std::uint64_t ticket = ++*ticket_;
    std::weak_ptr<std::uint64_t> watch = ticket_;
    const std::string url = request.url;
    // The read itself runs at the next turn, so that it never completes inside load().
    Runtime::current().post([this, watch, ticket, url] {
        const auto live = watch.lock();
        if (!live || *live != ticket) return;
        try {
            finishLocal(localPath(url));
        } catch (const IOError& e) {
            IOErrorEvent event(e.what());
            dispatchEvent(event);
        }
    });
}

void URLLoader::close() { ++*ticket_; }

void URLLoader::finishLocal(const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) throw IOError("cannot load " + path.string() + ": is a directory");
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw IOError("cannot load " + path.string() + ": " + std::error_code(errno, std::generic_category()).message());
    }
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) throw IOError("cannot load " + path.string() + ": read failed");
    data = content.str();
    if (dataFormat == URLLoaderDataFormat::TEXT && data.rfind("\xEF\xBB\xBF", 0) == 0) data.erase(0, 3);
    bytesLoaded = bytesTotal = data.size();
    const std::uint64_t ticket = *ticket_;
    ProgressEvent progress(bytesLoaded, bytesTotal);
    dispatchEvent(progress);
    // A progress listener may have closed or restarted the loader.
    if (*ticket_ != ticket) return;
    Event complete(Event::COMPLETE);
    dispatchEvent(complete);
}

} // namespace rt
