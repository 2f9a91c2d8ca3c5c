#!/usr/bin/env bash
# Start-up benchmark: time from launch to the first painted window and peak memory (RSS)
# of the game, against a minimal Qt Widgets program from the same build, on the offscreen
# platform and on an X server (Xvfb), in one run.
#   bench/startup/run.sh [BUILD_DIR] [RUNS]      (defaults: build, 21 pairs per platform)
#   PLATFORMS="offscreen xvfb" (the default) chooses the platforms.
#   RECORDS_DB=FILE starts the game with FILE as its records database (a copy), to show
#   that a large store costs the start-up nothing.
#   INSTRUCTIONS=1 also counts the instructions each program runs to its first window, once
#   under valgrind's callgrind: a figure that, unlike the times, does not move with the load
#   of a shared machine.
# Both programs report through the start-up probe (ZUMEKO_STARTUP_PROBE=quit): they quit as
# soon as their first window has been painted. Each run gives four figures:
#   window ms  from launch to the first painted window (the probe)
#   window kB  peak RSS at that moment (the probe)
#   whole ms   the whole process, launch to exit, as the shell sees it
#   whole kB   peak RSS of the whole process (/usr/bin/time)
# Runs come in pairs, the two programs back to back in alternating order, so that a change
# in the machine's load falls on both alike. The table shows the median of each figure and
# two ratios: of the medians, and the median of the ratios within each pair.
# One Xvfb server serves every X run, so its own start-up is left out. No run reads or
# writes the real home folder.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${1:-build}
runs=${2:-21}
platforms=${PLATFORMS:-offscreen xvfb}
case "$build" in /*) ;; *) build="$here/$build" ;; esac
game="$build/bin/zumeko"
minimal="$build/bin/bench_startup_minimal"
for program in "$game" "$minimal"; do
    [ -x "$program" ] || { echo "run.sh: $program is missing; build $build first" >&2; exit 2; }
done
[ -x /usr/bin/time ] || { echo "run.sh: /usr/bin/time is missing (Debian package time)" >&2; exit 2; }

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/home" "$work/data" "$work/config" "$work/cache" "$work/runtime"
chmod 700 "$work/runtime"
export HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
export XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/runtime"
if [ -n "${RECORDS_DB:-}" ]; then
    mkdir -p "$XDG_DATA_HOME/zumeko"
    cp "$RECORDS_DB" "$XDG_DATA_HOME/zumeko/records.sqlite3"
fi
cd "$work"

start_xvfb() {
    command -v Xvfb >/dev/null || { echo "run.sh: Xvfb is missing (Debian package xvfb)" >&2; exit 2; }
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for ((i = 0; i < 100; i++)); do
        [ -s "$work/display" ] && break
        sleep 0.05
    done
    [ -s "$work/display" ] || { echo "run.sh: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
    DISPLAY=:$(head -n1 "$work/display")
    export DISPLAY
}

# run_once PROGRAM EXPECTED_WINDOW: prints "window_ms window_kb whole_ms whole_kb".
run_once() {
    local out start end
    start=$EPOCHREALTIME
    out=$(ZUMEKO_STARTUP_PROBE=quit ZUMEKO_STARTUP_T0=$start \
        /usr/bin/time -f '%M' -o "$work/time" timeout 30 "$1" 2>/dev/null) || true
    end=$EPOCHREALTIME
    out=$(grep -m1 '^zumeko-startup-probe:' <<<"$out") || {
        echo "run.sh: $1 showed no window" >&2
        exit 1
    }
    case "$out" in
    *" window=$2 "*) ;;
    *) echo "run.sh: the first window of $1 was not $2: $out" >&2; exit 1 ;;
    esac
    local ms=${out##*since_launch_ms=}
    local kb=${out##*maxrss_kb=}
    echo "${ms%% *} ${kb%% *} $(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.1f", (e - s) * 1e3 }') $(tail -n1 "$work/time")"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# measure PLATFORM: fills $work/PLATFORM.game and $work/PLATFORM.minimal, one run a line.
measure() {
    local platform=$1 qpa
    case "$platform" in
    offscreen) qpa=offscreen ;;
    xvfb) qpa=xcb; [ -n "$xvfb_pid" ] || start_xvfb ;;
    *) echo "run.sh: unknown platform $platform (offscreen, xvfb)" >&2; exit 2 ;;
    esac
    export QT_QPA_PLATFORM=$qpa
    # One unmeasured launch each warms the file and font caches.
    run_once "$game" Form1 >/dev/null
    run_once "$minimal" MinimalWindow >/dev/null
    : >"$work/$platform.game"
    : >"$work/$platform.minimal"
    for ((i = 0; i < runs; i++)); do
        if ((i % 2 == 0)); then
            run_once "$game" Form1 >>"$work/$platform.game"
            run_once "$minimal" MinimalWindow >>"$work/$platform.minimal"
        else
            run_once "$minimal" MinimalWindow >>"$work/$platform.minimal"
            run_once "$game" Form1 >>"$work/$platform.game"
        fi
    done
}

# instructions PROGRAM EXPECTED_WINDOW: the instructions run, launch to exit, under callgrind.
instructions() {
    ZUMEKO_STARTUP_PROBE=quit timeout 300 valgrind --tool=callgrind \
        --callgrind-out-file="$work/callgrind.out" "$1" >"$work/callgrind.stdout" 2>"$work/callgrind.log" || true
    grep -q "window=$2 " "$work/callgrind.stdout" || {
        echo "run.sh: under callgrind, $1 showed no window $2" >&2
        exit 1
    }
    # Only the program's own count: a helper it forks (a bus launcher, say) reports too.
    local main
    main=$(sed -n '1s/^==\([0-9]*\)==.*/\1/p' "$work/callgrind.log")
    sed -n "s/^==$main== Collected : \([0-9]*\).*/\1/p" "$work/callgrind.log"
}

