#!/bin/sh
# SPDX-FileCopyrightText: 2026 Das Squamora-Team
# SPDX-License-Identifier: MIT

# Log window benchmark: opens the window "Fangbuch" on a generated log of
# 100,000 catches on a virtual X display and reports the time until its
# table is painted (target: 300 ms), and until it is painted again after
# choosing one species in the filter.
# The figures that do not depend on the machine's load follow, for logs of
# SIZES catches (10,000 and 100,000; MILLION=1 adds 1,000,000, which takes
# long under valgrind): the instructions from the menu command until the
# table is painted, and from choosing a species until it is painted again,
# counted by callgrind in those spans alone, against the sqlite3 tool's full
# ordered query of all columns and its query of one species on a log of as
# many catches; and the benchmark's peak resident memory with N catches
# minus that with one, per catch (the logs saved beforehand by a process of
# their own, so that only the window's memory counts). A BUILD_DIRECTORY that is no CMake build,
# only holding bench/logwindow_bench and bench/logbook_bench, measures those
# programs as they are: an earlier build's, say.
# usage: bench/logwindow.sh BUILD_DIRECTORY [RUNS] [CATCHES]
# (COUNT=0 leaves the instructions out; SIZES="10000 100000" by default)
set -eu
build=${1:?usage: bench/logwindow.sh BUILD_DIRECTORY [RUNS] [CATCHES]}
runs=${2:-7}
catches=${3:-100000}
build=$(cd "$build" && pwd)
[ ! -f "$build/CMakeCache.txt" ] || cmake --build "$build" --target logwindow_bench logbook_bench >/dev/null

export LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 QT_QPA_PLATFORM=xcb
window() {
  dbus-run-session -- xvfb-run -a -s "-screen 0 1024x768x24" "$@"
}
window "$build/bench/logwindow_bench" "$runs" "$catches" 2>/dev/null

[ "${COUNT:-1}" = 0 ] && exit 0
command -v valgrind >/dev/null || { echo "valgrind is missing (make bench installs it)"; exit 1; }
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
cd "$workdir"
sizes=${SIZES:-10000 100000}
[ "${MILLION:-0}" = 0 ] || sizes="$sizes 1000000"
order="ORDER BY caught_on DESC, id DESC"
# The logs of N catches saved in the folder logs.N by a process of their own.
fill() {
  rm -rf "logs.$1"
  window "$build/bench/logwindow_bench" fill "$PWD/logs.$1" "$1" >/dev/null 2>&1
}
fill 1
window /usr/bin/time -f %M -o peak.none "$build/bench/logwindow_bench" 1 1 "$PWD/logs.1" >/dev/null 2>&1
: >counts.txt
for size in $sizes; do
  # Each span is a part of its own (logwindow_bench.cpp): 1 to 3 the
  # unsorted log's open, scroll, filter; 4 to 6 the same on the other.
  rm -f callgrind.out*
  fill "$size"
  window valgrind --tool=callgrind --dump-instr=no --callgrind-out-file=callgrind.out "$build/bench/logwindow_bench" 1 "$size" "$PWD/logs.$size" >/dev/null 2>valgrind.err ||
    { cat valgrind.err; echo "window: not counted"; exit 1; }
  part() { sed -n 's/^totals: *//p' "callgrind.out.$1"; }
  window /usr/bin/time -f %M -o peak.txt "$build/bench/logwindow_bench" 1 "$size" "$PWD/logs.$size" >/dev/null 2>&1
  rm -rf "logs.$size"
  rm -f log.sqlite*
  "$build/bench/logbook_bench" generate log.sqlite "$size" >/dev/null
  valgrind --tool=callgrind --dump-instr=no --callgrind-out-file=query.out \
    sqlite3 log.sqlite "SELECT * FROM catches $order;" >/dev/null 2>valgrind.err
  valgrind --tool=callgrind --dump-instr=no --callgrind-out-file=species.out \
    sqlite3 log.sqlite "SELECT * FROM catches WHERE species = 'Hecht' $order;" >/dev/null 2>valgrind.err
  echo "$size $(part 1) $(part 4) $(part 3) $(part 6) $(sed -n 's/^totals: *//p' query.out)" \
    "$(sed -n 's/^totals: *//p' species.out) $(cat peak.txt) $(cat peak.none)" >>counts.txt
done
awk '
  { size = $1; open = $3; filter = $5; query = $6; species = $7
    printf "%s", (NR == 1 ? sprintf("\ninstructions (callgrind), the log window against the sqlite3 tool\n%-8s %-22s %14s %14s %7s %-14s %10s\n", "catches", "", "Squamora", "sqlite3", "ratio", "aim", "per catch") : "")
    r = open / query
    printf "%-8d %-22s %14.0f %14.0f %6.3fx <= 0.4 %-7s %10.0f\n", size, "open, day by day", open, query, r, r <= 0.4 ? "met" : "NOT MET", open / size
    r = $2 / query
    printf "%-8d %-22s %14.0f %14.0f %6.3fx <= 0.4 %-7s %10.0f\n", size, "open, unsorted", $2, query, r, r <= 0.4 ? "met" : "NOT MET", $2 / size
    r = filter / species
    printf "%-8d %-22s %14.0f %14.0f %6.3fx <= 1.0 %-7s %10.0f\n", size, "filter, day by day", filter, species, r, r <= 1 ? "met" : "NOT MET", filter / size
    r = $4 / species
    printf "%-8d %-22s %14.0f %14.0f %6.3fx <= 1.0 %-7s %10.0f\n", size, "filter, unsorted", $4, species, r, r <= 1 ? "met" : "NOT MET", $4 / size
    b = ($8 - $9) * 1024 / size
    printf "%-8d %-22s %11.1f MiB peak, %.0f bytes per catch above one catch (aim <= 150)  %s\n", size, "memory", $8 / 1024, b, b <= 150 ? "met" : "NOT MET"
    per[size] = open / size
    unsorted[size] = $2 / size
  }
  END {
    if ((1000000 in per) && (100000 in per)) {
      g = per[1000000] / per[100000]
      printf "open: per catch at 1,000,000 %.2f x that at 100,000 (aim <= 1.2)  %s\n", g, g <= 1.2 ? "met" : "NOT MET"
      g = unsorted[1000000] / unsorted[100000]
      printf "open, unsorted: per catch at 1,000,000 %.2f x that at 100,000 (aim <= 1.2)  %s\n", g, g <= 1.2 ? "met" : "NOT MET"
    }
  }' counts.txt
