#!/usr/bin/env bash
# Takes the pictures the AppStream metainfo shows software centres: the
# viewer with the bundled sample open, in English and in German, on a private
# X server with a window manager (scripts/run-under-x.sh) at 1280 x 720, the
# 16:9 size software centres show best. The pictures go to
# packaging/screenshots/, from where they are published beside the web site
# (the metainfo's URLs name them there).
#   make-screenshots.sh [BUILD_DIR]   (jackloom-viewer and jl_samples built)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
out="$root/packaging/screenshots"
mkdir -p "$out"

shoot() {
    local language=$1 picture=$2
    "$root/scripts/run-under-x.sh" 1280x720 bash -s "$build" "$language" "$picture" <<'INNER'
set -euo pipefail
build=$1 language=$2 picture=$3
home=$(mktemp -d)
# A first run (no remembered window size, recent files or settings) that
# does not ask the update server: its answer is no part of the picture.
mkdir -p "$home/.config/Jackloom Viewer"
printf 'updates/checkAtStart=false\n' >"$home/.config/Jackloom Viewer/viewer.ini"
HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    "$build/program/jackloom-viewer" --lang "$language" "$build/samples/sample-project.jlx" &
viewer=$!
trap 'kill $viewer 2>/dev/null || true; wait $viewer 2>/dev/null || true; rm -rf "$home"' EXIT
shown=
for _ in $(seq 1 200); do
    # Shown with the project open: its name is in the title.
    if xwininfo -root -tree | grep 'sample-project - ' >/dev/null; then
        shown=yes
        break
    fi
    sleep 0.1
done
[ -n "$shown" ] || { echo "the window did not appear" >&2; exit 1; }
# The window is mapped; give it a moment to draw the project.
sleep 2
import -window root "$picture"
INNER
}

shoot en "$out/main-window.png"
shoot de "$out/main-window-de.png"
echo "Wrote $out/main-window.png and $out/main-window-de.png"
