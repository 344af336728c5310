/*
 * Builds the leaderboard screen once, in the constructor, and then shows and hides that same tree
 * of parts. open() sets the score text, puts the overlay on the stage and listens there for Escape
 * and resizes; layout() fits it to the window on opening and on each resize. close() undoes
 * open(), and is reached from the backdrop, the close control or the Escape key. stage_ is the
 * shared state: it is non-null exactly while the screen is open.
 */
#include "extension/LeaderboardOverlay.hpp"

#include "runtime/EmbeddedAsset.hpp"
#include "runtime/KeyboardEvent.hpp"
#include "runtime/Letterbox.hpp"
#include "runtime/MouseEvent.hpp"
#include "runtime/TextRasterizer.hpp"

#include <SDL_keycode.h>

#include <cmath>
#include <sstream>
#include <utility>

RT_DECLARE_EMBEDDED_ASSET(ext_overlay_font);

namespace ext {

namespace {

constexpr std::uint32_t INK = 0x2b2140;
constexpr std::uint32_t CREAM = 0xfff4d6;
constexpr std::uint32_t BUTTERCUP = 0xffe35a;
constexpr std::uint32_t GRASS = 0x7ed957;
constexpr double BACKDROP_OPACITY = 0.6;

// In design points.
constexpr double PANEL_WIDTH = 250;
constexpr double PANEL_HEIGHT = 220;
constexpr double BUTTON_WIDTH = 110;
constexpr double BUTTON_HEIGHT = 40;

// The box is in the coordinates of whatever parent the field is added to, and the text is centred
// in it both ways.
std::shared_ptr<rt::TextField> label(const std::string& text, double size, std::uint32_t colour,
                                     const rt::Rectangle& box) {
    auto field = std::make_shared<rt::TextField>();
    // A label: a press neither selects it nor gives it the keyboard.
    field->setSelectable(false);
    field->setFont(LeaderboardOverlay::FONT);
    field->setSize(size);
    field->setColour(colour);
    field->setAlign(rt::TextAlign::CENTER);
    field->setVerticalAlign(rt::VerticalAlign::CENTER);
    field->setText(text);
    field->setX(box.x);
    field->setY(box.y);
    field->setWidth(box.width);
    field->setHeight(box.height);
    return field;
}

std::shared_ptr<rt::Shape> roundBox(double width, double height, std::uint32_t fill, double outline) {
    auto shape = std::make_shared<rt::Shape>();
    shape->graphics().lineStyle(outline, CREAM);
    shape->graphics().beginFill(fill);
    shape->graphics().drawRoundRect(0, 0, width, height, 24);
    return shape;
}

// Fifteen significant digits keep large scores out of exponent form: 1234567 prints as 1234567,
// where the stream's default of six would give 1.23457e+06.
std::string scoreText(double score) {
    std::ostringstream text;
    text.precision(15);
    text << score;
    return text.str();
}

} // namespace

LeaderboardOverlay::LeaderboardOverlay()
    : backdrop_(std::make_shared<rt::Shape>()),
      panel_(std::make_shared<rt::Sprite>()),
      score_(label(NO_SCORE, 24, 0xFFFFFF, {0, 100, PANEL_WIDTH, 40})),
      closeControl_(std::make_shared<rt::Sprite>()) {
    // A function-local static, so the font is registered at the first construction and later
    // overlays reuse it.
    static const bool fontRegistered =
        rt::TextRasterizer::shared().registerFont(FONT, RT_EMBEDDED_ASSET(ext_overlay_font));
    (void)fontRegistered;

    setName("leaderboard");
    addChild(backdrop_);
    panel_->addChild(roundBox(PANEL_WIDTH, PANEL_HEIGHT, INK, 3));
    panel_->addChild(label("LEADERBOARD", 24, BUTTERCUP, {0, 16, PANEL_WIDTH, 36}));
    panel_->addChild(label("BEST ON THIS DEVICE", 16, CREAM, {0, 70, PANEL_WIDTH, 24}));
    panel_->addChild(score_);
    closeControl_->addChild(roundBox(BUTTON_WIDTH, BUTTON_HEIGHT, GRASS, 2));
    closeControl_->addChild(label("CLOSE", 16, INK, {0, 0, BUTTON_WIDTH, BUTTON_HEIGHT}));
    // The panel's own coordinates: x is (250 - 110) / 2 = 70, and y below is 220 - 40 - 20 = 160.
    closeControl_->setX((PANEL_WIDTH - BUTTON_WIDTH) / 2);
    closeControl_->setY(PANEL_HEIGHT - BUTTON_HEIGHT - 20);
    panel_->addChild(closeControl_);
    addChild(panel_);

    // Presses on the panel itself stop at the panel: they do nothing, and reach nothing below.
    backdrop_->addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) { close(); });
    closeControl_->addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) { close(); });
}

// May be called while already open: the score is refreshed and the overlay added again, but the
// listeners are not doubled and the stage given first stays in use. The overlay must be owned by a
// shared_ptr, since shared_from_this() needs one.
void LeaderboardOverlay::open(rt::Stage& stage, std::optional<double> best) {
    score_->setText(best ? scoreText(*best) : NO_SCORE);
    if (!stage_) {
        stage_ = &stage;
        stage.on<rt::KeyboardEvent>(
            rt::KeyboardEvent::KEY_DOWN,
            [this](rt::KeyboardEvent& e) {
                if (e.keyCode == SDLK_ESCAPE) close();
            },
            whileOpen_);
        stage.addEventListener(rt::Event::RESIZE, [this](rt::Event&) { layout(); }, whileOpen_);
    }
    stage_->addChild(shared_from_this());
    layout();
}

void LeaderboardOverlay::close() {
    if (!stage_) return;
    // stage_ is cleared before anything is undone, so isOpen() is already false and a nested
    // close() returns at once.
    rt::Stage* stage = std::exchange(stage_, nullptr);
    whileOpen_.cancelAll();
    stage->removeChild(this);
}

// Needs stage_ set, which holds while the resize listener lives.
void LeaderboardOverlay::layout() {
    // The panel is scaled as the letterboxed game is; the backdrop covers the whole window.
    const double scale = rt::Letterbox::of(*stage_).scale;
    setScale(scale);
    // The overlay itself is scaled, so its children are placed in window size divided by scale: a
    // 1000 by 1500 window at scale 2 gives 500 by 750, and the panel lands at (125, 265).
    const double width = stage_->stageWidth() / scale;
    const double height = stage_->stageHeight() / scale;
    backdrop_->graphics().clear();
    backdrop_->graphics().beginFill(0x000000, BACKDROP_OPACITY);
    backdrop_->graphics().drawRect(0, 0, width, height);
    panel_->setX(std::round((width - PANEL_WIDTH) / 2));
    panel_->setY(std::round((height - PANEL_HEIGHT) / 2));
}

} // namespace ext
