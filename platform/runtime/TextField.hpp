#pragma once

#include "runtime/DisplayObject.hpp"
#include "runtime/SurfaceTexture.hpp"
#include "runtime/TextFormat.hpp"

#include <string>

namespace rt {

// A box of text on the native display list, set with a font registered with
// TextRasterizer::shared(). The text is set into a picture at the scale it is shown at, again
// only when the text, its format, the box or that scale changes. It takes pointer events
// anywhere in its box.
class TextField : public DisplayObject {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text) { change(text_, std::move(text)); }

    const TextFormat& format() const { return format_; }
    void setFormat(TextFormat format) { change(format_, std::move(format)); }
    void setFont(std::string font) { change(format_.font, std::move(font)); }
    void setSize(double size) { change(format_.size, size); }
    void setColour(std::uint32_t colour) { change(format_.colour, colour); }
    void setAlign(TextAlign align) { change(format_.align, align); }
    void setVerticalAlign(VerticalAlign align) { change(format_.verticalAlign, align); }
    void setWordWrap(bool wordWrap) { change(format_.wordWrap, wordWrap); }

    double width() const override { return width_; }
    double height() const override { return height_; }
    void setWidth(double width) override { change(width_, width); }
    void setHeight(double height) override { change(height_, height); }

    // How many times the text has been set into its picture.
    int renderings() const { return renderings_; }

    void render(const RenderContext& context) override;

protected:
    Rectangle ownBounds() const override { return {0, 0, width_, height_}; }

private:
    template <class T, class V>
    void change(T& field, V&& value) {
        if (field == value) return;
        field = std::forward<V>(value);
        stale_ = true;
        markChanged();
    }

    std::string text_;
    TextFormat format_;
    double width_ = 100;
    double height_ = 100;
    bool stale_ = true;
    double renderedScale_ = 0;
    SurfaceTexture picture_;
    int renderings_ = 0;
};

} // namespace rt
