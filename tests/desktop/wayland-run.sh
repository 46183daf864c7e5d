#!/bin/sh
# SPDX-FileCopyrightText: 2026 Das Squamora-Team
# SPDX-License-Identifier: MIT

# Runs wayland_compute.py against the built program on a Wayland compositor
# of its own: Weston without a screen (headless, drawing in memory), in a
# private runtime folder, with a session bus for the accessibility bus.
# Skipped (77) where Weston, Qt's Wayland plugin or the accessibility tools
# are not installed.
#   wayland-run.sh PROGRAM
set -eu
program=$1
here=$(cd "$(dirname "$0")" && pwd)

skip() { echo "$1 is not installed: skipped"; exit 77; }
command -v weston >/dev/null 2>&1 || skip weston
command -v dbus-run-session >/dev/null 2>&1 || skip dbus-run-session
[ -x /usr/libexec/at-spi-bus-launcher ] || skip at-spi2-core
/usr/bin/python3 -c "import pyatspi" 2>/dev/null || skip python3-pyatspi
set -- /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so
[ -f "$1" ] || skip qt6-wayland

runtime=$(mktemp -d)
chmod 700 "$runtime"
socket=squamora-test-$$
weston_pid=
cleanup() {
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --use-pixman \
    --socket="$socket" --idle-time=0 --log="$runtime/weston.log" &
weston_pid=$!
tries=0
until [ -S "$runtime/$socket" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ] || ! kill -0 "$weston_pid" 2>/dev/null; then
        cat "$runtime/weston.log" 2>/dev/null
        echo "FAIL: Weston did not start"
        exit 1
    fi
    sleep 0.1
done

env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" \
    dbus-run-session -- /usr/bin/python3 "$here/wayland_compute.py" "$program"
