#!/usr/bin/env bash
# Runs the app under Xvfb with a window manager (which gives the window the keyboard focus, as
# a desktop does), a D-Bus session, the AT-SPI accessibility bus and the Orca screen reader,
# once in English and once in German, and goes through the whole task with real keys while
# listening to what the stack announces and to what Orca speaks (scripts/a11y_check.py).
# Orca speaks through a server that makes no sound and writes down what it is given
# (scripts/orca_silent_speech.py). Orca's debug log and what it spoke are kept in BUILD_DIR/a11y.
# Usage: scripts/a11y_check.sh BUILD_DIR
set -euo pipefail
build=${1:-build}
app=$(realpath "$build/app/caldrano")
here=$(dirname "$(realpath "$0")")
# The app must draw on the Xvfb display, whatever platform the caller's environment names:
# offscreen has no accessibility bridge.
export QT_QPA_PLATFORM=xcb
# Orca's debug log of each language's run is kept here.
out=$(realpath "$build")/a11y
mkdir -p "$out"
status=0
for language in en de; do
    work=$(mktemp -d)
    # Values every calculator accepts, so that Calculate shows a result.
    printf '%s' "mg_format0_0;mg_format1_0;mg_age_30;mg_weight_160;mg_height1_5;mg_height2_10;" \
        > "$work/caldrano_dat.txt"
    # Orca's own settings, apart from the user's: the silent speech server; no key echo, so
    # that what it speaks is what the app gives it.
    mkdir -p "$work/orca"
    printf '%s' '{"general": {"speechServerFactory": "orca_silent_speech"},
        "profiles": {"default": {"profile": ["Default", "default"],
            "speechServerFactory": "orca_silent_speech"}},
        "pronunciations": {}, "keybindings": {}}' > "$work/orca/user-settings.conf"
    export APP="$app" WORK="$work" HERE="$here" LANGUAGE_CODE="$language" ORCA_LOG="$work/orca.log" \
        ORCA_SPEECH_LOG="$work/orca-speech.txt" OUT="$out"
    xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- bash -c '
        /usr/libexec/at-spi-bus-launcher --launch-immediately &
        bus=$!
        matchbox-window-manager -use_titlebar no > /dev/null 2>&1 &
        wm=$!
        sleep 1
        # The screen reader runs before the app starts, as on a blind user'"'"'s desktop.
        PYTHONPATH="$HERE" orca --user-prefs "$WORK/orca" --disable key-echo,braille \
            --debug-file "$ORCA_LOG" > "$WORK/orca.out" 2>&1 &
        orca=$!
        for _ in $(seq 100); do
            [ -s "$ORCA_SPEECH_LOG" ] && break
            sleep 0.2
        done
        if [ ! -s "$ORCA_SPEECH_LOG" ]; then
            echo "Orca did not start:" >&2
            cat "$WORK/orca.out" >&2
            kill "$orca" "$wm" "$bus" 2>/dev/null || true
            exit 1
        fi
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$APP" --storage "$WORK" --language "$LANGUAGE_CODE" \
            --screen 410x640 > "$WORK/app.log" 2>&1 &
        app=$!
        status=0
        /usr/bin/python3 -u "$HERE/a11y_check.py" "$LANGUAGE_CODE" || status=$?
        kill "$app" "$orca" "$wm" "$bus" 2>/dev/null || true
        # Orca refuses to start while another Orca of the same user runs, whatever its session,
        # so the next language'"'"'s run waits for this one to end.
        (sleep 5 && kill -9 "$orca" 2>/dev/null) &
        deadline=$!
        wait "$orca" 2>/dev/null || true
        kill "$deadline" 2>/dev/null || true
        cp "$ORCA_LOG" "$OUT/orca-$LANGUAGE_CODE.log" 2>/dev/null || true
        cp "$ORCA_SPEECH_LOG" "$OUT/orca-speech-$LANGUAGE_CODE.txt" 2>/dev/null || true
        wait "$app" 2>/dev/null || true
        exit $status
    ' 2> >(grep -v -e "fd limit" -e "dbus-daemon" -e "SpiRegistry" >&2) || status=1
    rm -rf "$work"
done
exit $status
