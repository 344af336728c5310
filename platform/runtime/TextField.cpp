/*
 * Ties the text, caret, layout and painted picture of a text field together. Handlers that edit
 * the text end in changed(), which marks layout and picture stale; those that only move the caret
 * end in selectionMoved(), which scrolls it into view. Scrolling and hit tests read measured(), a
 * layout at scale 1 rebuilt on demand. render() repaints only when the picture no longer fits the
 * text, scroll, scale or selection, and draws the caret over it. Text still being composed stays
 * out of content_ until the input method commits it.
 */
#include "runtime/TextField.hpp"

#include "runtime/Clipboard.hpp"
#include "runtime/KeyboardEvent.hpp"
#include "runtime/MouseEvent.hpp"
#include "runtime/RenderQuad.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/TextEvent.hpp"
#include "runtime/TextRasterizer.hpp"
#include "runtime/Utf8.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace rt {

namespace {

// A single-line field takes pasted or typed text without its line ends.
std::string withoutLineEnds(std::string_view text) {
    // Working on bytes is enough, because in UTF-8 these two values never occur inside a longer
    // character. "ab\r\ncd" becomes "abcd".
    std::string out(text);
    std::erase_if(out, [](char c) { return c == '\n' || c == '\r'; });
    return out;
}

// The fallback lets a field be filled and changed while no runtime exists, as selectionMoved()
// asks for the time on each change.
Micros now() { return Runtime::exists() ? Runtime::current().now() : 0; }

} // namespace

TextField::TextField() {
    // On the field itself, so they go with it.
    on<KeyboardEvent>(KeyboardEvent::KEY_DOWN, [this](KeyboardEvent& e) { onKeyDown(e); });
    on<TextEvent>(TextEvent::TEXT_INPUT, [this](TextEvent& e) { onTextInput(e); });
    on<TextEvent>(TextEvent::TEXT_COMPOSITION, [this](TextEvent& e) { onComposition(e); });
    on<MouseEvent>(MouseEvent::MOUSE_DOWN, [this](MouseEvent& e) { onPointerDown(e); });
    on<MouseEvent>(MouseEvent::DOUBLE_CLICK, [this](MouseEvent& e) { onDoubleClick(e); });
}

void TextField::setText(std::string_view text) {
    // The formats are compared too: the same text in mixed formats, or in one that is no longer
    // the default, still has to be set anew.
    const bool same = text == content_.text() && content_.formats().size() == 1 &&
                      content_.formats().front() == defaultFormat_;
    if (same) return;
    content_.set(text, defaultFormat_);
    // Follows set(), because select() clamps to the length the text has at that moment.
    editor_.select(content_, length(), length());
    changed();
}

// Applies neither the length limit nor the restriction; typed and pasted text has passed
// admitted() by the time it gets here.
void TextField::replaceSelectedText(std::string_view text) {
    editor_.insert(content_, text, defaultFormat_);
    changed();
}

void TextField::setDefaultTextFormat(const TextFormat& format) {
    TextFormat next = format;
    // Wrapping and vertical alignment are read from defaultFormat_ for the whole field, so the
    // values in `format` are ignored here. setFormat() does take them over.
    next.wordWrap = defaultFormat_.wordWrap;
    next.verticalAlign = defaultFormat_.verticalAlign;
    if (next == defaultFormat_) return;
    defaultFormat_ = std::move(next);
    changed();
}

void TextField::setTextFormat(const TextFormat& format, int begin, int end) {
    content_.applyFormat(format, begin, end);
    changed();
}

// Unlike setDefaultTextFormat(), this also reformats the characters already there.
void TextField::setFormat(const TextFormat& format) {
    const bool same =
        format == defaultFormat_ && content_.formats().size() == 1 && content_.formats().front() == format;
    if (same) return;
    defaultFormat_ = format;
    content_.applyFormat(format, 0, length());
    changed();
}

void TextField::setFont(std::string font) {
    editAll([&font](TextFormat& f) { f.font = font; });
}
void TextField::setSize(double size) {
    editAll([size](TextFormat& f) { f.size = size; });
}
void TextField::setColour(std::uint32_t colour) {
    editAll([colour](TextFormat& f) { f.colour = colour; });
}
void TextField::setBold(bool bold) {
    editAll([bold](TextFormat& f) { f.bold = bold; });
}
void TextField::setAlign(TextAlign align) {
    editAll([align](TextFormat& f) { f.align = align; });
}

