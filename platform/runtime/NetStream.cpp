/*
 * Turns the runtime's clock into a position in the file and feeds the decoder's pictures to a
 * shared surface as they fall due. play() posts open(), which prepares the decoder and sound and
 * registers advance() for each frame; advance() then leads to finish() or fail(). The position is
 * derived from origin_, so pausing works by moving origin_ and not by counting frames. Both the
 * posted open() and the frame listener belong to scope_, and cancelling it cuts a playback off at
 * whatever stage it has reached. State is settled before an event goes out, because a listener may
 * call back into the stream.
 */
#include "runtime/NetStream.hpp"

#include "runtime/AudioClip.hpp"
#include "runtime/Error.hpp"
#include "runtime/NetConnection.hpp"
#include "runtime/NetStatusEvent.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/SoundChannel.hpp"
#include "runtime/SoundMixer.hpp"
#include "runtime/SoundSource.hpp"
#include "runtime/Trace.hpp"
#include "runtime/URLLoader.hpp"
#include "runtime/VideoDecoder.hpp"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace rt {

namespace {

constexpr std::string_view LEVEL_STATUS = "status";
constexpr std::string_view LEVEL_ERROR = "error";

} // namespace

// The connection is checked here and not kept, so closing it later does not stop this stream.
NetStream::NetStream(const NetConnection& connection) {
    if (!connection.connected()) throw Error("a stream needs a connected connection");
}

NetStream::~NetStream() { stopSound(); }

void NetStream::play(const std::string& location) {
    // Cancels an open() still waiting from an earlier play(): of two calls in one turn, only the
    // second file is opened.
    close();
    picturesPlayed_ = 0;
    location_ = location;
    // Opening reads the file, and its answer comes on a later turn like any load's.
    Runtime::current().post([this, location] { open(location); }, scope_);
}

void NetStream::open(const std::string& location) {
    std::filesystem::path path;
    try {
        path = URLLoader::localPath(location);
    } catch (const Error& e) {
        fail(NetStatusEvent::STREAM_NOT_FOUND, e.what());
        return;
    }
    // The error_code overload keeps a file system error from being thrown past the rt::Error
    // handlers; it simply counts as no file. A directory is refused too.
    std::error_code missing;
    if (!std::filesystem::is_regular_file(path, missing)) {
        fail(NetStatusEvent::STREAM_NOT_FOUND, "cannot play " + location + ": no such file");
        return;
    }
    try {
        decoder_ = std::make_unique<VideoDecoder>(path.string());
        // Holds the due time, in milliseconds, of the picture the decoder stands at. Without a
        // first picture there is nothing to play, and the throw takes the same way out as a
        // decoding error.
        nextDue_ = decoder_->nextPicture();
        if (!nextDue_) throw Error("cannot play " + location + ": it holds no picture");
    } catch (const Error& e) {
        fail(NetStatusEvent::PLAY_FAILED, e.what());
        return;
    }
    endMs_ = decoder_->durationMs();
    lastDue_ = *nextDue_;

    // The cap in sample frames: 600 seconds times AudioClip::RATE.
    const auto maxFrames = static_cast<std::size_t>(MAX_SOUND_TRACK_MS / 1000 * AudioClip::RATE);
    auto samples = decoder_->soundTrack(AudioClip::RATE, maxFrames);
    soundTrack_ = samples.empty()
                      ? nullptr
                      : std::make_shared<SoundSource>(SoundSource{location, AudioClip::fromSamples(samples), false});

    Runtime& runtime = Runtime::current();
    // Media time zero. It has to be set before the first advance(), which measures from it.
    origin_ = runtime.now();
    paused_ = false;
    ended_ = false;
    runtime.stage().addEventListener(Event::ENTER_FRAME, [this](Event&) { advance(); }, scope_);
    // The sound starts before PLAY_START is reported, so a listener that pauses at once finds a
    // channel to stop.
    startSound(0);
    report(NetStatusEvent::PLAY_START, LEVEL_STATUS);
}

// Position in milliseconds, from clock readings in microseconds: 2,500 after origin_ gives 2.5.
// While paused it is measured to pausedAt_ and stands still; without a decoder it is 0.
double NetStream::mediaMs() const {
    if (!decoder_) return 0;
    const Micros until = paused_ ? pausedAt_ : Runtime::current().now();
    return (until - origin_) / 1000.0;
}

double NetStream::time() const { return mediaMs() / 1000.0; }

void NetStream::advance() {
    if (!decoder_ || paused_ || ended_) return;
    const double now = mediaMs();
    showDuePictures(now);
    // decoder_ is tested again because showDuePictures() drops it on failure. The end needs both
    // conditions: no picture left to show, and the last one's time used up.
    if (decoder_ && !nextDue_ && now >= endMs_) finish();
}

