#pragma once

namespace rt {

class TextRasterizer;

// The face every text falls back to: DejaVu Sans, regular and bold, compiled into the runtime
// and registered under the name applications ask for.
class DefaultFont {
public:
    static constexpr const char* NAME = "Verdana";

    static void registerWith(TextRasterizer& rasterizer);
};

} // namespace rt
