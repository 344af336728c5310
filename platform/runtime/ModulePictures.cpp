/*
 * Turns a module's declared pictures into decoded ones, in list order and one at a time. The size
 * of decoded_ doubles as the index of the picture in hand. next() decodes carried pictures in a
 * loop and leaves when one has to be fetched; the COMPLETE listener then passes the bytes to
 * decode(), which calls next() again. Success and failure both cancel the listeners in scope_
 * before calling back.
 */
#include "runtime/ModulePictures.hpp"

#include "runtime/Error.hpp"
#include "runtime/LoadEvents.hpp"
#include "runtime/PictureDecoder.hpp"

#include <span>

namespace rt {

std::string ModulePictures::resolve(const std::string& location, const std::string& relative) {
    // For "mods/a/m.xml?v=2" and "p.png" the base is "mods/a/m.xml" and the result "mods/a/p.png".
    // The query is cut first because it may hold slashes of its own.
    std::string base = location.substr(0, location.find_first_of("?#"));
    const std::size_t scheme = base.find("://");
    const std::size_t pathStart = scheme == std::string::npos ? 0 : base.find('/', scheme + 3);
    if (pathStart == std::string::npos) return base + "/" + relative;
    const std::size_t slash = base.rfind('/');
    if (slash == std::string::npos || slash < pathStart) return relative;
    return base.substr(0, slash + 1) + relative;
}

void ModulePictures::start(std::string location, const std::vector<ModulePicture>& pictures, Done done, Failed failed) {
    cancel();
    location_ = std::move(location);
    pictures_ = pictures;
    done_ = std::move(done);
    failed_ = std::move(failed);
    fetch_.dataFormat = URLLoaderDataFormat::BINARY;
    fetch_.maxBytes = PictureDecoder::MAX_FILE_BYTES;
    fetch_.secureOnly = true;
    fetch_.on<IOErrorEvent>(IOErrorEvent::IO_ERROR, [this](IOErrorEvent& e) {
        // Callback and message are moved into locals before the listeners are cancelled, and no
        // member is touched after the call.
        const Failed failed = std::move(failed_);
        const std::string message = "cannot load " + location_ + " (" + e.text + ")";
        scope_.cancelAll();
        failed(message);
    }, scope_);
    fetch_.addEventListener(Event::COMPLETE, [this](Event&) { decode(std::move(fetch_.data)); }, scope_);
    next();
}

void ModulePictures::cancel() {
    fetch_.close();
    scope_.cancelAll();
    decoded_.clear();
}

void ModulePictures::next() {
    while (decoded_.size() < pictures_.size()) {
        ModulePicture& picture = pictures_[decoded_.size()];
        if (!picture.source.empty()) {
            fetch_.load(URLRequest(resolve(location_, picture.source)));
            return;
        }
        const std::size_t before = decoded_.size();
        decode(std::move(picture.bytes));
        // A failure ends the work.
        if (decoded_.size() == before) return;
    }
    scope_.cancelAll();
    const Done done = std::move(done_);
    done(std::move(decoded_));
}

void ModulePictures::decode(std::string bytes) {
    const ModulePicture& picture = pictures_[decoded_.size()];
    const std::string name = location_ + ", line " + std::to_string(picture.line) +
                             (picture.source.empty() ? "" : " (" + picture.source + ")");
    const auto data = std::as_bytes(std::span(bytes.data(), bytes.size()));
    try {
        // A size other than the declared one is refused before the pixels are decoded. When no
        // size is announced, the decoder is left to judge the data.
        const std::optional<PictureDecoder::Size> size = PictureDecoder::announcedSize(data);
        if (size && (size->width != picture.width || size->height != picture.height)) {
            throw IOError(name + " is " + std::to_string(size->width) + " by " + std::to_string(size->height) +
                          " pixels, not the " + std::to_string(picture.width) + " by " + std::to_string(picture.height) +
                          " declared");
        }
        decoded_.push_back(PictureDecoder::decode(data, name));
    } catch (const IOError& e) {
        scope_.cancelAll();
        const Failed failed = std::move(failed_);
        failed(e.what());
        return;
    }
    // After a carried picture control returns to the loop in next(); calling next() here as well
    // would nest one level deeper for each of them.
    if (!picture.source.empty()) next();
}

} // namespace rt
