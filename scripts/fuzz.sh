#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (CMake option CALDRANO_FUZZ) and runs each in turn:
# the number texts, the settings file and the page and mail texts, each on its seed corpus
# and dictionary in fuzz/. FUZZ_BUILD: build directory (build/fuzz); FUZZ_SECONDS: running
# time of each target (60); FUZZ_WORKERS: parallel workers of each target (1).
# A finding stops the script; keep its input as a file of the target's corpus once fixed.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${FUZZ_BUILD:-build/fuzz}"
seconds="${FUZZ_SECONDS:-60}"
workers="${FUZZ_WORKERS:-1}"
targets=(numbers settings texts)
command -v clang++ >/dev/null || scripts/install-deps.sh clang
cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DCALDRANO_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$out" -j 4 --target "${targets[@]/#/fuzz_}"
for t in "${targets[@]}"; do
    run="$out/run_$t" # with several workers, libFuzzer writes their logs here (fuzz-N.log)
    mkdir -p "$run/corpus"
    cp -n fuzz/corpus_"$t"/* "$run/corpus/"
    echo "fuzz_$t: $seconds s, $workers worker(s)"
    parallel=()
    [ "$workers" -gt 1 ] && parallel=(-jobs="$workers" -workers="$workers")
    # A crash, a sanitizer report or a timeout makes libFuzzer exit non-zero, and so this script.
    (cd "$run" && "../fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=5 -max_len=512 \
        -dict="$OLDPWD/fuzz/$t.dict" "${parallel[@]}" -artifact_prefix="$t-" corpus)
done
