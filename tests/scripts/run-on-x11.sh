#!/usr/bin/env bash
# Runs a test program on a real X server (Xvfb) with a window manager
# (openbox, where installed), as a user's desktop would show its windows,
# and stops both afterwards. Skips (exit 0 with a note) without Xvfb.
#   run-on-x11.sh PROGRAM [ARGUMENTS...]
set -uo pipefail
if ! command -v Xvfb >/dev/null 2>&1; then
    echo "SKIP: Xvfb is not installed (package xvfb)"
    exit 0
fi
work=$(mktemp -d)
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
wm=
cleanup() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
if [ ! -s "$work/display" ]; then
    echo "Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
export DISPLAY=:$(head -n 1 "$work/display")
if command -v openbox >/dev/null 2>&1; then
    openbox >/dev/null 2>&1 &
    wm=$!
    sleep 0.5
fi
QT_QPA_PLATFORM=xcb "$@"
