// Twenty minutes of the real game played headless, as tests/scripts/twenty_minutes.txt plays them, in the game's
// own executable: how many times faster than real time it runs, by the wall clock and by the processor time it
// took (steadier on a busy machine), and that against the goal of 500 times, where 1 or more meets it.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

extern char** environ;

namespace {

constexpr double PlayedSeconds = 20 * 60;
constexpr int Frames = 72000;
constexpr double GoalRatio = 500;

struct Run {
    double wallSeconds = 0;
    double processorSeconds = 0;
    bool ok = false;
};

Run playTwentyMinutes(const std::filesystem::path& dataDir)
{
    std::vector<std::string> args{VK_GAME_EXECUTABLE, "--data-dir", dataDir.string(), "--headless", "--frames",
        std::to_string(Frames), "--script", VK_BENCH_SCRIPTS "/twenty_minutes.txt"};
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    Run run;
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], &quiet, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        if (wait4(child, &status, 0, &usage) == child) {
            run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            run.processorSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
                + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
        }
    }
    run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    posix_spawn_file_actions_destroy(&quiet);
    return run;
}

void TwentyMinutesHeadless(benchmark::State& state)
{
    Run last;
    for (auto _ : state) {
        char pattern[] = "/tmp/vk-bench-XXXXXX";
        const char* dir = mkdtemp(pattern);
        if (dir == nullptr) {
            state.SkipWithError("no temporary folder");
            return;
        }
        last = playTwentyMinutes(dir);
        std::filesystem::remove_all(dir);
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
