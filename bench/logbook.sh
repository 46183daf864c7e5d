#!/bin/sh
# SPDX-FileCopyrightText: 2026 Das Squamora-Team
# SPDX-License-Identifier: MIT

# The catch log's benchmark: on a generated log of 100,000 catches, the time
# to filter by one species, to export every catch to a CSV table and to
# import that table into an empty log, each against the sqlite3 tool doing
# the nearest same work on the same data in the same run (a query; a query
# written with .mode csv; .import). Both sides run as processes of their
# own, in turns, timed from outside; the figures are medians.
# usage: bench/logbook.sh BUILD_DIRECTORY [RUNS] [CATCHES]
set -eu
build=${1:?usage: bench/logbook.sh BUILD_DIRECTORY [RUNS] [CATCHES]}
runs=${2:-7}
catches=${3:-100000}
build=$(cd "$build" && pwd)
cmake --build "$build" --target logbook_bench >/dev/null
bench="$build/bench/logbook_bench"
command -v sqlite3 >/dev/null || { echo "the sqlite3 tool is missing (make bench installs it)"; exit 1; }

workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
cd "$workdir"
export LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8

# Milliseconds that one run of the command takes, its output dropped.
run_ms() {
  start=$(date +%s%N)
  "$@" >/dev/null
  end=$(date +%s%N)
  echo $(( (end - start) / 1000 )) | awk '{ printf "%.1f\n", $1 / 1000 }'
}

median() {
  sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

"$bench" generate log.sqlite "$catches"
species=Hecht
columns="id, caught_on, species, length_cm, length_text, weight_g, weight_text, water, note"
order="ORDER BY caught_on DESC, id DESC"

: >filter.ours; : >filter.cli; : >export.ours; : >export.cli; : >import.ours; : >import.cli
i=0
while [ "$i" -lt "$runs" ]; do
  run_ms "$bench" filter log.sqlite "$species" >>filter.ours
  run_ms sqlite3 log.sqlite "SELECT $columns FROM catches WHERE species = '$species' $order;" >>filter.cli

  run_ms "$bench" export log.sqlite ours.csv >>export.ours
  run_ms sqlite3 -csv -header -separator ";" log.sqlite ".once cli.csv" \
    "SELECT strftime('%d.%m.%Y', caught_on) AS Datum, species AS Art, length_cm AS \"Länge/cm\",
            weight_g AS \"Gewicht/g\",
            printf('%.2f', 100 * weight_g / (length_cm * length_cm * length_cm)) AS \"K-Faktor\",
            water AS \"Gewässer\", note AS Notiz
     FROM catches $order;" >>export.cli

  rm -f imported.sqlite*
  run_ms "$bench" import ours.csv imported.sqlite >>import.ours
  rm -f cli.sqlite*
  run_ms sqlite3 cli.sqlite ".mode csv" ".separator ;" ".import ours.csv catches" >>import.cli
  i=$((i + 1))
done

# The same catches on both sides, read back.
[ "$(sqlite3 imported.sqlite 'SELECT count(*) FROM catches')" = "$catches" ] || { echo "import incomplete"; exit 1; }
[ "$(sqlite3 cli.sqlite 'SELECT count(*) FROM catches')" = "$catches" ] || { echo "sqlite3 import incomplete"; exit 1; }

echo
printf "%-28s %12s %12s %8s %s\n" "$catches catches" "Squamora ms" "sqlite3 ms" "ratio" "aim"
for task in filter export import; do
  ours=$(median <"$task.ours")
  cli=$(median <"$task.cli")
  case $task in
    filter) label="filter by one species"; aim="" ;;
    export) label="export all to CSV"; aim=2 ;;
    import) label="import that CSV"; aim=3 ;;
  esac
  awk -v label="$label" -v ours="$ours" -v cli="$cli" -v aim="$aim" 'BEGIN {
    ratio = ours / cli
    verdict = aim == "" ? "" : sprintf("<= %s x  %s", aim, ratio <= aim ? "met" : "NOT MET")
    printf "%-28s %12.1f %12.1f %7.2fx %s\n", label, ours, cli, ratio, verdict
  }'
done
