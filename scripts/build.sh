#!/usr/bin/env bash
# Configures and builds Jackloom Viewer into build/ (or $JL_BUILD_DIR) with
# everything it can build; compiler warnings are errors here, as in CI.
# Arguments go to cmake, e.g. -DJL_BUILD_TESTS=ON.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${JL_BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${JL_BUILD_TYPE:-RelWithDebInfo} \
    -DJL_WARNINGS_AS_ERRORS=ON "$@" >/dev/null
cmake --build "$build" --parallel
