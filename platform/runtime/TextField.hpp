#pragma once

#include "runtime/CharacterRestriction.hpp"
#include "runtime/Clock.hpp"
#include "runtime/DisplayObject.hpp"
#include "runtime/EventDispatcher.hpp"
#include "runtime/Scope.hpp"
#include "runtime/SurfaceTexture.hpp"
#include "runtime/TextContent.hpp"
#include "runtime/TextEditor.hpp"
#include "runtime/TextFormat.hpp"
#include "runtime/TextLayout.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

class KeyboardEvent;
class MouseEvent;
class TextEvent;

enum class TextFieldType { DYNAMIC, INPUT };
// How the box follows its text: not at all, or fitted to it keeping its left edge, its centre
// or its right edge (with wrapping, only the height follows).
enum class TextFieldAutoSize { NONE, LEFT, CENTER, RIGHT };

// A box of text on the native display list, each character in its own format (fonts come from
// TextRasterizer::shared()). A dynamic field shows text; an input field is typed into while it
// has the keyboard focus: typed and pasted text (what an input method is composing shows at the
// caret until it commits it), Backspace and Delete, the arrows (with Shift they select, with
// Ctrl they go by words), Home and End, Ctrl+A, Ctrl+C, Ctrl+X and Ctrl+V. A selectable field is
// selected by dragging the pointer, by Shift and a press, or a word at a time by a double click,
// and takes the focus when pressed. Enter breaks the line in a multiline input field and is only
// a key event otherwise. In secret mode the field shows a mask for each character while its text
// stays the typed text, which is then never copied out, nor told apart into words.
//
// The text is set into a picture at the scale it is shown at, again only when the text, its
// formats, the box, the selection shown or that scale changes; the caret is drawn over it.
// The field takes pointer events anywhere in its box.
class TextField : public DisplayObject {
public:
    static constexpr char32_t MASK = U'*';
    // The caret shows and hides for this long each.
    static constexpr Micros CARET_BLINK = 500000;
    // How far apart, in stage pixels, the two clicks of a double click that selects a word may be.
    static constexpr double DOUBLE_CLICK_REACH = 4;

    TextField();

    const std::string& text() const { return content_.text(); }
    // Every character takes the default format.
    void setText(std::string_view text);
    // The selection gives way to `text`, in the default format.
    void replaceSelectedText(std::string_view text);

    // The format of text set or typed from now on; the text already there keeps its own.
    const TextFormat& defaultTextFormat() const { return defaultFormat_; }
    void setDefaultTextFormat(const TextFormat& format);
    // Characters [begin, end) take `format`; the default format stays.
    void setTextFormat(const TextFormat& format, int begin, int end);
    void setTextFormat(const TextFormat& format) { setTextFormat(format, 0, length()); }
    // The format of character `index` (the default format in an empty field).
    const TextFormat& textFormatAt(int index) const { return content_.formatAt(index, defaultFormat_); }

    // The whole field at once: its default format and every character's, the box's wrapping
    // and vertical alignment too.
    const TextFormat& format() const { return defaultFormat_; }
    void setFormat(const TextFormat& format);
    void setFont(std::string font);
    void setSize(double size);
    void setColour(std::uint32_t colour);
    void setBold(bool bold);
    void setAlign(TextAlign align);

    // The box's: kept in the default format, which a new default format does not change.
    bool wordWrap() const { return defaultFormat_.wordWrap; }
    void setWordWrap(bool wordWrap);
    VerticalAlign verticalAlign() const { return defaultFormat_.verticalAlign; }
    void setVerticalAlign(VerticalAlign align);
    TextFieldType type() const { return type_; }
    void setType(TextFieldType type);
    bool selectable() const { return selectable_; }
    void setSelectable(bool selectable);
    bool multiline() const { return multiline_; }
    void setMultiline(bool multiline) { multiline_ = multiline; }
    bool displayAsPassword() const { return secret_; }
    void setDisplayAsPassword(bool secret);
    TextFieldAutoSize autoSize() const { return autoSize_; }
    void setAutoSize(TextFieldAutoSize autoSize);

    // How many characters typing and pasting can bring the text to; 0: no limit. Text set by
    // the program is not held to it.
    int maxChars() const { return maxChars_; }
    void setMaxChars(int maxChars);
    // The characters typing and pasting can bring in (CharacterRestriction); none: all.
    const std::optional<std::string>& restrict() const { return restriction_.rule(); }
    void setRestrict(std::optional<std::string> rule) { restriction_ = CharacterRestriction(std::move(rule)); }
    // What the input method is composing, shown at the caret but not yet in the text (UTF-8).
    std::string composition() const;

