// The number engine's speed: the four operations, the decimal reader and writer, the number
// text, and one whole TDEE evaluation from field texts to the displayed text.
#include "calculators/unit_factors.h"
#include "device_facts.h"
#include "document.h"
#include "numbers/decimal.h"
#include "numbers/fraction_ops.h"
#include "numbers/number_text.h"
#include "run_benchmarks.h"
#include "step_access.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

constexpr double n_max = number_limit;
constexpr writer_precision precision{};

// Operands of the size a TDEE calculation meets: a weight in kilograms and a height factor.
const fraction weight_kg{4073649049397, 10000000000};
const fraction height_factor{25, 4};

void BM_summa(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(add(weight_kg, height_factor, true, n_max));
}

void BM_subtraction(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(subtract(weight_kg, height_factor, true, n_max));
}

void BM_multiplication(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(multiply(weight_kg, height_factor, true, n_max));
}

void BM_division(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(divide(weight_kg, height_factor, true, n_max));
}

void BM_read_decimal(benchmark::State& state) {
    const QString text = QStringLiteral("0.45359237");
    for (auto _ : state)
        benchmark::DoNotOptimize(read_decimal(text, n_max));
}

void BM_write_decimal(benchmark::State& state) {
    const fraction value{754375000101, 125000000};
    for (auto _ : state)
        benchmark::DoNotOptimize(write_decimal(value, precision));
}

void BM_number_text(benchmark::State& state) {
    const double value = 6035.00000081;
    for (auto _ : state)
        benchmark::DoNotOptimize(number_text(value));
}

void BM_read_number(benchmark::State& state) {
    const QString text = QStringLiteral("6035.00000081");
    for (auto _ : state)
        benchmark::DoNotOptimize(read_number(text));
}

// Age 30, 898.2 lb, 176 cm, male, little to no exercise, one decimal place, done with the
// controller's methods in the order the TDEE calculation uses them.
QString tdee(const controller_steps& doc, bool with_checks) {
    const fraction age = doc.prepare3(QStringLiteral("30"));
    fraction weight = doc.prepare3(QStringLiteral("898.2"));
    weight = doc.multiplication(weight, doc.convert_decimal(unit_factor::kg_per_lb), true);
    const fraction height = doc.prepare3(QStringLiteral("176"));
    if (with_checks) {
        // The range checks compare the writer's text of each value read back.
        benchmark::DoNotOptimize(read_number(doc.convert_fraction(age)));
        benchmark::DoNotOptimize(read_number(doc.convert_fraction(weight)));
        benchmark::DoNotOptimize(read_number(doc.convert_fraction(height)));
    }
    fraction e = doc.multiplication({10, 1}, weight, true);
    e = doc.summa(e, doc.multiplication({625, 100}, height, true), true);
    e = doc.subtraction(e, doc.multiplication({5, 1}, age, true), true);
    e = doc.summa(e, {5, 1}, true);
    e = doc.multiplication(e, doc.convert_decimal(QStringLiteral("1.2")), true);
    const QString value = doc.convert_fraction(e);
    return doc.displayed_value(read_number(value));
}

void run_tdee(benchmark::State& state, bool with_checks) {
    QTemporaryDir storage;
    device_facts facts;
    facts.os_text = QStringLiteral("Linux");
    facts.language_code = QStringLiteral("en");
    facts.screen = QSize(410, 640);
    facts.storage_dir = storage.path();
    document_class doc(facts);
    doc.result.mg_round = int(power_of_ten(doc.result.mg_decimal_max));
    doc.result.mg_DP_round = int(display_scale_of(1));
    const controller_steps steps = steps_of(doc);
    if (tdee(steps, with_checks) != QStringLiteral("6035")) {
        state.SkipWithError("the TDEE evaluation gives a wrong text");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(tdee(steps, with_checks));
}

void BM_tdee_evaluation(benchmark::State& state) {
    run_tdee(state, false);
}
void BM_tdee_evaluation_with_range_checks(benchmark::State& state) {
    run_tdee(state, true);
}

} // namespace

BENCHMARK(BM_summa);
BENCHMARK(BM_subtraction);
BENCHMARK(BM_multiplication);
BENCHMARK(BM_division);
BENCHMARK(BM_read_decimal);
BENCHMARK(BM_write_decimal);
BENCHMARK(BM_number_text);
BENCHMARK(BM_read_number);
BENCHMARK(BM_tdee_evaluation);
BENCHMARK(BM_tdee_evaluation_with_range_checks);

int main(int argc, char** argv) {
    // The controller makes widgets; no display is needed to time its number methods.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return run_benchmarks(argc, argv);
}
