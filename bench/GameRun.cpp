/*
 * Runs the game as a child process with its output silenced and gathers its timings, peak memory
 * and log into one result. The data folder is made first, since its path goes on the command line,
 * and is removed last, after the log has been read from it. In between, the parent polls the child
 * until it ends, sampling its memory on the way.
 */
#include "bench/GameRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

extern char** environ;

namespace Bench {
namespace {

// VmHWM of /proc/<pid>/status, in megabytes; 0 once the process is gone.
double peakResidentMegabytesOf(pid_t process)
{
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmHWM:")) {
            // The number follows the six characters of "VmHWM:"; stod skips the blanks and stops
            // at the unit. 204800 kB gives 200.
            return std::stod(line.substr(6)) / 1024;
        }
    }
    return 0;
}

} // namespace

GameRun PlayGame(const std::vector<std::string>& options)
{
    GameRun run;
    // A writable array, because mkdtemp replaces the X's in place; `dataDir` points into it.
    char pattern[] = "/tmp/vk-bench-XXXXXX";
    const char* dataDir = mkdtemp(pattern);
    if (dataDir == nullptr) {
        return run;
    }
    std::vector<std::string> args{VK_GAME_EXECUTABLE, "--data-dir", dataDir};
    args.insert(args.end(), options.begin(), options.end());
    // Holds pointers into the strings of `args`, so `args` must not change from here until the
    // spawn. The list has to end in a null pointer.
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], &quiet, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        // The child's own peak, read while it runs: the peak the kernel reports at its end starts from this
        // process's, since the child is spawned sharing this process's memory until it starts the game.
        pid_t ended = 0;
        // WNOHANG makes wait4 return 0 while the child runs, its pid once it has ended and -1 on
        // an error, which leaves `ok` false.
        while ((ended = wait4(child, &status, WNOHANG, &usage)) == 0) {
            run.peakResidentMegabytes = std::max(run.peakResidentMegabytes, peakResidentMegabytesOf(child));
            // The wall time is therefore only as fine as this 20 ms step.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (ended == child) {
            // A child killed by a signal doesn't count as ok, whatever its status holds.
            run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            run.processorSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
                + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
        }
    }
    run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    posix_spawn_file_actions_destroy(&quiet);
    std::ostringstream log;
    log << std::ifstream(std::filesystem::path(dataDir) / "valorkeep.log").rdbuf();
    run.log = log.str();
    std::filesystem::remove_all(dataDir);
    return run;
}

} // namespace Bench
