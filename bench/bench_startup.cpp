// Start-up and screen-switch costs, measured, never asserted.
//
// cold_start: the whole app as a process, from spawn until it prints that the start screen
// takes presses (--print-interactive); the counters give the app's own figure and the peak
// resident memory of the app process (its web-engine helper processes not included).
// start_to_calculator_and_back: in one process, an entry press to the TDEE calculator and the
// main-window button back, until the start screen has its entries again.

#include "platform/display_surface.h"
#include "platform/result_webview.h"
#include "shell/document.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct run_result {
    double wall_ms = -1;     // spawn to the line
    double reported_ms = -1; // the app's own figure, from main()
    double peak_rss_mb = -1;
};

run_result start_once(const std::string& storage) {
    run_result r;
    int out[2];
    if (::pipe(out) != 0) return r;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string app = CALDRANO_APP_PATH;
    std::string screen = "410x640";
    char* argv[] = {
        app.data(),    const_cast<char*>("--print-interactive"), const_cast<char*>("--screen"),
        screen.data(), const_cast<char*>("--storage"),           const_cast<char*>(storage.c_str()),
        nullptr};
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, app.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (rc != 0) {
        ::close(out[0]);
        return r;
    }
    std::string line;
    char c;
    while (::read(out[0], &c, 1) == 1) {
        if (c == '\n') {
            if (line.rfind("interactive ", 0) == 0) break;
            line.clear();
        } else {
            line += c;
        }
    }
    const auto t1 = std::chrono::steady_clock::now();
    ::close(out[0]);
    if (line.rfind("interactive ", 0) == 0) {
        r.wall_ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
        r.reported_ms = std::atof(line.c_str() + 12);
    }
    ::kill(pid, SIGTERM);
    int status = 0;
    struct rusage usage = {};
    ::wait4(pid, &status, 0, &usage);
    r.peak_rss_mb = double(usage.ru_maxrss) / 1024.0;
    return r;
}

void cold_start(benchmark::State& state) {
    QTemporaryDir storage;
    double reported = 0, peak = 0;
    int n = 0;
    for (auto _ : state) {
        const run_result r = start_once(storage.path().toStdString());
        if (r.wall_ms < 0) {
            state.SkipWithError("the app did not report that it is interactive");
            return;
        }
        state.SetIterationTime(r.wall_ms / 1000.0);
        reported += r.reported_ms;
        peak = std::max(peak, r.peak_rss_mb);
        ++n;
    }
    state.counters["app_ms"] = n ? reported / n : 0;
    state.counters["peak_rss_MB"] = peak;
}
BENCHMARK(cold_start)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void wait_for_entries(document_class& doc) {
    QElapsedTimer t;
    t.start();
    // The last of the five entries is made last: once it is there, the start screen is up.
    while (!(doc.nav.mg_scene == 0 && doc.nav.mg_done &&
             doc.m_display->findChild<QWidget*>("btn_about")) &&
           t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void start_to_calculator_and_back(benchmark::State& state) {
    QTemporaryDir storage;
    device_facts facts;
    facts.os_text = "Linux";
    facts.language_code = "en";
    facts.screen = QSize(410, 640);
    facts.storage_dir = storage.path();
    document_class doc(facts);
    doc.m_display->show();
    doc.show_screen(0);
    wait_for_entries(doc);
    for (auto _ : state) {
        doc.btn_ProductClick("btn_Product_1");
        QCoreApplication::processEvents();
        doc.btn_mainClick();
        wait_for_entries(doc);
    }
}
BENCHMARK(start_to_calculator_and_back)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    if (::geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    result_web_view::prepare_engine(); // before the application object
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
