#pragma once

#include "runtime/EventDispatcher.hpp"
#include "runtime/Scope.hpp"
#include "runtime/URLRequest.hpp"

#include <cstdint>
#include <filesystem>
#include <string>

namespace rt {

enum class URLLoaderDataFormat { TEXT, BINARY };

// Loads a whole resource. It always completes on a later turn of the runtime's loop, never
// inside load(): with ProgressEvent, then Event::COMPLETE (data holds the content) or
// IOErrorEvent. In TEXT format a leading UTF-8 byte-order mark is dropped.
//
// http: and https: locations go through the runtime's HttpClient: progress as the body
// arrives (at most once a loop turn), then HTTPStatusEvent, then the completion; a failed
// transfer, an HTTP status of 400 or more among them, ends in IOErrorEvent naming the
// location and the cause.
class URLLoader : public EventDispatcher {
public:
    URLLoader() = default;

    URLLoaderDataFormat dataFormat = URLLoaderDataFormat::TEXT;
    // For content from outside the program: a load of more than maxBytes fails before more is
    // read (0: only the HTTP client's own cap), and with secureOnly a remote location must be
    // https:, through every redirect. Both apply to the loads started after they are set.
    std::uint64_t maxBytes = 0;
    bool secureOnly = false;
    std::string data;
    std::uint64_t bytesLoaded = 0;
    std::uint64_t bytesTotal = 0;

    // A load replaces one in progress; the earlier one then reports nothing.
    void load(const URLRequest& request);
    // Abandons the load in progress; nothing more is reported for it.
    void close();

    // Where a location points on disk: relative ones resolve against the application directory.
    // Throws rt::IOError for a location that is no file (another scheme, a remote host).
    static std::filesystem::path localPath(const std::string& url);

private:
    void loadRemote(const URLRequest& request);
    void finishLocal(const std::filesystem::path& path);
    // In TEXT format, a leading UTF-8 byte-order mark is no part of the data.
    void dropByteOrderMark();

    // Counts load() and close() calls, so that a listener's restart or close is seen.
    std::uint64_t loads_ = 0;
    // Last: the load in flight, a posted read or a remote transfer, ends before the rest of
    // the loader goes.
    Scope scope_;
};

} // namespace rt
