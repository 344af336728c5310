#pragma once

namespace ext {

// How the services start. The defaults are what the game asks for.
struct SignInOptions {
    bool savedGames = false;
    bool turnBasedMultiplayer = false;
    // Sign in as soon as the services are initialised, without a call to signIn().
    bool connectAtStart = true;
    // How many times in a row the services may sign in by themselves; 0 turns that off.
    int maxAutoSignInAttempts = 3;
    // Whether the services show their own pop-ups (a welcome, an achievement unlocked).
    bool showPopups = true;

    bool signsInAtStart() const { return connectAtStart && maxAutoSignInAttempts > 0; }
};

} // namespace ext
