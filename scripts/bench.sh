#!/usr/bin/env bash
# Every benchmark program of BUILD_DIR/bench, offscreen; then those that measure what a display
# server shows (start-up, the painted result page) again under Xvfb. Only the bench_* programs
# run: the floor programs are run by them. A program that fails does not stop the others; the
# exit code tells. Usage: scripts/bench.sh BUILD_DIR
set -uo pipefail
build=${1:-build}
# The web engine will not start as root with its sandbox on; only root may turn it off.
if [[ $EUID -eq 0 ]]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
failed=0
shopt -s nullglob
for b in "$build"/bench/bench_*; do
    [[ -f $b && -x $b ]] || continue
    echo "== $(basename "$b") (offscreen)"
    QT_QPA_PLATFORM=offscreen "$b" || failed=1
done
for b in bench_startup bench_result_pane; do
    [[ -x $build/bench/$b ]] || continue
    echo "== $b (Xvfb)"
    xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb "$build/bench/$b" || failed=1
done
exit $failed
