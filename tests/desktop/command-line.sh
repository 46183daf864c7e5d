#!/bin/sh
# SPDX-FileCopyrightText: 2026 Das Squamora-Team
# SPDX-License-Identifier: MIT
# The built program asked for its usage and its version, with no display of
# any kind: it answers on standard output, writes nothing to its error
# output, opens no window and ends with status 0. A toolkit that started
# would find no display and end the program with another status.
set -eu
program=$1
version_line=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

# Runs the program without a display; stdout in $work/out, stderr in $work/err.
run() {
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" >"$work/out" 2>"$work/err" || status=$?
    [ "$status" -eq 0 ] || fail "$* ended with status $status: $(cat "$work/err")"
    [ ! -s "$work/err" ] || fail "$* wrote to its error output: $(cat "$work/err")"
}

# The version, also after the toolkit's own options and other arguments.
for arguments in "--version" "-platform offscreen --version" "irgendwas --version --help"; do
    # shellcheck disable=SC2086
    run "$program" $arguments
    [ "$(cat "$work/out")" = "$version_line" ] || fail "$arguments printed '$(cat "$work/out")'"
done

# The usage names the files of this run: the settings file beside the
# program, one system-wide file for each absolute folder of XDG_CONFIG_DIRS in
# its order, and the user's own, then the help document.
run env XDG_CONFIG_DIRS="$work/erste:relativ:$work/zweite/" XDG_CONFIG_HOME="$work/eigene" XDG_DATA_HOME="$work/daten" \
    "$program" --help
cp "$work/out" "$work/help"
grep -q '^Aufruf: squamora' "$work/help" || fail "--help shows no usage line"
grep -q -- '--version' "$work/help" || fail "--help does not name --version"
expected_files="$program.ini
$work/erste/squamora/squamora.ini
$work/zweite/squamora/squamora.ini
$work/eigene/squamora/squamora.ini"
listed_files=$(grep '^    /' "$work/help" | grep '\.ini$' | sed 's/^ *//')
[ "$listed_files" = "$expected_files" ] || fail "--help lists the settings files
$listed_files
instead of
$expected_files"
grep -q 'relativ' "$work/help" && fail "--help lists the relative folder of XDG_CONFIG_DIRS"
grep -qx "    $work/daten/squamora/fangbuch.sqlite" "$work/help" || fail "--help does not say where the catch log lies"
[ -e "$work/daten" ] && fail "--help created the catch log's folder"
grep -q 'squamora\.htm im Arbeitsverzeichnis, sonst /.*/squamora/squamora\.htm$' "$work/help" ||
    fail "--help does not say where the help document lies"

# -h is the same; without XDG_CONFIG_DIRS the system-wide file is the one in /etc/xdg.
run env XDG_CONFIG_DIRS="$work/erste:relativ:$work/zweite/" XDG_CONFIG_HOME="$work/eigene" XDG_DATA_HOME="$work/daten" \
    "$program" -h
cmp -s "$work/out" "$work/help" || fail "-h and --help differ"
run env -u XDG_CONFIG_DIRS "$program" --help
grep -qx '    /etc/xdg/squamora/squamora.ini' "$work/out" || fail "no /etc/xdg without XDG_CONFIG_DIRS"

# An output that cannot be written is a failure, said on the error output.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version >/dev/full 2>"$work/err" || status=$?
[ "$status" -eq 1 ] || fail "--version into a full device ended with status $status"
[ -s "$work/err" ] || fail "--version into a full device said nothing"
echo "usage and version answered without a display"