void TextField::setWordWrap(bool wordWrap) { change(defaultFormat_.wordWrap, wordWrap); }
void TextField::setVerticalAlign(VerticalAlign align) { change(defaultFormat_.verticalAlign, align); }
void TextField::setType(TextFieldType type) { type_ = type; }
void TextField::setSelectable(bool selectable) {
    selectable_ = selectable;
    // The drag's listeners sit on the stage and would go on extending the selection.
    if (!selectable_) endDrag();
}
void TextField::setDisplayAsPassword(bool secret) { change(secret_, secret); }
void TextField::setAutoSize(TextFieldAutoSize autoSize) { change(autoSize_, autoSize); }
void TextField::setWidth(double width) { change(width_, width); }
void TextField::setHeight(double height) { change(height_, height); }

// Zero means no limit, and negative values become zero. Text already longer than the new limit is
// left as it is.
void TextField::setMaxChars(int maxChars) { maxChars_ = std::max(0, maxChars); }

std::string TextField::composition() const { return utf8::encode(composition_); }

// A composition is shown in place of the selection, so its cursor counts from the selection's
// start: with 3 to 5 selected and the cursor at 2, the caret shows at 5.
int TextField::shownCaret() const {
    return composition_.empty() ? editor_.caret() : editor_.selectionBegin() + compositionCursor_;
}

void TextField::setSelection(int anchor, int caret) {
    editor_.select(content_, anchor, caret);
    selectionMoved();
}

double TextField::textWidth() { return measured().textWidth(); }
double TextField::textHeight() { return measured().textHeight(); }

bool TextField::hasFocus() const { return Runtime::exists() && Runtime::current().focus().current() == this; }

void TextField::changed() {
    stale_ = true;
    markChanged();
    measuredStale_ = true;
    if (!composition_.empty()) {
        // A copy takes the composition, so content_ stays as it was and endComposition() has
        // nothing to undo there. It is made before the mask and the layout below, which read
        // shown().
        composed_ = content_;
        composed_.replace(editor_.selectionBegin(), editor_.selectionEnd(), utf8::encode(composition_), defaultFormat_);
    }
    if (secret_) {
        // One mask character for each character keeps positions and format indices valid for both
        // texts; line ends stay, so the lines break as before.
        masked_ = shown().chars();
        for (char32_t& c : masked_) {
            if (c != U'\n') c = MASK;
        }
    }
    if (autoSize_ != TextFieldAutoSize::NONE) {
        const TextLayout& layout = measured();
        // A wrapping field keeps its width, since its lines were broken to fit it; only the height
        // follows the text.
        const double fitWidth = defaultFormat_.wordWrap ? width_ : layout.textWidth();
        const double fitHeight = layout.textHeight();
        // Uses the old width, so it has to come before width_ is assigned. Going from 100 to 60
        // moves a centred field by 20 and a right-aligned one by 40.
        if (autoSize_ == TextFieldAutoSize::CENTER) setX(x() + (width_ - fitWidth) / 2);
        if (autoSize_ == TextFieldAutoSize::RIGHT) setX(x() + width_ - fitWidth);
        // The layout was built for the old box and has to be built again for the new one.
        if (fitWidth != width_ || fitHeight != height_) measuredStale_ = true;
        width_ = fitWidth;
        height_ = fitHeight;
    }
    // Comes last, because scrolling depends on the final size.
    selectionMoved();
}

void TextField::selectionMoved() {
    // The caret and the selection shown are part of the field's picture.
    markChanged();
    // Restarts the blinking, so the caret shows right after each move.
    caretMoved_ = now();
    caretShown_ = caretVisible();
    scrollToCaret();
}

// Made of views and pointers into the field's own members, so a source must not be kept across a
// change of text or formats.
TextLayout::Source TextField::source() const {
    const TextContent& text = shown();
    return {secret_ ? std::u32string_view(masked_) : std::u32string_view(text.chars()), text.formatIndices(),
            &text.formats(), &defaultFormat_};
}

// Returns the member itself, not a copy: a later rebuild alters what an earlier reference shows.
const TextLayout& TextField::measured() {
    if (measuredStale_) {
        measured_.build(TextRasterizer::shared(), source(), TextRasterizer::boxPixels(width_, 1), defaultFormat_.wordWrap, 1);
        measuredStale_ = false;
    }
    return measured_;
}

// Where the layout's top left corner lies in the field's own space; indexAt() subtracts it to get
// from a pointer position to a layout position.
Point TextField::origin() {
    const TextLayout& layout = measured();
    return {-scrollX_, layout.offsetIn(TextRasterizer::boxPixels(height_, 1), defaultFormat_.verticalAlign) - scrollY_};
}

