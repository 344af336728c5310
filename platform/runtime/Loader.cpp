/*
 * Fetches a location and shows what it holds, a picture or a display module, as this object's
 * child. A picture is decoded at once; a module is parsed, its pictures are loaded, and its tree
 * is built and checked before it is shown. Each path ends in show(), which dispatches completion,
 * or in fail(), which dispatches an error. Content already shown stays until show() replaces it or
 * unload() removes it.
 */
#include "runtime/Loader.hpp"

#include "runtime/Bitmap.hpp"
#include "runtime/Error.hpp"
#include "runtime/LoadEvents.hpp"
#include "runtime/ModuleReader.hpp"
#include "runtime/PictureDecoder.hpp"

#include <span>
#include <utility>

namespace rt {

Loader::Loader() {
    fetch_.dataFormat = URLLoaderDataFormat::BINARY;
    // The decoder's file limit caps modules as well, as the kind is known only once the bytes are
    // in.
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
    // Ends the load under way first, so that its results cannot mix with the new url_ and
    // reading_.
    close();
    url_ = request.url;
    fetch_.load(request);
}

void Loader::close() {
    fetch_.close();
    // Cancelled before reading_ is dropped, because the completion callback dereferences it.
    pictures_.cancel();
    reading_.reset();
}

void Loader::unload() {
    close();
    if (content_) removeChild(content_.get());
    content_.reset();
    module_.reset();
}

void Loader::fetched() {
    const std::string bytes = std::move(fetch_.data);
    const auto data = std::as_bytes(std::span(bytes.data(), bytes.size()));
    if (!PictureDecoder::announcedSize(data)) {
        // A document begins with its markup, after a byte-order mark or white space at most.
        const std::size_t first = bytes.find_first_not_of(" \t\r\n", bytes.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0);
        if (first == std::string::npos || bytes[first] != '<') {
            return fail("cannot load " + url_ + ": neither a PNG nor a JPEG picture nor a display module");
        }
        return readModule(bytes);
    }
    // A picture has no named parts or classes, so it cannot meet any requirement.
    if (!requiredParts_.empty() || !requiredClasses_.empty()) return fail("cannot load " + url_ + ": a picture, not a module");
    try {
        show(std::make_shared<Bitmap>(PictureDecoder::decode(data, url_)), nullptr);
    } catch (const IOError& e) {
        fail(e.what());
    }
}

void Loader::readModule(const std::string& bytes) {
    try {
        reading_ = std::make_shared<ModuleDocument>(ModuleReader::read(bytes, url_));
    } catch (const Error& e) {
        return fail(e.what());
    }
    // Checked before the pictures are started, so that an unsuitable module costs no further
    // loading.
    for (const std::string& name : requiredClasses_) {
        if (!reading_->classes.contains(name)) return fail("cannot load " + url_ + ": no class \"" + name + "\"");
    }
    pictures_.start(url_, reading_->pictures,
                    [this](std::vector<SurfacePtr> pictures) {
                        assemble(std::make_shared<const Module>(url_, std::move(*reading_), std::move(pictures)));
                    },
                    [this](const std::string& message) { fail(message); });
}

void Loader::assemble(std::shared_ptr<const Module> module) {
    reading_.reset();
    std::shared_ptr<DisplayObject> tree = module->build();
    // The tree is checked before it is attached; on a fault the earlier content stays in place.
    if (const std::optional<std::string> fault = ModuleParts::check(*tree, requiredParts_)) {
        return fail("cannot load " + url_ + ": " + *fault);
    }
    show(std::move(tree), std::move(module));
}

// `module` is null for a picture. Completion is dispatched last, so that listeners find the new
// content already attached.
void Loader::show(std::shared_ptr<DisplayObject> content, std::shared_ptr<const Module> module) {
    if (content_) removeChild(content_.get());
    content_ = std::move(content);
    module_ = std::move(module);
    addChild(content_);
    Event complete(Event::COMPLETE);
    dispatchEvent(complete);
}

void Loader::fail(const std::string& message) {
    reading_.reset();
    IOErrorEvent error(message);
    dispatchEvent(error);
}

} // namespace rt
