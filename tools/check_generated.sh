#!/usr/bin/env bash
# Checks that the generated files in the tree are what their generators write
# now, so a changed generator or a changed table (assets/tables/*.json, which
# the generators read) cannot leave stale art. First the room kit's own check
# (tools/art/check_kit.py); then every generator
# (tools/art/make_*.py, then tools/make_sounds.py), run on a copy of the
# tracked tree, rewrites exactly the committed files, and the files it writes
# pass the game's validator. It builds nothing: it takes the built runner.
#   tools/check_generated.sh [LATCHKEY_RUN]    # default: build/latchkey-run
# Exit status: 0 in step, 1 something differs (the files are listed), 2 cannot check.
set -euo pipefail
cd "$(dirname "$0")/.."

run=${1:-build/latchkey-run}
if [ ! -x "$run" ]; then
  echo "check_generated: no runner at '$run'; build first (tools/setup.sh)" >&2
  exit 2
fi
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "check_generated: not a git checkout; the tracked files are what it compares" >&2
  exit 2
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0

# ---- The room kit keeps its facts in the data ------------------------------------
# No class or item named by hand in the kit's Python; every record's ids in the tables.
if ! python3 tools/art/check_kit.py; then
  failed=1
fi

# ---- The generators ----------------------------------------------------------
# Two copies of the tracked files as they stand: one to run in, one to compare with.
for d in before work; do
  mkdir -p "$tmp/$d"
  git ls-files -z -- assets tools tests | tar --null -T - -cf - | tar -xf - -C "$tmp/$d"
done

# Items first (the rooms place the item objects), the game clip and its plain
# rooms next, the built rooms last; every other generator in between, by name.
gens=()
for first in tools/art/make_items.py tools/art/make_game.py; do [ -f "$tmp/work/$first" ] && gens+=("$first"); done
for g in "$tmp"/work/tools/art/make_*.py; do
  rel=${g#"$tmp/work/"}
  case "$rel" in tools/art/make_items.py|tools/art/make_game.py|tools/art/make_rooms.py) continue ;; esac
  gens+=("$rel")
done
[ -f "$tmp/work/tools/art/make_rooms.py" ] && gens+=(tools/art/make_rooms.py)
[ -f "$tmp/work/tools/make_sounds.py" ] && gens+=(tools/make_sounds.py)

for g in "${gens[@]}"; do
  if ! (cd "$tmp/work" && python3 "$g" >"$tmp/log" 2>&1); then
    echo "check_generated: $g failed:" >&2
    cat "$tmp/log" >&2
    failed=1
  fi
done

# The regenerated assets must load in the game as they are written.
if ! "$run" --assets "$tmp/work/assets" --validate >"$tmp/log" 2>&1; then
  echo "check_generated: the regenerated assets do not validate:" >&2
  cat "$tmp/log" >&2
  failed=1
fi

changed=$(cd "$tmp" && diff -rq -x __pycache__ before work | sed -e 's#^Files before/\(.*\) and work/.* differ$#  changed: \1#' \
  -e 's#^Only in work/\(.*\): \(.*\)$#  new, not committed: \1/\2#' || true)
if [ -n "$changed" ]; then
  echo "check_generated: the generators (${gens[*]##*/}) do not write the committed files:" >&2
  echo "$changed" >&2
  echo "  re-run them and commit what they write, or fix the generator" >&2
  failed=1
fi

if [ "$failed" -eq 0 ]; then
  echo "check_generated: ${#gens[@]} generators in step with the committed files"
fi
exit "$failed"