report() {
    local platform=$1 column label
    local g="$work/$platform.game" m="$work/$platform.minimal"
    printf '%s (QT_QPA_PLATFORM=%s), medians of %d pairs:\n' "$platform" \
        "$([ "$platform" = xvfb ] && echo xcb || echo offscreen)" "$runs"
    printf '  %-22s %10s %10s %10s %10s\n' "" "window ms" "window kB" "whole ms" "whole kB"
    local gm=() mm=() ratio=() paired=()
    for column in 1 2 3 4; do
        gm+=("$(cut -d' ' -f$column "$g" | median)")
        mm+=("$(cut -d' ' -f$column "$m" | median)")
        ratio+=("$(awk -v a="${gm[-1]}" -v b="${mm[-1]}" 'BEGIN { printf "%.2f", a / b }')")
        paired+=("$(paste -d' ' <(cut -d' ' -f$column "$g") <(cut -d' ' -f$column "$m") |
            awk '{ print $1 / $2 }' | median | awk '{ printf "%.2f", $1 }')")
    done
    printf '  %-22s %10s %10s %10s %10s\n' zumeko "${gm[@]}"
    printf '  %-22s %10s %10s %10s %10s\n' "minimal Qt program" "${mm[@]}"
    printf '  %-22s %10s %10s %10s %10s\n' "ratio of medians" "${ratio[@]}"
    printf '  %-22s %10s %10s %10s %10s\n' "median paired ratio" "${paired[@]}"
    if [ -s "$work/$platform.instructions" ]; then
        awk '{ printf "  instructions to exit: zumeko %.1f M, minimal %.1f M, ratio %.2f\n", $1 / 1e6, $2 / 1e6, $1 / $2 }' \
            "$work/$platform.instructions"
    fi
}

if [ "${INSTRUCTIONS:-0}" = 1 ]; then
    command -v valgrind >/dev/null || { echo "run.sh: valgrind is missing (Debian package valgrind)" >&2; exit 2; }
fi
for platform in $platforms; do
    measure "$platform"
    if [ "${INSTRUCTIONS:-0}" = 1 ]; then
        echo "$(instructions "$game" Form1) $(instructions "$minimal" MinimalWindow)" >"$work/$platform.instructions"
    fi
done
echo "Start-up to the first painted window and peak memory, zumeko against a minimal Qt program:"
for platform in $platforms; do
    report "$platform"
done
