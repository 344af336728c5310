#pragma once

#include "runtime/Sprite.hpp"
#include "runtime/TextFormat.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace rt {
class TextField;
}

namespace kavelin {

// A read-only label with a hard black shadow below and to the right; the pointer passes
// through it.
class Text : public rt::Sprite {
public:
    explicit Text(std::string_view text, double width = 300, double height = 100, std::uint32_t color = 0xFFFFFF);

    const std::string& text() const;
    // Takes the colour in force now.
    void text(std::string_view text);
    std::uint32_t color() const { return _cor; }
    // For text set from now on; the text shown keeps its colour until it is set again.
    void color(std::uint32_t color);

private:
    rt::TextFormat format() const;

    double _tamanho = 12;
    std::uint32_t _cor;
    bool _bold = false;
    rt::TextFormat _tf;
    std::shared_ptr<rt::TextField> _sig;
};

} // namespace kavelin
