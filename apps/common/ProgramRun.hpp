#pragma once

#include <functional>
#include <string>

namespace app {

// Exit status of a program that found no display to open its window on (the launch scripts
// then run it headless).
constexpr int NO_DISPLAY = 3;

// Runs a program's body and turns what it throws into a message on standard error, prefixed by
// the program's name, and an exit status: NO_DISPLAY when no window could be opened, 1 for
// anything else. Otherwise the body's own status.
int runProgram(const std::string& program, const std::function<int()>& body);

} // namespace app
