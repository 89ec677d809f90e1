#!/usr/bin/env bash
# The Makefile after a configure that failed (here: no fonts where the build looks): the next
# `make build` configures again instead of building a tree that has no build system.
# Usage: check_reconfigure.sh SOURCE_DIR
set -euo pipefail
source=$1
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake -S "$source" -B "$build" -DCALDRANO_FONTS_DIR=/nonexistent > /dev/null 2>&1 &&
    fail "the configure without fonts succeeded"
[ -f "$build/CMakeCache.txt" ] || fail "the failed configure left no CMakeCache.txt to test with"
plan=$(make -C "$source" -n build BUILD="$build")
grep -qF -- "cmake -S . -B $build" <<< "$plan" || fail "make build after a failed configure does not configure:"$'\n'"$plan"
echo "a failed configure is configured again"
