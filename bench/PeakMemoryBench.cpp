// The peak resident memory of the game's own executable: two hours of the real game played headless (the
// twenty-minute script, then idle play), drawing only the frame a screenshot would show; its first minute drawing
// every frame (start-up scenes, town and battle field); and its first minute in a window. Each against the goal of
// 150 MB, where goal_over_peak of 1 or more meets it.
#include <cstdlib>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/GameRun.h"

namespace {

constexpr double GoalMegabytes = 150;

void peakMemory(benchmark::State& state, std::vector<std::string> options)
{
    options.insert(options.end(), {"--headless", "--script", VK_BENCH_SCRIPTS "/twenty_minutes.txt"});
    Bench::GameRun last;
    for (auto _ : state) {
        last = Bench::PlayGame(options);
        if (!last.ok) {
            state.SkipWithError("the game did not finish its run");
            return;
        }
        state.SetIterationTime(last.wallSeconds);
    }
    state.counters["peak_rss_MB"] = last.peakResidentMegabytes;
    state.counters["goal_over_peak"] = GoalMegabytes / last.peakResidentMegabytes;
}

void TwoHoursHeadlessPeakMemory(benchmark::State& state)
{
    peakMemory(state, {"--frames", std::to_string(2 * 60 * 60 * 60)});
}

void FirstMinuteDrawingEveryFramePeakMemory(benchmark::State& state)
{
    peakMemory(state, {"--frames", std::to_string(60 * 60), "--draw-every-frame"});
}

// The first minute in a window (on $DISPLAY; Xvfb can stand in), drawn as the window chooses.
void FirstMinuteInAWindowPeakMemory(benchmark::State& state)
{
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        state.SkipWithError("no window without DISPLAY (Xvfb can stand in)");
        return;
    }
    Bench::GameRun last;
    for (auto _ : state) {
        last = Bench::PlayGame(
            {"--frames", std::to_string(60 * 60), "--script", VK_BENCH_SCRIPTS "/twenty_minutes.txt"});
        if (!last.ok) {
            state.SkipWithError("the game did not finish its run");
            return;
        }
        state.SetIterationTime(last.wallSeconds);
    }
    state.counters["peak_rss_MB"] = last.peakResidentMegabytes;
    state.counters["goal_over_peak"] = GoalMegabytes / last.peakResidentMegabytes;
}

} // namespace

BENCHMARK(TwoHoursHeadlessPeakMemory)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(FirstMinuteDrawingEveryFramePeakMemory)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(FirstMinuteInAWindowPeakMemory)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
