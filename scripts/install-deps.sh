#!/usr/bin/env bash
# Installs the Debian 12 packages Quovix needs to build, run and test, when they are missing.
# Usage: scripts/install-deps.sh [run|test]
set -euo pipefail

packages=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
          fonts-liberation fonts-dejavu-core)
if [[ "${1:-run}" == test ]]; then
  # clang and its runtime for the fuzzers; find for the sweep benchmark; util-linux for unshare.
  packages+=(clang libclang-rt-14-dev findutils util-linux procps)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
