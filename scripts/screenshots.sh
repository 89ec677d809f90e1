#!/usr/bin/env bash
# Pictures of the three calculators, in the keypad view and the result view, in portrait
# 410x640, landscape 640x410 and on a notched iPhone (1125x2436, iPhone10,3), rendered under
# Xvfb with the real web view; the keypad view also in German and Greek, whose labels are the
# longest. Usage: scripts/screenshots.sh BUILD_DIR [OUT_DIR]
set -euo pipefail
build=${1:-build}
out=${2:-$build/screenshots}
app="$build/app/caldrano"
[ -x "$app" ] || { echo "no $app: build first" >&2; exit 1; }
command -v xvfb-run > /dev/null || { echo "xvfb-run is needed (package xvfb)" >&2; exit 1; }
mkdir -p "$out"
out=$(cd "$out" && pwd)
app=$(cd "$(dirname "$app")" && pwd)/caldrano

storage=$(mktemp -d)
trap 'rm -rf "$storage"' EXIT

# Values every calculator accepts: age 30, 160 lb, 5 ft 10 in; the BMI screen computes the BMI.
values_en="btncolor_5_5;mg_language_1;mg_DP_max_1;mg_format0_0;mg_format1_0;mg_format2_0;mg_format3_2;mg_age_30;mg_weight_160;mg_height1_5;mg_height2_10;mg_bmi_0;mg_selectable0_1;mg_selectable1_1;mg_selectable2_1;"

list=$(mktemp)
devices=(
    "portrait|--screen 410x640 --os Linux"
    "landscape|--screen 640x410 --os Linux"
    "iphone|--screen 1125x2436 --os iPhone_OS_13.3_iPhone10,3"
)
for d in "${devices[@]}"; do
    for calc in tdee bmr bmi; do
        echo "${d%%|*}-$calc-keypad.png|en|${d#*|} --open $calc" >> "$list"
        echo "${d%%|*}-$calc-result.png|en|${d#*|} --open $calc --press =" >> "$list"
    done
done
for lang in de el; do
    for d in "${devices[@]:0:2}"; do
        for calc in tdee bmr bmi; do
            echo "${d%%|*}-$calc-keypad-$lang.png|$lang|${d#*|} --open $calc" >> "$list"
        done
    done
done

# One display server for all pictures, large enough for the iPhone's window.
export list storage app out values_en
xvfb-run -a -s "-screen 0 1200x2500x24" bash -c '
    [ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
    failed=0
    while IFS="|" read -r file lang opts; do
        read -r -a args <<< "$opts"
        for i in "${!args[@]}"; do args[$i]=${args[$i]//_/ }; done
        rm -f "$storage/caldrano_dat.txt"
        [ "$lang" = en ] && printf "%s" "$values_en" > "$storage/caldrano_dat.txt"
        if ! "$app" --storage "$storage" --language "$lang" "${args[@]}" \
                --screenshot "$out/$file" > /dev/null 2>&1; then
            echo "failed: $file" >&2
            failed=1
        fi
    done < "$list"
    exit $failed
'
rm -f "$list"
echo "pictures in $out"
