#include "framework/ide/IBrowser.hpp"

#include "framework/container/KavelinContainer.hpp"
#include "framework/embed/TemplateParts.hpp"
#include "framework/events/KavelinEvent.hpp"
#include "framework/events/LoadersEvent.hpp"
#include "framework/ide/BrowserAddress.hpp"
#include "framework/ide/OutIDE.hpp"
#include "framework/loaders/ContentLoader.hpp"
#include "framework/system/GeneralSetup.hpp"
#include "runtime/Error.hpp"
#include "runtime/KeyboardEvent.hpp"
#include "runtime/LoadEvents.hpp"
#include "runtime/LocationChangeEvent.hpp"
#include "runtime/MouseEvent.hpp"
#include "runtime/Stage.hpp"
#include "runtime/StageWebView.hpp"
#include "runtime/TextField.hpp"

#include <SDL_keycode.h>

#include <algorithm>
#include <vector>

namespace kavelin {

namespace {

// Where the toolbar's parts go, in stage points.
constexpr double BUTTON_Y = 1;
constexpr double BACK_X = 3;
constexpr double NEXT_X = 37;
constexpr double STOP_X = 71;
constexpr double UPDATE_X = 105;
constexpr double HOME_X = 139;
constexpr double FIELD_X = 184;
constexpr double FIELD_Y = 5;
// Kept free right of the address field, for the busy sign and the close button.
constexpr double FIELD_RIGHT_SPACE = 146;
// Where keeping that space leaves the field narrower than this (stages under 430 points; under
// 330 nothing at all), the field takes what the busy sign and the close button leave, up to
// this, so that there is always an address to read and type.
constexpr double NARROW_FIELD_WIDTH = 100;
constexpr double LINK_X = 188;
constexpr double LINK_Y = 7.4;
constexpr double LINK_INSET = 8;
constexpr double BUSY_GAP = 8;
constexpr double BUSY_Y = 8.4;
constexpr double CLOSE_FROM_RIGHT = 31;

const std::vector<rt::ModulePart>& requiredParts() {
    using Kind = rt::ModulePart::Kind;
    static const std::vector<rt::ModulePart> parts{
        {"upBar", Kind::ANY},     {"back", Kind::BUTTON},      {"next", Kind::BUTTON},
        {"nStop", Kind::BUTTON},  {"update", Kind::BUTTON},    {"home", Kind::BUTTON},
        {"close", Kind::BUTTON},  {"backLink", Kind::ANY},     {"link", Kind::CONTAINER},
        {"link.link", Kind::TEXT_FIELD}, {"browserLoader", Kind::ANY},
    };
    return parts;
}

KavelinContainer& container() {
    std::shared_ptr<KavelinContainer> found = GeneralSetup::kavelinContainer.lock();
    if (!found) throw rt::Error("The browser needs the application container.");
    return *found;
}

} // namespace

// The module's named parts.
struct IBrowser::Parts {
    explicit Parts(const TemplateParts& parts)
        : root(parts.get<rt::DisplayObjectContainer>("")), upBar(parts.get<rt::DisplayObject>("upBar")), back(parts.get<rt::DisplayObject>("back")),
          next(parts.get<rt::DisplayObject>("next")), nStop(parts.get<rt::DisplayObject>("nStop")),
          update(parts.get<rt::DisplayObject>("update")), home(parts.get<rt::DisplayObject>("home")),
          close(parts.get<rt::DisplayObject>("close")), backLink(parts.get<rt::DisplayObject>("backLink")),
          link(parts.get<rt::DisplayObjectContainer>("link")), linkField(parts.get<rt::TextField>("link.link")),
          browserLoader(parts.get<rt::DisplayObject>("browserLoader")) {}

