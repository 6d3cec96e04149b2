#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the README's GNU parallel recipe through an ssh server of its own on 127.0.0.1, named twice so that
# parallel takes it for two far machines and really copies the session and the data there (--basefile), the
# shards back (--return) and removes its copies (--cleanup); then checks the merged report against the
# README's unsharded forecast of every run, and plays one shard again as the README says. The server is
# stopped again by its process id.
# Usage: parallel_test.sh SOURCE_DIR CREASEBY_CLI WORK_DIR. Exits 77 (skipped) where the server cannot start.
set -euo pipefail
src=$1
cli=$2
work=$3
. "$src/tests/cluster_support.sh"

[ "$(id -u)" -eq 0 ] || skip "an ssh server of the test's own needs root"
for tool in parallel sshd ssh ssh-keygen python3; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done

rm -rf "$work" && mkdir -p "$work"
work=$(cd "$work" && pwd)
created_run_sshd=0
cleanup() {
    stop_daemons
    [ "$created_run_sshd" -eq 1 ] && rmdir /run/sshd 2>/dev/null
    return 0
}
trap cleanup EXIT

# The server's host key, the client's key and the one login it accepts, all in the scratch folder. The far
# side finds creaseby-cli on the PATH the server sets, as it would where the package is installed.
ssh_dir=$work/ssh
mkdir -p "$ssh_dir" && chmod 700 "$ssh_dir"
ssh-keygen -q -t ed25519 -N '' -f "$ssh_dir/host_key"
ssh-keygen -q -t ed25519 -N '' -f "$ssh_dir/client_key"
cp "$ssh_dir/client_key.pub" "$ssh_dir/authorized_keys"
port=$(free_port)
cat >"$ssh_dir/sshd_config" <<EOF
ListenAddress 127.0.0.1
Port $port
HostKey $ssh_dir/host_key
PidFile $ssh_dir/sshd.pid
AuthorizedKeysFile $ssh_dir/authorized_keys
PermitRootLogin prohibit-password
PasswordAuthentication no
KbdInteractiveAuthentication no
UsePAM no
StrictModes no
MaxStartups 100
MaxSessions 100
SetEnv PATH=$PATH
EOF
cat >"$ssh_dir/ssh_config" <<EOF
Host 127.0.0.1
    Port $port
    User $(id -un)
    IdentityFile $ssh_dir/client_key
    IdentitiesOnly yes
    UserKnownHostsFile $ssh_dir/known_hosts
    StrictHostKeyChecking accept-new
    BatchMode yes
    LogLevel ERROR
EOF
# sshd needs its privilege-separation folder; it is made here only when the system has none.
if [ ! -d /run/sshd ]; then
    mkdir -m 755 /run/sshd && created_run_sshd=1
fi
start_daemon "$ssh_dir/sshd.log" "$(command -v sshd)" -D -e -f "$ssh_dir/sshd_config"
ready=0
for waited in $(seq 50); do
    ssh -F "$ssh_dir/ssh_config" 127.0.0.1 true 2>/dev/null && ready=1 && break
    sleep 0.2
done
[ "$ready" -eq 1 ] || { show_logs "$ssh_dir/sshd.log"; skip "the ssh server on 127.0.0.1 would not start"; }
echo "parallel: ssh server on 127.0.0.1:$port is up"

prepare_session
recipe=$(readme_block 'With GNU')
grep -q 'parallel -S "$HOSTS"' <<<"$recipe" || fail "the README's recipe does not give parallel its HOSTS"
grep -q -- '--return' <<<"$recipe" || fail "the README's recipe brings no shards back"
read -r session_seed forecast_seed < <(recipe_seeds "$recipe")

# The scratch folder is parallel's home here, so that its notices and state stay in it.
export HOME=$work/home
mkdir -p "$HOME/.parallel" && touch "$HOME/.parallel/will-cite"
runs=1200
shards=4
start=$(date +%s)
merged=$(cd "$work/run" && HOSTS=2/127.0.0.1,2/127.0.0.1 SHARDS=$shards RUNS=$runs \
    PARALLEL_SSH="ssh -F $ssh_dir/ssh_config" bash -c "$recipe" 2>"$work/parallel.err") ||
    { cat "$work/parallel.err"; fail "the README's recipe failed"; }
echo "parallel: $shards shards of $runs runs in $(($(date +%s) - start)) s"
if grep . "$work/parallel.err"; then
    fail "GNU parallel or the shards complained"
fi
found=$(ls "$work/run"/part-*.json | wc -l)
[ "$found" -eq "$shards" ] || fail "the recipe brought back $found shards, not $shards"
# The shards went over ssh, and the far side's copies are gone with their scratch folders.
logins=$(grep -c 'Accepted publickey' "$ssh_dir/sshd.log" || true)
[ "$logins" -gt "$shards" ] || fail "only $logins logins reached the ssh server for $shards shards"
far_home=$(ssh -F "$ssh_dir/ssh_config" 127.0.0.1 'echo $HOME')
leftover=$(find "$far_home/.parallel/tmp" -newer "$work/run/season.cs" 2>/dev/null || true)
[ -z "$leftover" ] || fail "--cleanup left copies on the far side: $leftover"

whole=$(whole_forecast "$runs" "$session_seed")
grep -q "^$runs runs, base seed $forecast_seed$" <<<"$whole" || fail "the whole forecast printed no report: $whole"
[ "$merged" = "$whole" ] || {
    diff <(echo "$whole") <(echo "$merged") || true
    fail "the merged shards differ from one forecast of every run"
}

# One shard again, as the README plays a failed one: PLAY names it, and the lines merge them all once more.
rerun=2
mv "$work/run/part-$rerun.json" "$work/part-$rerun.first"
again=$(cd "$work/run" && HOSTS=2/127.0.0.1 SHARDS=$shards RUNS=$runs PLAY=$rerun \
    PARALLEL_SSH="ssh -F $ssh_dir/ssh_config" bash -c "$recipe" 2>"$work/parallel.err") ||
    { cat "$work/parallel.err"; fail "the README's recipe failed to play shard $rerun again"; }
cmp -s "$work/run/part-$rerun.json" "$work/part-$rerun.first" ||
    fail "PLAY=$rerun did not play shard $rerun/$shards again"
[ "$again" = "$whole" ] || fail "the merge after shard $rerun was played again differs from one forecast"
check_no_records_book
echo "gnu parallel shards ok"
