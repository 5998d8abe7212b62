#!/usr/bin/env bash
# Runs a program on an X server of its own (Xvfb, on a display number it finds free) with a
# window manager (openbox), as a desktop runs the program, and stops both after it:
#   tools/under-x11.sh PROGRAM [ARGS...]
# Where Xvfb, openbox, xprop or xwininfo is missing, or the server does not come up, the program runs on
# the offscreen platform instead (its X tests skip themselves there), unless MIRDA_REQUIRE_X11=1
# (as CI sets it): then that is a failure, exit status 1.
set -uo pipefail
# Says why there is no X server and runs the program offscreen, or fails where X is required.
without_x11() {
    if [[ "${MIRDA_REQUIRE_X11:-}" == 1 ]]; then
        echo "under-x11.sh: $1; MIRDA_REQUIRE_X11=1, so this fails" >&2
        exit 1
    fi
    echo "under-x11.sh: $1; running offscreen" >&2
    shift
    QT_QPA_PLATFORM=offscreen "$@"
    exit
}
for tool in Xvfb openbox xprop xwininfo; do
    if ! command -v "$tool" >/dev/null; then
        without_x11 "$tool is missing (tools/install-deps.sh)" "$@"
    fi
done
display_file=$(mktemp)
server=
manager=
cleanup() {
    [[ -n "$manager" ]] && kill "$manager" 2>/dev/null
    [[ -n "$server" ]] && kill "$server" 2>/dev/null
    wait 2>/dev/null
    rm -f "$display_file"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
server=$!
for _ in $(seq 200); do
    [[ -s "$display_file" ]] && break
    sleep 0.05
done
if [[ ! -s "$display_file" ]]; then
    without_x11 "Xvfb did not start" "$@"
fi
export DISPLAY=":$(head -n1 "$display_file")"
openbox --sm-disable >/dev/null 2>&1 &
manager=$!
# The manager is ready once it has named itself and what it supports on the root window.
ready=
for _ in $(seq 400); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" &&
        xprop -root _NET_SUPPORTED 2>/dev/null | grep -q "_NET_REQUEST_FRAME_EXTENTS"; then
        ready=1
        break
    fi
    sleep 0.05
done
if [[ -z "$ready" ]]; then
    without_x11 "openbox did not start" "$@"
fi
QT_QPA_PLATFORM=xcb "$@"