// Catches up with the clock by decoding every picture due so far. With pictures due at 0, 40 and
// 80 and a frame at 90, all three are copied and counted, the last one remains on the surface, and
// pictureGeneration_ rises by one.
void NetStream::showDuePictures(double mediaMs) {
    bool changed = false;
    try {
        while (nextDue_ && *nextDue_ <= mediaMs) {
            ensurePictureSurface();
            // Copy before asking for the next picture: nextPicture() moves the decoder on from the
            // one that is due.
            decoder_->copyPicture(*picture_.surface());
            ++picturesPlayed_;
            changed = true;
            lastDue_ = *nextDue_;
            nextDue_ = decoder_->nextPicture();
        }
    } catch (const Error& e) {
        fail(NetStatusEvent::PLAY_FAILED, e.what());
        return;
    }
    if (changed) {
        picture_.markChanged();
        ++pictureGeneration_;
    }
    // The last picture stays for one picture's time, unless the file says it runs longer.
    if (!nextDue_) endMs_ = std::max(endMs_, lastDue_ + pictureInterval());
}

// Milliseconds per picture, or 0 when the rate is unknown, which then adds nothing to the end.
double NetStream::pictureInterval() const {
    const double rate = decoder_ ? decoder_->frameRate() : 0;
    return rate > 0 ? 1000.0 / rate : 0;
}

// Runs before each copy, so a size set by setPictureSize() takes effect with the next picture and
// leaves the one on show alone. A side of 0 or less means the file's own. A surface that already
// fits is reused, also across files.
void NetStream::ensurePictureSurface() {
    const int width = pictureWidth_ > 0 ? pictureWidth_ : decoder_->width();
    const int height = pictureHeight_ > 0 ? pictureHeight_ : decoder_->height();
    const SDL_Surface* current = picture_.surface();
    if (current && current->w == width && current->h == height) return;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    // Caught in showDuePictures(), which reports it as PLAY_FAILED.
    if (!surface) throw Error("cannot play " + location_ + ": no memory for a picture of " + std::to_string(width) +
                              " by " + std::to_string(height));
    picture_.reset(std::move(surface));
}

void NetStream::setPictureSize(int width, int height) {
    pictureWidth_ = width;
    pictureHeight_ = height;
}

void NetStream::pause() {
    if (!decoder_ || paused_ || ended_) return;
    // pausedAt_ must be set before paused_ makes mediaMs() read it.
    pausedAt_ = Runtime::current().now();
    paused_ = true;
    stopSound();
    report(NetStatusEvent::PAUSE_NOTIFY, LEVEL_STATUS);
}

void NetStream::resume() {
    if (!paused_) return;
    // Moves time zero forward by the length of the pause. With origin_ at 1,000,000, a pause at
    // 3,000,000 and a resume at 8,000,000, origin_ becomes 6,000,000 and the position is 2000 ms
    // both before and after.
    origin_ += Runtime::current().now() - pausedAt_;
    paused_ = false;
    // Needs the moved origin_ and the cleared paused_, otherwise the sound would start at the
    // wrong place.
    startSound(mediaMs());
    report(NetStatusEvent::UNPAUSE_NOTIFY, LEVEL_STATUS);
}

void NetStream::togglePause() {
    if (paused_) {
        resume();
    } else {
        pause();
    }
}

// Also the reset at the start of play(). No event is sent, and time() reads 0 afterwards because
// the decoder is gone.
void NetStream::close() {
    scope_.cancelAll();
    stopSound();
    decoder_.reset();
    soundTrack_.reset();
    nextDue_.reset();
    paused_ = false;
    ended_ = false;
}

void NetStream::finish() {
    ended_ = true;
    // Removes the frame listener, so PLAY_STOP is reported once. The decoder stays until close()
    // or the next play().
    scope_.cancelAll();
    stopSound();
    report(NetStatusEvent::PLAY_STOP, LEVEL_STATUS);
}

// Used while opening and midway. The frame listener may remain registered, but advance() returns
// early without a decoder.
void NetStream::fail(std::string_view code, const std::string& description) {
    debug("video: ", description);
    decoder_.reset();
    stopSound();
    ended_ = true;
    report(code, LEVEL_ERROR, description);
}

// The event keeps code and level as views, so pass constants such as those of NetStatusEvent, not
// temporary strings.
void NetStream::report(std::string_view code, std::string_view level, const std::string& description) {
    NetStatusEvent status(code, level, description);
    dispatchEvent(status);
}

// Starts nothing when the file has no sound or the position lies past its end: with a track of
// 5000 ms, resuming at 6000 leaves channel_ null. Callers have stopped the previous channel by
// then.
void NetStream::startSound(double fromMs) {
    if (!soundTrack_ || fromMs >= soundTrack_->clip->lengthMs()) return;
    channel_ = Runtime::current().soundMixer().start(soundTrack_, fromMs, 0, 1);
}

void NetStream::stopSound() {
    if (channel_) channel_->stop();
    channel_.reset();
}

} // namespace rt
