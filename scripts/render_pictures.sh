#!/usr/bin/env bash
# Renders a list of pictures with the app itself under one Xvfb display server, with the real
# web view. Usage: scripts/render_pictures.sh BUILD_DIR OUT_DIR LIST_FILE
# One picture a line of LIST_FILE: file | settings file text (empty: a fresh install) |
# language | app options ("~" stands for a space inside an option's value).
set -euo pipefail
build=$1
out=$2
list=$3
app="$build/app/caldrano"
[ -x "$app" ] || { echo "no $app: build first" >&2; exit 1; }
command -v xvfb-run > /dev/null || { echo "xvfb-run is needed (package xvfb)" >&2; exit 1; }
mkdir -p "$out"
out=$(cd "$out" && pwd)
app=$(cd "$(dirname "$app")" && pwd)/caldrano
storage=$(mktemp -d)
trap 'rm -rf "$storage"' EXIT

# Large enough for the notched iPhone's window. The app draws on that display, whatever platform
# the caller's environment names: offscreen would leave every result pane blank.
export list storage app out
export QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-screen 0 1200x2500x24" bash -c '
    [ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
    failed=0
    while IFS="|" read -r file settings lang options; do
        read -r -a args <<< "$options"
        for i in "${!args[@]}"; do args[$i]=${args[$i]//\~/ }; done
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
