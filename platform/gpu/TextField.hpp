#pragma once

#include "gpu/DisplayObject.hpp"
#include "runtime/TextFormat.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>

namespace gpu {

class Texture;

// A box of text in a registered font, wrapped at the box's width, aligned inside the box and
// cut to it. The text is set by rt::TextRasterizer::shared() into a texture only when
// something it depends on changes (text, font, size, colour, box, alignment, or the pixels per
// point of the picture), never otherwise, and at the size times the picture's pixels per
// point, so it stays crisp when the stage is drawn enlarged.
class TextField : public DisplayObject {
public:
    using HAlign = rt::TextAlign;
    using VAlign = rt::VerticalAlign;

    // `color` is 0xRRGGBB; `fontSize` is in points.
    TextField(double width, double height, std::string text = {}, std::string fontName = {}, double fontSize = 12,
              std::uint32_t color = 0x000000);

    // Makes a font known to every text field, of either display list, by name; the bytes are
    // those of a TrueType file.
    static void registerFont(std::string name, std::span<const std::byte> bytes);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const std::string& fontName() const { return format_.font; }
    void setFontName(std::string name);
    double fontSize() const { return format_.size; }
    void setFontSize(double size);
    std::uint32_t color() const { return format_.colour; }
    void setColor(std::uint32_t color);
    HAlign hAlign() const { return format_.align; }
    void setHAlign(HAlign align);
    VAlign vAlign() const { return format_.verticalAlign; }
    void setVAlign(VAlign align);

    // The box, in points; width() and height() are the box as seen from the parent.
    double boxWidth() const { return boxWidth_; }
    double boxHeight() const { return boxHeight_; }
    void setWidth(double width) override;
    void setHeight(double height) override;

    void render(Painter& painter, const RenderState& state) override;

protected:
    rt::Rectangle boundsIn(const rt::Matrix& toTarget) const override;

private:
    template <class T, class V>
    void change(T& field, V&& value) {
        if (field == value) return;
        field = std::forward<V>(value);
        stale_ = true;
        markChanged();
    }
    void rasterise(double pixelsPerPoint);

    std::string text_;
    rt::TextFormat format_;
    double boxWidth_;
    double boxHeight_;

    bool stale_ = true;
    double rasterScale_ = 0;
    std::shared_ptr<Texture> picture_;
};

} // namespace gpu
