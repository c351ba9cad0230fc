#!/usr/bin/env bash
# Installs everything (test tools too), builds Jackloom Viewer with its tests
# and benchmarks, compiler warnings as errors, and runs the tests.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${JL_BUILD_DIR:-$root/build}
"$root/scripts/build.sh" -DJL_BUILD_TESTS=ON -DJL_BUILD_BENCHMARKS=ON -DJL_WARNINGS_AS_ERRORS=ON
cd "$build"
ctest --output-on-failure --parallel 2 --timeout 600