void TextField::scrollToCaret() {
    const double oldX = scrollX_, oldY = scrollY_;
    if (type_ != TextFieldType::INPUT) {
        // A field that takes no input shows its text from the start, wherever its caret is.
        scrollX_ = scrollY_ = 0;
    } else {
        const TextLayout& layout = measured();
        const int caret = shownCaret();
        const TextLayout::Line& line = layout.lines()[layout.lineOf(caret)];
        if (layout.textWidth() <= width_) {
            scrollX_ = 0;
        } else {
            const double caretX = layout.caretX(caret);
            // Scrolls no further than needed, with one unit left for the caret. In a width of 100,
            // a caret at 130 moves the scroll from 0 to 31; a caret then at 20 moves it back to
            // 20.
            scrollX_ = std::min(std::max(scrollX_, caretX + 1 - width_), caretX);
        }
        if (layout.textHeight() <= height_) {
            scrollY_ = 0;
        } else {
            // A box lower than the line shows the line's top.
            scrollY_ = std::min(std::max(scrollY_, line.y + line.height - height_), static_cast<double>(line.y));
        }
    }
    // The scroll offset is painted into the picture, so drawing the old one again would not show
    // the move.
    if (scrollX_ != oldX || scrollY_ != oldY) stale_ = true;
}

int TextField::indexAt(Point local) {
    const Point o = origin();
    return measured().indexAt(static_cast<int>(std::lround(local.x - o.x)),
                              static_cast<int>(std::lround(local.y - o.y)));
}

void TextField::onKeyDown(KeyboardEvent& event) {
    const bool input = type_ == TextFieldType::INPUT;
    // A selectable field without input still gets the keys that move, select and copy; the editing
    // keys each test `input`.
    if (!input && !selectable_) return;
    const bool extend = event.shiftKey;
    if (event.ctrlKey) {
        switch (event.keyCode) {
        case SDLK_a:
            setSelection(0, length());
            return;
        case SDLK_c:
            copy(false);
            return;
        case SDLK_x:
            if (input) copy(true);
            return;
        case SDLK_v:
            if (input) paste();
            return;
        default:
            // Other control combinations go on to the keys below, where control with left or right
            // steps by words.
            break;
        }
    }
    switch (event.keyCode) {
    case SDLK_LEFT:
    case SDLK_RIGHT: {
        const bool forward = event.keyCode == SDLK_RIGHT;
        if (!event.ctrlKey) {
            editor_.step(content_, forward, extend);
        } else if (secret_) {
            // The mask hides where words end: the whole text is one.
            editor_.moveTo(content_, forward ? length() : 0, extend);
        } else {
            editor_.stepWord(content_, forward, extend);
        }
        selectionMoved();
        break;
    }
    case SDLK_UP:
    case SDLK_DOWN:
        moveVertically(event.keyCode == SDLK_DOWN ? 1 : -1, extend);
        break;
    case SDLK_HOME:
    case SDLK_END: {
        // Home and End go by the lines as laid out, so in a wrapping field they stop at the
        // wrapped line's ends.
        const TextLayout& layout = measured();
        const int line = layout.lineOf(editor_.caret());
        editor_.moveTo(content_, event.keyCode == SDLK_END ? layout.lineEnd(line) : layout.lineStart(line), extend);
        selectionMoved();
        break;
    }
    case SDLK_BACKSPACE:
    case SDLK_DELETE:
        if (input && editor_.erase(content_, event.keyCode == SDLK_DELETE)) changed();
        break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        // Goes through typeIn(), so a line end counts against the length limit like other
        // characters.
        if (input && multiline_) typeIn("\n");
        break;
    case SDLK_INSERT:
        if (input && event.shiftKey) paste();
        break;
    default:
        break;
    }
}

void TextField::moveVertically(int lines, bool extend) {
    const TextLayout& layout = measured();
    const int line = layout.lineOf(editor_.caret()) + lines;
    // Stays 0 when the move leads above the first line; below the last line it becomes the end of
    // the text.
    int index = 0;
    if (line >= static_cast<int>(layout.lines().size())) {
        index = length();
    } else if (line >= 0) {
        index = layout.indexOnLine(line, layout.caretX(editor_.caret()));
    }
    editor_.moveTo(content_, index, extend);
    selectionMoved();
}

void TextField::onTextInput(TextEvent& event) {
    if (type_ != TextFieldType::INPUT || event.text.empty()) return;
    // The input method commits what it composed as typed text.
    endComposition();
    typeIn(multiline_ ? std::string(event.text) : withoutLineEnds(event.text));
}

