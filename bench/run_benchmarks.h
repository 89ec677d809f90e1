#pragma once

#include <QApplication>
#include <benchmark/benchmark.h>

// The body of a benchmark program's main(), once its environment is set: the application the
// measured widgets need, then the benchmarks the command line names.
inline int run_benchmarks(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
