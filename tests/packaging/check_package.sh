#!/usr/bin/env bash
# The Debian packages of `make package` (scripts/package.sh): both packages there, the fields a
# packager checks, the release settings said the same in debian/, lintian's verdict (pedantic,
# with infos), no build-folder path in any packaged file, and the program unpacked into a folder
# of its own running --version and a calculation.
# Usage: check_package.sh PACKAGE_DIR   (the folder with the .debs and the source/ they came from)
set -euo pipefail
dir=$(cd "$1" && pwd)
source=$dir/source
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

version=$(cd "$source" && dpkg-parsechangelog -S Version)
upstream=${version%-*}
arch=$(dpkg --print-architecture)
deb=$dir/caldrano_${version}_$arch.deb
dbgsym=$dir/caldrano-dbgsym_${version}_$arch.deb
for f in "$deb" "$dbgsym"; do
    [ -f "$f" ] || fail "no $(basename "$f") in: $(ls "$dir")"
done

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Section)" = math ] || fail "Section: $(field Section)"
depends=$(field Depends)
# Named by the shared-library scan, and the font for Chinese, Japanese and Korean texts.
for package in libqt6widgets6 liblitehtml0 fonts-wqy-microhei; do
    grep -q "\b$package\b" <<< "$depends" || fail "Depends lacks $package: $depends"
done
# What only the Qt web view opens at run time, exactly when that view is in the package.
web_view=no
contents=$(dpkg-deb -c "$deb")
grep -q "libcaldrano_web_pane\.so" <<< "$contents" && web_view=yes
for package in qml6-module-qtquick qml6-module-qtqml-workerscript qml6-module-qtwebview \
    qt6-webview-plugins qml6-module-qtwebengine; do
    grep -q "\b$package\b" <<< "$depends" && named=yes || named=no
    [ $named = $web_view ] || fail "Depends names $package: $named, the web view is packaged: $web_view"
done
# Without the web view, nothing of Qt WebEngine, Qt WebView, QML or Qt Quick.
if [ $web_view = no ]; then
    for package in libqt6webengine libqt6webview libqt6quick libqt6qml; do
        ! grep -q "\b$package" <<< "$depends" || fail "Depends has $package: $depends"
    done
fi
[ "$(field Recommends)" = qt6-wayland ] || fail "Recommends: $(field Recommends)"

# The release settings, said once in packaging/release.conf, and the Debian fields that repeat them.
setting() { sed -n "s/^$1=//p" "$source/packaging/release.conf"; }
maintainer=$(setting maintainer)
[ "$(field Maintainer)" = "$maintainer" ] || fail "Maintainer \"$(field Maintainer)\", release.conf: \"$maintainer\""
[ "$(field Homepage)" = "$(setting homepage)/" ] || fail "Homepage \"$(field Homepage)\", release.conf: \"$(setting homepage)\""
[ "$(cd "$source" && dpkg-parsechangelog -S Maintainer)" = "$maintainer" ] ||
    fail "debian/changelog's trailer is not the maintainer of release.conf, \"$maintainer\""

lintian --pedantic -I --allow-root --fail-on error,warning,info,pedantic "$deb" "$dbgsym" > "$work/lintian.log" ||
    fail "lintian: $(cat "$work/lintian.log")"
sed 's/^/lintian: /' "$work/lintian.log"

for f in "$deb" "$dbgsym"; do
    dpkg-deb -x "$f" "$work/root"
done
[ -z "$(find "$work/root/usr/share" -path '*/licenses*')" ] || fail "files under /usr/share/licenses"
paths=$(grep -rlaF -e "$source" -e "$dir" "$work/root" | sed "s|^$work/root||") || true
[ -z "$paths" ] || fail "the build folder's path is in:"$'\n'"$paths"

app=$work/root/usr/bin/caldrano
[ "$("$app" --version)" = "caldrano $upstream" ] || fail "--version says \"$("$app" --version)\""
result=$(QT_QPA_PLATFORM=offscreen "$app" --calc bmi --weight 70 --height 175 --weight-unit kg \
    --height-unit cm)
grep -q "BMI = 22.9" <<< "$result" || fail "the unpacked binary calculates: $result"
echo "package: $(basename "$deb") $(du -k "$deb" | cut -f1) KiB, $(basename "$dbgsym") $(du -k "$dbgsym" | cut -f1) KiB, no lintian tag (pedantic, infos) but the overridden"
