#pragma once

#include "runtime/EventDispatcher.hpp"
#include "runtime/NetConnection.hpp"
#include "runtime/Scope.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace rt {
class DisplayObjectContainer;
class Loader;
class NetStatusEvent;
class NetStream;
class Video;
} // namespace rt

namespace kavelin {

// The sequence of still images and videos an application can open with, shown one after
// another over the application container before it starts. Raises
// KavelinEvent::END_INTRODUCTION once, 1 second after its last entry has gone.
//
// An image fades in over 20 frames, stays intervalApresentation seconds counted from its
// loading, fades out over 20 frames, and the screen stays empty 1 second before the next image
// loads. An image taller than the device is shrunk to its height (with adaptRatio), never
// enlarged. A video plays from its start to its end, or until a click on the container. An
// entry that cannot be loaded or played is passed over, and told to the debug log.
//
// Made with std::make_shared: what the fades call back is tied to the introduction's life.
class Introduction : public rt::EventDispatcher, public std::enable_shared_from_this<Introduction> {
public:
    // A file's address (relative to the application directory, or any location rt::Loader
    // serves: images come through it, videos through rt::NetStream), then its type, one of
    // IntroductionType's.
    using Entry = std::pair<std::string, std::string>;

    // Throws rt::Error when `files` is empty. Only stores: nothing is shown.
    explicit Introduction(std::vector<Entry> files, std::uint32_t backgroundColor = 0,
                          double intervalApresentation = 5, bool adaptRatio = true);
    ~Introduction() override;

    // The container's background while the introduction runs.
    std::uint32_t colorBackground;

    // Starts the sequence on `container` (the application container calls it once), adding
    // the images and the video display above what the container holds.
    void initIntro(const std::shared_ptr<rt::DisplayObjectContainer>& container);

    const std::string& type() const { return type_; }
    const std::string& lastType() const { return lastType_; }
    const std::vector<Entry>& files() const { return files_; }
    double intervalApresentation() const { return intervalApresentation_; }
    std::uint32_t totalFiles() const { return totalFiles_; }
    std::uint32_t currentFileRead() const { return currentFileRead_; }
    bool adaptRatio() const { return adaptRatio_; }
    // The image on screen, the video display and its stream; null before initIntro and,
    // for the image, once the sequence is over.
    const std::shared_ptr<rt::Loader>& objLoader() const { return objLoader_; }
    const std::shared_ptr<rt::Video>& video() const { return video_; }
    const std::shared_ptr<rt::NetStream>& stream() const { return stream_; }

private:
    const Entry& entry() const { return files_.at(currentFileRead_); }
    void loadImage();
    void imageLoaded();
    void playVideo();
    void nextPass();
    void imageAfterFade();
    void endInterval();
    void onStatus(const rt::NetStatusEvent& status);
    void listenForClicks();
    // Runs `step` on this introduction if it still lives; for the fades, which outlive it.
    std::function<void()> whileAlive(void (Introduction::*step)());

    std::string type_;
    std::string lastType_;
    std::vector<Entry> files_;
    double intervalApresentation_;
    std::uint32_t totalFiles_;
    std::uint32_t currentFileRead_ = 0;
    std::shared_ptr<rt::Loader> objLoader_;
    std::shared_ptr<rt::Video> video_;
    rt::NetConnection connectionFile_;
    std::shared_ptr<rt::NetStream> stream_;
    bool adaptRatio_;
    std::weak_ptr<rt::DisplayObjectContainer> container_;
    // Each can be called off alone: the image being loaded, the stream's reports, the clicks
    // on the container, and the delayed steps.
    rt::Scope imageLoading_;
    rt::Scope streamListening_;
    rt::Scope clicks_;
    rt::Scope scope_;
};

} // namespace kavelin
