// The longest frame of each scene load at the start of a new game (logo, title, story, town), as the game's own
// executable logs it, played by tests/scripts/twenty_minutes.txt: in a window (on $DISPLAY; Xvfb can stand in),
// drawn as the window chooses and by the renderer, and headless drawing every frame. Each load prints its longest
// frame in milliseconds, and the longest of all against the goal of 100 ms, where 1 or less meets it. A window
// readies a scene's pictures while the scene before it still shows; a headless run must repeat frame for frame, so
// it decodes them in the frame the scene shows in.
#include <algorithm>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/GameRun.h"

namespace {

constexpr double GoalMilliseconds = 100;
// Through the story into the town, and its first popup.
constexpr int Frames = 1100;

void sceneLoads(benchmark::State& state, std::vector<std::string> options)
{
    options.insert(
        options.end(), {"--frames", std::to_string(Frames), "--script", VK_BENCH_SCRIPTS "/twenty_minutes.txt"});
    Bench::GameRun last;
    for (auto _ : state) {
        last = Bench::PlayGame(options);
        if (!last.ok) {
            state.SkipWithError("the game did not finish its run");
            return;
        }
        state.SetIterationTime(last.wallSeconds);
    }
    const std::regex loaded("Scene (\\w+) loaded; its longest frame took (\\d+) ms");
    double longest = 0;
    for (auto it = std::sregex_iterator(last.log.begin(), last.log.end(), loaded); it != std::sregex_iterator(); ++it) {
        const double ms = std::stod((*it)[2].str());
        state.counters[(*it)[1].str() + "_ms"] = ms;
        longest = std::max(longest, ms);
    }
    if (longest == 0) {
        state.SkipWithError("the log tells of no scene load");
        return;
    }
    state.counters["longest_vs_goal"] = longest / GoalMilliseconds;
}

// Argument 0: the window's own choice of drawer (display.canvas auto); 1: the renderer draws (card).
void SceneLoadsInAWindow(benchmark::State& state)
{
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        state.SkipWithError("no window without DISPLAY (Xvfb can stand in)");
        return;
    }
    sceneLoads(state, {"--set", state.range(0) == 0 ? "display.canvas=auto" : "display.canvas=card"});
}

void SceneLoadsHeadlessDrawingEveryFrame(benchmark::State& state)
{
    sceneLoads(state, {"--headless", "--draw-every-frame"});
}

} // namespace

BENCHMARK(SceneLoadsInAWindow)->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(SceneLoadsHeadlessDrawingEveryFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
