#!/usr/bin/env bash
# Each calculator's keypad and result views on a 1230 x 1920 pixel screen, drawn natively
# under Wayland (weston's headless backend) at scales 1 and 2 and under X11 (Xvfb) with
# QT_SCALE_FACTOR 1.5 and 3, each compared with the picture at ratio 1 under X11.
# Usage: scripts/density_check.sh BUILD_DIR [OUT_DIR]
# (The script calls itself as `density_check.sh --pictures RUN` inside the X server.)
# Limits: MAX_MEAN (mean channel difference, 0-255) and MAX_SHARE (% of pixels that differ
# by more than 64 in a channel), 6 and 4 unless given.
set -euo pipefail

# Every picture of one run into $out/RUN/, with the environment the caller set.
pictures() {
    local run=$1
    mkdir -p "$out/$run"
    for calc in tdee bmr bmi; do
        for view in keypad result; do
            local press=()
            [ $view = result ] && press=(--press =)
            printf "%s" "$values" > "$work/caldrano_dat.txt"
            "$app" --storage "$work" --language en --screen $screen --os Linux \
                --open $calc "${press[@]}" --screenshot "$out/$run/$calc-$view.png" \
                > "$work/stdout" 2> "$work/stderr" || { echo "$run: $calc $view failed" >&2; cat "$work/stderr" >&2; return 1; }
        done
    done
}

if [ "${1:-}" = --pictures ]; then
    pictures "$2"
    exit
fi

build=${1:-build}
out=${2:-$build/density}
max_mean=${MAX_MEAN:-6}
max_share=${MAX_SHARE:-4}
app=$(cd "$build/app" && pwd)/caldrano
compare=$(cd "$build/tests" && pwd)/picture_compare
for tool in xvfb-run weston; do
    command -v $tool > /dev/null || { echo "$tool is needed" >&2; exit 1; }
done
mkdir -p "$out"
out=$(cd "$out" && pwd)
work=$(mktemp -d)
trap 'kill $(jobs -p) 2> /dev/null || true; rm -rf "$work"' EXIT
[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1

# Values every calculator accepts: age 30, 160 lb, 5 ft 10 in; the BMI screen computes the BMI.
values="btncolor_5_5;mg_language_1;mg_DP_max_1;mg_format0_0;mg_format1_0;mg_format2_0;mg_format3_2;mg_age_30;mg_weight_160;mg_height1_5;mg_height2_10;mg_bmi_0;mg_selectable0_1;mg_selectable1_1;mg_selectable2_1;"
screen=1230x1920

# X11: the reference at ratio 1, then Qt's scale factors.
self=$(cd "$(dirname "$0")" && pwd)/$(basename "$0")
export app out work values screen self
xvfb-run -a -s "-screen 0 1400x2100x24" bash -c '
    export QT_QPA_PLATFORM=xcb
    "$self" --pictures x11-1
    QT_SCALE_FACTOR=1.5 "$self" --pictures x11-1.5
    QT_SCALE_FACTOR=3 "$self" --pictures x11-3
'

# Wayland: weston headless at scale 1 and 2, the app a native Wayland client.
for scale in 1 2; do
    export XDG_RUNTIME_DIR="$work/runtime-$scale"
    mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
    socket=caldrano-density-$scale
    weston --backend=headless-backend.so --width=1400 --height=2100 --scale=$scale \
        --socket=$socket --idle-time=0 > "$work/weston-$scale.log" 2>&1 &
    weston_pid=$!
    for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$socket" ] && break; sleep 0.1; done
    [ -S "$XDG_RUNTIME_DIR/$socket" ] || { cat "$work/weston-$scale.log" >&2; exit 1; }
    WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland "$self" --pictures wayland-$scale
    kill $weston_pid
    wait $weston_pid 2> /dev/null || true
done

failed=0
for run in wayland-1 wayland-2 x11-1.5 x11-3; do
    for picture in "$out/x11-1"/*.png; do
        name=$(basename "$picture")
        printf "%-10s %-16s " "$run" "$name"
        "$compare" "$picture" "$out/$run/$name" "$max_mean" "$max_share" || failed=1
    done
done
echo "pictures in $out"
exit $failed
