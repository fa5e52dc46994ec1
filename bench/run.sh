#!/usr/bin/env bash
# Reproduces every figure in docs/PERFORMANCE.md on this machine:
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

$B/bench/latchkey_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>/dev/null | grep -E 'median|Benchmark'
