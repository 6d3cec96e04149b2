#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real desktop program under Xvfb, driven by its keys: opened on a season saved mid-way, a match
# played, killed with SIGKILL; started again, the recovery question answered with Enter, and the season
# saved from it is the one the killed program held; Exit then removes the recovery file.
#
#   recovery_after_kill.sh CREASEBY CREASEBY_CLI SOURCE_DIR [QUESTION.png]
# Ends with 77 (skipped) when xvfb-run or xdotool is not installed.
set -euo pipefail

if [ "${1:-}" != "--inside" ]; then
    for tool in xvfb-run xdotool; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "$tool is not installed: skipped"
            exit 77
        fi
    done
    exec xvfb-run -a -s "-screen 0 1280x900x24" bash "$0" --inside "$@"
fi
shift
app=$1 cli=$2 source=$3 shot=${4:-}

scratch=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null || true; done
    rm -rf "$scratch"
}
trap cleanup EXIT
export HOME=$scratch/home XDG_STATE_HOME=$scratch/state XDG_CONFIG_HOME=$scratch/config
export XDG_DATA_HOME=$scratch/share QT_QPA_PLATFORM=xcb
mkdir -p "$HOME"
recovery=$XDG_STATE_HOME/creaseby/recovery.ckt

fail() {
    echo "recovery_after_kill: $*" >&2
    exit 1
}

# Waits up to 30 s for a command to succeed.
wait_for() {
    for _ in $(seq 300); do
        if "$@"; then return 0; fi
        sleep 0.1
    done
    return 1
}

# The window whose title is exactly $1, given the input focus; then the keys.
keys_to() {
    local title=$1
    shift
    local id
    id=$(xdotool search --sync --onlyvisible --name "^${title}\$" | tail -n 1)
    xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
    sleep 0.3
    xdotool key --delay 120 "$@"
}

# A season half-way: two matches played and saved by the command-line program.
cp "$source/data/test.txt" "$scratch/test.txt"
out=$("$cli" --seed 4 - <<END
import $scratch/test.txt
play 0 1
reveal
play 2 3
reveal
save $scratch/season.ckt
END
)
[ -f "$scratch/season.ckt" ] || fail "the season was not saved: $out"

# 1. Opened on it, the terms accepted with Enter, a match played from the Match menu, then SIGKILL.
"$app" "$scratch/season.ckt" &
pids+=($!)
first=$!
keys_to "Welcome to Creaseby 4.2" Return
wait_for test -f "$recovery" || fail "no recovery file after Open"
# The recovery file holds the whole session: its mark, a version, then the state of play as Save writes it.
state_of() { tail -c +27 "$1" | head -c 146094; }
[ "$(head -c 17 "$recovery")" = "Creaseby recovery" ] || fail "the recovery file has not its mark"
cmp -s <(state_of "$recovery") "$scratch/season.ckt" || fail "the recovery file after Open is not the opened state"
keys_to "season.ckt - creaseby4" alt+m Return
sleep 1
keys_to "Team Selection" Return
not_season() { ! cmp -s <(state_of "$recovery") "$scratch/season.ckt"; }
wait_for not_season || fail "the match played was not kept in the recovery file"
sleep 0.5
cp "$recovery" "$scratch/killed.ckt"
kill -9 "$first"
wait "$first" 2>/dev/null || true
[ -f "$recovery" ] || fail "SIGKILL left no recovery file"

# 2. Started again: the question after the terms; Enter recovers.
"$app" &
pids+=($!)
second=$!
keys_to "Welcome to Creaseby 4.2" Return
xdotool search --sync --onlyvisible --name "^creaseby4\$" >/dev/null
sleep 2  # painted before the picture is taken
if [ -n "$shot" ] && command -v xwd >/dev/null 2>&1 && command -v xwdtopnm >/dev/null 2>&1; then
    box=$(xdotool search --onlyvisible --name "^creaseby4\$" | tail -n 1)
    xwd -id "$box" -silent | xwdtopnm 2>/dev/null | pnmtopng >"$shot" || true
fi
keys_to "creaseby4" Return
sleep 1

# The state of play now held is the killed program's: Save writes the same bytes.
# The window names the recovered state, not yet in a file of the user's ([*] matches the mark of unsaved play).
keys_to "Recovered[*] - creaseby4" ctrl+s
xdotool search --sync --onlyvisible --name "^Save state of play\$" >/dev/null
sleep 0.5
xdotool type --delay 20 "$scratch/recovered.ckt"
xdotool key Return
wait_for test -f "$scratch/recovered.ckt" || fail "the recovered season could not be saved"
sleep 0.5
cmp "$scratch/recovered.ckt" <(state_of "$scratch/killed.ckt") || fail "the recovered season is not the one killed"
shown=$(printf 'open %s\nresults\nshow\n' "$scratch/recovered.ckt" | "$cli" -)
played=$(printf 'open %s\nresults\nshow\n' "$scratch/season.ckt" | "$cli" -)
[ "$shown" != "$played" ] || fail "the recovered results do not show the match played before the kill"

# 3. Exit (saved just now, so only its own prompt, answered Yes with Enter) removes the recovery file.
keys_to "recovered.ckt - creaseby4" alt+F4
keys_to "Quitting application" Return
wait "$second" || fail "the program did not end with status 0"
[ ! -e "$recovery" ] || fail "a normal end left the recovery file"
echo "recovered the season of $(stat -c %s "$scratch/recovered.ckt") bytes"
