#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang's libFuzzer (and ASan and
# UBSan) into build-fuzz/, then runs every target at once for SECONDS each
# (default 30), seeded with the shipped files and the saved inputs of
# tests/fuzz/regressions. New inputs that crash land in build-fuzz/crashes/.
#   tools/fuzz.sh          # the short run tools/test.sh makes
#   tools/fuzz.sh 3600     # a long run, by hand
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
[[ "$seconds" =~ ^[0-9]+$ ]] || { echo "usage: tools/fuzz.sh [SECONDS]" >&2; exit 2; }

# clang and its sanitizer runtimes (libFuzzer among them), only when missing.
bash tools/install_missing.sh fuzz clang
major=$(clang --version | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -1)
bash tools/install_missing.sh fuzz "libclang-rt-${major}-dev"

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DLATCHKEY_FUZZ=ON >/dev/null
cmake --build build-fuzz --target fuzz_all

work=build-fuzz/run
rm -rf "$work"
mkdir -p "$work" build-fuzz/crashes
targets=(library document level settings store scenario tables)

# Seeds: what the game ships, the scripts, and the inputs that once broke it.
seed() {  # seed TARGET FILE...
  local t=$1 f
  shift
  mkdir -p "$work/corpus/$t"
  for f in "$@"; do
    if [ -f "$f" ]; then cp "$f" "$work/corpus/$t/$(echo "$f" | tr '/' '_')"; fi
  done
}
seed library assets/library/*.json
seed document assets/document.json
seed level assets/levels/*.json
seed settings assets/settings.json
seed store tests/fuzz/regressions/store/*
seed scenario $(find tests -name '*.scn' | sort)
seed tables assets/tables/*.json
for t in "${targets[@]}"; do
  seed "$t" tests/fuzz/regressions/"$t"/*
done
# Nesting 100,000 deep, too big to keep in the tree.
deep=$(printf '%*s' 100000 '' | tr ' ' '[')$(printf '%*s' 100000 '' | tr ' ' ']')
printf '{"fonts": %s}' "$deep" > "$work/corpus/document/deep-fonts"
printf '{"symbols": [{"name": "s", "actions": {"1": %s}}]}' "$deep" > "$work/corpus/library/deep-actions"
printf '{"layer": "art", "elements": %s}' "$deep" > "$work/corpus/level/deep-elements"
printf '{"store": %s}' "$deep" > "$work/corpus/settings/deep-store"
printf '{"game_level": %s}' "$deep" > "$work/corpus/store/deep-level"

echo "fuzz: ${#targets[@]} targets, ${seconds} s each, all at once"
pids=()
for t in "${targets[@]}"; do
  mkdir -p "build-fuzz/crashes/$t"
  ( cd "$work" &&
    ASAN_OPTIONS=detect_leaks=0 "../tests/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=3072 \
      -max_len=1048576 -artifact_prefix="../crashes/$t/" -print_final_stats=1 "corpus/$t" \
      > "fuzz-$t.log" 2>&1 ) &
  pids+=($!)
done
passed=0 failed=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then status=ok; passed=$((passed + 1)); else status=CRASH; failed=$((failed + 1)); fi
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/fuzz-$t.log" | tail -1)
  per=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$work/fuzz-$t.log" | tail -1)
  printf 'fuzz: %-9s %s  %s execs (%s/s)\n' "$t" "$status" "${execs:-?}" "${per:-?}"
  if [ "$status" != ok ]; then
    grep -E "ERROR|fuzz:|SUMMARY|Test unit written" "$work/fuzz-$t.log" | head -20 >&2
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
