#pragma once

#include "runtime/Clock.hpp"
#include "runtime/EventDispatcher.hpp"
#include "runtime/Scope.hpp"
#include "runtime/SurfaceTexture.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace rt {

class NetConnection;
class SoundChannel;
struct SoundSource;
class VideoDecoder;

// Plays a video file of this machine on the runtime's clock: a picture is shown at the first
// frame at or after the time it is due (pictures that fall between two frames are skipped), and
// the sound track plays through the runtime's sound. Video displays attached to the stream show
// its current picture.
//
// It reports through NetStatusEvent, always on a later loop turn than play(): PLAY_START once
// the file is open and playing; PLAY_STOP once when playback reaches its end;
// STREAM_NOT_FOUND when there is no such file; PLAY_FAILED when it cannot be decoded (also
// midway). After an error or the end the stream stays still until the next play().
class NetStream : public EventDispatcher {
public:
    // Only the sound track's first minutes are kept (in memory, decoded); beyond them the
    // pictures play on silently.
    static constexpr double MAX_SOUND_TRACK_MS = 10 * 60 * 1000;

    // Throws rt::Error when the connection is not connected.
    explicit NetStream(const NetConnection& connection);
    ~NetStream() override;

    // Plays `location` (relative locations resolve against the application directory),
    // replacing what plays now.
    void play(const std::string& location);
    // Holds the picture and the sound where they are; resume() goes on from there.
    void pause();
    void resume();
    void togglePause();
    // Stops playback and lets the file go; the last picture stays until a display clears it.
    void close();

    // Seconds played, pauses left out.
    double time() const;
    bool playing() const { return decoder_ && !paused_ && !ended_; }
    bool paused() const { return paused_; }
    // Pictures that came due since the last play(), each counted once; a picture that came due
    // in the same frame as a later one was never seen, but counts.
    std::uint64_t picturesPlayed() const { return picturesPlayed_; }

    // The sound track's playing, while it is heard.
    const SoundChannel* soundChannel() const { return channel_.get(); }
    // Counts every change of the picture, over every play() of this stream.
    std::uint64_t pictureGeneration() const { return pictureGeneration_; }

    // The size pictures are scaled to; by default the file's own. A display sets it to its own.
    void setPictureSize(int width, int height);
    // The current picture, for the displays; its surface is null before the first one.
    SurfaceTexture& picture() { return picture_; }

private:
    void open(const std::string& location);
    void advance();
    void showDuePictures(double mediaMs);
    void fail(std::string_view code, const std::string& description);
    void finish();
    void report(std::string_view code, std::string_view level, const std::string& description = {});
    void startSound(double fromMs);
    void stopSound();
    double mediaMs() const;
    double pictureInterval() const;
    void ensurePictureSurface();

    std::unique_ptr<VideoDecoder> decoder_;
    std::string location_;
    SurfaceTexture picture_;
    int pictureWidth_ = 0;
    int pictureHeight_ = 0;
    std::optional<double> nextDue_;
    double lastDue_ = 0;
    double endMs_ = 0;
    Micros origin_ = 0;
    Micros pausedAt_ = 0;
    bool paused_ = false;
    bool ended_ = false;
    std::uint64_t picturesPlayed_ = 0;
    std::uint64_t pictureGeneration_ = 0;
    std::shared_ptr<SoundSource> soundTrack_;
    std::shared_ptr<SoundChannel> channel_;
    // Last: what the stream registered ends before the rest of it goes.
    Scope scope_;
};

} // namespace rt
