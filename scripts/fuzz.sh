#!/usr/bin/env bash
# Builds the number engine's libFuzzer target with clang and runs it briefly.
# FUZZ_BUILD: build directory (build/fuzz); FUZZ_SECONDS: running time (20).
set -euo pipefail
cd "$(dirname "$0")/.."
out="${FUZZ_BUILD:-build/fuzz}"
seconds="${FUZZ_SECONDS:-20}"
command -v clang++ >/dev/null || scripts/install-deps.sh clang
mkdir -p "$out/corpus"
cp -n fuzz/corpus/* "$out/corpus/" 2>/dev/null || true
# Qt's headers need position-independent code.
clang++ -std=c++20 -O1 -g -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I. $(pkg-config --cflags Qt6Core) \
    fuzz/fuzz_numbers.cpp numbers/fraction_ops.cpp numbers/decimal.cpp numbers/number_text.cpp \
    $(pkg-config --libs Qt6Core) -o "$out/fuzz_numbers"
# A crash, a sanitizer report or a timeout makes libFuzzer exit non-zero, and so this script.
"$out/fuzz_numbers" -max_total_time="$seconds" -timeout=5 -max_len=256 \
    -artifact_prefix="$out/" "$out/corpus"
