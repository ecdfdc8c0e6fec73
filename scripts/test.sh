#!/usr/bin/env bash
# Installs what is missing, builds Quovix and runs the whole test suite.
# Usage: scripts/test.sh [build-folder] [extra cmake options...]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
build="${1:-build}"
shift || true
cmake -S . -B "$build" -G Ninja -DQUOVIX_WERROR=ON -DQUOVIX_BUILD_TESTS=ON "$@" >/dev/null
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure --no-tests=error -j"$(nproc)"
