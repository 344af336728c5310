/*
 * Registers itself with the runtime for exactly its own lifetime, so the runtime must outlive it.
 */
#include "support/RecordingLayer.hpp"

#include <SDL.h>

namespace testsupport {

RecordingLayer::RecordingLayer(rt::Runtime& runtime, std::uint32_t colour) : runtime_(runtime), colour_(colour) {
    runtime_.addLayer(this);
}

RecordingLayer::~RecordingLayer() { runtime_.removeLayer(this); }

void RecordingLayer::render(SDL_Renderer* renderer) {
    ++renders_;
    // Splits 0xRRGGBB into bytes, always opaque: 0xFF8000 draws as 255, 128, 0.
    SDL_SetRenderDrawColor(renderer, (colour_ >> 16) & 255, (colour_ >> 8) & 255, colour_ & 255, 255);
    SDL_RenderFillRect(renderer, nullptr);
}

bool RecordingLayer::pointer(const rt::PointerInput& input) {
    received_.push_back(input);
    return true;
}

} // namespace testsupport
