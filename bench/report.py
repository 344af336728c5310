#!/usr/bin/python3
"""Prints the figures of the benchmark results (Google Benchmark JSON files in a folder) beside
their targets: report.py RESULTS_DIR. Each figure is the median over the benchmark's
repetitions. Exits with 1 when a figure misses its target."""
import json
import pathlib
import sys

# What, results file, benchmark run, value (real_time or a counter), scale to the unit shown,
# unit, target (the figure must be at most this), how the target reads.
ROWS = [
    ("one frame step of play, no drawing (the game's frame handler)", "play", "PlayFrameHandler/iterations:20000/manual_time",
     "real_time", 1, "µs", 5, "under 5 µs"),
    ("  the whole loop turn of that frame (timers, clock, broadcast, handler)", "play", "PlayFrame/iterations:20000/manual_time",
     "real_time", 1, "µs", None, ""),
    ("one physics step, 1 rigid and 8 static bodies", "physic", "GravityStep/8", "real_time", 1e-3, "µs", 1,
     "under 1 µs"),
    ("  with 1 static body", "physic", "GravityStep/1", "real_time", 1e-3, "µs", None, ""),
    ("  with 64 static bodies", "physic", "GravityStep/64", "real_time", 1e-3, "µs", None, ""),
    ("  with 512 static bodies", "physic", "GravityStep/512", "real_time", 1e-3, "µs", None, ""),
    ("  with 1 static body, obstacles moved before each step", "physic", "GravityStepScrolling/1/manual_time",
     "real_time", 1e-3, "µs", None, ""),
    ("  with 8 static bodies, obstacles moved", "physic", "GravityStepScrolling/8/manual_time", "real_time", 1e-3,
     "µs", None, ""),
    ("  with 64 static bodies, obstacles moved", "physic", "GravityStepScrolling/64/manual_time", "real_time", 1e-3,
     "µs", None, ""),
    ("  with 512 static bodies, obstacles moved", "physic", "GravityStepScrolling/512/manual_time", "real_time",
     1e-3, "µs", None, ""),
    ("one frame drawn by the software renderer at 307×512, round in play", "render", "RenderFrame/manual_time",
     "real_time", 1, "ms", 3, "under 3 ms"),
    ("  its floor: the same triangles straight to SDL_RenderGeometry", "render", "RenderFrame/manual_time",
     "floor_ms", 1, "ms", None, ""),
    ("  that frame against its floor", "render", "RenderFrame/manual_time", "ratio", 1, "×", 1.25,
     "at most 1.25×"),
    ("main thread of the window on the idle main screen, under Xvfb", "window", "IdleMainScreen",
     "main_thread_cpu_percent", 1, "%", 4, "under 4 %"),
    ("heap allocations in frames of play, over 10,000 frames", "allocation",
     "FrameAllocations/iterations:10000", "allocations", 1, "", 0, "0"),
    ("  frames of those 10,000 that allocate", "allocation", "FrameAllocations/iterations:10000",
     "frames_allocating", 1, "", None, ""),
    ("  in the game's frame handler (landings, the sky bonus)", "allocation",
     "FrameAllocations/iterations:10000", "in_handler", 1, "", None, ""),
    ("  in the automatic player's taps (touches, voices)", "allocation", "FrameAllocations/iterations:10000",
     "in_player", 1, "", None, ""),
    ("  in the rest of the loop turn (spawner, blinks, delayed calls)", "allocation",
     "FrameAllocations/iterations:10000", "in_rest", 1, "", None, ""),
    ("start-up of the headless executable to its first drawn main screen", "process",
     "StartUp/iterations:1/repeats:21/manual_time", "real_time", 1, "ms", 150, "under 150 ms"),
    ("exit of that run, from its last frame's screenshot to the end of the process", "process",
     "ExitCost/iterations:1/repeats:21/manual_time", "real_time", 1, "ms", 5, "under 5 ms"),
    ("peak resident memory over 10 minutes of automatic headless play", "process",
     "PeakMemory/iterations:1/repeats:3", "peak_rss_MB", 1, "MB", 80, "under 80 MB"),
    ("200 files of 64 KiB from the loopback HTTPS server at once (rt::URLLoader)", "http",
     "HttpFetch/manual_time", "real_time", 1, "ms", None, ""),
    ("  curl --parallel fetching the same 200 locations", "http", "HttpFetch/manual_time", "curl_ms", 1, "ms",
     None, ""),
    ("  the runtime against curl", "http", "HttpFetch/manual_time", "ratio", 1, "×", 1.25, "at most 1.25×"),
    ("an update of those 200 files applied (UpdateData, package to the last rename)", "update",
     "UpdateApply/manual_time", "real_time", 1, "ms", None, ""),
    ("  curl --parallel fetching the same 200 locations", "update", "UpdateApply/manual_time", "curl_ms", 1, "ms",
     None, ""),
    ("  the update against curl", "update", "UpdateApply/manual_time", "ratio", 1, "×", 1.25, "at most 1.25×"),
    ("Base64 encode of 64 MiB (iCryptoBase64::encode)", "base64", "Base64Encode/manual_time", "real_time", 1, "ms",
     None, ""),
    ("  GNU coreutils `base64 -w 0` on the same bytes", "base64", "Base64Encode/manual_time", "coreutils_ms", 1,
     "ms", None, ""),
    ("  the codec against coreutils", "base64", "Base64Encode/manual_time", "ratio", 1, "×", 1,
     "at most 1× (aim 0.5×)"),
    ("Base64 decode of that text (iCryptoBase64::decode)", "base64", "Base64Decode/manual_time", "real_time", 1,
     "ms", None, ""),
    ("  GNU coreutils `base64 -d` on the same text", "base64", "Base64Decode/manual_time", "coreutils_ms", 1, "ms",
     None, ""),
    ("  the codec against coreutils", "base64", "Base64Decode/manual_time", "ratio", 1, "×", 1,
     "at most 1× (aim 0.5×)"),
    ("the loader list's watch in one frame, 1,000 items downloading", "list_watch",
     "ListWatch/iterations:20000/manual_time", "real_time", 1, "µs", 20, "under 20 µs"),
    ("  heap allocations in those 20,000 frames", "list_watch", "ListWatch/iterations:20000/manual_time",
     "allocations", 1, "", 0, "0"),
    ("one video picture decoded, scaled into a 480×800 display and drawn", "video",
     "VideoPicture/iterations:300/manual_time", "real_time", 1, "ms", 4, "under 4 ms"),
    ("one frame of a question alert over a focused text box at 320×480, software renderer", "framework",
     "QuestionAlertFrame/iterations:2000/manual_time", "real_time", 1, "ms", 1, "under 1 ms"),
    ("  its floor: the same shapes and text drawn straight with cairo and SDL_ttf", "framework",
     "QuestionAlertFrame/iterations:2000/manual_time", "floor_ms", 1, "ms", None, ""),
    ("  that frame against its floor", "framework", "QuestionAlertFrame/iterations:2000/manual_time", "ratio", 1,
     "×", 1.25, "at most 1.25×"),
    ("  a frame that draws the whole picture again (the caret shows or hides)", "framework",
     "QuestionAlertFrameDrawnAgain/iterations:2000/manual_time", "real_time", 1, "ms", 1, "under 1 ms"),
    ("  that frame against its floor", "framework", "QuestionAlertFrameDrawnAgain/iterations:2000/manual_time",
     "ratio", 1, "×", None, ""),
    ("an alert's panel rasterised by rt::Graphics at scale 1 (card, title bar, buttons, icon, separator)", "shape",
     "ShapeRaster/1/iterations:2000/manual_time", "real_time", 1, "ms", None, ""),
    ("  cairo drawing the same figures", "shape", "ShapeRaster/1/iterations:2000/manual_time", "cairo_ms", 1, "ms",
     None, ""),
    ("  rt::Graphics against cairo", "shape", "ShapeRaster/1/iterations:2000/manual_time", "ratio", 1, "×", 1.25,
     "at most 1.25×"),
    ("  the same at scale 2", "shape", "ShapeRaster/2/iterations:2000/manual_time", "real_time", 1, "ms", None, ""),
    ("  cairo drawing them at scale 2", "shape", "ShapeRaster/2/iterations:2000/manual_time", "cairo_ms", 1, "ms",
     None, ""),
    ("  rt::Graphics against cairo at scale 2", "shape", "ShapeRaster/2/iterations:2000/manual_time", "ratio", 1,
     "×", 1.25, "at most 1.25×"),
    ("a steady frame of a wrapped message over a focused input field (caret blinking)", "text",
     "SteadyFrameWithAFocusedField", "real_time", 1, "µs", None, ""),
    ("  a letter typed and deleted, each with the frame that shows it", "text", "KeyTypedAndDeleted", "real_time",
     1, "µs", None, ""),
    ("  a 280-point paragraph laid out (rt::TextLayout)", "text", "ParagraphLaidOut", "real_time", 1, "µs",
     None, ""),
    ("a UI library module loaded from a file (read, checked, pictures decoded, tree built)", "module",
     "ModuleLoad/manual_time", "real_time", 1, "ms", None, ""),
    ("  the document read and checked alone", "module", "ModuleRead", "real_time", 1, "ms", None, ""),
    ("  its six classes instantiated", "module", "ModuleInstantiate", "real_time", 1, "ms", None, ""),
    ("the browser's toolbar module fetched over HTTPS from the loopback asset server, checked and built",
     "module", "RemoteModuleLoad/browser/manual_time", "real_time", 1, "ms", None, ""),
    ("  the update display's module", "module", "RemoteModuleLoad/update_display/manual_time", "real_time", 1, "ms",
     None, ""),
    ("the device-state panel's update in one frame (time, resident memory, bar, four lines)", "device_state",
     "DeviceStateUpdate/iterations:20000/manual_time", "real_time", 1, "µs", None, ""),
    ("  heap allocations in those of the 20,000 updates that keep their lines", "device_state",
     "DeviceStateUpdate/iterations:20000/manual_time", "allocations", 1, "", 0, "0"),
    ("  updates whose lines changed (a new memory figure)", "device_state",
     "DeviceStateUpdate/iterations:20000/manual_time", "new_lines", 1, "", None, ""),
    ("  heap allocations in those, laying out the new lines", "device_state",
     "DeviceStateUpdate/iterations:20000/manual_time", "allocations_new_lines", 1, "", None, ""),
    ("a 50 KB page built, laid out and drawn at 480×800 by the web view's engine", "web",
     "WebPageLayoutAndDraw/manual_time", "real_time", 1, "ms", 30, "under 30 ms"),
    ("  that page with its style in a sheet of its own, built once the sheet is in", "web",
     "WebPageWithStyleSheet/manual_time", "real_time", 1, "ms", 30, "under 30 ms"),
    ("  times it was built", "web", "WebPageWithStyleSheet/manual_time", "builds", 1, "", 1, "1"),
    ("  that page laid out again and drawn scrolled, once built", "web", "WebPageRelayoutAndDraw/manual_time",
     "real_time", 1, "ms", None, ""),
    ("the demo's start-up to ON_INIT_APP, headless, no introduction, the UI library in", "demo",
     "StartUpToInit/iterations:10/manual_time", "real_time", 1, "ms", 300, "under 300 ms"),
    ("  a frame of its icon screen with the console and the device-state panel, 480×800", "demo",
     "MainScreenFrame/iterations:2000/manual_time", "real_time", 1, "ms", 2, "under 2 ms"),
    ("  the same frame with the whole picture drawn again", "demo", "MainScreenFrameDrawnAgain/iterations:2000/manual_time",
     "real_time", 1, "ms", None, ""),
    ("  peak resident memory over ten minutes of the scripted tour", "demo", "PeakMemory/iterations:1/repeats:1",
     "peak_rss_MB", 1, "MB", 120, "under 120 MB"),
]



