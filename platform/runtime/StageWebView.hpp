#pragma once

#include "runtime/EventDispatcher.hpp"
#include "runtime/LiveCounts.hpp"
#include "runtime/Rectangle.hpp"
#include "runtime/Scope.hpp"
#include "runtime/URLLoader.hpp"
#include "runtime/WebEngine.hpp"
#include "runtime/WebHistory.hpp"

#include <memory>
#include <string>
#include <vector>

namespace rt {

class Stage;
class WebViewport;

// The runtime's web view: pages shown in a viewport on the stage, fetched through URLLoader
// (http:, https: with the runtime's trusted authorities, file: and locations relative to the
// application directory), with their style sheets and pictures. Scripts are never run.
//
// A visit raises LocationChangeEvent::LOCATION_CHANGING when it sets out, and LOCATION_CHANGE
// once its page shows, on a later loop turn; then Event::COMPLETE once every style sheet and
// picture the page names has come in or failed. A page that cannot be loaded (missing, an
// HTTP error, refused, too large) shows a plain page saying so, and raises the same events.
// A tap or click on a link visits it; the wheel and dragging scroll the page.
//
// A page from the network reaches only the network: its links and resources never read this
// machine's files.
class StageWebView : public EventDispatcher {
public:
    // What one page or resource may bring; past it the page shows its error, the resource is
    // left out.
    static constexpr std::uint64_t MAX_PAGE_BYTES = 8u << 20;
    static constexpr std::uint64_t MAX_RESOURCE_BYTES = 16u << 20;

    // Pages are drawn by `engine`; by default by litehtml.
    explicit StageWebView(std::unique_ptr<WebEngine> engine = nullptr);
    ~StageWebView() override;
    StageWebView(const StageWebView&) = delete;
    StageWebView& operator=(const StageWebView&) = delete;

    // The stage the view shows on: attaching puts its viewport on top of the stage's
    // children; null takes it off.
    Stage* stage() const { return stage_; }
    void setStage(Stage* stage);
    // Where the page shows, in stage pixels.
    const Rectangle& viewPort() const { return viewPort_; }
    void setViewPort(const Rectangle& area);

    void loadURL(const std::string& location);
    void historyBack();
    void historyForward();
    void reload();
    // Abandons the page on its way and the resources still coming; the page shown stays,
    // without the resources that had not come.
    void stop();
    bool isHistoryBackEnabled() const { return history_.canGoBack(); }
    bool isHistoryForwardEnabled() const { return history_.canGoForward(); }

    // The location of the page shown; empty before the first.
    const std::string& location() const { return location_; }
    std::string title() const;
    // What the page shows, as text.
    std::string text() const;
    // Whether a page is on its way.
    bool loading() const { return loading_; }
    // Whether the page shown and every style sheet and picture it names have come in or failed:
    // true from the turn its Event::COMPLETE is raised until the next visit sets out.
    bool complete() const { return !loading_ && resourcesOpen_ == 0; }
    // The viewport on the stage, null after dispose().
    WebViewport* viewport() const { return viewport_.get(); }

    // Stops, leaves the stage and lets go of the page; the view does nothing more.
    void dispose();

private:
    // Drops the page on its way and the resources' loads.
    void abandon();
    void visit(const std::string& location, WebHistory::Move move);
    void pageArrived(const std::string& markup);
    void pageFailed(const std::string& reason);
    void show(const std::string& markup);
    void fetchWanted();
    void resourceEnded(std::size_t index, bool ok);
    void place();

    struct Resource;
    // Shared with the viewport, which may be held after the view is gone.
    std::shared_ptr<WebEngine> engine_;
    std::shared_ptr<WebViewport> viewport_;
    Stage* stage_ = nullptr;
    Rectangle viewPort_;
    WebHistory history_;
    std::string location_;
    // The visit on its way.
    std::string pendingLocation_;
    WebHistory::Move pendingMove_ = WebHistory::Move::NEW;
    bool loading_ = false;
    bool disposed_ = false;
    URLLoader page_;
    std::vector<std::shared_ptr<Resource>> resources_;
    std::size_t resourcesOpen_ = 0;
    // The current visit's loads; cancelled when another visit starts, or on stop().
    Scope visitScope_;
    Scope scope_;
    [[no_unique_address]] LiveCounts::Counted<LiveCounts::Kind::WEB_VIEW> counted_;
};

} // namespace rt
