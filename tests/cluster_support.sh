# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the tests that run the README's recipes for many machines: what they skip on, the daemons they
# start and stop by process id, the free ports they take, and the README's blocks they run.
# Sourced with src (the source tree), cli (the creaseby-cli to run) and work (a scratch folder) set.

export PATH="$(cd "$(dirname "$cli")" && pwd):$PATH:/usr/sbin:/sbin"

skip() {
    echo "skipped: $*"
    exit 77
}

# A package build (debian/rules) runs the unit tests only: it neither starts daemons nor builds packages.
if [ -n "${CREASEBY_PACKAGE_BUILD:-}" ]; then
    skip "a package build starts no daemons"
fi

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Every daemon is started in a session of its own, so that stopping it by its id also stops what it started.
daemon_pids=()
start_daemon() {
    local log=$1
    shift
    setsid "$@" >"$log" 2>&1 </dev/null &
    daemon_pids+=("$!")
}

stop_daemons() {
    local pid waited
    for pid in "${daemon_pids[@]}"; do
        kill -TERM -- "-$pid" 2>/dev/null || kill -TERM "$pid" 2>/dev/null || true
    done
    for pid in "${daemon_pids[@]}"; do
        for waited in $(seq 50); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL -- "-$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    daemon_pids=()
}

# Prints the tail of each log named, for a daemon that would not start.
show_logs() {
    local log
    for log in "$@"; do
        [ -e "$log" ] && { echo "--- $log"; tail -n 20 "$log"; }
    done
    return 0
}

free_port() {
    python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

# The fenced block of the README after the first line holding $1.
readme_block() {
    python3 "$src/tests/tools/readme_block.py" "$src/README.md" "$1"
}

# The folder the recipes run in: the session of the README and the player data it imports.
prepare_session() {
    mkdir -p "$work/run/data"
    cp "$src/data/test.txt" "$work/run/data/"
    readme_block 'holding the session' >"$work/run/season.cs"
    grep -q '^import data/test.txt$' "$work/run/season.cs" || fail "the README's session does not import data/test.txt"
}

# The seeds the README's recipe uses: the session's --seed and the forecast's seed=.
recipe_seeds() {
    local recipe=$1 session forecast
    grep -q 'creaseby-cli --records=off --seed' <<<"$recipe" || fail "the README's shards keep the records book"
    session=$(sed -n 's/.*creaseby-cli --records=off --seed \([0-9]*\).*/\1/p' <<<"$recipe" | sed -n 1p)
    forecast=$(sed -n 's/.* seed=\([0-9]*\) .*/\1/p' <<<"$recipe" | sed -n 1p)
    [ -n "$session" ] && [ -n "$forecast" ] || fail "the README's recipe names no --seed or no seed="
    echo "$session $forecast"
}

# The README's one unsharded forecast of every run, with RUNS runs, from the recipe's session and seed: what
# the merged shards must print to the byte. It keeps no records book either.
whole_forecast() {
    local runs=$1 session_seed=$2 command
    command=$(readme_block 'unsharded forecast of every run')
    grep -q -- "--records=off --seed $session_seed\$" <<<"$command" ||
        fail "the README's unsharded forecast is not the shards' session with --records=off: $command"
    (cd "$work/run" && RUNS=$runs bash -euo pipefail -c "$command")
}

# No replay may have written a records book: the data's folder is writable, so it would be beside the data.
check_no_records_book() {
    local books
    books=$(find "$work/run" -name '*.rec')
    [ -z "$books" ] || fail "a records book was written: $books"
}
