#pragma once

#include "runtime/DisplayObjectContainer.hpp"
#include "runtime/Scope.hpp"
#include "runtime/URLLoader.hpp"
#include "runtime/URLRequest.hpp"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace rt {

// A display object that fetches a PNG or JPEG picture from any location URLLoader serves and
// shows it as its one child. Like URLLoader it reports only on later turns of the loop:
// ProgressEvent as bytes arrive, then Event::COMPLETE once the content is shown, or
// IOErrorEvent naming the location and the fault; a failed load shows nothing new.
// Remote locations must be https:, and what is fetched is capped before it is all read.
class Loader : public DisplayObjectContainer {
public:
    Loader();

    // Starts a fetch; one in progress is abandoned and reports nothing more. The content shown
    // stays until the new one replaces it.
    void load(const URLRequest& request);
    // Abandons the fetch in progress, if any.
    void close();
    // Takes the content off and forgets it.
    void unload();

    // What was loaded last (a Bitmap for a picture); null before the first completion.
    const std::shared_ptr<DisplayObject>& content() const { return content_; }
    // The location of the latest load.
    const std::string& url() const { return url_; }
    std::uint64_t bytesLoaded() const { return fetch_.bytesLoaded; }
    std::uint64_t bytesTotal() const { return fetch_.bytesTotal; }

private:
    void fetched();
    void show(std::shared_ptr<DisplayObject> content);
    void fail(const std::string& message);

    std::string url_;
    std::shared_ptr<DisplayObject> content_;
    URLLoader fetch_;
    // Last: the fetch's listeners go before the rest of the loader.
    Scope scope_;
};

} // namespace rt
