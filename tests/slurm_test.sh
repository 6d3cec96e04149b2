#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the README's Slurm job array on a one-node cluster of this machine (munged, slurmctld and slurmd with
# sockets, ports and state folders of their own), reruns one task as the README says, merges the shards with
# the README's merge, and checks the report against the README's unsharded forecast of every run. Every
# daemon it starts is stopped again by its process id.
# Usage: slurm_test.sh SOURCE_DIR CREASEBY_CLI WORK_DIR. Exits 77 (skipped) where the cluster cannot start.
set -euo pipefail
src=$1
cli=$2
work=$3
. "$src/tests/cluster_support.sh"

[ "$(id -u)" -eq 0 ] || skip "a one-node Slurm cluster needs root"
for tool in munged slurmctld slurmd sbatch sinfo python3; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done

rm -rf "$work" && mkdir -p "$work"
work=$(cd "$work" && pwd)
trap stop_daemons EXIT

# Munge, with a key of its own and its socket in the scratch folder.
mkdir -p "$work/munge" && chmod 700 "$work/munge"
head -c 1024 /dev/urandom >"$work/munge/munge.key"
chmod 400 "$work/munge/munge.key"
start_daemon "$work/munge/out.log" munged --foreground --force --socket="$work/munge/socket" \
    --key-file="$work/munge/munge.key" --pid-file="$work/munge/munged.pid" --log-file="$work/munge/munged.log" \
    --seed-file="$work/munge/munged.seed"
for waited in $(seq 50); do
    [ -S "$work/munge/socket" ] && break
    sleep 0.1
done
[ -S "$work/munge/socket" ] ||
    { show_logs "$work/munge/out.log" "$work/munge/munged.log"; skip "munged would not start"; }

host=$(hostname -s)
cores=$(nproc)
mkdir -p "$work/ctld" "$work/slurmd"
export SLURM_CONF=$work/slurm.conf
cat >"$SLURM_CONF" <<EOF
ClusterName=creasebytest
SlurmctldHost=$host(127.0.0.1)
SlurmUser=root
SlurmdUser=root
SlurmctldPort=$(free_port)
SlurmdPort=$(free_port)
AuthType=auth/munge
CredType=cred/munge
AuthInfo=socket=$work/munge/socket
StateSaveLocation=$work/ctld
SlurmdSpoolDir=$work/slurmd
SlurmctldPidFile=$work/slurmctld.pid
SlurmdPidFile=$work/slurmd.pid
SlurmctldLogFile=$work/slurmctld.log
SlurmdLogFile=$work/slurmd.log
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
JobAcctGatherType=jobacct_gather/none
AccountingStorageType=accounting_storage/none
MpiDefault=none
SwitchType=switch/none
SelectType=select/cons_tres
SelectTypeParameters=CR_CPU
ReturnToService=2
NodeName=$host NodeAddr=127.0.0.1 CPUs=$cores State=UNKNOWN
PartitionName=forecast Nodes=$host Default=YES MaxTime=INFINITE State=UP
EOF
start_daemon "$work/slurmctld.out" slurmctld -D -f "$SLURM_CONF"
start_daemon "$work/slurmd.out" slurmd -D -N "$host" -f "$SLURM_CONF"
ready=0
for waited in $(seq 100); do
    state=$(sinfo -h -N -o '%t' 2>/dev/null || true)
    case "$state" in idle*) ready=1 && break ;; esac
    sleep 0.2
done
if [ "$ready" -eq 0 ]; then
    show_logs "$work/slurmctld.out" "$work/slurmctld.log" "$work/slurmd.out" "$work/slurmd.log"
    skip "the one-node Slurm cluster would not start (node state: ${state:-none})"
fi
echo "slurm: one node of $cores cores is up"

prepare_session
job=$(readme_block 'a Slurm job array')
merge=$(readme_block 'the report is')
grep -q '^#SBATCH --array=' <<<"$job" || fail "the README's job script sets no --array"
grep -q 'forecast-merge shards/' <<<"$merge" || fail "the README's merge does not read the shards"
printf '%s\n' "$job" >"$work/run/forecast.sh"
read -r session_seed forecast_seed < <(recipe_seeds "$job")

# Four shards of one core each: two at a time fit a machine of two cores.
runs=1200
shards=4
start=$(date +%s)
(cd "$work/run" && RUNS=$runs sbatch --wait --quiet --array=0-$((shards - 1)) --cpus-per-task=1 forecast.sh) ||
    { show_logs "$work/run"/slurm-*.out "$work/slurmd.log"; fail "the job array failed"; }
echo "slurm: $shards shards of $runs runs in $(($(date +%s) - start)) s"
found=$(ls "$work/run/shards" | wc -l)
[ "$found" -eq "$shards" ] || fail "the job array wrote $found shards, not $shards"
# Every task replayed the season on the same data: none may have met another's records book.
if grep -l 'records book' "$work/run"/slurm-*.out; then
    fail "a task of the array touched the records book"
fi

# One task again, as the README reruns a failed one: the same shard of the same count, to the byte.
rerun=2
mv "$work/run/shards/part-$rerun.json" "$work/part-$rerun.first"
(cd "$work/run" && SHARDS=$shards RUNS=$runs sbatch --wait --quiet --array=$rerun --cpus-per-task=1 forecast.sh) ||
    { show_logs "$work/run"/slurm-*.out; fail "the rerun of task $rerun failed"; }
cmp -s "$work/run/shards/part-$rerun.json" "$work/part-$rerun.first" ||
    fail "the rerun of task $rerun did not play shard $rerun/$shards again"

merged=$(cd "$work/run" && bash -c "$merge")
whole=$(whole_forecast "$runs" "$session_seed")
grep -q "^$runs runs, base seed $forecast_seed$" <<<"$whole" || fail "the whole forecast printed no report: $whole"
[ "$merged" = "$whole" ] || {
    diff <(echo "$whole") <(echo "$merged") || true
    fail "the merged shards differ from one forecast of every run"
}
check_no_records_book
echo "slurm job array ok"
