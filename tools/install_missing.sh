#!/usr/bin/env bash
# Installs those of the given Debian packages that are not installed yet,
# with sudo when not root, saying which under the caller's name:
#   bash tools/install_missing.sh setup cmake ninja-build ...
# Every script that needs a package goes through here, so a fresh machine
# is set up the same way whichever script runs first.
set -euo pipefail
who=$1
shift
missing=()
for p in "$@"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
((${#missing[@]})) || exit 0
echo "$who: installing ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}" </dev/null
