#!/usr/bin/env bash
# Formats the C++ of src/, tests/ and bench/ with the house style
# (.clang-format). `tools/format.sh --check` changes nothing and fails when a
# file is not formatted, naming it. Installs clang-format when it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
formatter=clang-format-19
command -v "$formatter" >/dev/null || bash tools/install_missing.sh format "$formatter"
mapfile -t files < <(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h')
if [ "${1:-}" = "--check" ]; then
  "$formatter" --style=file --dry-run --Werror "${files[@]}"
else
  "$formatter" --style=file -i "${files[@]}"
fi
