/*
 * Decodes a video file with FFmpeg, one picture at a time, and its sound in one go. The
 * constructor opens the container and the video decoder and keeps them in Streams. nextPicture
 * decodes into the one frame held there, and copyPicture scales that same frame, so each call
 * replaces what the next copy will show. Pictures and sound both go through receive, but
 * soundTrack opens the file a second time, which leaves the reading position of the pictures
 * alone.
 */
#include "runtime/VideoDecoder.hpp"

#include "runtime/Error.hpp"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <SDL.h>

#include <algorithm>
#include <mutex>

namespace rt {

namespace {

// These deleters let unique_ptr own the library's objects. Where a free function takes a pointer's
// address in order to null it, it nulls only the parameter here.
struct FormatCloser {
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
struct CodecFreer {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct FrameFreer {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketFreer {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct ScalerFreer {
    void operator()(SwsContext* context) const { sws_freeContext(context); }
};
struct ResamplerFreer {
    void operator()(SwrContext* context) const { swr_free(&context); }
};

using FormatPtr = std::unique_ptr<AVFormatContext, FormatCloser>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecFreer>;
using FramePtr = std::unique_ptr<AVFrame, FrameFreer>;
using PacketPtr = std::unique_ptr<AVPacket, PacketFreer>;

std::string describe(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

FormatPtr openFormat(const std::string& path) {
    // The library's own log lines would repeat on standard error what our errors say.
    static std::once_flag quiet;
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_QUIET); });
    AVFormatContext* raw = nullptr;
    // A failed open leaves nothing to close, so ownership is taken only after this check.
    if (const int result = avformat_open_input(&raw, path.c_str(), nullptr, nullptr); result < 0)
        throw Error("cannot open video " + path + ": " + describe(result));
    FormatPtr format(raw);
    // Some containers do not describe their streams in a header, so this reads ahead to learn the
    // parameters. The packets it reads are still delivered later.
    if (const int result = avformat_find_stream_info(format.get(), nullptr); result < 0)
        throw Error("cannot read video " + path + ": " + describe(result));
    return format;
}

// `stream` is an index into the container's streams. At -1 there is no such stream and `codec` is
// null.
struct Decoding {
    int stream = -1;
    CodecPtr codec;
};

// The best stream of `type` with its decoder opened on one thread, so that a picture comes
// out of the very call that fed its packet; no stream leaves `stream` at -1.
Decoding openStream(AVFormatContext& format, AVMediaType type, const std::string& path) {
    const AVCodec* decoder = nullptr;
    Decoding decoding;
    decoding.stream = av_find_best_stream(&format, type, -1, -1, &decoder, 0);
    // A missing stream and a missing decoder for it both give a negative code, so callers see -1
    // for either.
    if (decoding.stream < 0) {
        decoding.stream = -1;
        return decoding;
    }
    decoding.codec.reset(avcodec_alloc_context3(decoder));
    if (!decoding.codec) throw Error("cannot decode video " + path + ": out of memory");
    // The stream's parameters and the thread count have to be in the context before avcodec_open2,
    // which sets the decoder up from them.
    avcodec_parameters_to_context(decoding.codec.get(), format.streams[decoding.stream]->codecpar);
    decoding.codec->thread_count = 1;
    if (const int result = avcodec_open2(decoding.codec.get(), decoder, nullptr); result < 0)
        throw Error("cannot decode video " + path + ": " + describe(result));
    return decoding;
}

// Feeds `codec` the packets of `stream` until it gives a frame; false once it is drained.
bool receive(AVFormatContext& format, const Decoding& decoding, AVPacket& packet, AVFrame& frame, bool& draining,
             const std::string& path) {
    while (true) {
        // Frames are asked for before packets are read, because one packet may yield several
        // frames or none. EAGAIN means the decoder wants more input.
        const int received = avcodec_receive_frame(decoding.codec.get(), &frame);
        if (received == 0) return true;
        if (received == AVERROR_EOF) return false;
        if (received != AVERROR(EAGAIN)) throw Error("cannot decode " + path + ": " + describe(received));
        if (draining) return false;
        const int read = av_read_frame(&format, &packet);
        if (read < 0) {
            // The end of the file, or a read that failed: what was fed still comes out.
            draining = true;
            // A null packet switches the decoder to draining: it hands out the frames it still
            // holds, then reports AVERROR_EOF.
            avcodec_send_packet(decoding.codec.get(), nullptr);
            continue;
        }
        if (packet.stream_index == decoding.stream) {
            const int sent = avcodec_send_packet(decoding.codec.get(), &packet);
            // The decoder keeps what it needs of the data, so the packet can be emptied at once
            // for the next read.
            av_packet_unref(&packet);
            if (sent < 0 && sent != AVERROR(EAGAIN)) throw Error("cannot decode " + path + ": " + describe(sent));
        } else {
            av_packet_unref(&packet);
        }
    }
}

} // namespace

// Defined here so that the header needs no FFmpeg types. `draining` outlives a single call, so the
// last held frames come out one per nextPicture without the file being read again.
struct VideoDecoder::Streams {
    FormatPtr format;
    Decoding video;
    FramePtr frame{av_frame_alloc()};
    PacketPtr packet{av_packet_alloc()};
    std::unique_ptr<SwsContext, ScalerFreer> scaler;
    bool draining = false;
};

VideoDecoder::VideoDecoder(const std::string& path) : path_(path), streams_(std::make_unique<Streams>()) {
    streams_->format = openFormat(path);
    streams_->video = openStream(*streams_->format, AVMEDIA_TYPE_VIDEO, path);
    // This check has to come before the size check, as width() and height() go through the codec,
    // which is null when no stream was found.
    if (streams_->video.stream < 0) throw Error("cannot play " + path + ": it holds no video");
    if (width() <= 0 || height() <= 0) throw Error("cannot play " + path + ": its pictures have no size");
    if (!streams_->frame || !streams_->packet) throw Error("cannot play " + path + ": out of memory");
}

// Defined here, where Streams is complete, because unique_ptr needs the full type to delete it.
VideoDecoder::~VideoDecoder() = default;

int VideoDecoder::width() const { return streams_->video.codec->width; }

int VideoDecoder::height() const { return streams_->video.codec->height; }

double VideoDecoder::durationMs() const {
    const auto duration = streams_->format->duration;
    // The container counts in units of AV_TIME_BASE per second, so 2500000 gives 2500 ms. An
    // unknown duration is a negative marker and reads as 0.
    return duration > 0 ? duration * 1000.0 / AV_TIME_BASE : 0;
}

double VideoDecoder::frameRate() const {
    const AVRational rate = streams_->format->streams[streams_->video.stream]->avg_frame_rate;
    // A rate of 30000/1001 gives about 29.97. The test on both parts also keeps a zero denominator
    // out of the division.
    return rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0;
}

std::optional<double> VideoDecoder::nextPicture() {
    Streams& s = *streams_;
    if (!receive(*s.format, s.video, *s.packet, *s.frame, s.draining, path_)) return std::nullopt;
    const AVStream& stream = *s.format->streams[s.video.stream];
    // A frame or stream without a time stamp counts from 0.
    const std::int64_t stamp = s.frame->best_effort_timestamp == AV_NOPTS_VALUE ? 0 : s.frame->best_effort_timestamp;
    const std::int64_t start = stream.start_time == AV_NOPTS_VALUE ? 0 : stream.start_time;
    // Stamps are ticks of the stream's time base: stamp 4500, start 1500 and base 1/90000 give
    // 3000/90000 s, about 33.3 ms. A stamp before the start is raised to 0.
    return std::max(0.0, (stamp - start) * av_q2d(stream.time_base) * 1000.0);
}

void VideoDecoder::copyPicture(SDL_Surface& target) {
    Streams& s = *streams_;
    const AVFrame& frame = *s.frame;
    // Receiving empties the frame before filling it, so there is no data before the first picture
    // or after the end, and `target` is then left as it was.
    if (!frame.data[0]) return;
    // The library reuses the scaler while sizes and format stay the same, and otherwise frees it
    // and makes another. Ownership is therefore released to the call and taken back from its
    // result.
    s.scaler.reset(sws_getCachedContext(s.scaler.release(), frame.width, frame.height,
                                        static_cast<AVPixelFormat>(frame.format), target.w, target.h,
                                        AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!s.scaler) throw Error("cannot scale the pictures of " + path_);
    // BGRA is packed in one plane, so only the first pointer and pitch are used. The pitch carries
    // any padding at the end of the target's rows.
    std::uint8_t* planes[4] = {static_cast<std::uint8_t*>(target.pixels), nullptr, nullptr, nullptr};
    int pitches[4] = {target.pitch, 0, 0, 0};
    sws_scale(s.scaler.get(), frame.data, frame.linesize, 0, frame.height, planes, pitches);
}

std::vector<std::int16_t> VideoDecoder::soundTrack(int rate, std::size_t maxFrames) const {
    std::vector<std::int16_t> samples;
    try {
        FormatPtr format = openFormat(path_);
        const Decoding audio = openStream(*format, AVMEDIA_TYPE_AUDIO, path_);
        if (audio.stream < 0) return samples;
        SwrContext* raw = nullptr;
        AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
        if (swr_alloc_set_opts2(&raw, &stereo, AV_SAMPLE_FMT_S16, rate, &audio.codec->ch_layout,
                                audio.codec->sample_fmt, audio.codec->sample_rate, 0, nullptr) < 0)
            return samples;
        std::unique_ptr<SwrContext, ResamplerFreer> resampler(raw);
        if (swr_init(resampler.get()) < 0) return samples;

        FramePtr frame(av_frame_alloc());
        PacketPtr packet(av_packet_alloc());
        bool draining = false;
        // Counts stereo frames, each of which takes two values in `samples`.
        std::size_t frames = 0;
        // Converts what `input` holds (none: what the resampler still keeps) after the samples so far.
        const auto convert = [&](const std::uint8_t** input, int count) {
            const int room = swr_get_out_samples(resampler.get(), count);
            if (room <= 0) return 0;
            // `room` is an upper bound, trimmed after converting: with 1000 frames held, room for
            // 1050 and 1024 made, the vector grows to 4100 values and shrinks to 4048.
            samples.resize((frames + room) * 2);
            // Taken after the resize, which may move the buffer.
            std::uint8_t* output = reinterpret_cast<std::uint8_t*>(samples.data() + frames * 2);
            const int made = swr_convert(resampler.get(), &output, room, input, count);
            frames += std::max(made, 0);
            samples.resize(frames * 2);
            return made;
        };
        while (frames < maxFrames && receive(*format, audio, *packet, *frame, draining, path_)) {
            // extended_data reaches the planes of every channel, even past the eight that `data`
            // can hold.
            convert(const_cast<const std::uint8_t**>(frame->extended_data), frame->nb_samples);
            av_frame_unref(frame.get());
        }
        // Resampling holds some samples back, so it is run without input until it gives no more or
        // the limit is reached.
        while (frames < maxFrames && convert(nullptr, 0) > 0) {
        }
        // Decoded frames are converted whole, so the last one may have run past `maxFrames`.
        samples.resize(std::min(frames, maxFrames) * 2);
    } catch (const Error&) {
        // A sound track that cannot be read leaves the pictures to play silently.
        samples.clear();
    }
    return samples;
}

} // namespace rt
