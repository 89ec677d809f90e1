// The calculator screen's costs on the event thread: one key press through the dispatcher
// with its refresh, a Calculate up to the page handed to the web view, and a whole screen
// rebuild (teardown, scaling, build) in portrait and in landscape. Measured, never asserted.

#include "display_surface.h"
#include "result_pane_view.h"
#if defined(CALDRANO_WEB_VIEW)
#include "result_webview.h"
#endif
#include "document.h"
#include "run_benchmarks.h"
#include "step_access.h"

#include <QApplication>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// A controller on its own storage with calculator n built, values typed.
struct calculator_bench {
    calculator_bench(int scene, QSize screen) {
        device_facts facts;
        facts.os_text = "Linux";
        facts.manufacturer = "Bench";
        facts.language_code = "en";
        facts.screen = screen;
        facts.storage_dir = storage.path();
        doc = std::make_unique<document_class>(facts);
        doc->m_display->show();
        doc->show_screen(0);
        settle();
        doc->input.mg_age = 30;
        doc->input.mg_weight = 160;
        doc->input.mg_height1 = 5;
        doc->input.mg_height2 = 10;
        doc->btn_ProductClick(QStringLiteral("btn_Product_%1").arg(scene));
        settle();
    }
    static void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QTemporaryDir storage;
    std::unique_ptr<document_class> doc;
};

// A digit and "←" on the age field: two presses per iteration, so the field never fills.
void key_press(benchmark::State& state) {
    calculator_bench b(1, QSize(410, 640));
    document_class& doc = *b.doc;
    doc.nav.mg_selected_index1 = 0;
    for (auto _ : state) {
        doc.process_button("0", "7");
        doc.process_button("3", "←");
    }
    state.SetItemsProcessed(state.iterations() * 2);
}

// Counts the paint events of the widgets of one window, and the part of the window that
// they cover (in window coordinates, so a spot painted by several stacked widgets counts once).
struct paint_counter : QObject {
    explicit paint_counter(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    ~paint_counter() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Paint) return false;
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->window() != window_) return false;
        ++widgets;
        press_region +=
            static_cast<QPaintEvent*>(e)->region().translated(w->mapTo(window_, QPoint()));
        return false;
    }
    void end_press() {
        for (const QRect& r : press_region)
            area += double(r.width()) * r.height();
        press_region = QRegion();
    }
    QWidget* window_;
    QRegion press_region;
    long long widgets = 0;
    double area = 0;
};

// A key press with the repaint it causes: the counters give the widgets painted and the
// painted share of the window per press.
void key_press_with_repaint(benchmark::State& state) {
    calculator_bench b(1, QSize(410, 640));
    document_class& doc = *b.doc;
    doc.nav.mg_selected_index1 = 0;
    QWidget* window = doc.m_display;
    QCoreApplication::processEvents(); // the first paint of the whole window
    paint_counter paints(window);
    long long presses = 0;
    const std::pair<QString, QString> keys[] = {{"0", "7"}, {"3", QStringLiteral("\u2190")}};
    for (auto _ : state) {
        for (const auto& [name, label] : keys) {
            doc.process_button(name, label);
            QCoreApplication::processEvents();
            paints.end_press();
            ++presses;
        }
    }
    const double window_area = double(window->width()) * window->height();
    state.counters["widgets_painted"] = presses ? double(paints.widgets) / double(presses) : 0;
    state.counters["painted_pct"] =
        presses ? 100.0 * paints.area / window_area / double(presses) : 0;
    state.SetItemsProcessed(presses);
}

// Calculate on TDEE: reading, computing, history, result text and the page handed over.
void calculate(benchmark::State& state) {
    calculator_bench b(1, QSize(410, 640));
    document_class& doc = *b.doc;
    for (auto _ : state) {
        state.PauseTiming();
        doc.result.mg_is_solved = false; // a new calculation each time, not the stored text again
        state.ResumeTiming();
        doc.process_button("=", "Calculate");
        benchmark::DoNotOptimize(doc.result_webview ? doc.result_webview->html().size() : 0);
    }
}

// The layout pass's rebuild of a shown calculator (values copied out and back in).
void rebuild(benchmark::State& state, QSize screen) {
    calculator_bench b(1, screen);
    document_class& doc = *b.doc;
    for (auto _ : state) {
        steps_of(doc).update_data_in();
        steps_of(doc).clear_screen_m();
        steps_of(doc).resize_elements();
        steps_of(doc).init_app_m();
        calculator_bench::settle(); // the deferred deletes of the old controls belong to it
    }
}

} // namespace

BENCHMARK(key_press)->Unit(benchmark::kMicrosecond);
BENCHMARK(key_press_with_repaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(calculate)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(rebuild, portrait, QSize(410, 640))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(rebuild, landscape, QSize(640, 410))->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
#if defined(CALDRANO_WEB_VIEW)
    result_web_view::prepare_engine();
#endif
    return run_benchmarks(argc, argv);
}
