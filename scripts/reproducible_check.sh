#!/usr/bin/env bash
# Builds the Debian packages twice from the same commit (HEAD), in two folders of different
# depth and name, a minute apart and under another time zone and umask, and compares them byte
# for byte; on a difference, names the files inside that differ.
#
# Usage: scripts/reproducible_check.sh WORK_DIR [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
work=${1:-build-reproducible}
jobs=${2:-$(nproc)}
rm -rf "$work"
mkdir -p "$work"
work=$(cd "$work" && pwd)
first=$work/a
second=$work/second/build/in/a/deeper/folder
start=$(date +%s)
commit=$(git rev-parse HEAD)
export PACKAGE_COMMIT=$commit

scripts/package.sh "$first" "$jobs" > /dev/null
sleep 61
(umask 002 && TZ=Pacific/Kiritimati scripts/package.sh "$second" "$jobs" > /dev/null)

status=0
for deb in "$first"/*.deb; do
    name=$(basename "$deb")
    if cmp -s "$deb" "$second/$name"; then
        echo "same: $name"
        continue
    fi
    status=1
    echo "DIFFERENT: $name" >&2
    for side in a b; do
        mkdir -p "$work/unpacked/$side"
    done
    dpkg-deb -R "$deb" "$work/unpacked/a/$name"
    dpkg-deb -R "$second/$name" "$work/unpacked/b/$name"
    diff -rq "$work/unpacked/a/$name" "$work/unpacked/b/$name" >&2 || true
done
echo "reproducible-check of ${commit:0:7}: $(($(date +%s) - start)) s"
exit $status
