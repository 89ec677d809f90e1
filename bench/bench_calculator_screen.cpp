// The calculator screen's costs on the event thread: one key press through the dispatcher
// with its refresh, a Calculate up to the page handed to the web view, and a whole screen
// rebuild (teardown, scaling, build) in portrait and in landscape. Measured, never asserted.

#include "platform/display_surface.h"
#include "platform/result_webview.h"
#include "shell/document.h"

#include <QApplication>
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
        doc.update_data_in();
        doc.clear_screen_m();
        doc.resize_elements();
        doc.init_app_m();
        calculator_bench::settle(); // the deferred deletes of the old controls belong to it
    }
}

} // namespace

BENCHMARK(key_press)->Unit(benchmark::kMicrosecond);
BENCHMARK(calculate)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(rebuild, portrait, QSize(410, 640))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(rebuild, landscape, QSize(640, 410))->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    result_web_view::prepare_engine();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
