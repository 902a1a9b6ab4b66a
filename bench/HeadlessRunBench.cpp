// Twenty minutes of the real game played headless, as tests/scripts/twenty_minutes.txt plays them, in the game's
// own executable: how many times faster than real time it runs, by the wall clock and by the processor time it
// took (steadier on a busy machine), and that against the goal of 500 times, where 1 or more meets it.
#include <string>

#include <benchmark/benchmark.h>

#include "bench/GameRun.h"

namespace {

constexpr double PlayedSeconds = 20 * 60;
constexpr int Frames = 72000;
constexpr double GoalRatio = 500;

void TwentyMinutesHeadless(benchmark::State& state)
{
    Bench::GameRun last;
    for (auto _ : state) {
        last = Bench::PlayGame(
            {"--headless", "--frames", std::to_string(Frames), "--script", VK_BENCH_SCRIPTS "/twenty_minutes.txt"});
        if (!last.ok) {
            state.SkipWithError("the game did not finish its run");
            return;
        }
        state.SetIterationTime(last.wallSeconds);
    }
    state.counters["realtime_ratio"] = PlayedSeconds / last.wallSeconds;
    state.counters["realtime_vs_goal"] = PlayedSeconds / last.wallSeconds / GoalRatio;
    state.counters["cpu_realtime_ratio"] = PlayedSeconds / last.processorSeconds;
    state.counters["cpu_realtime_vs_goal"] = PlayedSeconds / last.processorSeconds / GoalRatio;
}

} // namespace

BENCHMARK(TwentyMinutesHeadless)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
