#!/usr/bin/env bash
# Builds the Debian package jackloom-viewer_VERSION_amd64.deb in build/ (or
# $JL_BUILD_DIR) and prints its path. Reuses the build there when there is
# one (CI packages the tree it has just tested); otherwise it builds the
# program alone first. Install it with: sudo apt install ./jackloom-viewer_*.deb
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${JL_BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh" >&2
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${JL_BUILD_TYPE:-RelWithDebInfo} \
        -DJL_BUILD_TESTS=OFF -DJL_BUILD_BENCHMARKS=OFF >&2
fi
# What the package installs; the tree's tests and benchmarks are not needed.
cmake --build "$build" --parallel --target jackloom-viewer jl_samples jl_package_files >&2
rm -f "$build"/jackloom-viewer_*.deb
(cd "$build" && cpack -G DEB -B "$build/_CPack_Packages_out" >&2)
mv "$build"/_CPack_Packages_out/jackloom-viewer_*.deb "$build"/
rm -rf "$build/_CPack_Packages_out"
ls "$build"/jackloom-viewer_*.deb
