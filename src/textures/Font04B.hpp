#pragma once

namespace game {

// The game's embedded pixel font, known to text fields by its name.
class Font04B {
public:
    Font04B() = delete;
    static constexpr const char* NAME = "Font04B";
    // Makes the font known to the display framework's text fields; once is enough.
    static void registerFont();
};

} // namespace game
