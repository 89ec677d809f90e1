#!/usr/bin/env bash
# The install tree of `cmake --install`: its file list, the window module found from bin/, the
# desktop entry and metainfo as their validators see them, and the manual page and bash
# completion naming every option of --help.
# Usage: check_install.sh BUILD_DIR APP_ID MODULE_DIR WEB_VIEW (1: the build has the web view)
set -euo pipefail
build=$1
id=$2
module_dir=$3
web_view=${4:-1}
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$root" > /dev/null

expected="bin/caldrano
$module_dir/libcaldrano_gui.so"
[ "$web_view" = 1 ] && expected+="
$module_dir/libcaldrano_web_pane.so
$module_dir/libcaldrano_web_seal.so"
expected+="
share/applications/$id.desktop
share/bash-completion/completions/caldrano
share/doc/caldrano/changelog.gz
share/doc/caldrano/copyright"
for size in 16 22 24 32 48 64 128 256 512; do
    expected+="
share/icons/hicolor/${size}x${size}/apps/$id.png"
done
expected+="
share/man/man1/caldrano.1.gz
share/metainfo/$id.metainfo.xml"
actual=$(cd "$root" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[ "$actual" = "$(LC_ALL=C sort <<< "$expected")" ] ||
    fail "install tree differs:"$'\n'"$(diff <(LC_ALL=C sort <<< "$expected") - <<< "$actual")"

for size in 16 48 512; do
    file "$root/share/icons/hicolor/${size}x${size}/apps/$id.png" | grep -q "$size x $size" ||
        fail "the ${size}x$size icon is not $size pixels square"
done

# What is installed names no path of the build folder, so it never loads anything from there.
built_paths=$(grep -rlaF "$build" "$root" | sed "s|^$root/||") || true
[ -z "$built_paths" ] || fail "installed files name the build folder $build: $built_paths"

# The installed launcher finds its windowed module in the module folder.
QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1 "$root/bin/caldrano" --open bmi \
    --screenshot "$root/window.png" > /dev/null || fail "the installed binary opens no window"
file "$root/window.png" | grep -q "PNG image" || fail "the installed binary's window left no picture"
rm "$root/window.png"

# Without its web view modules, the installed program does without them: it never opens the
# build tree's, which lie where older builds looked as a fallback.
if [ "$web_view" = 1 ]; then
    modules=$(mktemp -d)
    mv "$root/$module_dir"/libcaldrano_web_*.so "$modules/"
    errors=$(LD_DEBUG=files LD_DEBUG_OUTPUT="$modules/ld" QT_QPA_PLATFORM=offscreen \
        QTWEBENGINE_DISABLE_SANDBOX=1 "$root/bin/caldrano" --storage "$modules" --open bmi \
        --press = --result-pane web-view --screenshot "$modules/window.png" 2>&1 > /dev/null) ||
        fail "no window without the pane modules"
    opened=$(cat "$modules"/ld.* | grep -F "file=$build") && fail "a build-tree module was opened: $opened"
    grep -q "the pane module could not be opened" <<< "$errors" ||
        fail "the installed program found a pane module outside its install tree: $errors"
    mv "$modules"/libcaldrano_web_*.so "$root/$module_dir/"
    rm -rf "$modules"
fi

desktop-file-validate "$root/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml" > /dev/null ||
    fail "appstreamcli: $(appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml")"

# The network rules checked offline: every screenshot is a picture of the source tree (made by
# `make screenshots`), published under the release's screenshot address.
source=$(cd "$(dirname "$0")/../.." && pwd)
screenshots=$(sed -n "s/^screenshots=//p" "$source/packaging/release.conf")
images=$(grep -o '<image>[^<]*</image>' "$root/share/metainfo/$id.metainfo.xml" | sed 's/<[^>]*>//g')
[ -n "$images" ] || fail "the metainfo names no screenshot"
for url in $images; do
    [ "${url%/*}" = "$screenshots" ] || fail "screenshot $url is not under $screenshots"
    file "$source/packaging/screenshots/${url##*/}" | grep -q "PNG image" ||
        fail "screenshot $url: no picture packaging/screenshots/${url##*/}"
done
# Every text a person reads in the desktop entry and the metainfo, in each of the catalogue's
# languages.
languages=$(sed -n 's/^inline constexpr int language_count = \([0-9]*\);$/\1/p' "$source/core/texts/languages.h")
[ -n "$languages" ] || fail "no language_count in core/texts/languages.h"
others=$((languages - 1))
for key in GenericName Comment Keywords; do
    count=$(grep -c "^$key\[" "$root/share/applications/$id.desktop")
    [ "$count" -eq "$others" ] || fail "the desktop entry has $key in $count languages besides English"
done
# (The release notes stay English.)
about=$(sed '/<releases>/,$d' "$root/share/metainfo/$id.metainfo.xml")
for tag in summary p li; do
    count=$(grep -c "<$tag xml:lang=" <<< "$about")
    english=$(grep -c "<$tag>" <<< "$about")
    [ "$count" -eq $((english * others)) ] || fail "the metainfo has $count translated <$tag> for $english English"
done
grep -q ">$languages languages and 7 colour themes<" <<< "$about" ||
    fail "the metainfo does not count $languages languages"
! grep -q '%[0-9]' "$root/share/applications/$id.desktop" "$root/share/metainfo/$id.metainfo.xml" ||
    fail "the desktop entry or the metainfo has a place for a value left unfilled"

warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/share/man/man1/caldrano.1.gz" 2>&1 > /dev/null)
[ -z "$warnings" ] || fail "the manual page: $warnings"
bash -n "$root/share/bash-completion/completions/caldrano" || fail "the bash completion does not parse"

help=$("$root/bin/caldrano" --help) || fail "the installed binary's --help: $help"
manual=$(zcat "$root/share/man/man1/caldrano.1.gz" | sed 's/\\-/-/g')
completion=$(cat "$root/share/bash-completion/completions/caldrano")
for option in $(grep -o -- '--[a-z][a-z-]*' <<< "$help" | sort -u); do
    grep -q -- "$option\b" <<< "$manual" || fail "the manual page does not name $option"
    grep -q -- "$option\b" <<< "$completion" || fail "the bash completion does not offer $option"
done
echo "install tree: $(wc -l <<< "$actual") files, validators and documentation agree"
