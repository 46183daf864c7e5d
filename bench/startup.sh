#!/bin/sh
# SPDX-FileCopyrightText: 2026 Das Squamora-Team
# SPDX-License-Identifier: MIT

# Start-up benchmark: starts Squamora and the bare baseline window in turns on
# a virtual X display and compares, from outside, the time until the window
# is mapped and painted, the resident memory once idle and the processor time
# used while idle. Further programs, such as the build of an earlier commit,
# take their turns in the same runs and are listed with their own ratios: a
# busy machine shifts every figure alike, so a change shows only beside them.
# The figures that do not depend on the machine's load follow: the processor
# instructions, counted by valgrind's callgrind, from the loader's first one
# until the window is painted and the process has been idle for IDLE seconds
# (the same rule for every program), and the peak resident memory.
# usage: bench/startup.sh BUILD_DIRECTORY [RUNS [PROGRAM...]]
# (IDLE=5 by default; COUNT=0 leaves the instructions out)
set -eu
build=${1:?usage: bench/startup.sh BUILD_DIRECTORY [RUNS [PROGRAM...]]}
runs=${2:-21}
idle=${IDLE:-5}
count=${COUNT:-1}
shift $(($# < 2 ? $# : 2))
build=$(cd "$build" && pwd)
cmake --build "$build" --target squamora startup_probe baseline_window >/dev/null

# From a folder of its own, as a user would start it, with the German locale.
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
cd "$workdir"
export LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8

# A session bus of its own, so that nothing started on it outlives the run.
dbus-run-session -- xvfb-run -a -s "-screen 0 1024x768x24" \
  "$build/bench/startup_probe" "$runs" "$build/bench/baseline_window" "$build/src/squamora" "$@" \
  2>/dev/null | tee results.txt

awk '
  /^summary/ { n++; path[n] = $2; paint[n] = $6; pmin[n] = $7; pmax[n] = $8; rss[n] = $9; idle[n] = $10; peak[n] = $11 }
  END {
    if (n < 2) { print "benchmark failed"; exit 1 }
    name[1] = "baseline"; name[2] = "squamora"
    for (i = 3; i <= n; i++) name[i] = "program " (i - 2)
    printf "\n%-10s %28s %10s %10s %10s %8s %8s %8s\n", "", "painted ms (median min max)", "RSS MiB", "peak MiB",
      "idle cpu", "painted", "memory", "peak"
    for (i = 1; i <= n; i++)
      printf "%-10s %12.1f %7.1f %7.1f %10.1f %10.1f %10d %7.2fx %7.2fx %7.2fx\n", name[i], paint[i], pmin[i], pmax[i],
        rss[i] / 1024, peak[i] / 1024, idle[i], paint[i] / paint[1], rss[i] / rss[1], peak[i] / peak[1]
    for (i = 3; i <= n; i++) printf "%s: %s\n", name[i], path[i]
    rt = paint[2] / paint[1]; rm = rss[2] / rss[1]; rp = peak[2] / peak[1]
    printf "\npainted: %.2f x baseline (target <= 1.10)  %s\n", rt, rt <= 1.1 ? "met" : "NOT MET"
    printf "memory:  %.2f x baseline (target <= 1.10)  %s\n", rm, rm <= 1.1 ? "met" : "NOT MET"
    printf "peak:    %.2f x baseline (aim <= 1.08)  %s\n", rp, rp <= 1.08 ? "met" : "NOT MET"
    printf "idle:    %d clock ticks of processor time in 2 s  %s\n", idle[2], idle[2] == 0 ? "met" : "NOT MET"
  }' results.txt

[ "$count" = 0 ] && exit 0
command -v valgrind >/dev/null || { echo "valgrind is missing (make bench installs it)"; exit 1; }
# One run each suffices: the counts agree within a fraction of a percent.
# Only instructions are counted, per function, from the very start.
set -- "$build/bench/baseline_window" "$build/src/squamora" "$@"
i=0
for program; do
  i=$((i + 1))
  dbus-run-session -- xvfb-run -a -s "-screen 0 1024x768x24" \
    "$build/bench/startup_probe" idle "$idle" valgrind --tool=callgrind --dump-instr=no --collect-atstart=yes \
    --callgrind-out-file="$workdir/callgrind.$i" "$program" >/dev/null 2>"$workdir/valgrind.$i" ||
    { cat "$workdir/valgrind.$i"; echo "$program: not counted"; exit 1; }
  echo "$i $program $(sed -n 's/^totals: *//p' "$workdir/callgrind.$i")" >>counts.txt
done
awk -v idle="$idle" '
  { n++; path[n] = $2; ir[n] = $3 }
  END {
    name[1] = "baseline"; name[2] = "squamora"
    for (i = 3; i <= n; i++) name[i] = "program " (i - 2)
    printf "\ninstructions until painted and idle for %d s (callgrind)\n", idle
    printf "%-10s %16s %8s\n", "", "instructions", "ratio"
    for (i = 1; i <= n; i++) printf "%-10s %16.0f %7.3fx\n", name[i], ir[i], ir[i] / ir[1]
    r = ir[2] / ir[1]
    printf "\ninstructions: %.3f x baseline (aim <= 1.08)  %s\n", r, r <= 1.08 ? "met" : "NOT MET"
  }' counts.txt
