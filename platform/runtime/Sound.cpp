/*
 * Loads a sound file as raw bytes, decodes it whole and passes the clip on through a shared
 * SoundSource. Channels hold the same source, so a clip set after play() still reaches those that
 * wait. A source that will get no clip is marked silent instead, which lets the waiting channels
 * end. source_ always points to something, so length() and play() need no null check.
 */
#include "runtime/Sound.hpp"

#include "runtime/Error.hpp"
#include "runtime/LoadEvents.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/SoundMixer.hpp"

namespace rt {

Sound::Sound() : source_(nothing()) {
    loader_.dataFormat = URLLoaderDataFormat::BINARY;
    loader_.addEventListener(Event::COMPLETE, [this](Event&) { decode(); });
    loader_.on<IOErrorEvent>(IOErrorEvent::IO_ERROR, [this](IOErrorEvent& e) {
        giveUp();
        IOErrorEvent error(e.text);
        dispatchEvent(error);
    });
}

Sound::~Sound() { giveUp(); }

void Sound::load(const URLRequest& request) {
    // Must come before source_ is replaced: channels waiting on the old source would otherwise
    // wait for good.
    giveUp();
    source_ = std::make_shared<SoundSource>(SoundSource{request.url, nullptr, false});
    loader_.load(request);
}

void Sound::close() {
    loader_.close();
    giveUp();
    source_ = nothing();
}

std::shared_ptr<SoundSource> Sound::nothing() { return std::make_shared<SoundSource>(SoundSource{{}, nullptr, true}); }

void Sound::decode() {
    // The file's bytes are not kept once decoded.
    std::string bytes = std::move(loader_.data);
    loader_.data.clear();
    try {
        source_->clip = Runtime::current().soundMixer().backend().decode(bytes);
    } catch (const Error& e) {
        giveUp();
        IOErrorEvent error("cannot decode " + source_->url + ": " + e.what());
        dispatchEvent(error);
        return;
    }
    Event complete(Event::COMPLETE);
    dispatchEvent(complete);
}

void Sound::giveUp() {
    if (!source_->clip) source_->silent = true;
}

double Sound::length() const { return source_->clip ? source_->clip->lengthMs() : 0; }

std::shared_ptr<SoundChannel> Sound::play(double startTimeMs, int loops, const SoundTransform* transform) {
    return Runtime::current().soundMixer().start(source_, startTimeMs, loops, transform ? transform->volume : 1);
}

} // namespace rt
