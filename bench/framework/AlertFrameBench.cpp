// One frame of a question alert over a 320 by 480 stage with a focused text box under it,
// drawn by the software renderer, against the same shapes and text drawn straight into one
// surface with cairo and SDL_ttf by a minimal loop. Frame and floor alternate in every
// iteration, so that both see the same machine.
#include "SideBySide.hpp"
#include "framework/ui/ControlGallery.hpp"

#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

using bench::seconds;

void setColour(cairo_t* cr, std::uint32_t colour, double alpha = 1) {
    cairo_set_source_rgba(cr, ((colour >> 16) & 255) / 255.0, ((colour >> 8) & 255) / 255.0, (colour & 255) / 255.0,
                          alpha);
}

// The question's picture drawn from nothing: the shapes with cairo, the texts with SDL_ttf
// blended onto the same pixels.
class StraightDrawing {
public:
    StraightDrawing()
        : surface_(
              cairo_image_surface_create(CAIRO_FORMAT_ARGB32, controlstest::DESIGN_WIDTH, controlstest::DESIGN_HEIGHT)),
          font_(TTF_OpenFont(QUILL_TEST_ASSETS "/framework/DejaVuSans.ttf", 12)) {
        if (!font_) throw std::runtime_error(TTF_GetError());
        TTF_SetFontWrappedAlign(font_, TTF_WRAPPED_ALIGN_CENTER);
        pixels_ = SDL_CreateRGBSurfaceWithFormatFrom(
            cairo_image_surface_get_data(surface_), controlstest::DESIGN_WIDTH, controlstest::DESIGN_HEIGHT, 32,
            cairo_image_surface_get_stride(surface_), SDL_PIXELFORMAT_ARGB8888);
    }
    ~StraightDrawing() {
        SDL_FreeSurface(pixels_);
        TTF_CloseFont(font_);
        cairo_surface_destroy(surface_);
    }

    void draw() {
        cairo_t* cr = cairo_create(surface_);
        setColour(cr, controlstest::BACKGROUND);
        cairo_paint(cr);
        box(cr, 20, 40, 280, 25, 0xFFFFFF, 0x666666);
        cairo_surface_flush(surface_);
        text("Ada Lovelace", 0x333333, 20, 44, 0);
        cairo_surface_mark_dirty(surface_);
        setColour(cr, 0x333333);
        cairo_rectangle(cr, 100, 44, 1, 15); // the caret
        cairo_fill(cr);
        setColour(cr, 0x000000, 0.7);
        cairo_paint(cr);
        roundedPanel(cr);
        box(cr, 45, 282, 70, 25, 0x0A0A0A, 0x666666);
        box(cr, 207, 282, 70, 25, 0x0A0A0A, 0x666666);
        cairo_destroy(cr);
        cairo_surface_flush(surface_);
        text("Leave the game? The current round will be lost.", 0xFFFFFF, 20, 160, 280);
        text("Yes", 0xFFFFFF, 45, 286, 70);
        text("No", 0xFFFFFF, 207, 286, 70);
        cairo_surface_mark_dirty(surface_);
    }

private:
    static void box(cairo_t* cr, double x, double y, double w, double h, std::uint32_t fill, std::uint32_t line) {
        cairo_rectangle(cr, x, y, w, h);
        setColour(cr, fill);
        cairo_fill_preserve(cr);
        setColour(cr, line);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    static void roundedPanel(cairo_t* cr) {
        const double x = 10, y = 150, w = 300, h = 180, r = 7.5;
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
        cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
        cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
        cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
        cairo_close_path(cr);
        setColour(cr, 0x0A0A0A);
        cairo_fill_preserve(cr);
        setColour(cr, 0x999999);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // Centred in `width` when one is given, left-aligned otherwise.
    void text(const char* text, std::uint32_t colour, int x, int y, int width) {
        const SDL_Color c{Uint8(colour >> 16), Uint8(colour >> 8), Uint8(colour), 255};
        SDL_Surface* line =
            width > 0 ? TTF_RenderUTF8_Blended_Wrapped(font_, text, c, width) : TTF_RenderUTF8_Blended(font_, text, c);
        SDL_Rect to{x + (width > 0 ? (width - line->w) / 2 : 0), y, line->w, line->h};
        SDL_BlitSurface(line, nullptr, pixels_, &to);
        SDL_FreeSurface(line);
    }

    cairo_surface_t* surface_;
    TTF_Font* font_;
    SDL_Surface* pixels_ = nullptr;
};

// `redrawn`: the host's picture is dropped before each frame, so every frame draws the whole
// picture again, as the frames do where the caret shows or hides; otherwise the frames that
// change nothing leave the picture on the host as it stands.
void measureFrames(benchmark::State& state, bool redrawn) {
    controlstest::ControlScene scene;
    controlstest::showQuestionOverTextBox(scene);
    scene.app.runFrames(3);
    if (TTF_WasInit() == 0) TTF_Init();
    StraightDrawing floor;
    bench::SideBySide timed;
    for (auto _ : state) {
        if (redrawn) scene.app.runtime().pictureLost();
        const auto frameStart = Clock::now();
        scene.app.runFrames(1);
        const double frame = seconds(Clock::now() - frameStart);
        const auto floorStart = Clock::now();
        floor.draw();
        const double straight = seconds(Clock::now() - floorStart);
        timed.add(state, frame, straight);
    }
    timed.report(state, "floor_ms");
}

void QuestionAlertFrame(benchmark::State& state) { measureFrames(state, false); }
void QuestionAlertFrameDrawnAgain(benchmark::State& state) { measureFrames(state, true); }

BENCHMARK(QuestionAlertFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2000);
BENCHMARK(QuestionAlertFrameDrawnAgain)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2000);

} // namespace