def losing_rows(scale):
    """The losing sequence's and the game-over screen's frames against play's at one scale."""
    run = f"LosingFrames/{scale}/iterations:3/manual_time"
    rows = [(f"a frame of play drawn at --scale {scale} (processor time)", "losing", run, "play_ms", 1, "ms", None, "")]
    for phase, counter in (("the knock-over", "knock_over_ratio"),
                           ("the frame that takes and greys the snapshot", "snapshot_ratio"),
                           ("the snapshot's zoom", "zoom_ratio"), ("the game-over screen", "game_over_ratio")):
        rows.append((f"  {phase} against it", "losing", run, counter, 1, "×", 1.5, "at most 1.5×"))
    for change, counter in (("the zoom's last frame (the game-over screen built)", "zoom_last_ratio"),
                            ("the game-over screen's first frame", "game_over_first_ratio"),
                            ("the restart (the round's first frame)", "restart_ratio")):
        rows.append((f"  {change} against it", "losing", run, counter, 1, "×", 1.5, "at most 1.5×"))
    rows.append(("  the slowest of those frames", "losing", run, "slowest_ms", 1, "ms", None, ""))
    rows.append(("  the slowest of those frames against it", "losing", run, "slowest_ratio", 1, "×", 1.5,
                 "at most 1.5×"))
    rows.append((f"  the zoomed snapshot enlarged at --scale {scale} (gpu::SmoothScaling)", "losing",
                 f"SnapshotEnlargement/ours/{scale}", "real_time", 1, "ms", None, ""))
    rows.append(("    the same by SDL's software renderer, as the painter hands it over", "losing",
                 f"SnapshotEnlargement/renderer/{scale}", "real_time", 1, "ms", None, ""))
    return rows


