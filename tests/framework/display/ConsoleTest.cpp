/*
 * Checks the on-screen console: the order of its lines, the copy of each print in the trace log,
 * the fading after a quiet minute and its place above the container's background. Time is moved
 * through the scene's app with advance, so the tests can stop one millisecond before and at a
 * limit. Printing works whether or not the console is added, while enable and desable put its band
 * and text into the container and take them out.
 */
#include "OverlayScene.hpp"
#include "framework/ui/Text.hpp"
#include "support/TraceCapture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using overlaystest::OverlayScene;

TEST(Console, PrintsShowNewestFirstAndNothingIsDropped) {
    OverlayScene scene;
    kavelin::Console& console = scene.console();
    for (const char* line : {"a", "b", "c"}) console.print(line);
    EXPECT_EQ(console.text()->text(), "c\nb\na\n");
    console.print("d");
    EXPECT_EQ(console.text()->text(), "d\nc\nb\na\n");
}

// The age in the log counts from the console's creation on the runtime's steady clock, not
// from the time of day.
TEST(Console, EachPrintGoesToTheLogWithTheConsolesAge) {
    OverlayScene scene(320, 480, false);
    // Only the clock matters here: few frames on the way.
    scene.app.stage().setFrameRate(1);
    // Five seconds pass before the console is made, so an age counted from the runtime's start
    // would show 00:05 in the first case.
    scene.app.advance(5000);
    kavelin::Console console(scene.container);
    struct Case {
        double afterMs;
        const char* source;
        const char* line;
    };
    // The waits add up from case to case. Seconds are cut, not rounded, so 59999 ms is 00:59; 2001
    // ms more make 62000 ms, 01:02; another 6000000 ms make 101:02, as minutes do not carry into
    // hours.
    const Case cases[] = {
        {0, "started", "#Console [00:00]: started"},
        {59999, "almost a minute", "#Console [00:59]: almost a minute"},
        {2001, "later", "#Console [01:02]: later"},
        {6000000, "much later", "#Console [101:02]: much later"},
    };
    for (const Case& c : cases) {
        scene.app.advance(c.afterMs);
        // Opened anew for each case, so that it holds this print and none from the cases before.
        const testsupport::TraceCapture log;
        console.print(c.source);
        EXPECT_EQ(log.lines(), std::vector<std::string>{c.line});
    }
}

TEST(Console, AMinuteWithoutPrintingFadesItOutAndAPrintBringsItBack) {
    OverlayScene scene(320, 480, false);
    scene.app.stage().setFrameRate(1);
    kavelin::Console& console = scene.console();
    console.enable();
    // Text and band must both have exactly this opacity, so a half-finished fade fails the check
    // for 1 as well as for 0.
    const auto shownAt = [&](double alpha) {
        return console.text()->alpha() == alpha && console.band()->alpha() == alpha;
    };
    console.print("first");
    scene.app.advance(30000);
    console.print("thirty seconds on");
    // This is 89999 ms after the first print, so a minute that the second print did not restart
    // would have run out.
    scene.app.advance(59999);
    EXPECT_TRUE(shownAt(1)) << "a minute counts from the last print";
    scene.app.advance(1);
    EXPECT_TRUE(shownAt(0));
    EXPECT_TRUE(console.isAdded()) << "faded, not taken off";
    EXPECT_EQ(console.text()->parent(), scene.container.get());
    scene.app.advance(120000);
    EXPECT_TRUE(shownAt(0));
    console.print("back");
    EXPECT_TRUE(shownAt(1));
    scene.app.advance(59999);
    EXPECT_TRUE(shownAt(1));
}

TEST(Console, ShowsOnTopOfTheContainerOnceAndLetsThePointerThrough) {
    OverlayScene scene;
    kavelin::Console& console = scene.console();
    auto& container = *scene.container;
    console.print("printed while hidden");
    console.desable();
    EXPECT_EQ(container.numChildren(), 1);

    console.enable();
    // A repeated enable must not add the band and the text again: the three children are the
    // background and one of each.
    console.enable();
    ASSERT_EQ(container.numChildren(), 3);
    EXPECT_EQ(container.getChildAt(1), console.band());
    EXPECT_EQ(container.getChildAt(2), console.text());
    EXPECT_EQ(console.text()->text(), "printed while hidden\n");
    const rt::Rectangle band{0, 0, 320, 300};
    EXPECT_EQ(console.band()->getBounds(&container), band);
    // The text's first letters lie here; the background below takes the pointer.
    EXPECT_EQ(scene.app.stage().hitObject({4, 6}), container.background.get());
    // Inside the band, which reaches down to 300, but below the single line of text.
    EXPECT_EQ(scene.app.stage().hitObject({200, 250}), container.background.get());

    console.desable();
    console.desable();
    EXPECT_EQ(container.numChildren(), 1);
    EXPECT_FALSE(console.isAdded());
}

} // namespace
