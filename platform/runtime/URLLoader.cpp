/*
 * Loads a location into `data` and reports the outcome through events, by one of two routes.
 * load() hands http: and https: locations to the runtime's HTTP client, whose callbacks become
 * events; other locations, and a refused http: one, go to a posted task that reads the file or
 * reports the error. Both routes are tied to scope_, so close(), which load() calls first, drops
 * what is pending.
 */
#include "runtime/URLLoader.hpp"

#include "runtime/Error.hpp"
#include "runtime/HttpClient.hpp"
#include "runtime/LoadEvents.hpp"
#include "runtime/PercentEncoding.hpp"
#include "runtime/Runtime.hpp"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fstream>
#include <limits>
#include <system_error>

namespace rt {

namespace {

bool hasScheme(const std::string& url, std::string_view prefix) {
    return url.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), url.begin(), [](char p, char c) { return p == std::tolower(static_cast<unsigned char>(c)); });
}

bool isRemote(const std::string& url) { return hasScheme(url, "http://") || hasScheme(url, "https://"); }

} // namespace

std::filesystem::path URLLoader::localPath(const std::string& url) {
    if (url.rfind("file://", 0) == 0) {
        const std::string rest = url.substr(7);
        // Only the local host: file:///path or file://localhost/path.
        if (!rest.empty() && rest[0] == '/') return PercentEncoding::decode(rest);
        // Cutting nine characters, the length of "localhost", keeps the slash: localhost/a becomes
        // /a.
        if (rest.rfind("localhost/", 0) == 0) return PercentEncoding::decode(rest.substr(9));
        throw IOError("cannot load " + url + ": not a file on this machine");
    }
    if (url.find("://") != std::string::npos) throw IOError("cannot load " + url + ": unsupported location");
    // A plain path is used as it stands, without the percent-decoding that file: locations get.
    const std::filesystem::path path(url);
    return path.is_absolute() ? path : Runtime::current().directories().application / path;
}

void URLLoader::load(const URLRequest& request) {
    close();
    // A refusal takes the posted route too, so the caller learns of it by an IOErrorEvent and not
    // by an exception from load().
    const bool refused = secureOnly && hasScheme(request.url, "http://");
    if (isRemote(request.url) && !refused) return loadRemote(request);
    // The read itself runs at the next turn, so that it never completes inside load().
    Runtime::current().post(
        [this, url = request.url, refused] {
            try {
                if (refused) throw IOError("cannot load " + url + ": refused: only https: is allowed");
                finishLocal(localPath(url));
            } catch (const IOError& e) {
                IOErrorEvent event(e.what());
                dispatchEvent(event);
            }
        },
        scope_);
}

void URLLoader::close() {
    // Cancelling cannot stop a finishLocal() that is already running; the changed count tells it
    // to send no COMPLETE.
    ++loads_;
    scope_.cancelAll();
}

void URLLoader::loadRemote(const URLRequest& request) {
    HttpRequest http{request.url, request.method == URLRequestMethod::POST, {}, maxBytes, secureOnly};
    const std::string variables = request.data ? request.data->toString() : "";
    if (http.post) {
        http.formBody = variables;
    } else if (!variables.empty()) {
        // Variables join a query that is already there: a?b=1 with c=2 becomes a?b=1&c=2, while
        // plain a becomes a?c=2.
        http.url += (http.url.find('?') == std::string::npos ? "?" : "&") + variables;
    }
    HttpClient::Listener listener;
    listener.progress = [this](std::uint64_t loaded, std::uint64_t total) {
        bytesLoaded = loaded;
        bytesTotal = total;
        ProgressEvent progress(loaded, total);
        dispatchEvent(progress);
    };
    listener.status = [this](int code) {
        HTTPStatusEvent status(code);
        dispatchEvent(status);
    };
    listener.complete = [this](std::string body) {
        data = std::move(body);
        dropByteOrderMark();
        Event complete(Event::COMPLETE);
        dispatchEvent(complete);
    };
    listener.failed = [this](std::string message) {
        IOErrorEvent error(std::move(message));
        dispatchEvent(error);
    };
    Runtime::current().http().start(std::move(http), std::move(listener), scope_);
}

void URLLoader::dropByteOrderMark() {
    if (dataFormat == URLLoaderDataFormat::TEXT && data.rfind("\xEF\xBB\xBF", 0) == 0) data.erase(0, 3);
}

void URLLoader::finishLocal(const std::filesystem::path& path) {
    std::error_code ec;
    // On some systems a directory opens as a stream and fails only when read, so it is caught here
    // with a clearer message.
    if (std::filesystem::is_directory(path, ec)) throw IOError("cannot load " + path.string() + ": is a directory");
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw IOError("cannot load " + path.string() + ": " + std::error_code(errno, std::generic_category()).message());
    }
    const std::uint64_t cap = maxBytes ? maxBytes : std::numeric_limits<std::uint64_t>::max();
    const auto tooLarge = [&] {
        return IOError("cannot load " + path.string() + ": too large (over " + std::to_string(cap) + " bytes)");
    };
    const std::uintmax_t onDisk = std::filesystem::file_size(path, ec);
    // A file known to be too large fails before a byte is read. When the size cannot be told, ec
    // is set and the loop below enforces the cap alone.
    if (!ec && onDisk > cap) throw tooLarge();
    // Read in pieces up to the cap: a device or a growing file announces no true size.
    std::string content;
    if (!ec) content.reserve(onDisk);
    char piece[64 * 1024];
    // The last, short piece makes read() fail yet still leaves a count, hence the second test. A
    // file of 100000 bytes comes as 65536 and then 34464.
    while (in.read(piece, sizeof piece) || in.gcount() > 0) {
        const auto got = static_cast<std::size_t>(in.gcount());
        if (content.size() + got > cap) throw tooLarge();
        content.append(piece, got);
    }
    if (in.bad()) throw IOError("cannot load " + path.string() + ": read failed");
    data = std::move(content);
    dropByteOrderMark();
    // Counted after the mark is dropped, so a 10-byte text file that starts with one reports 7.
    bytesLoaded = bytesTotal = data.size();
    // Kept in a local for comparison after the dispatch. The dispatch result is tested first, so
    // that a false one returns without touching loads_, a member of a loader that may be gone.
    const std::uint64_t load = loads_;
    ProgressEvent progress(bytesLoaded, bytesTotal);
    // A progress listener may have destroyed, closed or restarted the loader.
    if (!dispatchEvent(progress) || loads_ != load) return;
    Event complete(Event::COMPLETE);
    dispatchEvent(complete);
}

} // namespace rt
