#!/usr/bin/env bash
# Pictures of the start screen, both faces of the Settings/About screen and the three
# calculators reached from the start screen, on three devices; the start screen in every theme
# and in four languages. Usage: scripts/screenshots_start.sh BUILD_DIR [OUT_DIR]
set -euo pipefail
build=${1:-build}
out=${2:-$build/screenshots/start}
list=$(mktemp)
trap 'rm -f "$list"' EXIT

# name, then the device options ("~" stands for a space)
devices=(
    "portrait|--screen 410x640 --os Linux"
    "landscape|--screen 640x410 --os Linux"
    "iphone-notched|--screen 1125x2436 --os iPhone~OS~13.3~iPhone10,3"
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

for d in "${devices[@]}"; do
    for s in "${screens[@]}"; do
        presses=""
        for p in ${s#*|}; do presses+=" --press $p"; done
        echo "${d%%|*}-${s%%|*}.png||en|${d#*|}$presses" >> "$list"
    done
done
for theme in 0 1 2 3 4 5 6; do
    echo "start-theme-$theme.png|btncolor_${theme}_5;|en|--screen 410x640 --os Linux" >> "$list"
done
for lang in en de ru ja; do
    echo "start-$lang.png||$lang|--screen 410x640 --os Linux" >> "$list"
    echo "start-$lang-landscape.png||$lang|--screen 640x410 --os Linux" >> "$list"
done

"$(dirname "$0")/render_pictures.sh" "$build" "$out" "$list"