    std::shared_ptr<rt::DisplayObjectContainer> root;
    std::shared_ptr<rt::DisplayObject> upBar;
    std::shared_ptr<rt::DisplayObject> back;
    std::shared_ptr<rt::DisplayObject> next;
    std::shared_ptr<rt::DisplayObject> nStop;
    std::shared_ptr<rt::DisplayObject> update;
    std::shared_ptr<rt::DisplayObject> home;
    std::shared_ptr<rt::DisplayObject> close;
    std::shared_ptr<rt::DisplayObject> backLink;
    std::shared_ptr<rt::DisplayObjectContainer> link;
    std::shared_ptr<rt::TextField> linkField;
    std::shared_ptr<rt::DisplayObject> browserLoader;
};

IBrowser::IBrowser() : module_(*this, &OutIDE::ideBrowser, requiredParts()) {}

IBrowser::~IBrowser() { dispose(); }

double IBrowser::percentLoaded() const { return module_.loader() ? module_.loader()->percentage : 0; }

std::shared_ptr<rt::DisplayObjectContainer> IBrowser::toolbar() const { return parts_ ? parts_->root : nullptr; }

void IBrowser::initBrowser(std::optional<std::string> URL) {
    parseLink_ = std::move(URL);
    if (!asInitialized_) {
        asInitialized_ = true;
        module_.obtain(
            GeneralSetup::BROWSER_DISPLAY, [this](const std::shared_ptr<rt::DisplayObject>& root) { moduleReady(root); },
            [this](const std::string& cause) { moduleFailed(cause); });
        return;
    }
    // Still loading: the module's arrival opens the latest address.
    if (parts_) open();
}

void IBrowser::moduleReady(const std::shared_ptr<rt::DisplayObject>& root) {
    parts_ = std::make_unique<Parts>(TemplateParts(root));
    LoadersEvent complete(LoadersEvent::CHARGE_COMPLETE);
    if (!dispatchEvent(complete)) return;
    listenToParts();
    open();
}

void IBrowser::moduleFailed(const std::string& cause) {
    // The next opening fetches the module again.
    asInitialized_ = false;
    rt::IOErrorEvent error(cause);
    dispatchEvent(error);
}

void IBrowser::listenToParts() {
    const Parts& parts = *parts_;
    onPress(parts.back, [](rt::StageWebView& view) { view.historyBack(); });
    onPress(parts.next, [](rt::StageWebView& view) { view.historyForward(); });
    onPress(parts.nStop, [](rt::StageWebView& view) { view.stop(); });
    onPress(parts.update, [](rt::StageWebView& view) { view.reload(); });
    onPress(parts.home, [](rt::StageWebView& view) { view.loadURL(GeneralSetup::INITIAL_PAGE_WEB); });
    parts.close->addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) { close(); }, scope_);
    parts.linkField->on<rt::KeyboardEvent>(
        rt::KeyboardEvent::KEY_DOWN,
        [this](rt::KeyboardEvent& key) {
            if (key.keyCode == SDLK_RETURN || key.keyCode == SDLK_KP_ENTER) enterAddress();
        },
        scope_);
}

void IBrowser::onPress(const std::shared_ptr<rt::DisplayObject>& button, Move move) {
    button->addEventListener(rt::MouseEvent::MOUSE_DOWN, [this, move = std::move(move)](rt::Event&) { visit(move); },
                             scope_);
}

