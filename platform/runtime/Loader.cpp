#include "runtime/Loader.hpp"

#include "runtime/Bitmap.hpp"
#include "runtime/Error.hpp"
#include "runtime/LoadEvents.hpp"
#include "runtime/PictureDecoder.hpp"

#include <utility>

namespace rt {

Loader::Loader() {
    fetch_.dataFormat = URLLoaderDataFormat::BINARY;
    fetch_.maxBytes = PictureDecoder::MAX_FILE_BYTES;
    fetch_.secureOnly = true;
    fetch_.on<ProgressEvent>(ProgressEvent::PROGRESS, [this](ProgressEvent& e) {
        ProgressEvent progress(e.bytesLoaded, e.bytesTotal);
        dispatchEvent(progress);
    }, scope_);
    fetch_.on<IOErrorEvent>(IOErrorEvent::IO_ERROR, [this](IOErrorEvent& e) { fail(e.text); }, scope_);
    fetch_.addEventListener(Event::COMPLETE, [this](Event&) { fetched(); }, scope_);
}

void Loader::load(const URLRequest& request) {
    url_ = request.url;
    fetch_.load(request);
}

void Loader::close() { fetch_.close(); }

void Loader::unload() {
    close();
    if (content_) removeChild(content_.get());
    content_.reset();
}

void Loader::fetched() {
    std::string bytes = std::move(fetch_.data);
    try {
        show(std::make_shared<Bitmap>(PictureDecoder::decode(std::as_bytes(std::span(bytes.data(), bytes.size())), url_)));
    } catch (const IOError& e) {
        fail(e.what());
    }
}

void Loader::show(std::shared_ptr<DisplayObject> content) {
    if (content_) removeChild(content_.get());
    content_ = std::move(content);
    addChild(content_);
    Event complete(Event::COMPLETE);
    dispatchEvent(complete);
}

void Loader::fail(const std::string& message) {
    IOErrorEvent error(message);
    dispatchEvent(error);
}

} // namespace rt
