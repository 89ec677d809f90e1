// The long random walk: SOAK_ACTIONS actions (1,000,000 unless set) from SOAK_SEED (1), then
// the actions done, the screens seen, the violations and the memory of the whole process
// tree (the app's process and the browser engine's) at the start, every 100,000 actions and
// at the end; a progress line every 1,000 actions, with the violations found so far.
// SOAK_PANE=web-view draws the result pane with the browser engine instead of the light pane.
// SOAK_KEEP_HEAP=1 ends it without freeing anything, for a heap profiler (see below).
#include "monkey_walk.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

qint64 setting(const char* name, qint64 fallback) {
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariable(name).toLongLong() : fallback;
}

constexpr qint64 progress_every = 1000;
constexpr qint64 memory_every = 100000;

QString memory_text(const tree_memory& m) {
    return QString("app %1 KiB (heap in use %5 KiB), engine %2 KiB in %3 processes, whole tree "
                   "%4 KiB (PSS)")
        .arg(m.own_rss)
        .arg(m.engine_rss)
        .arg(m.engine_processes)
        .arg(m.tree_pss)
        .arg(m.own_heap);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const qint64 actions = setting("SOAK_ACTIONS", 1000000);
    const result_pane_kind pane = qEnvironmentVariable("SOAK_PANE") == "web-view"
                                      ? result_pane_kind::web_view
                                      : default_result_pane;
    monkey_walk walk(quint64(setting("SOAK_SEED", 1)), pane);
    QStringList memory{"memory at 0 actions: " + memory_text(process_tree_memory())};
    QElapsedTimer clock;
    clock.start();
    qsizetype shown = 0;
    while (walk.actions_done() < actions) {
        walk.run(std::min(progress_every, actions - walk.actions_done()));
        const tree_memory m = process_tree_memory();
        std::fprintf(stderr, "... %lld actions, %lld violations, %s, %.0f actions/s\n",
                     walk.actions_done(), walk.violation_count(), qPrintable(memory_text(m)),
                     walk.actions_done() * 1000.0 / std::max<qint64>(1, clock.elapsed()));
        for (; shown < walk.first_violations().size(); ++shown)
            std::fprintf(stderr, "  %s\n", qPrintable(walk.first_violations()[shown]));
        if (walk.actions_done() % memory_every == 0 || walk.actions_done() == actions)
            memory
                << QString("memory at %1 actions: %2").arg(walk.actions_done()).arg(memory_text(m));
    }
    std::printf("actions %lld\nscreens %d\nviolations %lld\n%s\n", walk.actions_done(),
                walk.screens_seen(), walk.violation_count(), qPrintable(memory.join('\n')));
    for (const QString& v : walk.first_violations())
        std::printf("  %s\n", qPrintable(v));
    const int code = walk.violation_count() == 0 ? 0 : 1;
    // With SOAK_KEEP_HEAP set the walk ends without freeing anything, so that a heap
    // profiler's report of what was never freed is the heap as it stood after the last
    // action: two runs of different lengths tell what grows with the actions.
    if (setting("SOAK_KEEP_HEAP", 0)) {
        std::fflush(nullptr);
        std::_Exit(code);
    }
    return code;
}
