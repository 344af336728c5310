#include "framework/display/Introduction.hpp"

#include "framework/display/FadeControll.hpp"
#include "framework/display/IntroductionType.hpp"
#include "framework/display/SampleResize.hpp"
#include "framework/events/KavelinEvent.hpp"
#include "framework/system/GeneralSetup.hpp"
#include "framework/utils/Interval.hpp"
#include "runtime/DisplayObjectContainer.hpp"
#include "runtime/Error.hpp"
#include "runtime/MouseEvent.hpp"
#include "runtime/LoadEvents.hpp"
#include "runtime/Loader.hpp"
#include "runtime/NetStatusEvent.hpp"
#include "runtime/NetStream.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/Trace.hpp"
#include "runtime/URLRequest.hpp"
#include "runtime/Video.hpp"

namespace kavelin {

namespace {

constexpr double EMPTY_SCREEN_SECONDS = 1;
constexpr double END_DELAY_SECONDS = 1;

ResolutionProperties known(const std::optional<ResolutionProperties>& resolution) {
    return resolution.value_or(ResolutionProperties(0, 0));
}

} // namespace

Introduction::Introduction(std::vector<Entry> files, std::uint32_t backgroundColor, double intervalApresentation,
                           bool adaptRatio)
    : colorBackground(backgroundColor), files_(std::move(files)), intervalApresentation_(intervalApresentation),
      adaptRatio_(adaptRatio) {
    // Must come before front() and size() - 1, neither of which holds for an empty list.
    if (files_.empty()) throw rt::Error("An introduction needs at least one file to show.");
    type_ = files_.front().second;
    // The index of the last entry, not the count: three files give 2.
    totalFiles_ = static_cast<std::uint32_t>(files_.size() - 1);
}

Introduction::~Introduction() = default;

// FadeControll's slot can outlive this introduction, so the callback holds it weakly and does
// nothing once it is gone. The lock keeps it alive while the step runs.
std::function<void()> Introduction::whileAlive(void (Introduction::*step)()) {
    return [self = weak_from_this(), step] {
        if (const auto alive = self.lock()) ((*alive).*step)();
    };
}

void Introduction::initIntro(const std::shared_ptr<rt::DisplayObjectContainer>& container) {
    if (weak_from_this().expired()) throw rt::Error("An introduction is made with std::make_shared before it starts.");
    container_ = container;
    objLoader_ = std::make_shared<rt::Loader>();
    connectionFile_.connect(nullptr);
    stream_ = std::make_shared<rt::NetStream>(connectionFile_);
    stream_->on<rt::NetStatusEvent>(
        rt::NetStatusEvent::NET_STATUS, [this](rt::NetStatusEvent& status) { onStatus(status); }, streamListening_);
    const ResolutionProperties design = known(GeneralSetup::appResolution);
    video_ = std::make_shared<rt::Video>(static_cast<int>(design.width()), static_cast<int>(design.height()));
    video_->setScale(GeneralSetup::ratioScale);
    video_->attachNetStream(stream_);
    if (type_ == IntroductionType::VIDEO) {
        playVideo();
    } else {
        loadImage();
    }
}

// The loader answers on a later loop turn.
void Introduction::loadImage() {
    objLoader_->addEventListener(rt::Event::COMPLETE, [this](rt::Event&) { imageLoaded(); }, imageLoading_);
    objLoader_->on<rt::IOErrorEvent>(
        rt::IOErrorEvent::IO_ERROR,
        [this](rt::IOErrorEvent& error) {
            rt::trace("Introduction: ", error.text, "; passed over");
            nextPass();
        },
        imageLoading_);
    objLoader_->load(rt::URLRequest(entry().first));
}

void Introduction::imageLoaded() {
    const ResolutionProperties device = known(GeneralSetup::deviceResolution);
    rt::Loader& image = *objLoader_;
    if (adaptRatio_ && image.height() > device.height()) {
        SampleResize::widthToHeight(image, device.height());
        image.setX(device.width() / 2 - image.width() / 2);
        image.setY(0);
    } else {
        image.setX(device.width() / 2 - image.width() / 2);
        image.setY(device.height() / 2 - image.height() / 2);
    }
    image.setAlpha(0);
    if (const auto container = container_.lock()) container->addChild(objLoader_);
    FadeControll::FadeIn(objLoader_, 1);
    Interval::delayedCall(intervalApresentation_, [this] { nextPass(); }, scope_);
}

void Introduction::playVideo() {
    listenForClicks();
    stream_->play(entry().first);
    if (const auto container = container_.lock()) container->addChild(video_);
}

void Introduction::listenForClicks() {
    if (const auto container = container_.lock()) {
        container->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { nextPass(); }, clicks_);
    }
}

void Introduction::onStatus(const rt::NetStatusEvent& status) {
    // The stream is listened to between videos too; a late message must not cut short a picture.
    if (type_ != IntroductionType::VIDEO) return;
    if (status.level == "error") {
        rt::trace("Introduction: ", status.description, "; passed over");
        nextPass();
    } else if (status.code == rt::NetStatusEvent::PLAY_STOP) {
        nextPass();
    }
}

// lastType_ is the entry being left and type_ becomes the one coming; the pair decides between a
// direct cut and a fade first.
void Introduction::nextPass() {
    lastType_ = type_;
    if (lastType_ == IntroductionType::VIDEO) {
        // Clicks count only during a video; left on, they would skip what follows.
        clicks_.cancelAll();
        // A video clicked away is not heard on under what follows.
        stream_->pause();
        if (const auto container = container_.lock()) container->removeChild(video_.get());
    }
    // With three entries, leaving index 0 or 1 moves on and leaving index 2 ends the introduction.
    if (currentFileRead_ < totalFiles_) {
        ++currentFileRead_;
        type_ = entry().second;
        if (type_ == IntroductionType::VIDEO) {
            if (lastType_ == IntroductionType::VIDEO) {
                playVideo();
            } else {
                FadeControll::FadeOut(objLoader_, 0, whileAlive(&Introduction::playVideo));
            }
        } else {
            // After a video, the bitmap of an earlier picture is already at 0, so this fade
            // arrives on its first frame and merely passes control on.
            FadeControll::FadeOut(objLoader_, 0, whileAlive(&Introduction::imageAfterFade));
        }
    } else if (lastType_ == IntroductionType::VIDEO) {
        endInterval();
    } else {
        FadeControll::FadeOut(objLoader_, 0, whileAlive(&Introduction::endInterval));
    }
}

void Introduction::imageAfterFade() {
    Interval::delayedCall(
        EMPTY_SCREEN_SECONDS,
        [this] {
            if (const auto container = container_.lock()) container->removeChild(objLoader_.get());
            imageLoading_.cancelAll();
            objLoader_ = std::make_shared<rt::Loader>();
            loadImage();
        },
        scope_);
}

void Introduction::endInterval() {
    if (objLoader_) {
        imageLoading_.cancelAll();
        if (const auto container = container_.lock()) container->removeChild(objLoader_.get());
        objLoader_.reset();
    }
    // Cancelled before the stream is paused and closed: after a last video type_ is still VIDEO,
    // and a stop message would run nextPass and this ending again.
    streamListening_.cancelAll();
    stream_->pause();
    video_->clear();
    stream_->close();
    Interval::delayedCall(
        END_DELAY_SECONDS,
        [this] {
            KavelinEvent end(KavelinEvent::END_INTRODUCTION);
            dispatchEvent(end);
        },
        scope_);
}

} // namespace kavelin
