#!/usr/bin/env bash
# Pictures of the three calculators, in the keypad view and the result view, in portrait
# 410x640, landscape 640x410 and on a notched iPhone (1125x2436, iPhone10,3); the keypad view
# also in German and Greek, whose labels are the longest. Usage: scripts/screenshots.sh BUILD_DIR [OUT_DIR]
set -euo pipefail
build=${1:-build}
out=${2:-$build/screenshots}
list=$(mktemp)
trap 'rm -f "$list"' EXIT

# Values every calculator accepts: age 30, 160 lb, 5 ft 10 in; the BMI screen computes the BMI.
values_en="btncolor_5_5;mg_language_1;mg_DP_max_1;mg_format0_0;mg_format1_0;mg_format2_0;mg_format3_2;mg_age_30;mg_weight_160;mg_height1_5;mg_height2_10;mg_bmi_0;mg_selectable0_1;mg_selectable1_1;mg_selectable2_1;"

devices=(
    "portrait|--screen 410x640 --os Linux"
    "landscape|--screen 640x410 --os Linux"
    "iphone|--screen 1125x2436 --os iPhone~OS~13.3~iPhone10,3"
)
for d in "${devices[@]}"; do
    for calc in tdee bmr bmi; do
        echo "${d%%|*}-$calc-keypad.png|$values_en|en|${d#*|} --open $calc" >> "$list"
        echo "${d%%|*}-$calc-result.png|$values_en|en|${d#*|} --open $calc --press =" >> "$list"
    done
done
for lang in de el; do
    for d in "${devices[@]:0:2}"; do
        for calc in tdee bmr bmi; do
            echo "${d%%|*}-$calc-keypad-$lang.png||$lang|${d#*|} --open $calc" >> "$list"
        done
    done
done
"$(dirname "$0")/render_pictures.sh" "$build" "$out" "$list"
