#!/bin/sh
# Esc -> painted deal (bench_deal_frame), offscreen and then under Xvfb when
# it is installed. Usage: bench/run_deal_frame.sh [BUILD_DIR] [benchmark options...]
set -eu
build=${1:-build}
[ $# -gt 0 ] && shift
bench="$build/bin/bench_deal_frame"
echo "== offscreen"
QT_QPA_PLATFORM=offscreen "$bench" "$@"
if ! command -v Xvfb >/dev/null 2>&1; then
    echo "== Xvfb is not installed: only offscreen measured"
    exit 0
fi
# A display number no server holds.
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
    display=$((display + 1))
done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT INT TERM
for _ in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20; do
    [ -e "/tmp/.X11-unix/X$display" ] && break
    sleep 0.1
done
echo "== Xvfb :$display"
DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$bench" "$@"
