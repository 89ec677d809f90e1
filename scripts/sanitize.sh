#!/usr/bin/env bash
# Builds the app and its tests with AddressSanitizer (with LeakSanitizer) and
# UndefinedBehaviorSanitizer in a build directory of their own and runs the test suite.
# SANITIZE_BUILD: build directory (build-sanitize); JOBS: parallel jobs (4);
# SANITIZE_TESTS=no-browser runs only the tests that never start the browser engine.
# Third-party reports are suppressed by the files in sanitizers/, each entry explained there.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${SANITIZE_BUILD:-build-sanitize}"
jobs="${JOBS:-4}"
[ -f "$out/CMakeCache.txt" ] ||
    cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCALDRANO_SANITIZE=ON >/dev/null
cmake --build "$out" -j "$jobs"

supp="$PWD/sanitizers"
common="abort_on_error=0:halt_on_error=1:detect_stack_use_after_return=0"
export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="suppressions=$supp/ubsan.supp:print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
cd "$out"
# The tests that never start the browser engine run with every ASan check; the package
# checks (label package) test the packing, not the program, and are left out.
ASAN_OPTIONS="$common" ctest --output-on-failure -j "$jobs" -LE 'web_engine|package'
[ "${SANITIZE_TESTS:-all}" = no-browser ] && exit 0
# Qt WebEngine frees some of its objects with a sized delete of the wrong size (a new/delete
# size mismatch inside Chromium's code, not ours). ASan cannot suppress that report by
# library, so only the browser-engine tests run with that one check off.
ASAN_OPTIONS="$common:new_delete_type_mismatch=0" ctest --output-on-failure -j "$jobs" -L web_engine
