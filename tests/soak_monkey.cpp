// The long random walk: SOAK_ACTIONS actions (1,000,000 unless set) from SOAK_SEED (1), then
// the actions done, the screens seen, the violations and the resident memory at start and
// end; a progress line every 1,000 actions, with the violations found so far.
#include "tests/monkey_walk.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>

namespace {

qint64 setting(const char* name, qint64 fallback) {
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariable(name).toLongLong() : fallback;
}

constexpr qint64 progress_every = 1000;

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const qint64 actions = setting("SOAK_ACTIONS", 1000000);
    monkey_walk walk(quint64(setting("SOAK_SEED", 1)));
    const qint64 memory_at_start = resident_kib();
    qsizetype shown = 0;
    while (walk.actions_done() < actions) {
        walk.run(std::min(progress_every, actions - walk.actions_done()));
        std::fprintf(stderr, "... %lld actions, %lld violations, %lld KiB resident\n",
                     walk.actions_done(), walk.violation_count(), resident_kib());
        for (; shown < walk.first_violations().size(); ++shown)
            std::fprintf(stderr, "  %s\n", qPrintable(walk.first_violations()[shown]));
    }
    std::printf("actions %lld\nscreens %d\nviolations %lld\n"
                "resident memory %lld KiB at start, %lld KiB at end\n",
                walk.actions_done(), walk.screens_seen(), walk.violation_count(), memory_at_start,
                resident_kib());
    for (const QString& v : walk.first_violations())
        std::printf("  %s\n", qPrintable(v));
    return walk.violation_count() == 0 ? 0 : 1;
}
