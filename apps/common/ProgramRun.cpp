/*
 * Calls the body inside a try block and turns a caught exception into a line of text and an exit
 * status.
 */
#include "ProgramRun.hpp"

#include "runtime/Error.hpp"

#include <cstdio>
#include <exception>

namespace app {

int runProgram(const std::string& program, const std::function<int()>& body) {
    try {
        return body();
    } catch (const rt::NoDisplayError& e) {
        // Caught ahead of std::exception, since handlers are tried in order.
        std::fprintf(stderr, "%s: %s\n", program.c_str(), e.what());
        return NO_DISPLAY;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), e.what());
        return 1;
    }
}

} // namespace app
