#!/usr/bin/env bash
# Builds Jackloom Viewer with its tests and runs them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${JL_BUILD_DIR:-$root/build}
"$root/scripts/build.sh" -DJL_BUILD_TESTS=ON
cd "$build"
ctest --output-on-failure --parallel 2 --timeout 600
