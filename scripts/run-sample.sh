#!/usr/bin/env bash
# Builds the program, and only the program, and opens the bundled sample
# project in the viewer. It installs only what building and running need (no
# test tools) and leaves a newer compiler's new warnings as warnings.
# Without a display it reads the samples headless instead and writes what the
# program makes of them: each drawing as a PDF and a PNG, each workbook as
# XLSX and each model as JSON, and says where.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${JL_BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh" --build
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${JL_BUILD_TYPE:-RelWithDebInfo} \
    -DJL_BUILD_TESTS=OFF -DJL_BUILD_BENCHMARKS=OFF -DJL_BUILD_FUZZERS=OFF -DJL_WARNINGS_AS_ERRORS=OFF >/dev/null
cmake --build "$build" --parallel --target jackloom-viewer jl_samples

viewer="$build/program/jackloom-viewer"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$viewer" "$build/samples/sample-project.jlx"
fi

out="$build/sample-output"
mkdir -p "$out"
echo "No display: reading the samples headless."
for sample in sample-project sample-legacy; do
    project="$build/samples/$sample.jlx"
    "$viewer" --export-pdf "$out/$sample.pdf" --show-titles --show-notes "$project"
    "$viewer" --export-image "$out/$sample.png" --show-titles --show-notes "$project"
    "$viewer" --export-xlsx "$out/$sample.xlsx" --show-notes "$project"
    "$viewer" --dump-json "$out/$sample.json" "$project"
    echo "Opened $project:"
    echo "  drawing   $out/$sample.pdf and $out/$sample.png"
    echo "  workbook  $out/$sample.xlsx"
    echo "  model     $out/$sample.json"
done
