#!/usr/bin/env bash
# Installs what is missing, builds Quovix and starts it. Starting it cleans your temporary folders.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
cmake -S . -B build -G Ninja -DQUOVIX_BUILD_TESTS=OFF -DQUOVIX_BUILD_BENCH=OFF -DQUOVIX_BUILD_TOOLS=OFF >/dev/null
cmake --build build --target quovix
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "Quovix needs a graphical desktop: no display is available (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  exit 1
fi
exec build/bin/quovix "$@"
