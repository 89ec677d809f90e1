#!/usr/bin/env bash
# Runs the app under Xvfb with a window manager (which gives the window the keyboard focus, as
# a desktop does), a D-Bus session and the AT-SPI accessibility bus, once in English and once
# in German, and goes through the whole task with real keys while listening to what the stack
# announces (scripts/a11y_check.py). Usage: scripts/a11y_check.sh BUILD_DIR
set -euo pipefail
build=${1:-build}
app=$(realpath "$build/app/caldrano")
here=$(dirname "$(realpath "$0")")
# The app must draw on the Xvfb display, whatever platform the caller's environment names:
# offscreen has no accessibility bridge.
export QT_QPA_PLATFORM=xcb
status=0
for language in en de; do
    work=$(mktemp -d)
    # Values every calculator accepts, so that Calculate shows a result.
    printf '%s' "mg_format0_0;mg_format1_0;mg_age_30;mg_weight_160;mg_height1_5;mg_height2_10;" \
        > "$work/caldrano_dat.txt"
    export APP="$app" WORK="$work" HERE="$here" LANGUAGE_CODE="$language"
    xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- bash -c '
        /usr/libexec/at-spi-bus-launcher --launch-immediately &
        bus=$!
        matchbox-window-manager -use_titlebar no > /dev/null 2>&1 &
        wm=$!
        sleep 1
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$APP" --storage "$WORK" --language "$LANGUAGE_CODE" \
            --screen 410x640 > "$WORK/app.log" 2>&1 &
        app=$!
        status=0
        /usr/bin/python3 -u "$HERE/a11y_check.py" "$LANGUAGE_CODE" || status=$?
        kill "$app" "$wm" "$bus" 2>/dev/null || true
        wait "$app" 2>/dev/null || true
        exit $status
    ' 2> >(grep -v -e "fd limit" -e "dbus-daemon" -e "SpiRegistry" >&2) || status=1
    rm -rf "$work"
done
exit $status
