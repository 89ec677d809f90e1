#!/usr/bin/env bash
# The Debian package of `make package`: its dependencies, lintian's verdict, and the binary
# unpacked into a folder of its own running --version and a calculation.
# Usage: check_package.sh BUILD_DIR VERSION WEB_VIEW (1: the build has the web view)
set -euo pipefail
build=$1
version=$2
web_view=${3:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -B "$work/out" > "$work/cpack.log") || fail "cpack: $(cat "$work/cpack.log")"
deb=$work/out/caldrano_${version}_amd64.deb
[ -f "$deb" ] || fail "no $(basename "$deb") in: $(ls "$work/out")"

depends=$(dpkg-deb -f "$deb" Depends)
# Opened at run time, so the shared-library scan cannot see them; and ones it does see.
web_packages="libqt6webview6 qml6-module-qtwebview qt6-webview-plugins qml6-module-qtwebengine
    qml6-module-qtquick"
needed="fonts-wqy-microhei libqt6widgets6 liblitehtml0"
[ "$web_view" = 1 ] && needed+=" $web_packages"
for package in $needed; do
    grep -q "\b$package\b" <<< "$depends" || fail "Depends lacks $package: $depends"
done
# Without the web view, nothing of Qt WebEngine, Qt WebView, QML or Qt Quick.
if [ "$web_view" != 1 ]; then
    for package in $web_packages libqt6webengine libqt6quick libqt6qml; do
        ! grep -q "\b$package" <<< "$depends" || fail "Depends has $package: $depends"
    done
fi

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
