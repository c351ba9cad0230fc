#!/usr/bin/env bash
# Builds the program and runs it on the bundled sample project. The viewer
# window is not in this build yet, so the program reads the samples without a
# display and writes what it makes of them: each drawing as a PDF and a PNG,
# and each model as JSON. The script says where.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${JL_BUILD_DIR:-$root/build}
"$root/scripts/build.sh"

viewer="$build/app/jackloom-viewer"
out="$build/sample-output"
mkdir -p "$out"
for sample in sample-project sample-legacy; do
    project="$build/samples/$sample.jlx"
    "$viewer" --export-pdf "$out/$sample.pdf" --show-titles --show-notes "$project"
    "$viewer" --export-image "$out/$sample.png" --show-titles --show-notes "$project"
    "$viewer" --dump-json "$out/$sample.json" "$project"
    echo "Opened $project:"
    echo "  drawing  $out/$sample.pdf and $out/$sample.png"
    echo "  model    $out/$sample.json"
done
