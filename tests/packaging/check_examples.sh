#!/usr/bin/env bash
# Runs every example of the README, of --help and of the manual page, in English as a fresh
# system has it: a calculation must print a result, a window must open and leave a picture.
# Usage: check_examples.sh SOURCE_DIR APP
set -euo pipefail
source_dir=$1
app=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen
[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1

# The examples, one command a line: a README code line that starts the program (continued
# lines joined, a trailing comment dropped), the manual page's EXAMPLES, --help's Examples.
readme_examples() {
    awk '/^    (\$ )?build\/app\/caldrano / {
        line = $0
        sub(/^    (\$ )?/, "", line)
        while (line ~ /\\$/ && (getline more) > 0) {
            sub(/ *\\$/, "", line)
            sub(/^ +/, "", more)
            line = line " " more
        }
        sub(/ +# .*$/, "", line)
        print line
    }' "$source_dir/README.md"
}
manual_examples() {
    sed -n '/^\.SH EXAMPLES/,/^\.fi/{/^caldrano /p}' "$source_dir/packaging/caldrano.1.in" |
        sed 's/\\-/-/g'
}
help_examples() {
    "$app" --help | sed -n '/^Examples:/,$ s/^  \(caldrano .*\)$/\1/p'
}

run_example() {
    local where=$1 line=$2 words=()
    mapfile -d '' words < <(xargs printf '%s\0' <<< "$line")
    [ "${words[0]##*/}" = caldrano ] || fail "$where: not a command of the program: $line"
    local args=("${words[@]:1}") out=$work/out err=$work/err status=0
    case " ${args[*]} " in
    *" --calc"*)
        "$app" "${args[@]}" > "$out" 2> "$err" || status=$?
        [ -s "$out" ] || status=${status/#0/no result};;
    *" --help "* | *" --version "*)
        "$app" "${args[@]}" > "$out" 2> "$err" || status=$?;;
    *)
        rm -f "$work/window.png"
        "$app" "${args[@]}" --storage "$work" --screenshot "$work/window.png" > "$out" 2> "$err" ||
            status=$?
        [ -s "$work/window.png" ] || status=${status/#0/no window picture};;
    esac
    [ "$status" = 0 ] || fail "$where: $line: $status: $(cat "$err")"
}

count=0
for source in readme manual help; do
    examples=$("${source}_examples")
    [ -n "$examples" ] || fail "no examples found in the $source"
    while IFS= read -r line; do
        run_example "$source" "$line"
        count=$((count + 1))
    done <<< "$examples"
done
echo "examples: $count run, every one works"