ALLOCATION_ROW = next(i for i, row in enumerate(ROWS) if row[1] == "allocation")
ROWS[ALLOCATION_ROW:ALLOCATION_ROW] = [row for scale in (1, 2, 3) for row in losing_rows(scale)]


def medians(path):
    runs = {}
    for b in json.loads(path.read_text())["benchmarks"]:
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") == "median":
            runs[b["run_name"]] = b
        elif b.get("run_type") == "iteration":
            runs.setdefault(b["run_name"], b)
    return runs


def main():
    folder = pathlib.Path(sys.argv[1])
    results = {p.stem: medians(p) for p in folder.glob("*.json")}
    missed = 0
    width = max(len(r[0]) for r in ROWS)
    print(f"{'What':<{width}}  {'Median':>12}  {'Target':<14}")
    for what, file, run, field, scale, unit, target, reads in ROWS:
        run_result = results.get(file, {}).get(run)
        if run_result is None or field not in run_result:
            print(f"{what:<{width}}  {'(not run)':>12}  {reads:<14}")
            missed += target is not None
            continue
        value = run_result[field] * scale
        shown = f"{value:,.0f}" if unit == "" else f"{value:.3g} {unit}"
        verdict = "" if target is None else ("met" if value <= target else "MISSED")
        missed += verdict == "MISSED"
        print(f"{what:<{width}}  {shown:>12}  {reads:<14}  {verdict}")
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
