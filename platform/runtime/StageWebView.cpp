#include "runtime/StageWebView.hpp"

#include "runtime/LiteHtmlEngine.hpp"
#include "runtime/LoadEvents.hpp"
#include "runtime/LocationChangeEvent.hpp"
#include "runtime/MouseEvent.hpp"
#include "runtime/Stage.hpp"
#include "runtime/WebAddress.hpp"
#include "runtime/WebErrorPage.hpp"
#include "runtime/WebViewport.hpp"

#include <cmath>

namespace rt {

struct StageWebView::Resource {
    std::string location;
    URLLoader loader;
    bool ended = false;
};

namespace {

std::string tooLarge(std::uint64_t limit) {
    // Shifting by 20 divides by 1048576, so a limit of 8u << 20 reads as 8 MB.
    return "it is larger than " + std::to_string(limit >> 20) + " MB";
}

} // namespace

StageWebView::StageWebView(std::unique_ptr<WebEngine> engine)
    : engine_(engine ? std::shared_ptr<WebEngine>(std::move(engine)) : std::make_shared<LiteHtmlEngine>()),
      viewport_(std::make_shared<WebViewport>(engine_)) {
    page_.addEventListener(Event::COMPLETE, [this](Event&) { pageArrived(page_.data); }, scope_);
    page_.on<IOErrorEvent>(IOErrorEvent::IO_ERROR, [this](IOErrorEvent& e) { pageFailed(e.text); }, scope_);
    page_.on<ProgressEvent>(ProgressEvent::PROGRESS, [this](ProgressEvent& e) {
        // The size is checked as bytes come in, so an oversized page is dropped without waiting
        // for its end. Exactly the limit is still accepted.
        if (e.bytesLoaded <= MAX_PAGE_BYTES) return;
        page_.close();
        pageFailed(tooLarge(MAX_PAGE_BYTES));
    }, scope_);
    viewport_->on<MouseEvent>(MouseEvent::CLICK, [this](MouseEvent& e) {
        // A drag that scrolls the page can end in a click too, and must not follow the link under
        // the pointer.
        if (viewport_->dragged()) return;
        const Point at = viewport_->globalToLocal({e.stageX, e.stageY});
        const std::string link = viewport_->linkAt(at.x, at.y);
        // Judged against the page shown, not one on its way, since the link belongs to the page
        // shown.
        if (!link.empty() && WebAddress::mayReach(location_, link)) loadURL(link);
    }, scope_);
}

StageWebView::~StageWebView() { dispose(); }

void StageWebView::setStage(Stage* stage) {
    if (disposed_ || stage == stage_) return;
    if (stage_) stage_->removeChild(viewport_.get());
    stage_ = stage;
    if (stage_) stage_->addChild(viewport_);
}

void StageWebView::setViewPort(const Rectangle& area) {
    viewPort_ = area;
    place();
}

void StageWebView::place() {
    // After dispose() there is no viewport; the area is still stored by setViewPort().
    if (!viewport_) return;
    viewport_->setX(viewPort_.x);
    viewport_->setY(viewPort_.y);
    viewport_->setSize(static_cast<int>(std::lround(viewPort_.width)), static_cast<int>(std::lround(viewPort_.height)));
}

void StageWebView::loadURL(const std::string& location) { visit(location, WebHistory::Move::NEW); }

void StageWebView::historyBack() {
    if (const auto target = history_.target(WebHistory::Move::BACK)) visit(*target, WebHistory::Move::BACK);
}

void StageWebView::historyForward() {
    if (const auto target = history_.target(WebHistory::Move::FORWARD)) visit(*target, WebHistory::Move::FORWARD);
}

void StageWebView::reload() {
    if (const auto target = history_.target(WebHistory::Move::SAME)) visit(*target, WebHistory::Move::SAME);
}

void StageWebView::stop() {
    // The page shown is built with what has come in: a style sheet it waits for will not come.
    const std::vector<std::shared_ptr<Resource>> out = std::move(resources_);
    abandon();
    for (const std::shared_ptr<Resource>& resource : out) {
        if (!resource->ended) engine_->supply(resource->location, {}, false);
    }
    if (!out.empty()) viewport_->pageChanged(false);
}

void StageWebView::abandon() {
    page_.close();
    loading_ = false;
    visitScope_.cancelAll();
    resources_.clear();
    resourcesOpen_ = 0;
}

void StageWebView::visit(const std::string& location, WebHistory::Move move) {
    if (disposed_) return;
    abandon();
    pendingLocation_ = location;
    pendingMove_ = move;
    loading_ = true;
    LocationChangeEvent changing(LocationChangeEvent::LOCATION_CHANGING, location);
    dispatchEvent(changing);
    // A listener may have gone elsewhere, stopped or disposed meanwhile.
    if (!loading_ || pendingLocation_ != location) return;
    page_.load(URLRequest(WebAddress::withoutFragment(location)));
}

void StageWebView::pageArrived(const std::string& markup) {
    if (!loading_) return;
    show(markup);
}

void StageWebView::pageFailed(const std::string& reason) {
    if (!loading_) return;
    show(WebErrorPage::markup(pendingLocation_, reason));
}

void StageWebView::show(const std::string& markup) {
    // Cleared before the events below, so that finding it true after a dispatch means a listener
    // has started another visit.
    loading_ = false;
    location_ = pendingLocation_;
    // The history is told only now, so a visit abandoned on its way leaves it as it was.
    history_.enter(location_, pendingMove_);
    engine_->open(markup, location_);
    viewport_->pageChanged(true);
    LocationChangeEvent changed(LocationChangeEvent::LOCATION_CHANGE, location_);
    dispatchEvent(changed);
    // A newer visit will fetch its own resources, and a disposed view has no engine left to ask.
    if (disposed_ || loading_) return;
    fetchWanted();
    // Nothing was wanted, so no resourceEnded() will come to report completion.
    if (resourcesOpen_ == 0) {
        Event complete(Event::COMPLETE);
        dispatchEvent(complete);
    }
}

void StageWebView::fetchWanted() {
    for (const std::string& location : engine_->takeWanted()) {
        auto resource = std::make_shared<Resource>();
        resource->location = location;
        resource->loader.dataFormat = URLLoaderDataFormat::BINARY;
        // The handlers keep an index into resources_. It stays valid because the list only grows
        // during a visit, and stop() cancels the handlers' scope before clearing it.
        const std::size_t index = resources_.size();
        resource->loader.addEventListener(Event::COMPLETE, [this, index](Event&) { resourceEnded(index, true); },
                                          visitScope_);
        resource->loader.addEventListener(IOErrorEvent::IO_ERROR, [this, index](Event&) { resourceEnded(index, false); },
                                          visitScope_);
        resource->loader.on<ProgressEvent>(ProgressEvent::PROGRESS, [this, index](ProgressEvent& e) {
            if (e.bytesLoaded <= MAX_RESOURCE_BYTES) return;
            resources_[index]->loader.close();
            resourceEnded(index, false);
        }, visitScope_);
        resources_.push_back(resource);
        ++resourcesOpen_;
        resource->loader.load(URLRequest(location));
    }
}

void StageWebView::resourceEnded(std::size_t index, bool ok) {
    // Held while it reports: a listener below may start another visit, which drops the list.
    const std::shared_ptr<Resource> resource = resources_[index];
    // Counts a resource once even if it reports again; a second decrement would upset
    // resourcesOpen_, which is unsigned.
    if (resource->ended) return;
    resource->ended = true;
    --resourcesOpen_;
    // The engine is told of failures too, with empty data and ok false.
    engine_->supply(resource->location, ok ? resource->loader.data : std::string(), ok);
    resource->loader.data.clear();
    viewport_->pageChanged(false);
    // What was just supplied may name more resources, such as a style sheet's pictures. They are
    // counted before the test below, so COMPLETE waits for them: with 1 open, its end gives 0, and
    // two new ones make it 2.
    fetchWanted();
    if (resourcesOpen_ == 0) {
        Event complete(Event::COMPLETE);
        dispatchEvent(complete);
    }
}

std::string StageWebView::title() const { return disposed_ ? std::string() : engine_->title(); }

std::string StageWebView::text() const { return disposed_ ? std::string() : engine_->text(); }

void StageWebView::dispose() {
    if (disposed_) return;
    abandon();
    setStage(nullptr);
    disposed_ = true;
    scope_.cancelAll();
    viewport_.reset();
    engine_.reset();
}

} // namespace rt
