#!/usr/bin/env bash
# Whole-process benchmark: `zumeko-cli solve` on the 10,000 ordered hands of values
# 1..10, one per line through a pipe, against a naive program that reads and writes
# the same lines. Prints the median wall time of each and their ratio, after checking
# that both print the same text.
#   bench/solve_pipe/run.sh [BUILD_DIR] [RUNS]      (defaults: build, 11 runs each)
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

"$cli" solve <"$work/hands" >"$work/cli.out" || true
"$naive" <"$work/hands" >"$work/naive.out"
cmp -s "$work/cli.out" "$work/naive.out" || { echo "run.sh: the outputs differ" >&2; exit 1; }

# median_ms PROGRAM ARGS...: the median wall time of RUNS runs, input piped through cat.
median_ms() {
    local times=() start end
    for _ in $(seq "$runs"); do
        start=$EPOCHREALTIME
        cat "$work/hands" | "$@" >/dev/null || true
        end=$EPOCHREALTIME
        times+=("$(awk -v s="$start" -v e="$end" 'BEGIN { print (e - s) * 1000 }')")
    done
    printf '%s\n' "${times[@]}" | sort -g | sed -n "$(((runs + 1) / 2))p"
}

cli_ms=$(median_ms "$cli" solve)
naive_ms=$(median_ms "$naive")
awk -v c="$cli_ms" -v n="$naive_ms" 'BEGIN {
    printf "zumeko-cli solve: %.1f ms\nnaive program:    %.1f ms\nratio:            %.1fx\n", c, n, n / c
}'