void IBrowser::layOutToolbar() {
    Parts& parts = *parts_;
    const double width = GeneralSetup::width;
    parts.upBar->setWidth(width);
    const std::pair<rt::DisplayObject*, double> buttons[] = {
        {parts.back.get(), BACK_X},     {parts.next.get(), NEXT_X}, {parts.nStop.get(), STOP_X},
        {parts.update.get(), UPDATE_X}, {parts.home.get(), HOME_X},
    };
    for (const auto& [button, x] : buttons) {
        button->setX(x);
        button->setY(BUTTON_Y);
    }
    parts.backLink->setX(FIELD_X);
    parts.backLink->setY(FIELD_Y);
    const double closeX = width - CLOSE_FROM_RIGHT;
    const double busyRight = parts.browserLoader->getBounds(parts.browserLoader.get()).right();
    const double roomLeft = closeX - BUSY_GAP - busyRight - BUSY_GAP - FIELD_X;
    // Never turned inside out: a stage without room for it leaves the field empty.
    parts.backLink->setWidth(
        std::max({0.0, width - FIELD_RIGHT_SPACE - FIELD_X, std::min(roomLeft, NARROW_FIELD_WIDTH)}));
    parts.link->setX(LINK_X);
    parts.link->setY(LINK_Y);
    parts.linkField->setWidth(std::max(0.0, parts.backLink->width() - LINK_INSET));
    parts.browserLoader->setX(parts.backLink->x() + parts.backLink->width() + BUSY_GAP);
    parts.browserLoader->setY(BUSY_Y);
    parts.close->setX(closeX);
    parts.close->setY(BUTTON_Y);
    for (const std::shared_ptr<rt::DisplayObject>& part :
         {parts.upBar, parts.back, parts.next, parts.nStop, parts.update, parts.home, parts.backLink,
          std::static_pointer_cast<rt::DisplayObject>(parts.link), parts.browserLoader, parts.close})
        parts.root->addChild(part);
    // The parts stay in the module's root, where another browser of the process finds them.
    parts.root->setX(0);
    parts.root->setY(0);
    parts.root->setScale(1);
    addChild(parts.root);
}

void IBrowser::open() {
    layOutToolbar();
    openWebView();
    container().addChild(shared_from_this());
}

void IBrowser::openWebView() {
    // An earlier view still open goes first: one page shows at a time.
    dispose();
    stage_ = GeneralSetup::container.lock();
    if (!stage_) throw rt::Error("The browser needs the stage.");
    html_ = std::make_unique<rt::StageWebView>();
    html_->setViewPort({0, BAR_HEIGHT, GeneralSetup::width, std::max(0.0, GeneralSetup::height - BAR_HEIGHT)});
    html_->setStage(stage_.get());
    html_->addEventListener(rt::LocationChangeEvent::LOCATION_CHANGING, [this](rt::Event&) { showBusy(true); },
                            webView_);
    html_->on<rt::LocationChangeEvent>(
        rt::LocationChangeEvent::LOCATION_CHANGE,
        [this](rt::LocationChangeEvent& changed) {
            showBusy(false);
            if (!changed.location.empty()) {
                parts_->linkField->setText(changed.location);
                // Read from its start, where the scheme and the host are.
                parts_->linkField->setSelection(0, 0);
            }
            parseLink_.reset();
        },
        webView_);
    html_->loadURL(parseLink_ ? *parseLink_ : GeneralSetup::INITIAL_PAGE_WEB);
}

void IBrowser::dispose() {
    webView_.cancelAll();
    if (html_) html_->dispose();
    html_.reset();
    stage_.reset();
}

// The busy sign shows only when a page sets out: there may be nothing to go back or forward to.
void IBrowser::visit(const Move& move) {
    if (!html_) return;
    move(*html_);
    showBusy(html_->loading());
}

void IBrowser::enterAddress() {
    const std::string address = BrowserAddress::typed(parts_->linkField->text());
    if (address.empty()) return;
    visit([&address](rt::StageWebView& view) { view.loadURL(address); });
}

void IBrowser::close() {
    // Held while it closes: the container may hold the browser only as its child.
    const std::shared_ptr<rt::DisplayObject> self = shared_from_this();
    dispose();
    if (rt::DisplayObjectContainer* holder = parent()) holder->removeChild(this);
    KavelinEvent closed(KavelinEvent::ON_CLOSE_BROWSER);
    if (!dispatchEvent(closed)) return;
    if (std::shared_ptr<KavelinContainer> owner = GeneralSetup::kavelinContainer.lock()) {
        KavelinEvent relayed(KavelinEvent::ON_CLOSE_BROWSER);
        owner->dispatchEvent(relayed);
    }
}

void IBrowser::showBusy(bool busy) {
    if (parts_) parts_->browserLoader->setVisible(busy);
}

} // namespace kavelin
