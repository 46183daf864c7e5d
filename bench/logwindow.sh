#!/bin/sh
# SPDX-FileCopyrightText: 2026 Das Squamora-Team
# SPDX-License-Identifier: MIT

# Log window benchmark: opens the window "Fangbuch" on a generated log of
# 100,000 catches on a virtual X display and reports the time until its
# table is painted (target: 300 ms), and until it is painted again after
# choosing one species in the filter.
# usage: bench/logwindow.sh BUILD_DIRECTORY [RUNS] [CATCHES]
set -eu
build=${1:?usage: bench/logwindow.sh BUILD_DIRECTORY [RUNS] [CATCHES]}
runs=${2:-7}
catches=${3:-100000}
build=$(cd "$build" && pwd)
cmake --build "$build" --target logwindow_bench >/dev/null

export LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 QT_QPA_PLATFORM=xcb
dbus-run-session -- xvfb-run -a -s "-screen 0 1024x768x24" \
  "$build/bench/logwindow_bench" "$runs" "$catches" 2>/dev/null
