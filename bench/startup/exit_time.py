#!/usr/bin/env python3
"""Time from the game's window closing to the end of its process.

    bench/startup/exit_time.py [BUILD_DIR] [RUNS] [HOW] [X,Y ...]

HOW is term or int (a signal, on any platform), or click (the skin's close box at 851,313
of a 1280x1024 screen) or ctrlq (the key), which need an X server in DISPLAY and xdotool.
X,Y are clicks made first (787,488 deals a hand; 491,566 peeks). The game runs in a fresh
temporary home each time, with the start-up probe, whose stamps say when its last window
closed; the end is when waiting for the process returns. Never reads the real home."""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

here = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
build = sys.argv[1] if len(sys.argv) > 1 else "build"
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 11
how = sys.argv[3] if len(sys.argv) > 3 else "term"
clicks = sys.argv[4:]
game = os.path.join(build if os.path.isabs(build) else os.path.join(here, build), "bin", "zumeko")

ends = []
for run in range(runs):
    home = tempfile.mkdtemp(prefix="zumeko-exit-")
    env = dict(os.environ, HOME=home, XDG_DATA_HOME=home + "/data",
               XDG_CONFIG_HOME=home + "/config", ZUMEKO_STARTUP_PROBE="1")
    if how in ("term", "int"):
        env.setdefault("QT_QPA_PLATFORM", "offscreen")
    game_process = subprocess.Popen([game], env=env, stdout=subprocess.PIPE,
                                    stderr=subprocess.DEVNULL, text=True)
    game_process.stdout.readline()  # the first window painted
    time.sleep(1)
    for click in clicks:
        x, y = click.split(",")
        subprocess.run(["xdotool", "mousemove", x, y, "click", "1"], env=env)
        time.sleep(0.5)
    if how == "click":
        subprocess.run(["xdotool", "mousemove", "851", "313"], env=env)
        time.sleep(0.3)
        subprocess.Popen(["xdotool", "click", "1"], env=env)
    elif how == "ctrlq":
        window = subprocess.run(["xdotool", "search", "--pid", str(game_process.pid),
                                 "--onlyvisible", "--name", "."], env=env,
                                capture_output=True, text=True).stdout.split()[0]
        subprocess.Popen(["xdotool", "windowfocus", window, "key", "ctrl+q"], env=env,
                         stderr=subprocess.DEVNULL)
    else:
        game_process.send_signal(signal.SIGTERM if how == "term" else signal.SIGINT)
    closed = None
    for line in game_process.stdout:
        if closed is None and ("closed_at=" in line or "quitting_at=" in line):
            closed = float(line.split("=")[1])
    status = game_process.wait(timeout=30)
    ended = time.time()
    shutil.rmtree(home, ignore_errors=True)
    if closed is None:
        sys.exit(f"run {run}: the game ended with status {status} without closing its window")
    ends.append((ended - closed) * 1000)
    print(f"run {run}: status {status}, ended {ends[-1]:.1f} ms after its window closed")
ends.sort()
print(f"{how}: median {ends[len(ends) // 2]:.1f} ms, slowest {ends[-1]:.1f} ms of {runs} runs")
