#!/usr/bin/env bash
# Builds the whole project for Linux arm64 with Debian's cross compiler against an arm64
# sysroot, then runs the tests that need no browser engine under qemu-user.
#
# Usage: scripts/cross-check.sh [BUILD_DIR [JOBS]]   (default build-arm64, nproc)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-arm64}
jobs=${2:-$(nproc)}
sysroot=${CALDRANO_ARM64_SYSROOT:-$build-sysroot}
start=$(date +%s)

scripts/install-deps.sh g++-aarch64-linux-gnu qemu-user-static
scripts/arm64-sysroot.sh "$sysroot"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/linux-arm64.cmake \
      -DCALDRANO_ARM64_SYSROOT="$(realpath "$sysroot")"
cmake --build "$build" -j "$jobs"
built=$(date +%s)
# ctest runs each test through the emulator named by the toolchain file; see the labels in
# tests/CMakeLists.txt for what it leaves out.
status=0
(cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" -LE "browser|process|package") || status=$?
end=$(date +%s)
echo "cross-check: build $((built - start)) s, tests $((end - built)) s, total $((end - start)) s"
exit $status
