/*
 * Passes text to and from SDL's clipboard; a failed write is only traced.
 */
#include "runtime/Clipboard.hpp"

#include "runtime/Trace.hpp"

#include <SDL.h>

namespace rt {

std::string Clipboard::text() {
    char* held = SDL_GetClipboardText();
    std::string out = held ? held : "";
    // SDL hands over an allocated copy, which the caller must free.
    SDL_free(held);
    return out;
}

void Clipboard::setText(std::string_view text) {
    if (SDL_SetClipboardText(std::string(text).c_str()) != 0) trace("cannot set the clipboard: ", SDL_GetError());
}

} // namespace rt