    int length() const { return content_.length(); }
    int caretIndex() const { return editor_.caret(); }
    int selectionBeginIndex() const { return editor_.selectionBegin(); }
    int selectionEndIndex() const { return editor_.selectionEnd(); }
    // Selects from `anchor` to `caret` (equal: places the caret).
    void setSelection(int anchor, int caret);

    // The box in points; with auto-size it follows the text.
    double width() const override { return width_; }
    double height() const override { return height_; }
    void setWidth(double width) override;
    void setHeight(double height) override;
    // The laid-out text's size in points.
    double textWidth();
    double textHeight();

    // Whether a press gives it the keyboard focus.
    bool takesFocus() const { return type_ == TextFieldType::INPUT || selectable_; }
    bool hasFocus() const;

    // How many times the text has been set into its picture.
    int renderings() const { return renderings_; }

    void render(const RenderContext& context) override;
    // The caret and the selection shown follow the focus.
    void keyboardFocusChanged() override;

protected:
    Rectangle ownBounds() const override { return {0, 0, width_, height_}; }
    // While it has the focus, or its caret is still shown: each time the caret shows or hides
    // is a change of the field's picture, which cached pictures above it hear.
    bool wantsFrames() const override;
    void enterFrame() override;

private:
    template <class T, class V>
    void change(T& field, V&& value) {
        if (field == value) return;
        field = std::forward<V>(value);
        changed();
    }
    // The text or its look changed: lay it out again, refit the box, keep the caret in view.
    void changed();
    // The caret or the selection moved.
    void selectionMoved();
    // Edits the default format and every character's.
    template <class F>
    void editAll(F&& edit) {
        bool any = false;
        const auto apply = [&](TextFormat& format) {
            const TextFormat before = format;
            edit(format);
            any = any || !(before == format);
        };
        apply(defaultFormat_);
        content_.forEachFormat(apply);
        if (any) changed();
    }
    const TextLayout& measured();
    // The text as shown: with what is being composed in place of the selection.
    const TextContent& shown() const { return composition_.empty() ? content_ : composed_; }
    // The caret in the text as shown.
    int shownCaret() const;
    TextLayout::Source source() const;
    // Where the text's origin lies in the box, in points.
    Point origin();
    void scrollToCaret();
    int indexAt(Point local);

    void onKeyDown(KeyboardEvent& event);
    void onTextInput(TextEvent& event);
    void onComposition(const TextEvent& event);
    // Drops what was being composed, if anything.
    void endComposition();
    // Typed or pasted text, held to the field's character rule and length.
    void typeIn(std::string_view text);
    std::string admitted(std::string_view text) const;
    void onPointerDown(MouseEvent& event);
    void onDoubleClick(const MouseEvent& event);
    void onDrag(const MouseEvent& event);
    void endDrag();
    void paste();
    void copy(bool cut);
    void moveVertically(int lines, bool extend);
    // Whether the caret shows now: the field has the focus and takes typing, and the caret is
    // in the shown half of its blink.
    bool caretVisible() const;
    void drawCaret(const RenderContext& context);

    TextContent content_;
    TextEditor editor_;
    TextFormat defaultFormat_;
    std::u32string masked_;
    CharacterRestriction restriction_;
    int maxChars_ = 0;
    std::u32string composition_;
    int compositionCursor_ = 0;
    // The text with the composition in place, while there is one.
    TextContent composed_;
    TextFieldType type_ = TextFieldType::DYNAMIC;
    bool selectable_ = true;
    bool multiline_ = false;
    bool secret_ = false;
    TextFieldAutoSize autoSize_ = TextFieldAutoSize::NONE;
    double width_ = 100;
    double height_ = 100;
    // How far the text is scrolled, in points, so the caret stays in the box.
    double scrollX_ = 0;
    double scrollY_ = 0;

    // The layout at one pixel a point, for the pointer, the caret and the sizes.
    TextLayout measured_;
    bool measuredStale_ = true;
    // The layout and picture at the scale last drawn.
    TextLayout painted_;
    SurfaceTexture picture_;
    bool stale_ = true;
    double renderedScale_ = 0;
    int renderedSelectionBegin_ = 0;
    int renderedSelectionEnd_ = 0;
    // What the picture was set from: the caret is drawn by the same layout.
    const TextLayout* paintedLayout_ = nullptr;
    Point paintedOrigin_;
    int renderings_ = 0;
    // Where the last two presses fell, in stage pixels: a double click selects a word only
    // where both of its clicks fell.
    Point lastPress_;
    Point pressBefore_;
    // When the caret last moved; it shows steadily for a while after that.
    Micros caretMoved_ = 0;
    // Whether the caret showed when the field's picture was last marked.
    bool caretShown_ = false;

    // While the pointer drags a selection: the stage's pointer listeners. Last, so it goes first.
    Scope drag_;
};

} // namespace rt