void TextField::onComposition(const TextEvent& event) {
    if (type_ != TextFieldType::INPUT) return;
    // Decoded because the cursor counts characters, and clamped below because removing line ends
    // can leave the text shorter than the cursor's position.
    std::u32string composing = utf8::decode(multiline_ ? std::string(event.text) : withoutLineEnds(event.text));
    const int cursor = std::clamp(event.compositionCursor, 0, static_cast<int>(composing.size()));
    // A repeated report changes nothing and would cost a new layout and picture.
    if (composing == composition_ && cursor == compositionCursor_) return;
    composition_ = std::move(composing);
    compositionCursor_ = cursor;
    changed();
}

// Discards the composed text without inserting it; committed text arrives on its own through
// onTextInput().
void TextField::endComposition() {
    if (composition_.empty()) return;
    composition_.clear();
    changed();
}

void TextField::typeIn(std::string_view text) {
    const std::string taken = admitted(text);
    // Text refused as a whole leaves the selection standing instead of deleting it.
    if (!taken.empty()) replaceSelectedText(taken);
}

std::string TextField::admitted(std::string_view text) const {
    // The selection is about to be replaced, so it does not count. With a limit of 10, nine
    // characters and two of them selected, 7 are kept and there is room for 3. Text already over
    // the limit gives a negative room, and the loop ends at once.
    const int kept = length() - (editor_.selectionEnd() - editor_.selectionBegin());
    const int room = maxChars_ > 0 ? maxChars_ - kept : std::numeric_limits<int>::max();
    std::string out;
    int count = 0;
    for (const char32_t c : utf8::decode(text)) {
        if (count >= room) break;
        // Line ends are the field's own, not characters of its rule.
        if (c != U'\n' && c != U'\r' && !restriction_.allows(c)) continue;
        utf8::append(out, c);
        ++count;
    }
    return out;
}

void TextField::paste() {
    const std::string pasted = Clipboard::text();
    if (pasted.empty()) return;
    typeIn(multiline_ ? pasted : withoutLineEnds(pasted));
}

void TextField::copy(bool cut) {
    // What is typed in secret stays in the field.
    if (secret_ || !editor_.hasSelection()) return;
    // The text is copied before erase() removes it. With a selection present, the direction passed
    // to erase() has no effect.
    Clipboard::setText(utf8::encode(content_.charsIn(editor_.selectionBegin(), editor_.selectionEnd())));
    if (cut && editor_.erase(content_, false)) changed();
}

void TextField::onPointerDown(MouseEvent& event) {
    if (!takesFocus()) return;
    // The last two presses are kept so that onDoubleClick() can tell how far apart they were.
    pressBefore_ = lastPress_;
    lastPress_ = {event.stageX, event.stageY};
    // Ended before indexAt(), whose layout would otherwise include the composition and give
    // positions that do not fit content_.
    endComposition();
    editor_.moveTo(content_, indexAt(globalToLocal({event.stageX, event.stageY})), event.shiftKey && selectable_);
    selectionMoved();
    Stage* on = stage();
    if (!selectable_ || !on) return;
    // Moves and the release reach the stage wherever the pointer goes.
    endDrag();
    // Both listeners are held in drag_, so endDrag() removes them together.
    on->on<MouseEvent>(MouseEvent::MOUSE_MOVE, [this](MouseEvent& e) { onDrag(e); }, drag_);
    on->on<MouseEvent>(
        MouseEvent::MOUSE_UP,
        [this](MouseEvent& e) {
            // The release may come at a place no move reported, so it extends the selection as
            // well.
            onDrag(e);
            endDrag();
        },
        drag_);
}

void TextField::onDrag(const MouseEvent& event) {
    editor_.moveTo(content_, indexAt(globalToLocal({event.stageX, event.stageY})), true);
    selectionMoved();
}

void TextField::onDoubleClick(const MouseEvent& event) {
    // Two presses too far apart are not taken as a double click on one word.
    if (!selectable_ || std::hypot(lastPress_.x - pressBefore_.x, lastPress_.y - pressBefore_.y) > DOUBLE_CLICK_REACH) {
        return;
    }
    const int index = indexAt(globalToLocal({event.stageX, event.stageY}));
    if (secret_) {
        // As with the arrow keys, a masked text counts as one word.
        editor_.select(content_, 0, length());
    } else {
        editor_.selectWordAt(content_, index);
    }
    selectionMoved();
}

void TextField::endDrag() { drag_.cancelAll(); }

