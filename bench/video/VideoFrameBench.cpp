// The cost of one picture of a video: the frame in which the stream decodes its next picture,
// scales it into a 480 by 800 display and the software renderer draws it, measured alone (the
// frames in between, which only draw, are left out).
#include "runtime/NetConnection.hpp"
#include "runtime/NetStream.hpp"
#include "runtime/Video.hpp"
#include "support/Headless.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

void VideoPicture(benchmark::State& state) {
    testsupport::Headless app;
    app.runtime().resizeStage(480, 800);
    rt::NetConnection connection;
    connection.connect(nullptr);
    auto stream = std::make_shared<rt::NetStream>(connection);
    auto video = std::make_shared<rt::Video>(480, 800);
    video->attachNetStream(stream);
    app.stage().addChild(video);

    const auto play = [&] {
        stream->play(QUILL_TEST_ASSETS "/framework/intro/clip.mp4");
        app.turn();
    };
    play();
    for (auto _ : state) {
        if (!stream->playing()) play();
        const auto before = stream->picturesPlayed();
        while (true) {
            const auto start = std::chrono::steady_clock::now();
            app.runFrames(1);
            const auto end = std::chrono::steady_clock::now();
            if (stream->picturesPlayed() != before || !stream->playing()) {
                state.SetIterationTime(std::chrono::duration<double>(end - start).count());
                break;
            }
        }
    }
}
BENCHMARK(VideoPicture)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

} // namespace
