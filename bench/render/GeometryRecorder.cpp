/*
 * Puts this program's own SDL_RenderClear and SDL_RenderGeometry in front of SDL's, reports each
 * call to the one shared recorder, then passes it on unchanged. Between startRecording() and
 * stopRecording() the recorder copies the geometry it is shown. replay() sends such copies to
 * SDL's functions directly, so a replay neither moves the time of the last clear nor gets
 * recorded.
 */
#include "render/GeometryRecorder.hpp"

#include <dlfcn.h>
#include <time.h>

#include <stdexcept>
#include <string>

namespace {

// SDL's own function of that name, behind the stand-in.
template <class F>
F real(const char* name) {
    void* symbol = dlsym(RTLD_NEXT, name);
    if (!symbol) throw std::runtime_error(std::string("SDL has no ") + name);
    return reinterpret_cast<F>(symbol);
}

using ClearFunction = int (*)(SDL_Renderer*);
using GeometryFunction = int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Vertex*, int, const int*, int);

ClearFunction realClear() {
    // Looked up on the first call and kept, so later frames do not pay for the search.
    static const auto f = real<ClearFunction>("SDL_RenderClear");
    return f;
}

GeometryFunction realGeometry() {
    static const auto f = real<GeometryFunction>("SDL_RenderGeometry");
    return f;
}

} // namespace

// The stand-ins: this program's definitions come before the library's.
extern "C" int SDL_RenderClear(SDL_Renderer* renderer) {
    // Noted before the real call, so the clear itself counts in the picture's time.
    bench::GeometryRecorder::instance().cleared();
    return realClear()(renderer);
}

extern "C" int SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                                  int vertexCount, const int* indices, int indexCount) {
    bench::GeometryRecorder::instance().drew(texture, vertices, vertexCount, indices, indexCount);
    return realGeometry()(renderer, texture, vertices, vertexCount, indices, indexCount);
}

namespace bench {

GeometryRecorder& GeometryRecorder::instance() {
    static GeometryRecorder recorder;
    return recorder;
}

std::chrono::nanoseconds GeometryRecorder::cpuNow() {
    timespec t{};
    // The count belongs to the calling thread, so two readings can be subtracted only if the same
    // thread took both.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

void GeometryRecorder::startRecording() {
    batches_.clear();
    recording_ = true;
}

std::vector<GeometryRecorder::Batch> GeometryRecorder::stopRecording() {
    recording_ = false;
    return std::move(batches_);
}

void GeometryRecorder::drew(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                            int indexCount) {
    if (!recording_) return;
    // The vertices and indices are copied because the caller may reuse its arrays after the call.
    // The texture is only pointed to and must still exist at replay. Null indices become an empty
    // vector, which replay() turns back into null.
    batches_.push_back({texture, std::vector<SDL_Vertex>(vertices, vertices + vertexCount),
                        indices ? std::vector<int>(indices, indices + indexCount) : std::vector<int>{}});
}

void GeometryRecorder::replay(SDL_Renderer* renderer, const std::vector<Batch>& batches, const SDL_Rect& clip) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    realClear()(renderer);
    SDL_RenderSetClipRect(renderer, &clip);
    for (const Batch& b : batches) {
        realGeometry()(renderer, b.texture, b.vertices.data(), static_cast<int>(b.vertices.size()),
                       b.indices.empty() ? nullptr : b.indices.data(), static_cast<int>(b.indices.size()));
    }
    // The clip is renderer state and would otherwise cut the next frame too.
    SDL_RenderSetClipRect(renderer, nullptr);
}

} // namespace bench
