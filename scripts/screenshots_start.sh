#!/usr/bin/env bash
# Pictures of the start screen, both faces of the Settings/About screen and the three
# calculators reached from the start screen, on three devices; the start screen in every theme
# and in four languages. Rendered by the app itself (--press, --screenshot) under Xvfb.
# Usage: scripts/screenshots_start.sh BUILD_DIR [OUT_DIR]
set -euo pipefail
build=${1:-build}
out=${2:-$build/screenshots/start}
app="$build/app/caldrano"
[ -x "$app" ] || { echo "no $app: build first" >&2; exit 1; }
command -v xvfb-run > /dev/null || { echo "xvfb-run is needed (package xvfb)" >&2; exit 1; }
mkdir -p "$out"
out=$(cd "$out" && pwd)
app=$(cd "$(dirname "$app")" && pwd)/caldrano

storage=$(mktemp -d)
list=$(mktemp)
trap 'rm -rf "$storage" "$list"' EXIT

# name, then the device options ("_" stands for a space)
devices=(
    "portrait|--screen 410x640 --os Linux"
    "landscape|--screen 640x410 --os Linux"
    "iphone-notched|--screen 1125x2436 --os iPhone_OS_13.3_iPhone10,3"
)
# name, then the presses from the start screen
screens=(
    "start|"
    "settings|btn_info"
    "about|btn_about"
    "tdee|btn_Product_1"
    "bmr|btn_Product_2"
    "bmi|btn_Product_3"
)

# One picture a line: file | settings file (empty: a fresh install) | language | device | presses
for d in "${devices[@]}"; do
    for s in "${screens[@]}"; do
        echo "${d%%|*}-${s%%|*}.png||en|${d#*|}|${s#*|}" >> "$list"
    done
done
for theme in 0 1 2 3 4 5 6; do
    echo "start-theme-$theme.png|btncolor_${theme}_5;|en|--screen 410x640 --os Linux|" >> "$list"
done
for lang in en de ru ja; do
    echo "start-$lang.png||$lang|--screen 410x640 --os Linux|" >> "$list"
    echo "start-$lang-landscape.png||$lang|--screen 640x410 --os Linux|" >> "$list"
done

# One display server for all pictures, large enough for the iPhone's window.
export list storage app out
xvfb-run -a -s "-screen 0 1200x2500x24" bash -c '
    [ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
    failed=0
    while IFS="|" read -r file settings lang device presses; do
        read -r -a args <<< "$device"
        for i in "${!args[@]}"; do args[$i]=${args[$i]//_/ }; done
        for p in $presses; do args+=(--press "$p"); done
        rm -f "$storage/caldrano_dat.txt"
        [ -n "$settings" ] && printf "%s" "$settings" > "$storage/caldrano_dat.txt"
        if ! "$app" --storage "$storage" --language "$lang" "${args[@]}" \
                --screenshot "$out/$file" > /dev/null 2>&1; then
            echo "failed: $file" >&2
            failed=1
        fi
    done < "$list"
    exit $failed
'
echo "pictures in $out"
