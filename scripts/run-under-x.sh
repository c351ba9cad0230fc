#!/usr/bin/env bash
# Runs a command on a private X server with a window manager, as a user's
# desktop has: Xvfb at the given screen size, openbox managing its windows.
# Usage: run-under-x.sh WIDTHxHEIGHT command [arguments...]
# The server picks a free display number itself (-displayfd), so parallel
# runs never share one. Exits 77 (a skip for CTest) when Xvfb or openbox is
# missing, else with the command's status. Both are stopped however the
# command ends.
set -uo pipefail
size=${1:?usage: run-under-x.sh WIDTHxHEIGHT command...}
shift
for tool in Xvfb openbox; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "$tool is not installed (scripts/install-deps.sh installs it)" >&2
        exit 77
    fi
done

work=$(mktemp -d)
server=""
manager=""
cleanup() {
    [ -n "$manager" ] && kill "$manager" 2>/dev/null && wait "$manager" 2>/dev/null
    [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

mkfifo "$work/display"
exec {displayfd}<>"$work/display"
Xvfb -displayfd "$displayfd" -screen 0 "${size}x24" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
server=$!
display=""
for _ in $(seq 1 100); do
    if read -r -t 0.1 display <&"$displayfd" && [ -n "$display" ]; then
        break
    fi
    if ! kill -0 "$server" 2>/dev/null; then
        echo "Xvfb did not start:" >&2
        cat "$work/xvfb.log" >&2
        exit 77
    fi
done
exec {displayfd}<&-
if [ -z "$display" ]; then
    echo "Xvfb reported no display" >&2
    exit 77
fi
export DISPLAY=":$display"

# An empty configuration folder: the window manager's defaults, not a
# user's theme or autostart.
XDG_CONFIG_HOME="$work/config" openbox --sm-disable >"$work/openbox.log" 2>&1 &
manager=$!
# The manager has taken over once it owns the screen's selection.
for _ in $(seq 1 100); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
        break
    fi
    sleep 0.1
done

QT_QPA_PLATFORM=xcb "$@"
