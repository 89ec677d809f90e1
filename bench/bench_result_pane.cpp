// The result pane, with the light engine and with the web view, against the floor program
// with a bare Qt WebView page, all as fresh processes in the same run, under a display server
// (Xvfb): the first Calculate after start until its page is painted against the bare web
// view's first load of the same page (the browser engine's start included in both), and
// later Calculates against later loads: of a view that stays shown, and of one hidden and
// shown again between loads, as the keypad view hides the pane between results. Measured,
// never asserted.
//
// Each process prints "first N", then "later N" lines and "done"; this program runs itself
// with --app-child light|web-view for the app's side.

#include "display_surface.h"
#include "painted_wait.h"
#include "process_probe.h"
#include "result_pane_view.h"
#if defined(CALDRANO_WEB_VIEW)
#include "result_webview.h"
#endif
#include "document.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Values every calculator accepts: age 30, 160 lb, 5 ft 10 in.
const char* const settings_with_values =
    "btncolor_5_5;mg_language_1;mg_DP_max_1;mg_format0_0;mg_format1_0;mg_format2_0;"
    "mg_format3_2;mg_age_30;mg_weight_160;mg_height1_5;mg_height2_10;mg_bmi_0;"
    "mg_selectable0_1;mg_selectable1_1;mg_selectable2_1;";

QString self_path;

device_facts facts_on(const QString& storage) {
    device_facts facts;
    facts.os_text = "Linux";
    facts.manufacturer = "Bench";
    facts.language_code = "en";
    facts.screen = QSize(410, 640);
    facts.storage_dir = storage;
    return facts;
}

void write_settings(const QString& storage) {
    QFile f(QDir(storage).filePath("caldrano_dat.txt"));
    if (f.open(QIODevice::WriteOnly)) f.write(settings_with_values);
}

void settle_until(const std::function<bool()>& done) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

QAbstractButton* shown_button(document_class& doc, const QString& name) {
    for (auto* b : doc.m_display->findChildren<QAbstractButton*>(name))
        if (b->isVisible() && b->isEnabled()) return b;
    return nullptr;
}

// The age field made 3 and then 3 followed by digit: each later Calculate a new page.
void retype_age(document_class& doc, const QString& digit) {
    doc.nav.mg_selected_index1 = 0;
    doc.process_button("3", QStringLiteral("\u2190"));
    doc.process_button(digit, digit);
}

double elapsed_ms(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e6;
}

// The app's side, in a fresh process: the start screen, TDEE, then Calculate.
int run_app_child(result_pane_kind pane_kind) {
    QTemporaryDir storage;
    write_settings(storage.path());
    document_class doc(facts_on(storage.path()));
    doc.m_result_pane_kind = pane_kind;
    doc.m_display->show();
    doc.show_screen(0);
    settle_until(
        [&] { return doc.nav.mg_done && doc.m_display->findChild<QWidget*>("btn_about"); });
    doc.btn_ProductClick("btn_Product_1");
    settle_until([&] { return shown_button(doc, "=") != nullptr; });
    idle_for(person_pause_ms);
    QElapsedTimer t;
    t.start();
    shown_button(doc, "=")->click();
    if (!doc.result_webview) return 1;
    const QRect pane = doc.result_webview->rect();
    QImage shown = wait_until_painted(doc.m_display, pane, QImage());
    std::printf("first %.2f\n", elapsed_ms(t));
    for (int i = 0; i < later_loads; ++i) {
        shown_button(doc, "show_hide")->click();
        retype_age(doc, i % 2 == 0 ? "1" : "2");
        QCoreApplication::processEvents();
        t.restart();
        shown_button(doc, "=")->click();
        shown = wait_until_painted(doc.m_display, pane, shown);
        std::printf("later %.2f\n", elapsed_ms(t));
    }
    std::printf("done\n");
    std::fflush(stdout);
    return 0;
}

// The pages of the first Calculate and of a later one, composed without a web view.
std::pair<QString, QString> app_pages(const QString& storage) {
    write_settings(storage);
    document_class doc(facts_on(storage));
    doc.m_web_engine = false;
    doc.show_screen(0);
    settle_until(
        [&] { return doc.nav.mg_done && doc.m_display->findChild<QWidget*>("btn_about"); });
    doc.btn_ProductClick("btn_Product_1");
    doc.process_button("=", "Calculate");
    const QString first = doc.result.ml_page;
    doc.button_show();
    retype_age(doc, "1");
    doc.process_button("=", "Calculate");
    return {first, doc.result.ml_page};
}

