#!/usr/bin/env bash
# Pictures of the three calculators, in the keypad view and the result view, in portrait
# 410x640, landscape 640x410 and on a notched iPhone (1125x2436, iPhone10,3); the keypad view
# also in German and Greek, whose labels are the longest; the end of the TDEE and BMI result
# pages (the goals table, the BMI scale) in English and German.
# Usage: scripts/screenshots.sh BUILD_DIR [OUT_DIR]
set -euo pipefail
build=${1:-build}
out=${2:-$build/screenshots}
list=$(mktemp)
trap 'rm -f "$list"' EXIT

# Values every calculator accepts: age 30, 160 lb, 5 ft 10 in; the BMI screen computes the BMI.
values_en="btncolor_5_5;mg_language_1;mg_DP_max_1;mg_format0_0;mg_format1_0;mg_format2_0;mg_format3_2;mg_age_30;mg_weight_160;mg_height1_5;mg_height2_10;mg_bmi_0;mg_selectable0_1;mg_selectable1_1;mg_selectable2_1;"
# The same in kg and cm, a woman: age 60, 45 kg, 150 cm, little exercise (losses below 1,200).
values_de="btncolor_5_5;mg_language_3;mg_DP_max_1;mg_format0_1;mg_format1_1;mg_format2_1;mg_format3_0;mg_age_60;mg_weight_45;mg_height1_150;mg_height2_0;mg_bmi_0;mg_selectable0_1;mg_selectable1_1;mg_selectable2_1;"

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
for d in "${devices[@]}"; do
    for calc in tdee bmi; do
        echo "${d%%|*}-$calc-result-end.png|$values_en|en|${d#*|} --open $calc --press = --scroll-result" >> "$list"
        echo "${d%%|*}-$calc-result-end-de.png|$values_de|de|${d#*|} --open $calc --press = --scroll-result" >> "$list"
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
