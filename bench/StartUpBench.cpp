#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

const char* const kData = "/tmp/cp-bench-start";

// The game built beside the benchmarks.
std::string GameBinary() {
    std::error_code error;
    auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : (self.parent_path() / "cornerparty").string();
}

// Runs the game once as a whole process, its output dropped; false when it could not start or failed.
bool RunOnce(const std::string& binary, std::vector<std::string> args) {
    args.insert(args.begin(), binary);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Process start to its first frame and out again, in real time: what a player waits
// for, the loading of libraries, the drivers and the process's own exit included.
void StartUp(benchmark::State& state, std::vector<std::string> args, bool needsDisplay) {
    std::string binary = GameBinary();
    if (binary.empty() || !std::filesystem::exists(binary)) {
        state.SkipWithError("no cornerparty beside the benchmarks");
        return;
    }
    if (needsDisplay && !std::getenv("DISPLAY")) {
        state.SkipWithError("no display for a window");
        return;
    }
    std::filesystem::create_directories(kData);
    args.insert(args.end(), {"--seed", "1", "--data", kData});
    for (auto _ : state)
        if (!RunOnce(binary, args)) {
            state.SkipWithError("the game did not run to its end");
            return;
        }
}

}  // namespace

// One simulated frame of the home menu's start, nothing drawn, no sound made.
BENCHMARK_CAPTURE(StartUp, headless, std::vector<std::string>{"--headless", "--seconds", "0.016"}, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// The first frame drawn in software into memory and written as a picture.
BENCHMARK_CAPTURE(StartUp, offscreen,
                  std::vector<std::string>{"--headless", "--screenshot", "/tmp/cp-bench-start.png", "--at", "0"},
                  false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// A window, its renderer and the audio device, one frame presented.
BENCHMARK_CAPTURE(StartUp, window, std::vector<std::string>{"--seconds", "0.016"}, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
