#!/usr/bin/env bash
# Builds the Debian packages (caldrano and caldrano-dbgsym) with dpkg-buildpackage from a clean
# copy of the work tree's files, as a packager would: OUT_DIR/source is the copy, the packages
# land in OUT_DIR. Without the tests (make test runs them) unless PACKAGE_TESTS=yes.
# PACKAGE_COMMIT=REV builds that commit's files instead of the work tree's.
#
# Usage: scripts/package.sh OUT_DIR [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/package}
jobs=${2:-$(nproc)}
rm -rf "$out"
mkdir -p "$out/source"
out=$(cd "$out" && pwd)
if [ -n "${PACKAGE_COMMIT:-}" ]; then
    git archive "$PACKAGE_COMMIT" | tar -xf - -C "$out/source"
else
    # The tracked files as they are in the work tree, nothing else (no build folders).
    git ls-files -z | while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
        tar --null -T - -cf - | tar -xf - -C "$out/source"
fi
options="parallel=$jobs"
profiles=()
if [ "${PACKAGE_TESTS:-no}" != yes ]; then
    options+=" nocheck"
    profiles=(-Pnocheck)
fi
(cd "$out/source" && DEB_BUILD_OPTIONS=$options dpkg-buildpackage -us -uc -b "${profiles[@]}") \
    > "$out/build.log" 2>&1 || { tail -40 "$out/build.log" >&2; echo "FAIL: dpkg-buildpackage (see $out/build.log)" >&2; exit 1; }
ls "$out"/*.deb