void TextField::render(const RenderContext& context) {
    if (width_ <= 0 || height_ <= 0) return;
    // One scale for both axes: the larger, so the picture is never drawn magnified.
    const double scale =
        std::max(std::hypot(context.matrix.a, context.matrix.b), std::hypot(context.matrix.c, context.matrix.d));
    // Positions are divided by the scale further down.
    if (scale <= 0) return;
    const bool focused = hasFocus();
    // While composing, the composition is shown where the selection was, so there is nothing to
    // highlight.
    const bool showSelection = focused && selectable_ && editor_.hasSelection() && composition_.empty();
    // 0 and 0 stand for no highlight, so losing the focus differs from the painted range and
    // brings a repaint without it.
    const int selectionBegin = showSelection ? editor_.selectionBegin() : 0;
    const int selectionEnd = showSelection ? editor_.selectionEnd() : 0;
    if (stale_ || scale != renderedScale_ || selectionBegin != renderedSelectionBegin_ ||
        selectionEnd != renderedSelectionEnd_) {
        const TextLayout* layout = &measured();
        // At other scales the text is laid out again in device pixels, so glyphs are drawn at
        // their final size. measured_ stays at scale 1 for hit tests and scrolling.
        if (scale != 1) {
            painted_.build(TextRasterizer::shared(), source(), TextRasterizer::boxPixels(width_, scale), defaultFormat_.wordWrap,
                           scale);
            layout = &painted_;
        }
        TextRasterizer::Canvas canvas{TextRasterizer::boxPixels(width_, scale),
                                      TextRasterizer::boxPixels(height_, scale)};
        canvas.originX = static_cast<int>(std::lround(-scrollX_ * scale));
        canvas.originY = layout->offsetIn(canvas.height, defaultFormat_.verticalAlign) - static_cast<int>(std::lround(scrollY_ * scale));
        canvas.selectionBegin = selectionBegin;
        canvas.selectionEnd = selectionEnd;
        canvas.clearColour = textFormatAt(0).colour;
        picture_.reset(TextRasterizer::shared().paint(*layout, source(), canvas, scale));
        // Points at measured_ or painted_, and drawCaret() reads it later. Whatever marks the
        // layout stale must therefore mark the picture stale too, or the caret would follow a
        // layout that was not painted.
        paintedLayout_ = layout;
        // Taken back from the rounded pixels, not from the exact scroll, so that the caret lines
        // up with the painted glyphs.
        paintedOrigin_ = {canvas.originX / scale, canvas.originY / scale};
        stale_ = false;
        renderedScale_ = scale;
        renderedSelectionBegin_ = selectionBegin;
        renderedSelectionEnd_ = selectionEnd;
        ++renderings_;
    }
    picture_.draw(context, ownBounds());
    // Drawn apart from the picture, so blinking does not repaint the text.
    if (focused && type_ == TextFieldType::INPUT) drawCaret(context);
}

void TextField::keyboardFocusChanged() {
    if (!hasFocus()) endComposition();
    markChanged();
    caretShown_ = caretVisible();
    joinFrames();
}

// The focus alone is enough, because during the hidden half of a blink frames must still come to
// show the caret again.
bool TextField::wantsFrames() const { return caretShown_ || hasFocus() || DisplayObject::wantsFrames(); }

void TextField::enterFrame() {
    const bool shown = caretVisible();
    // Only a flip of the caret marks the field changed; the frames between can leave the picture
    // standing.
    if (shown != caretShown_) {
        caretShown_ = shown;
        markChanged();
    }
    DisplayObject::enterFrame();
}

bool TextField::caretVisible() const {
    // Whole blink periods since the last move are counted: shown during period 0, hidden during 1,
    // shown again during 2.
    return type_ == TextFieldType::INPUT && hasFocus() && ((now() - caretMoved_) / CARET_BLINK) % 2 == 0;
}

void TextField::drawCaret(const RenderContext& context) {
    if (!caretVisible()) return;
    const TextLayout& layout = *paintedLayout_;
    const int caret = shownCaret();
    const TextLayout::Line& line = layout.lines()[layout.lineOf(caret)];
    const double scale = renderedScale_;
    // A whole number of device pixels, at least one, in local units: scale 2 gives 2 / 2 = 1, and
    // scale 0.5 gives 1 / 0.5 = 2.
    const double width = std::max(1.0, std::round(scale)) / scale;
    // Keeps the caret inside the box at the end of a full line. The inner max keeps the upper
    // bound from falling below 0 in a field narrower than the caret.
    const double left = std::clamp(paintedOrigin_.x + layout.caretX(caret) / scale, 0.0, std::max(0.0, width_ - width));
    const Rectangle area{left, paintedOrigin_.y + line.y / scale, width, line.height / scale};
    renderQuad(context, area, nullptr, defaultFormat_.colour);
}

} // namespace rt
