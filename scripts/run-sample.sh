#!/usr/bin/env bash
# Builds the program and opens the bundled sample project in the viewer.
# Without a display it reads the samples headless instead and writes what the
# program makes of them: each drawing as a PDF and a PNG, each workbook as
# XLSX and each model as JSON, and says where.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${JL_BUILD_DIR:-$root/build}
"$root/scripts/build.sh"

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
