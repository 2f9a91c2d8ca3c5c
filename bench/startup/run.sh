#!/usr/bin/env bash
# Start-up benchmark: time from launch to the first painted window and peak memory (RSS)
# of the game, against a minimal Qt Widgets program from the same build.
#   bench/startup/run.sh [BUILD_DIR] [RUNS]      (defaults: build, 21 runs each)
# Both programs report through the start-up probe (ZUMEKO_STARTUP_PROBE=quit): they quit
# as soon as their first window has been painted. The platform is offscreen unless
# QT_QPA_PLATFORM says otherwise, so the figures leave out the display server.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${1:-build}
runs=${2:-21}
case "$build" in /*) ;; *) build="$here/$build" ;; esac
game="$build/bin/zumeko"
minimal="$build/bin/bench_startup_minimal"
for program in "$game" "$minimal"; do
    [ -x "$program" ] || { echo "run.sh: $program is missing; build $build first" >&2; exit 2; }
done

export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work"
# A first start every time: no settings or records of the player's are read.
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
cd "$work"

# run_once PROGRAM EXPECTED_WINDOW: prints "milliseconds kilobytes".
run_once() {
    local out
    out=$(ZUMEKO_STARTUP_PROBE=quit ZUMEKO_STARTUP_T0=$EPOCHREALTIME timeout 30 "$1" 2>/dev/null |
        grep -m1 '^zumeko-startup-probe:') || { echo "run.sh: $1 showed no window" >&2; exit 1; }
    case "$out" in
    *" window=$2 "*) ;;
    *) echo "run.sh: the first window of $1 was not $2: $out" >&2; exit 1 ;;
    esac
    local ms=${out##*since_launch_ms=}
    local kb=${out##*maxrss_kb=}
    echo "${ms%% *} ${kb%% *}"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One unmeasured launch each warms the file cache; then the two alternate, so that a
# change in the machine's load falls on both alike.
run_once "$game" Form1 >/dev/null
run_once "$minimal" MinimalWindow >/dev/null
for ((i = 0; i < runs; i++)); do
    run_once "$game" Form1 >>"$work/game"
    run_once "$minimal" MinimalWindow >>"$work/minimal"
done

game_ms=$(cut -d' ' -f1 "$work/game" | median)
game_kb=$(cut -d' ' -f2 "$work/game" | median)
min_ms=$(cut -d' ' -f1 "$work/minimal" | median)
min_kb=$(cut -d' ' -f2 "$work/minimal" | median)

echo "Start-up to the first painted window, median of $runs runs ($QT_QPA_PLATFORM platform):"
printf '  %-22s %8s ms %9s kB peak RSS\n' zumeko "$game_ms" "$game_kb" \
    "minimal Qt program" "$min_ms" "$min_kb"
awk -v gm="$game_ms" -v mm="$min_ms" -v gk="$game_kb" -v mk="$min_kb" \
    'BEGIN { printf "  ratio zumeko / minimal: time %.2f, memory %.2f\n", gm / mm, gk / mk }'
