#!/usr/bin/env bash
# Whole-process benchmark: `zumeko-cli solve` on the 10,000 ordered hands of values
# 1..10, one per line through a pipe, against a naive program that reads and writes
# the same lines. Prints the median wall time of each, the ratio of the medians and the
# median of the ratios within each pair of runs, after checking that both print the same text.
#   bench/solve_pipe/run.sh [BUILD_DIR] [RUNS]      (defaults: build, 11 pairs of runs)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${1:-build}
runs=${2:-11}
case "$build" in /*) ;; *) build="$here/$build" ;; esac
cli="$build/bin/zumeko-cli"
naive="$build/bin/bench_solve_pipe_naive"
for program in "$cli" "$naive"; do
    [ -x "$program" ] || { echo "run.sh: $program is missing; build $build first" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for a in $(seq 10); do for b in $(seq 10); do for c in $(seq 10); do for d in $(seq 10); do
    echo "$a $b $c $d"
done; done; done; done >"$work/hands"

"$cli" --lang zh solve <"$work/hands" >"$work/cli.out" || true
"$naive" <"$work/hands" >"$work/naive.out"
cmp -s "$work/cli.out" "$work/naive.out" || { echo "run.sh: the outputs differ" >&2; exit 1; }

# run_ms PROGRAM ARGS...: the wall time of one run, input piped through cat.
run_ms() {
    local start end
    start=$EPOCHREALTIME
    cat "$work/hands" | "$@" >/dev/null || true
    end=$EPOCHREALTIME
    awk -v s="$start" -v e="$end" 'BEGIN { print (e - s) * 1000 }'
}

# Runs come in pairs, the two programs back to back in alternating order, so that a change in
# the machine's load falls on both alike: a run of zumeko-cli lasts a few tens of milliseconds,
# and a moment's load on a shared machine would otherwise move all of them at once.
cli_times=() naive_times=() ratios=()
for ((i = 0; i < runs; i++)); do
    if ((i % 2 == 0)); then
        c=$(run_ms "$cli" --lang zh solve)
        n=$(run_ms "$naive")
    else
        n=$(run_ms "$naive")
        c=$(run_ms "$cli" --lang zh solve)
    fi
    cli_times+=("$c") naive_times+=("$n")
    ratios+=("$(awk -v c="$c" -v n="$n" 'BEGIN { print n / c }')")
done
median() { sort -g | sed -n "$(((runs + 1) / 2))p"; }
cli_ms=$(printf '%s\n' "${cli_times[@]}" | median)
naive_ms=$(printf '%s\n' "${naive_times[@]}" | median)
paired=$(printf '%s\n' "${ratios[@]}" | median)
awk -v c="$cli_ms" -v n="$naive_ms" -v p="$paired" 'BEGIN {
    printf "zumeko-cli solve: %.1f ms\nnaive program:    %.1f ms\nratio of medians: %.1fx\nmedian paired ratio: %.1fx\n", c, n, n / c, p
}'
