# SPDX-FileCopyrightText: 2026 Das Squamora-Team
# SPDX-License-Identifier: MIT
# The built program on a real X11 desktop, read back from outside: an X server
# of its own (Xvfb) with the openbox window manager and a D-Bus session bus of
# its own, real keys and clicks from xdotool, places and states from xwininfo
# and xprop.
#
#   on_the_desktop.sh PROGRAM
#
# Exits 77 (skipped) only when one of those tools is not installed.

program=$1
for tool in Xvfb openbox dbus-daemon xdotool xwininfo xprop; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "$tool is not installed: skipped"
        exit 77
    fi
done

work=$(mktemp -d)
server=
manager=
bus=
running=
cleanup() {
    for pid in $running $manager $bus $server; do
        kill "$pid" 2>/dev/null
    done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Waits up to 20 seconds for a command to succeed.
await() {
    tries=0
    until "$@" >/dev/null 2>&1; do
        tries=$((tries + 1))
        [ "$tries" -ge 200 ] && return 1
        sleep 0.1
    done
}

# The X server picks a display number that no other server holds.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
await test -s "$work/display" || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY
openbox >"$work/openbox.log" 2>&1 &
manager=$!
manager_ready() {
    xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}
await manager_ready || { echo "openbox did not start"; cat "$work/openbox.log"; exit 1; }

# A desktop session has a session bus, and the program's accessibility bridge
# asks for it at start. Without one, libdbus would try to start a bus through
# dbus-launch, which a machine without the X11 session pieces lacks, and would
# keep the buffer of that failed start (the sanitizer build reports it as a
# leak). A bus of the test's own also keeps the program off the user's desktop.
dbus-daemon --session --nofork --print-address=3 3>"$work/bus" 2>"$work/bus.log" &
bus=$!
await test -s "$work/bus" || { echo "the session bus did not start"; cat "$work/bus.log"; exit 1; }
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS

# The X window of a visible top-level window whose title matches.
window_named() {
    xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1
}

shown() {
    [ -n "$(window_named "$1")" ]
}

hidden() {
    ! shown "$1"
}

active() {
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]
}

# The place on the screen of the window's frame (the top-level window that
# holds it), or of the window itself when it has no frame.
frame_place() {
    id=$1
    while :; do
        tree=$(xwininfo -children -id "$id")
        parent=$(echo "$tree" | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p')
        root=$(echo "$tree" | sed -n 's/.*Root window id: \(0x[0-9a-f]*\).*/\1/p')
        [ "$parent" = "$root" ] && break
        id=$parent
    done
    xwininfo -id "$id" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} END {print x "," y}'
}

expect_place() {
    place=$(frame_place "$2")
    [ "$place" = "$3" ] || fail "$1 at $place, expected $3"
}

expect_off_taskbar() {
    xprop -id "$2" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || fail "$1 has a task-bar button of its own"
}

# Starts the program in an empty folder under a German locale and waits for its window.
start() {
    (cd "$work" && LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 QT_QPA_PLATFORM=xcb exec timeout 60 "$program") &
    running=$!
    await shown '^Squamora$' || { echo "the main window did not appear"; exit 1; }
    main=$(window_named '^Squamora$')
    await active "$main" || fail "the main window is not active at start"
}

# Waits for the program to end (a minute at most) and takes its exit code.
finish() {
    wait "$running"
    code=$?
    running=
}

windows_of_the_program() {
    xdotool search --onlyvisible --class squamora 2>/dev/null | wc -l
}

more_windows_than() {
    [ "$(windows_of_the_program)" -gt "$1" ]
}

# Alt plus the accelerator of the menu "Datei", then, once the menu is open,
# the item's.
menu() {
    before=$(windows_of_the_program)
    xdotool key --clearmodifiers alt+d
    await more_windows_than "$before" || fail "Alt+D opens no menu"
    xdotool key "$1"
}

# First run: only the main window shows, at its place, active; the menu shows
# the two other windows at theirs, a click hides each, and "Beenden" in the
# menu ends the program.
start
hidden '^Info$' || fail "the info window shows at start"
hidden '^Der Autor' || fail "the about window shows at start"
expect_place "the main window" "$main" 346,108
xprop -id "$main" _NET_WM_STATE | grep -q SKIP_TASKBAR && fail "the main window is off the task bar"

menu k
await shown '^Info$' || fail "Info K-Faktor shows no info window"
info=$(window_named '^Info$')
if [ -n "$info" ]; then
    expect_place "the info window" "$info" 527,299
    expect_off_taskbar "the info window" "$info"
    xdotool mousemove --window "$info" 20 20 click 1
    await hidden '^Info$' || fail "a click on the chart leaves the info window shown"
fi

xdotool windowactivate --sync "$main" 2>/dev/null
menu i
await shown '^Der Autor' || fail "Info shows no about window"
about=$(window_named '^Der Autor')
if [ -n "$about" ]; then
    expect_place "the about window" "$about" 597,161
    expect_off_taskbar "the about window" "$about"
    xdotool mousemove --window "$about" 150 50 click 1
    await hidden '^Der Autor' || fail "a click leaves the about window shown"
    await active "$main" || fail "the main window is not active again after the about window"
fi

menu b
finish
[ "$code" = 0 ] || fail "Beenden in the menu: the program ended with $code"

# Second run: the focus starts on "Beenden", so Enter ends the program at once.
start
xdotool key Return
finish
[ "$code" = 0 ] || fail "Enter at start: the program ended with $code"

[ "$failures" -eq 0 ] && echo "all checks passed"
[ "$failures" -eq 0 ]
