// The native list's text fields: a steady frame, a key typed, a paragraph laid out, texts of two
// sizes set in turn.
// ./text_bench
#include "runtime/DefaultFont.hpp"
#include "runtime/TextContent.hpp"
#include "runtime/TextField.hpp"
#include "runtime/TextLayout.hpp"
#include "runtime/TextRasterizer.hpp"
#include "support/Headless.hpp"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// The accented letters are written as UTF-8 bytes. The literal is broken after \xB1 because a hex
// escape takes in every hex digit that follows, and the "a" of "ana" is one.
const std::string PARAGRAPH =
    "A message that wraps at the width of its box, as the framework's alerts set theirs: a few "
    "sentences of ordinary words, with a number or two (42, 1800) and some accented letters, "
    "caf\xC3\xA9, ma\xC3\xB1" "ana, \xC3\x85ngstr\xC3\xB6m, to show what a real alert costs to lay out and set.";

rt::TextFormat verdana(double size) {
    rt::TextFormat format;
    format.font = rt::DefaultFont::NAME;
    format.size = size;
    format.colour = 0xFFFFFF;
    return format;
}

// A 320 by 480 picture: a wrapped message and a focused one-line input field, as an alert
// with a text box shows them.
struct AlertText {
    AlertText() {
        message->setWidth(280);
        message->setHeight(120);
        message->setWordWrap(true);
        message->setDefaultTextFormat(verdana(12));
        message->setText(PARAGRAPH);
        app.stage().addChild(message);
        input->setX(10);
        input->setY(200);
        input->setWidth(205);
        input->setHeight(25);
        input->setType(rt::TextFieldType::INPUT);
        input->setDefaultTextFormat(verdana(12));
        app.stage().addChild(input);
        // The point lies inside the input field, which spans x 10 to 215 and y 200 to 225, so the
        // tap focuses it and the typed text goes there.
        app.tap(200, 210);
        app.type("typed into the box");
        // These frames run before any timed loop, so the work of showing the scene for the first
        // time stays out of the figures.
        app.runFrames(2);
    }

    // Declared before the fields, so it is built first and destroyed last.
    testsupport::Headless app;
    std::shared_ptr<rt::TextField> message = std::make_shared<rt::TextField>();
    std::shared_ptr<rt::TextField> input = std::make_shared<rt::TextField>();
};

void SteadyFrameWithAFocusedField(benchmark::State& state) {
    AlertText scene;
    // Nothing in the scene is changed between iterations, so this is the base cost to compare
    // KeyTypedAndDeleted with.
    for (auto _ : state) scene.app.runFrames(1);
}
BENCHMARK(SteadyFrameWithAFocusedField)->Unit(benchmark::kMicrosecond);

// A letter typed and taken back, each followed by the frame that shows it.
void KeyTypedAndDeleted(benchmark::State& state) {
    AlertText scene;
    for (auto _ : state) {
        scene.app.type("x");
        scene.app.runFrames(1);
        // Deleting the letter brings the text back to its starting length, so the cost does not
        // grow with the number of iterations. Each iteration holds two edits and two frames.
        scene.app.key(SDLK_BACKSPACE);
        scene.app.runFrames(1);
    }
}
BENCHMARK(KeyTypedAndDeleted)->Unit(benchmark::kMicrosecond);

void ParagraphLaidOut(benchmark::State& state) {
    testsupport::Headless app;
    rt::TextContent content;
    const rt::TextFormat format = verdana(12);
    content.set(PARAGRAPH, format);
    // The source takes pointers to the content's formats and to `format`, so both must outlive it.
    // Setting the text is done once, outside the loop, which leaves only the layout to be timed.
    const rt::TextLayout::Source source{content.chars(), content.formatIndices(), &content.formats(), &format};
    rt::TextLayout layout;
    for (auto _ : state) {
        // 280 is the width of the message in AlertText, so the paragraph wraps here as it does
        // there.
        layout.build(rt::TextRasterizer::shared(), source, 280, true, 1);
        // Using a result of the layout keeps the compiler from treating the work as unneeded.
        benchmark::DoNotOptimize(layout.textHeight());
    }
}
BENCHMARK(ParagraphLaidOut)->Unit(benchmark::kMicrosecond);

// A score at 15 points and a 20-point line in the same font, each set anew in turn, as a HUD and
// the screen after it, or an alert over the console, set theirs.
void TextsOfTwoSizesSetInTurn(benchmark::State& state) {
    testsupport::Headless app;
    const rt::TextFormat score = verdana(15), line = verdana(20);
    rt::TextRasterizer& rasterizer = rt::TextRasterizer::shared();
    int turn = 0;
    for (auto _ : state) {
        const std::string shown = std::to_string(++turn % 1000);
        benchmark::DoNotOptimize(rasterizer.render("Score: " + shown, score, 200, 30).picture);
        benchmark::DoNotOptimize(rasterizer.render(shown, line, 227, 30).picture);
    }
}
BENCHMARK(TextsOfTwoSizesSetInTurn)->Unit(benchmark::kMicrosecond);

} // namespace
