#!/usr/bin/env bash
# Reproduces the headless figures in docs/PERFORMANCE.md on this machine
# (bench/window.sh measures the windowed ones):
#   bash bench/run.sh            (builds first with tools/setup.sh)
# Start-up and validation are whole-process timings (median of 15 runs);
# the frame tick and level entry come from Google Benchmark; memory is the
# peak resident set of the headless showcase run.
set -euo pipefail
cd "$(dirname "$0")/.."
# LATCHKEY_BUILD_DIR=DIR measures an existing build instead of building build/.
B=${LATCHKEY_BUILD_DIR:-build}
[ -n "${LATCHKEY_BUILD_DIR:-}" ] || bash tools/setup.sh >/dev/null
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

median_ms() {  # command... -> median wall time in ms over 15 runs
  python3 - "$@" <<'PY'
import subprocess, sys, time
runs = []
for _ in range(15):
    t = time.perf_counter()
    subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    runs.append((time.perf_counter() - t) * 1000)
runs.sort()
print("%.2f" % runs[len(runs) // 2])
PY
}

printf 'start\nscreenshot first.png\n' > "$tmp/first_frame.scn"
game=$(median_ms $B/latchkey-run --assets assets --data-dir "$tmp/data" --out "$tmp" "$tmp/first_frame.scn")
minimal=$(median_ms $B/bench/minimal_sdl "$tmp/minimal.png")
validate=$(median_ms $B/latchkey-run --assets assets --validate)
echo "start-up to first composited frame: game ${game} ms, minimal SDL ${minimal} ms, ratio $(python3 -c "print('%.2f' % ($game / $minimal))")"
echo "validate whole library and every level file: ${validate} ms"

python3 - "$B/latchkey-run" "$tmp" <<'PY'
import resource, subprocess, sys
run, tmp = sys.argv[1], sys.argv[2]
r = subprocess.run([run, "--assets", "assets", "--data-dir", tmp + "/mem-data", "--out", tmp,
                    "tests/scenarios/showcase.scn"], capture_output=True, text=True)
if r.returncode != 0:
    sys.exit("the showcase run failed:\n" + r.stdout + r.stderr)
peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss  # kB on Linux
print("peak resident memory, headless showcase run: %.1f MB (%d kB)" % (peak / 1024, peak))
PY

# Headless, every room entered once with a screenshot each, in one process.
{ echo start; for n in $(seq 1 100); do printf 'goto s%d\nwait 2f\nscreenshot room-%d.png\n' "$n" "$n"; done; } > "$tmp/rooms.scn"
python3 - "$B/latchkey-run" "$tmp" <<'PY'
import resource, subprocess, sys
run, tmp = sys.argv[1], sys.argv[2]
r = subprocess.run([run, "--assets", "assets", "--data-dir", tmp + "/rooms-data", "--out", tmp, tmp + "/rooms.scn"],
                   capture_output=True, text=True)
if r.returncode != 0:
    sys.exit("the 100-room run failed:\n" + r.stdout + r.stderr)
peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
print("peak resident memory, headless, rooms 1-100 with a screenshot each: %.1f MB" % (peak / 1024))
PY

# Every walkthrough in one process without its screenshots: the time the
# scripts wait (virtual) over the wall time, best of 5; and the same less a
# run that only starts the game and reads every library.
mkdir -p "$tmp/walk"
for f in tests/walkthroughs/*.scn; do grep -v '^[[:space:]]*screenshot' "$f" > "$tmp/walk/$(basename "$f")"; done
printf 'start\nspawn probe in gameMc as warm\ngoto s1\n' > "$tmp/start_only.scn"
python3 - "$B/latchkey-run" "$tmp" <<'PY'
import glob, re, subprocess, sys, time
run, tmp = sys.argv[1], sys.argv[2]
scripts = sorted(glob.glob(tmp + "/walk/*.scn"))
virtual = 0.0
for f in scripts:
    for line in open(f):
        m = re.match(r"\s*wait\s+([0-9.]+)(ms|s|f)\s*$", line)
        if m:
            v, unit = float(m.group(1)), m.group(2)
            virtual += v / 1000 if unit == "ms" else v if unit == "s" else v / 30
def best(args):
    b = 1e9
    for _ in range(5):
        t = time.perf_counter()
        subprocess.run([run, "--assets", "assets", "--data-dir", tmp + "/walk-data", "--fresh-data", "--out", tmp] + args,
                       check=True, capture_output=True)
        b = min(b, time.perf_counter() - t)
    return b
wall, start = best(scripts), best([tmp + "/start_only.scn"])
print("walkthroughs (%d), virtual %.1f s: wall %.0f ms, ratio %.0fx; less start-up and library reading (%.0f ms): ratio %.0fx"
      % (len(scripts), virtual, wall * 1000, virtual / wall, start * 1000, virtual / max(wall - start, 1e-6)))
PY

# A room's first entry can be measured once per process (the file is read
# then and kept), so it runs in processes of its own, not as repetitions.
$B/bench/latchkey_bench --benchmark_filter=-BM_FirstEntryOfEveryRoom --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true 2>/dev/null | grep -E 'median|Benchmark'
for _ in 1 2 3 4 5; do
  $B/bench/latchkey_bench --benchmark_filter=BM_FirstEntryOfEveryRoom 2>/dev/null | grep -E '^BM_'
done
