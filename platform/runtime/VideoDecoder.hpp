#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Surface;

namespace rt {

// Reads one video file: its pictures one after another, each scaled to fill a target picture,
// and its sound track decoded whole. Decoding runs on the calling thread, one picture per call,
// so a player can follow any clock exactly. Throws rt::Error naming the file and the fault when
// the file cannot be opened, holds no video, or its pictures cannot be decoded.
class VideoDecoder {
public:
    explicit VideoDecoder(const std::string& path);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    int width() const;
    int height() const;
    // The stream's length in milliseconds, 0 when the file does not say.
    double durationMs() const;
    // Pictures per second as the file states it, 0 when it does not say.
    double frameRate() const;

    // Decodes the next picture and keeps it. Returns when it is due, in milliseconds from the
    // start of the stream, or nothing once the stream has ended.
    std::optional<double> nextPicture();
    // Scales the picture kept by nextPicture() to fill `target` (32-bit ARGB, any size).
    void copyPicture(SDL_Surface& target);

    // The sound track as interleaved signed 16-bit stereo samples at `rate` per second, at
    // most `maxFrames` frames of it. Empty when the file has none or it cannot be decoded.
    std::vector<std::int16_t> soundTrack(int rate, std::size_t maxFrames) const;

private:
    struct Streams;
    std::string path_;
    std::unique_ptr<Streams> streams_;
};

} // namespace rt
