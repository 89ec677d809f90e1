// Start-up and screen-switch costs against floor programs built on the same Qt packages,
// measured in the same run, never asserted. Run it offscreen and under a display server.
//
// cold_start: whole processes, spawn until each prints "interactive": the app (its start
// screen takes presses), the window of plain buttons and the same window with a Qt WebView
// page, in turns. start_screen_memory: the peak resident memory summed over each process
// and the processes it starts, up to a second after it is interactive.
// result_memory: the same peak, up to two seconds after the start, with a TDEE result shown:
// the app with the light pane and with the web view, against the window of plain buttons and
// the bare web view page.
// return_to_start_screen: in one process, the main-window button on a calculator until the
// start screen has its entries again, over 3,000 visits (a result shown first, so the web
// view exists), with the resident memory before and after.

#include "display_surface.h"
#include "process_probe.h"
#include "result_pane_view.h"
#if defined(CALDRANO_WEB_VIEW)
#include "result_webview.h"
#endif
#include "document.h"
#include "run_benchmarks.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

#include <string>
#include <vector>

namespace {

struct program {
    const char* counter; // the counters' name for it
    std::vector<std::string> argv;
};

// The app first, the plain buttons second; the bare web view where it is built.
std::vector<program> programs(const std::string& storage) {
    std::vector<program> all{
        {"app",
         {CALDRANO_APP_PATH, "--print-interactive", "--screen", "410x640", "--storage", storage}},
        {"buttons", {FLOOR_BUTTONS_PATH}}};
#if defined(CALDRANO_WEB_VIEW)
    all.push_back({"webview", {FLOOR_WEBVIEW_PATH}});
#endif
    return all;
}

// Values every calculator accepts, so that Calculate shows a page.
const char* const settings_with_values =
    "btncolor_5_5;mg_language_1;mg_DP_max_1;mg_format0_0;mg_format1_0;mg_format2_0;"
    "mg_format3_2;mg_age_30;mg_weight_160;mg_height1_5;mg_height2_10;mg_bmi_0;"
    "mg_selectable0_1;mg_selectable1_1;mg_selectable2_1;";

// The programs with a result page shown: the app's two panes, then the floors.
std::vector<program> result_programs(const std::string& storage) {
    const std::vector<std::string> app{CALDRANO_APP_PATH, "--print-interactive",
                                       "--screen",        "410x640",
                                       "--storage",       storage,
                                       "--open",          "tdee",
                                       "--press",         "="};
    std::vector<program> all{{"light_app", app}};
#if defined(CALDRANO_WEB_VIEW)
    std::vector<std::string> web_app = app;
    web_app.insert(web_app.end(), {"--result-pane", "web-view"});
    all.push_back({"webview_app", web_app});
#endif
    all.push_back({"buttons", {FLOOR_BUTTONS_PATH}});
#if defined(CALDRANO_WEB_VIEW)
    all.push_back({"webview", {FLOOR_WEBVIEW_PATH}});
#endif
    return all;
}

// Runs every program once per iteration, in turns, until it is interactive (and linger_ms
// longer), and sets the median of one figure of each run as counter NAME + unit, with the
// first program's ratios to the others. False when a program never became interactive.
bool run_in_turns(benchmark::State& state, const std::vector<program>& all, memory_watch watch,
                  int linger_ms, double process_run::*figure, const std::string& unit) {
    std::vector<std::vector<double>> values(all.size());
    for (auto _ : state) {
        for (size_t i = 0; i < all.size(); ++i) {
            const process_run r = run_until_line(all[i].argv, "interactive", watch, linger_ms);
            if (!r.ok) {
                state.SkipWithError("a program did not report that it is interactive");
                return false;
            }
            values[i].push_back(r.*figure);
            if (i == 0) state.SetIterationTime(r.wall_ms / 1000.0);
        }
    }
    // The first program's ratio to each of the others.
    for (size_t i = 0; i < all.size(); ++i) {
        state.counters[std::string(all[i].counter) + unit] = median(values[i]);
        if (i > 0)
            state.counters[std::string(all[0].counter) + "_to_" + all[i].counter] =
                median(values[0]) / median(values[i]);
    }
    return true;
}

// The start-up programs: the app at its start screen and the floors.
bool run_in_turns(benchmark::State& state, memory_watch watch, int linger_ms,
                  double process_run::*figure, const std::string& unit) {
    QTemporaryDir storage;
    return run_in_turns(state, programs(storage.path().toStdString()), watch, linger_ms, figure,
                        unit);
}

void cold_start(benchmark::State& state) {
    run_in_turns(state, memory_watch::off, 0, &process_run::wall_ms, "_ms");
}
BENCHMARK(cold_start)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// Up to a second after each program is interactive.
void start_screen_memory(benchmark::State& state) {
    run_in_turns(state, memory_watch::on, 1000, &process_run::peak_tree_mb, "_MB");
}
BENCHMARK(start_screen_memory)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Up to two seconds after each program is interactive: the app's result is shown by then.
void result_memory(benchmark::State& state) {
    QTemporaryDir storage;
    QFile settings(QDir(storage.path()).filePath("caldrano_dat.txt"));
    if (settings.open(QIODevice::WriteOnly)) settings.write(settings_with_values);
    settings.close();
    run_in_turns(state, result_programs(storage.path().toStdString()), memory_watch::on, 2000,
                 &process_run::peak_tree_mb, "_MB");
}
BENCHMARK(result_memory)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Until the start screen has its entries; the controls of the screen left are deleted as the
// event loop would delete them (a loop run by hand here never does).
void wait_for_entries(document_class& doc) {
    QElapsedTimer t;
    t.start();
    // The last of the five entries is made last: once it is there, the start screen is up.
    while (!(doc.nav.mg_scene == 0 && doc.nav.mg_done &&
             doc.m_display->findChild<QWidget*>("btn_about")) &&
           t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A controller on its own storage at its start screen, with values every calculator takes.
struct started_app {
    started_app() {
        device_facts facts;
        facts.os_text = "Linux";
        facts.language_code = "en";
        facts.screen = QSize(410, 640);
        facts.storage_dir = storage.path();
        doc = std::make_unique<document_class>(facts);
        doc->m_display->show();
        doc->show_screen(0);
        wait_for_entries(*doc);
        doc->input.mg_age = 30;
        doc->input.mg_weight = 160;
        doc->input.mg_height1 = 5;
        doc->input.mg_height2 = 10;
    }
    // On TDEE, Calculate until the pane has loaded its page, then back to the keypad.
    void show_a_result() {
        doc->btn_ProductClick("btn_Product_1");
        doc->process_button("=", "Calculate");
        QElapsedTimer t;
        t.start();
        while (doc->result_webview && doc->result_webview->page_pending() && t.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        doc->button_show();
    }
    // A first visit with a result, back at the start screen: the web view exists and the
    // engine has started, so what follows measures visits, not that start.
    void visit_with_a_result() {
        show_a_result();
        doc->btn_mainClick();
        wait_for_entries(*doc);
    }
    QTemporaryDir storage;
    std::unique_ptr<document_class> doc;
};

void start_to_calculator_and_back(benchmark::State& state) {
    started_app a;
    document_class& doc = *a.doc;
    for (auto _ : state) {
        doc.btn_ProductClick("btn_Product_1");
        QCoreApplication::processEvents();
        doc.btn_mainClick();
        wait_for_entries(doc);
    }
}
BENCHMARK(start_to_calculator_and_back)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Returns to the start screen, timed, each after an untimed visit, once a first result made
// the web view. Gives the memory before the first return.
template <typename Visit>
double time_returns(benchmark::State& state, started_app& a, Visit visit) {
    document_class& doc = *a.doc;
    a.visit_with_a_result();
    const double before = own_rss_mb();
    for (auto _ : state) {
        state.PauseTiming();
        visit();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
        doc.btn_mainClick();
        wait_for_entries(doc);
    }
    return before;
}

// Visits of a calculator with no result shown in between, after a first result made the web
// view: the memory of the 3,000 visits.
void return_to_start_screen(benchmark::State& state) {
    started_app a;
    const double before = time_returns(state, a, [&a] {
        a.doc->btn_ProductClick("btn_Product_1");
        QCoreApplication::processEvents();
    });
    state.counters["rss_before_MB"] = before;
    state.counters["rss_after_MB"] = own_rss_mb();
    state.counters["rss_growth_MB"] = own_rss_mb() - before;
}
BENCHMARK(return_to_start_screen)->Unit(benchmark::kMillisecond)->Iterations(3000);

// A return with a result shown on this visit: the start screen empties the web view.
void return_after_a_result(benchmark::State& state) {
    started_app a;
    const double before = time_returns(state, a, [&a] { a.show_a_result(); });
    state.counters["rss_growth_MB"] = own_rss_mb() - before;
}
BENCHMARK(return_after_a_result)->Unit(benchmark::kMillisecond)->Iterations(300);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    if (::geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
#if defined(CALDRANO_WEB_VIEW)
    result_web_view::prepare_engine(); // before the application object
#endif
    return run_benchmarks(argc, argv);
}
