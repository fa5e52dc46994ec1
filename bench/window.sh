#!/usr/bin/env bash
# The windowed figures of docs/PERFORMANCE.md, in a real window on a virtual
# X display (Xvfb, installed when missing) as a player runs the game:
#   bash bench/window.sh                          (builds first with tools/setup.sh)
#   LATCHKEY_BUILD_DIR=build bash bench/window.sh (measures an existing build)
# RUNS=N sets the runs per start-up figure (default 9; the best is shown, as
# the machine may be busy). Prints one table.
set -euo pipefail
cd "$(dirname "$0")/.."
B=${LATCHKEY_BUILD_DIR:-build}
[ -n "${LATCHKEY_BUILD_DIR:-}" ] || bash tools/setup.sh >/dev/null
command -v Xvfb >/dev/null || bash tools/install_missing.sh window xvfb >/dev/null
tmp=$(mktemp -d)
xpid=""
cleanup() { [ -n "$xpid" ] && kill "$xpid" 2>/dev/null; rm -rf "$tmp"; }
trap cleanup EXIT

# A display number nobody uses.
for n in $(seq 90 140); do
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { display=":$n"; break; }
done
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xpid=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
export DISPLAY=$display

python3 - "$B" "$tmp" "${RUNS:-9}" <<'PY'
import os, subprocess, sys, time
build, tmp, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])

def frames(path):
    out = []
    with open(path) as f:
        for line in f:
            p = line.split()
            if len(p) == 2: out.append((int(p[0]), int(p[1])))
    return out

def game_start(seconds):
    """Launches the game; returns (µs to the first present, longest pass in the first second)."""
    log = os.path.join(tmp, "start.log")
    env = dict(os.environ, LATCHKEY_FRAME_LOG=log)
    t0 = time.monotonic_ns() // 1000
    p = subprocess.Popen([build + "/latchkey", "--data-dir", tmp + "/start-data"], env=env,
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(seconds)
    p.terminate(); p.wait()
    f = frames(log)
    if not f: sys.exit("the game presented no frame")
    first = f[0][0] - t0
    longest = max(us for at, us in f if at - t0 <= 1_000_000)
    return first, longest

def bare_start():
    t0 = time.monotonic_ns() // 1000
    out = subprocess.run([build + "/bench/minimal_window"], capture_output=True, text=True, check=True).stdout
    return int(out.split()[1]) - t0

starts = [game_start(1.5) for _ in range(runs)]
bare = min(bare_start() for _ in range(runs))
game_first = min(s[0] for s in starts)
first_second = min(s[1] for s in starts)

log = os.path.join(tmp, "tour.log")
env = dict(os.environ, LATCHKEY_FRAME_LOG=log)
tour = subprocess.run([build + "/bench/window_tour", "--data-dir", tmp + "/tour-data"], env=env,
                      capture_output=True, text=True)
if tour.returncode != 0: sys.exit("the window tour failed:\n" + tour.stdout + tour.stderr)
cpu, rss, entries = {}, [], []
for line in tour.stdout.splitlines():
    p = line.split()
    if p[0] == "cpu": cpu[p[1]] = float(p[2])
    elif p[0] == "rss": rss.append((p[1], int(p[2])))
    elif p[0] == "room": entries.append(int(p[2]))
f = frames(log)
per_room = sorted(max((us for at, us in f if e <= at <= e + 400_000), default=0) for e in entries)
entry_longest = per_room[-1] if per_room else 0
entry_median = per_room[len(per_room) // 2] if per_room else 0
bare_rss = int(subprocess.run([build + "/bench/minimal_window", "2"], capture_output=True, text=True,
                              check=True).stdout.split()[3])

print("| Figure | Measured |")
print("|---|---|")
for k in ("menu", "room_1", "level_select", "pause_overlay"):
    if k in cpu: print("| CPU on a still screen, %s | %.1f %% of one core |" % (k.replace("_", " "), cpu[k]))
print("| Start to the first presented frame (best of %d) | %.0f ms against %.0f ms for the bare window: ratio %.2f |"
      % (runs, game_first / 1000, bare / 1000, game_first / bare))
print("| Longest frame in the first second (best of %d) | %.1f ms |" % (runs, first_second / 1000))
print("| Longest frame on entering a room (%d rooms) | %.1f ms; the median room's %.1f ms |"
      % (len(entries), entry_longest / 1000, entry_median / 1000))
print("| Bare SDL window resident memory | %.1f MB |" % (bare_rss / 1024))
for k, kb in rss:
    print("| Resident memory, %s | %.1f MB, +%.1f MB over the bare window |" % (k.replace("_", " "), kb / 1024, (kb - bare_rss) / 1024))
PY

# ---- Redrawing while a little moves --------------------------------------
# bench/window_moving holds scenes where little or much moves, drawing every
# frame in full or repainting only what changed (LATCHKEY_REDRAW), at the
# usual window size and at a larger one. Vsync is off (SDL_RENDER_VSYNC=0)
# so that a frame's time is its drawing and presenting, not a wait for the
# display; the game then paces itself at 60 Hz. The two ways take turns, so
# a busy spell on the machine falls on both; MOVING_RUNS=N runs of each
# (default 3), the best shown.
python3 - "$B" "$tmp" "${MOVING_RUNS:-3}" <<'PY'
import os, subprocess, sys
build, tmp, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])

def run(mode, size):
    log = os.path.join(tmp, "moving.log")
    if os.path.exists(log): os.remove(log)
    env = dict(os.environ, LATCHKEY_FRAME_LOG=log, LATCHKEY_REDRAW=mode, SDL_RENDER_VSYNC="0")
    out = subprocess.run([build + "/bench/window_moving", "--hold", "3", "--size", *size.split("x"),
                          "--data-dir", tmp + "/moving-data"], env=env, capture_output=True, text=True)
    if out.returncode != 0: sys.exit("window_moving failed:\n" + out.stdout + out.stderr)
    frames = []
    with open(log) as f:
        for line in f:
            p = line.split()
            if len(p) == 2: frames.append((int(p[0]), int(p[1])))
    scenes = {}
    for line in out.stdout.splitlines():
        p = line.split()
        if len(p) != 5 or p[0] != "scene": continue
        at, to = int(p[3]), int(p[4])
        us = sorted(u for t, u in frames if at <= t <= to)
        n = len(us)
        scenes[p[1]] = (float(p[2]), n / ((to - at) / 1e6), us[n // 2] if n else 0, us[n * 9 // 10] if n else 0)
    return scenes

sizes = ("432x720", "600x1000")
best = {}
for _ in range(runs):
    for size in sizes:
        for mode in ("full", "partial"):
            for name, (cpu, fps, med, p90) in run(mode, size).items():
                b = best.setdefault((name, size, mode), [1e9, 0, 1e9, 1e9])
                best[(name, size, mode)] = [min(b[0], cpu), max(b[1], fps), min(b[2], med), min(b[3], p90)]
print()
print("| Moving scene, window (best of %d) | Redraw | CPU | Frames/s | Frame time, median / 90th percentile |" % runs)
print("|---|---|---|---|---|")
for key in sorted(best, key=lambda k: (k[0], sizes.index(k[1]), k[2])):
    cpu, fps, med, p90 = best[key]
    print("| %s, %s | %s | %.1f %% | %.0f | %.2f / %.2f ms |"
          % (key[0].replace("_", " "), key[1], key[2], cpu, fps, med / 1000, p90 / 1000))
PY
