// One calculation from the command line as a whole process, spawn to exit, with the peak
// resident memory of the process; against, in the same run, a bare QCoreApplication that
// starts and exits (the budget is twice its time) and the same floor linked to the GUI
// libraries without using them. Measured, never asserted.

#include <benchmark/benchmark.h>

#include <chrono>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Times child processes through Google Benchmark. Each benchmark passes a fixed argument list to
// measure, which calls run_once per iteration; that spawns the program, waits for it to end and
// returns its exit code and peak memory. Iterations run one after another, so children never
// overlap.
extern char** environ;

namespace {

// The -1 defaults mean no result: run_once returns them untouched when the spawn or the wait
// fails.
struct run_result {
    double wall_ms = -1;
    double peak_rss_mb = -1;
    int exit_code = -1;
};

// args[0] must be the program's path, as posix_spawn does not search PATH. The redirections apply
// in the child only, so this process can still print its report.
run_result run_once(std::vector<std::string> args) {
    run_result r;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    // These pointers reach into the strings of args, which must stay unchanged until the spawn.
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return r;
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this one child, where getrusage would mix in earlier ones.
    if (::wait4(pid, &status, 0, &usage) != pid) return r;
    r.wall_ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    // Linux gives ru_maxrss in kilobytes: 51200 becomes 50 MB.
    r.peak_rss_mb = double(usage.ru_maxrss) / 1024.0;
    // An exit with 3 gives 3; death by a signal gives -1, which measure treats as not run.
    r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

void measure(benchmark::State& state, std::vector<std::string> args) {
    double peak = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const run_result r = run_once(args);
        if (r.exit_code < 0) {
            state.SkipWithError("the app did not run");
            return;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        // The counter is the highest peak of all iterations, not their mean.
        peak = std::max(peak, r.peak_rss_mb);
    }
    state.counters["peak_rss_MB"] = peak;
}

void floor_core_application(benchmark::State& state) {
    measure(state, {FLOOR_CORE_PATH});
}

void floor_linked_to_gui_libraries(benchmark::State& state) {
    measure(state, {FLOOR_GUI_LINKED_PATH});
}

void tdee_calculation(benchmark::State& state) {
    measure(state, {CALDRANO_APP_PATH, "--calc", "tdee", "--age", "30", "--weight", "150",
                    "--height", "5", "--inches", "10", "--gender", "male", "--activity", "2"});
}

void bmi_calculation(benchmark::State& state) {
    measure(state, {CALDRANO_APP_PATH, "--calc", "bmi", "--weight", "70", "--height", "175",
                    "--weight-unit", "kg", "--height-unit", "cm", "--html"});
}

} // namespace

// Manual time makes the benchmark use the seconds given to SetIterationTime.
BENCHMARK(floor_core_application)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(floor_linked_to_gui_libraries)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);
BENCHMARK(tdee_calculation)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(bmi_calculation)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK_MAIN();
