#pragma once

#include <SDL.h>

#include <chrono>
#include <vector>

namespace bench {

// Stands in front of SDL's SDL_RenderClear and SDL_RenderGeometry in this program: it notes
// when a picture starts being drawn and, while recording, keeps a copy of every batch of
// textured triangles, so that the same triangles can be sent again straight to SDL.
class GeometryRecorder {
public:
    using Clock = std::chrono::steady_clock;

    struct Batch {
        SDL_Texture* texture;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };

    static GeometryRecorder& instance();

    void startRecording();
    // The batches of what was drawn since startRecording().
    std::vector<Batch> stopRecording();
    // When the last picture began: its SDL_RenderClear.
    Clock::time_point lastClear() const { return lastClear_; }
    // This thread's processor time then, and now: what other programs on the machine do
    // counts far less in it than in the time that passed.
    std::chrono::nanoseconds cpuAtLastClear() const { return cpuAtLastClear_; }
    static std::chrono::nanoseconds cpuNow();

    // The floor of a picture: clear, then the batches straight to SDL_RenderGeometry, cut to `clip`.
    static void replay(SDL_Renderer* renderer, const std::vector<Batch>& batches, const SDL_Rect& clip);

    // Called by the stand-ins.
    void cleared() {
        lastClear_ = Clock::now();
        cpuAtLastClear_ = cpuNow();
    }
    void drew(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount);

private:
    bool recording_ = false;
    std::vector<Batch> batches_;
    Clock::time_point lastClear_;
    std::chrono::nanoseconds cpuAtLastClear_{};
};

} // namespace bench
