#!/usr/bin/env bash
# The Debian package of `make package`: its dependencies, lintian's verdict, and the binary
# unpacked into a folder of its own running --version and a calculation.
# Usage: check_package.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -B "$work/out" > "$work/cpack.log") || fail "cpack: $(cat "$work/cpack.log")"
deb=$work/out/caldrano_${version}_amd64.deb
[ -f "$deb" ] || fail "no $(basename "$deb") in: $(ls "$work/out")"

depends=$(dpkg-deb -f "$deb" Depends)
# Opened at run time, so the shared-library scan cannot see them; and one it does see.
for package in libqt6webview6 qml6-module-qtwebview qt6-webview-plugins qml6-module-qtwebengine \
    qml6-module-qtquick fonts-wqy-microhei libqt6widgets6; do
    grep -q "\b$package\b" <<< "$depends" || fail "Depends lacks $package: $depends"
done

lintian --allow-root --fail-on error "$deb" > "$work/lintian.log" ||
    fail "lintian: $(cat "$work/lintian.log")"
grep -E '^(E|W):' "$work/lintian.log" || true

dpkg-deb -x "$deb" "$work/root"
app=$work/root/usr/bin/caldrano
[ "$("$app" --version)" = "caldrano $version" ] || fail "--version says \"$("$app" --version)\""
result=$(QT_QPA_PLATFORM=offscreen "$app" --calc bmi --weight 70 --height 175 --weight-unit kg \
    --height-unit cm)
grep -q "BMI = 22.9" <<< "$result" || fail "the unpacked binary calculates: $result"
echo "package: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB, lintian without errors"
