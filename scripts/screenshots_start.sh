#!/usr/bin/env bash
# Pictures of the start screen, both faces of the Settings/About screen and the three
# calculators reached from the start screen, on three devices; the start screen in every theme
# and in four languages. Usage: scripts/screenshots_start.sh BUILD_DIR [OUT_DIR]
set -euo pipefail
build=${1:-build}
out=${2:-$build/screenshots/start}
shoot="$build/caldrano_shoot"
[ -x "$shoot" ] || { echo "no $shoot: build first" >&2; exit 1; }
mkdir -p "$out"
export QT_QPA_PLATFORM=offscreen
[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1

storage=$(mktemp -d)
trap 'rm -rf "$storage"' EXIT

# name, then the device options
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

shot() { # file, presses, options...
    local file=$1 presses=$2
    shift 2
    local args=()
    for p in $presses; do args+=(--press "$p"); done
    rm -f "$storage/caldrano_dat.txt"
    "$shoot" --storage "$storage" "$@" "${args[@]}" --out "$out/$file" 2>/dev/null ||
        echo "failed: $file" >&2
}

for d in "${devices[@]}"; do
    dname=${d%%|*}
    read -r -a dopts <<< "${d#*|}"
    for i in "${!dopts[@]}"; do dopts[$i]=${dopts[$i]//_/ }; done
    for s in "${screens[@]}"; do
        shot "$dname-${s%%|*}.png" "${s#*|}" --language en "${dopts[@]}"
    done
done
for theme in 0 1 2 3 4 5 6; do
    shot "start-theme-$theme.png" "" --language en --screen 410x640 --os Linux --theme "$theme"
done
for lang in en de ru ja; do
    shot "start-$lang.png" "" --language "$lang" --screen 410x640 --os Linux
    shot "start-$lang-landscape.png" "" --language "$lang" --screen 640x410 --os Linux
done
echo "pictures in $out"
