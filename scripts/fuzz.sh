#!/usr/bin/env bash
# Builds the number engine's libFuzzer target with clang (CMake option CALDRANO_FUZZ) and runs
# it briefly. FUZZ_BUILD: build directory (build/fuzz); FUZZ_SECONDS: running time (20).
set -euo pipefail
cd "$(dirname "$0")/.."
out="${FUZZ_BUILD:-build/fuzz}"
seconds="${FUZZ_SECONDS:-20}"
command -v clang++ >/dev/null || scripts/install-deps.sh clang
cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DCALDRANO_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$out" --target fuzz_numbers -j "$(nproc)"
mkdir -p "$out/corpus"
cp -n fuzz/corpus/* "$out/corpus/" 2>/dev/null || true
# A crash, a sanitizer report or a timeout makes libFuzzer exit non-zero, and so this script.
"$out/fuzz/fuzz_numbers" -max_total_time="$seconds" -timeout=5 -max_len=256 \
    -artifact_prefix="$out/" "$out/corpus"
