#!/usr/bin/env bash
# Builds the program and runs it on the bundled sample project. The viewer
# window is not in this build yet, so the program reads the sample headless
# and writes its model as JSON; the script says where.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${JL_BUILD_DIR:-$root/build}
"$root/scripts/build.sh"

out="$build/sample-output"
mkdir -p "$out"
for sample in sample-project sample-legacy; do
    "$build/app/jackloom-viewer" --dump-json "$out/$sample.json" "$build/samples/$sample.jlx"
    echo "Read $build/samples/$sample.jlx; its model is in $out/$sample.json"
done
