#!/usr/bin/env bash
# Lists the folder-to-folder includes of src/ ("game -> core  12") and fails
# on any that runs upwards. Bottom to top: runtime; platform and core on it;
# game on core; puzzles and ads on game; app, the composition root, on all.
# The build enforces the same (each layer's library sees only the folders
# below it); this names every wrong include at once, with its file and line.
set -euo pipefail
cd "$(dirname "$0")/.."

# What each folder may include besides itself.
declare -A allowed=(
  [runtime]=""
  [platform]="runtime"
  [core]="runtime"
  [game]="runtime core"
  [puzzles]="runtime core game"
  [ads]="runtime core game"
  [app]="runtime platform core game puzzles ads"
)

declare -A count=()
wrong=()
while IFS=: read -r file line text; do
  from=${file#src/}
  from=${from%%/*}
  to=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^/"]+)\/.*/\1/' <<<"$text")
  [ "$to" = "$from" ] && continue
  [ -n "${allowed[$to]+x}" ] || continue  # not a folder of src/
  count["$from -> $to"]=$((${count["$from -> $to"]:-0} + 1))
  if [ -z "${allowed[$from]+x}" ] || [[ " ${allowed[$from]} " != *" $to "* ]]; then
    wrong+=("$file:$line: $from includes $to: ${text#"${text%%[![:space:]]*}"}")
  fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^/"]+/' src --include='*.h' --include='*.cpp' | sort)

for arrow in "${!count[@]}"; do printf '%-22s %4d\n' "$arrow" "${count[$arrow]}"; done | sort
if ((${#wrong[@]})); then
  echo "layers: ${#wrong[@]} include(s) run upwards:" >&2
  printf '  %s\n' "${wrong[@]}" >&2
  exit 1
fi
echo "layers: no include runs upwards"
