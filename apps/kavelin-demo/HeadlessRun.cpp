#include "HeadlessRun.hpp"

#include "runtime/HttpClient.hpp"
#include "runtime/NativeApplication.hpp"
#include "runtime/Runtime.hpp"

namespace demo {

void HeadlessRun::run(int frames) {
    for (int i = 0; i < frames && !runtime_.application().exitRequested(); ++i) frame();
}

void HeadlessRun::frame() {
    runtime_.runFrames(1);
    settle();
}

// A transfer's answer may start another (a package, then its picture, then its files): each is
// waited for in turn. One that gives no sign for PATIENCE is left to its own time-outs.
void HeadlessRun::settle() {
    while (runtime_.http().activeTransfers() > 0) {
        if (!runtime_.waitForPosted(PATIENCE)) return;
    }
}

} // namespace demo