struct load_times {
    double first = -1;
    std::vector<double> later;
};

load_times parse(const process_run& r) {
    load_times t;
    if (!r.ok) return t;
    for (const std::string& line : r.lines) {
        if (line.rfind("first ", 0) == 0) t.first = std::atof(line.c_str() + 6);
        if (line.rfind("later ", 0) == 0) t.later.push_back(std::atof(line.c_str() + 6));
    }
    return t;
}

void calculate_to_painted_page(benchmark::State& state) {
    if (QGuiApplication::platformName() == "offscreen") {
        state.SkipWithError("needs a display server: run under xvfb-run");
        return;
    }
    QTemporaryDir storage;
    const auto [first_page, later_page] = app_pages(storage.path());
    const QString first_file = QDir(storage.path()).filePath("first.html");
    const QString later_file = QDir(storage.path()).filePath("later.html");
    for (const auto& [path, page] : {std::pair{first_file, first_page}, {later_file, later_page}}) {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly)) f.write(page.toUtf8());
    }
    std::vector<double> light_first, light_later;
    for (auto _ : state) {
        const load_times light = parse(run_until_line(
            {self_path.toStdString(), "--app-child", "light"}, "done", memory_watch::off));
        if (light.first < 0) {
            state.SkipWithError("the app did not report its loads");
            return;
        }
        state.SetIterationTime(light.first / 1000.0);
        light_first.push_back(light.first);
        light_later.insert(light_later.end(), light.later.begin(), light.later.end());
    }
    state.counters["light_first_ms"] = median(light_first);
    state.counters["light_later_ms"] = median(light_later);
    state.counters["light_first_to_later"] = median(light_first) / median(light_later);
#if defined(CALDRANO_WEB_VIEW)
    // The web view pane and the bare web view, as many runs again.
    std::vector<double> web_first, web_later, floor_first, floor_later, floor_later_hidden;
    for (size_t run = 0; run < light_first.size(); ++run) {
        const load_times web = parse(run_until_line(
            {self_path.toStdString(), "--app-child", "web-view"}, "done", memory_watch::off));
        const load_times floor = parse(
            run_until_line({FLOOR_WEBVIEW_PATH, first_file.toStdString(), later_file.toStdString()},
                           "done", memory_watch::off));
        // The keypad view hides the pane between results: the same steps for the floor.
        const load_times floor_hiding =
            parse(run_until_line({FLOOR_WEBVIEW_PATH, first_file.toStdString(),
                                  later_file.toStdString(), "--hide-between"},
                                 "done", memory_watch::off));
        if (web.first < 0 || floor.first < 0 || floor_hiding.first < 0) {
            state.SkipWithError("a process did not report its loads");
            return;
        }
        web_first.push_back(web.first);
        web_later.insert(web_later.end(), web.later.begin(), web.later.end());
        floor_first.push_back(floor.first);
        floor_later.insert(floor_later.end(), floor.later.begin(), floor.later.end());
        floor_later_hidden.insert(floor_later_hidden.end(), floor_hiding.later.begin(),
                                  floor_hiding.later.end());
    }
    state.counters["web_first_ms"] = median(web_first);
    state.counters["web_later_ms"] = median(web_later);
    state.counters["floor_first_ms"] = median(floor_first);
    state.counters["floor_later_ms"] = median(floor_later);
    state.counters["floor_later_hidden_ms"] = median(floor_later_hidden);
    state.counters["light_to_web_first"] = median(light_first) / median(web_first);
    state.counters["web_to_floor_first"] = median(web_first) / median(floor_first);
    state.counters["web_to_floor_later_hidden"] = median(web_later) / median(floor_later_hidden);
#endif
}
BENCHMARK(calculate_to_painted_page)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    const bool web_child =
        argc > 2 && QByteArray(argv[1]) == "--app-child" && QByteArray(argv[2]) == "web-view";
#if defined(CALDRANO_WEB_VIEW)
    if (::geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (web_child) result_web_view::prepare_engine();
#endif
    QApplication app(argc, argv);
    self_path = QCoreApplication::applicationFilePath();
    if (argc > 1 && QByteArray(argv[1]) == "--app-child")
        return run_app_child(web_child ? result_pane_kind::web_view : result_pane_kind::light);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
