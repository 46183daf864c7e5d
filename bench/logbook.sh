#!/bin/sh
# SPDX-FileCopyrightText: 2026 Das Squamora-Team
# SPDX-License-Identifier: MIT

# The catch log's benchmark: on a generated log of 100,000 catches, the time
# to filter by one species, to make the yearly catch return of one year, to
# export every catch to a CSV table and to import that table into an empty
# log, each against the sqlite3 tool doing the nearest same work on the same
# data in the same run (a query; the GROUP BY queries of the return's sums
# and its days and the year's catch list; a query of all ten columns written
# with .mode csv; .import). The workbook of all catches is measured against
# the CSV export, with the part of it spent inside libxlsxwriter and in
# reading the log's rows: the floor below which no change of ours brings
# it. Both sides run as processes of their own, in turns, timed from
# outside; the figures are medians.
# The figures that do not depend on the machine's load follow, for logs of
# SIZES catches (10,000 and 100,000; MILLION=1 adds 1,000,000, which takes
# long under valgrind): the instructions of each pair, counted by callgrind
# from the first one, their ratio against the aim, the instructions per
# catch, and the peak resident memory of each side, measured apart.
# A BUILD_DIRECTORY that is no CMake build, only holding bench/logbook_bench,
# measures that program as it is: an earlier build's, say.
# usage: bench/logbook.sh BUILD_DIRECTORY [RUNS] [CATCHES]
# (COUNT=0 leaves the instructions out; SIZES="10000 100000" by default)
set -eu
build=${1:?usage: bench/logbook.sh BUILD_DIRECTORY [RUNS] [CATCHES]}
runs=${2:-7}
catches=${3:-100000}
build=$(cd "$build" && pwd)
[ ! -f "$build/CMakeCache.txt" ] || cmake --build "$build" --target logbook_bench >/dev/null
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

species=Hecht
columns="id, caught_on, species, length_cm, length_text, weight_g, weight_text, water, note"
order="ORDER BY caught_on DESC, id DESC"
export_query="SELECT strftime('%d.%m.%Y', caught_on) AS Datum, species AS Art, length_cm AS \"Länge/cm\",
            weight_g AS \"Gewicht/g\",
            CASE weight_estimated WHEN 1 THEN '' ELSE
              printf('%.2f', 100 * weight_g / count / (length_cm * length_cm * length_cm)) END AS \"K-Faktor\",
            water AS \"Gewässer\", note AS Notiz, count AS Anzahl,
            CASE released WHEN 1 THEN 'zurückgesetzt' ELSE 'entnommen' END AS Verbleib,
            CASE weight_estimated WHEN 1 THEN 'ja' ELSE '' END AS \"Gewicht geschätzt\"
     FROM catches $order;"
# The return of one year: per water and species the fish, grams and
# estimate mark kept and released and the longest single fish (tenths of a
# cm), per water the distinct fishing days of catches and of days without
# one, the year's distinct days, then the year's catches oldest first: the
# lines logbook_bench report prints, but for the catch list's number forms.
year=2020
in_year="BETWEEN '$year-01-01' AND '$year-12-31'"
report_query="SELECT water, species,
       coalesce(sum(count) FILTER (WHERE released = 0), 0),
       CAST(coalesce(sum(weight_g) FILTER (WHERE released = 0), 0) AS INTEGER),
       coalesce(max(weight_estimated) FILTER (WHERE released = 0), 0),
       coalesce(sum(count) FILTER (WHERE released = 1), 0),
       CAST(coalesce(sum(weight_g) FILTER (WHERE released = 1), 0) AS INTEGER),
       coalesce(max(weight_estimated) FILTER (WHERE released = 1), 0),
       coalesce(CAST(round(10 * max(length_cm) FILTER (WHERE count = 1)) AS INTEGER), 0)
     FROM catches WHERE caught_on $in_year GROUP BY water, species;
   WITH days AS (SELECT caught_on AS day, water FROM catches WHERE caught_on $in_year
                 UNION SELECT fished_on, water FROM fishing_days WHERE fished_on $in_year)
     SELECT water, count(*) FROM days GROUP BY water
     UNION ALL SELECT 'Angeltage im Jahr|$year', count(DISTINCT day) FROM days;
   SELECT caught_on, species, length_cm, weight_g, count, released, water
     FROM catches WHERE caught_on $in_year ORDER BY caught_on, id;"

# One task of one side, named by "$1", run under the command that follows
# the name, if any (valgrind, time). An import starts from no log at all.
task() {
  name=$1
  shift
  case $name in
    filter.ours) "$@" "$bench" filter log.sqlite "$species" ;;
    filter.cli) "$@" sqlite3 log.sqlite "SELECT $columns FROM catches WHERE species = '$species' $order;" ;;
    report.ours) "$@" "$bench" report log.sqlite "$year" ;;
    report.cli) "$@" sqlite3 log.sqlite "$report_query" ;;
    export.ours) "$@" "$bench" export log.sqlite ours.csv ;;
    xlsx.ours) "$@" "$bench" xlsx log.sqlite ours.xlsx ;;
    export.cli) "$@" sqlite3 -csv -header -separator ";" log.sqlite ".once cli.csv" "$export_query" ;;
    import.ours) rm -f imported.sqlite*; "$@" "$bench" import ours.csv imported.sqlite ;;
    import.cli) rm -f cli.sqlite*; "$@" sqlite3 cli.sqlite ".mode csv" ".separator ;" ".import ours.csv catches" ;;
  esac
}

"$bench" generate log.sqlite "$catches"

: >filter.ours; : >filter.cli; : >report.ours; : >report.cli; : >export.ours; : >export.cli; : >import.ours; : >import.cli
i=0
while [ "$i" -lt "$runs" ]; do
  for name in filter.ours filter.cli report.ours report.cli export.ours export.cli import.ours import.cli; do
    run_ms task "$name" >>"$name"
  done
  i=$((i + 1))
done

# The same catches on both sides, read back; the same return's sums, days
# and number of catches.
task report.ours >report-ours.txt
task report.cli >report-cli.txt
for side in ours cli; do awk -F'|' 'NF != 7' "report-$side.txt" | sort >"sums-$side.txt"; done
cmp -s sums-ours.txt sums-cli.txt || { diff sums-ours.txt sums-cli.txt | head; echo "the returns differ"; exit 1; }
[ "$(wc -l <report-ours.txt)" = "$(wc -l <report-cli.txt)" ] || { echo "the returns list other catches"; exit 1; }
[ "$(sqlite3 imported.sqlite 'SELECT count(*) FROM catches')" = "$catches" ] || { echo "import incomplete"; exit 1; }
[ "$(sqlite3 cli.sqlite 'SELECT count(*) FROM catches')" = "$catches" ] || { echo "sqlite3 import incomplete"; exit 1; }

echo
printf "%-28s %12s %12s %8s %s\n" "$catches catches" "Squamora ms" "sqlite3 ms" "ratio" "aim"
for task in filter report export import; do
  ours=$(median <"$task.ours")
  cli=$(median <"$task.cli")
  case $task in
    filter) label="filter by one species"; aim="" ;;
    report) label="return of $year"; aim=1.5 ;;
    export) label="export all to CSV"; aim=2 ;;
    import) label="import that CSV"; aim=3 ;;
  esac
  awk -v label="$label" -v ours="$ours" -v cli="$cli" -v aim="$aim" 'BEGIN {
    ratio = ours / cli
    verdict = aim == "" ? "" : sprintf("<= %s x  %s", aim, ratio <= aim ? "met" : "NOT MET")
    printf "%-28s %12.1f %12.1f %7.2fx %s\n", label, ours, cli, ratio, verdict
  }'
done

[ "${COUNT:-1}" = 0 ] && exit 0
command -v valgrind >/dev/null || { echo "valgrind is missing (make bench installs it)"; exit 1; }
sizes=${SIZES:-10000 100000}
[ "${MILLION:-0}" = 0 ] || sizes="$sizes 1000000"
: >counts.txt
for size in $sizes; do
  rm -f log.sqlite*
  "$bench" generate log.sqlite "$size" >/dev/null
  task export.ours >/dev/null # the table that both sides import
  for name in filter.ours filter.cli report.ours report.cli export.ours export.cli import.ours import.cli xlsx.ours; do
    task "$name" valgrind --tool=callgrind --dump-instr=no --callgrind-out-file=callgrind.out >/dev/null 2>valgrind.err ||
      { cat valgrind.err; echo "$name: not counted"; exit 1; }
    # Of the workbook: the instructions inside libxlsxwriter's functions
    # that the program calls (with the zlib and C library calls they make),
    # and those reading the log's rows, which the CSV export reads alike.
    shares=
    [ "$name" != xlsx.ours ] || shares=$(LC_ALL=C callgrind_annotate --inclusive=yes --threshold=100 callgrind.out |
      awk '/libxlsxwriter/ && /\?\?\?:(worksheet|workbook|format)_/ { gsub(",", "", $1); library += $1 }
           /RowSource::Next\(\)/ { gsub(",", "", $1); rows = $1 }
           END { printf "%.0f %.0f", library, rows }')
    task "$name" /usr/bin/time -f %M -o peak.txt >/dev/null
    echo "$size $name $(sed -n 's/^totals: *//p' callgrind.out) $(tail -n 1 peak.txt) $shares" >>counts.txt
  done
done

# Per size and task: instructions and peak KiB of both sides; the cost per
# catch against the same task's at 100,000 catches.
awk '
  { split($2, part, "."); key = $1 " " part[1]; ir[key, part[2]] = $3; kib[key, part[2]] = $4
    library[key] = $5; rows[key] = $6
    if (!(key in seen)) { seen[key] = 1; order[++n] = key } }
  END {
    aim["filter"] = 1.0; aim["report"] = 1.5; aim["export"] = 1.0; aim["import"] = 1.5
    printf "\ninstructions (callgrind) and peak memory, Squamora against the sqlite3 tool\n"
    printf "%-8s %-7s %14s %14s %7s %-14s %9s %9s %9s %7s %s\n", "catches", "task", "Squamora", "sqlite3", "ratio", "aim",
      "per catch", "ours MiB", "tool MiB", "memory", "aim <= 2"
    for (i = 1; i <= n; i++) {
      split(order[i], k, " "); size = k[1]; t = k[2]
      if (t == "xlsx") continue
      r = ir[order[i], "ours"] / ir[order[i], "cli"]; m = kib[order[i], "ours"] / kib[order[i], "cli"]
      per[size, t] = ir[order[i], "ours"] / size
      printf "%-8d %-7s %14.0f %14.0f %6.3fx <= %.1f %-7s %9.0f %9.1f %9.1f %6.2fx %s\n", size, t,
        ir[order[i], "ours"], ir[order[i], "cli"], r, aim[t], r <= aim[t] ? "met" : "NOT MET", per[size, t],
        kib[order[i], "ours"] / 1024, kib[order[i], "cli"] / 1024, m, t == "filter" ? "" : m <= 2 ? "met" : "NOT MET"
    }
    printf "\nthe workbook of all catches against the CSV export, both Squamora\n"
    printf "%-8s %14s %14s %7s %-14s %9s %9s %7s %s\n", "catches", "xlsx", "CSV", "ratio", "aim", "xlsx MiB",
      "CSV MiB", "memory", "aim <= 2"
    for (i = 1; i <= n; i++) {
      split(order[i], k, " "); size = k[1]
      if (k[2] != "xlsx") continue
      csv = size " export"
      r = ir[order[i], "ours"] / ir[csv, "ours"]; m = kib[order[i], "ours"] / kib[csv, "ours"]
      per[size, "xlsx"] = ir[order[i], "ours"] / size
      printf "%-8d %14.0f %14.0f %6.3fx <= 3.0 %-7s %9.1f %9.1f %6.2fx %s\n", size, ir[order[i], "ours"],
        ir[csv, "ours"], r, r <= 3 ? "met" : "NOT MET", kib[order[i], "ours"] / 1024, kib[csv, "ours"] / 1024, m,
        m <= 2 ? "met" : "NOT MET"
    }
    printf "\nof the workbook: libxlsxwriter alone (its zip and number texts included), and with the reading of\n"
    printf "the rows the floor that no change on our side goes below, both against the CSV export\n"
    printf "%-8s %14s %7s %14s %14s %7s %14s %7s\n", "catches", "library", "ratio", "rows read", "floor", "ratio",
      "our own", "ratio"
    for (i = 1; i <= n; i++) {
      split(order[i], k, " "); size = k[1]
      if (k[2] != "xlsx") continue
      csv = ir[size " export", "ours"]; floor = library[order[i]] + rows[order[i]]
      printf "%-8d %14.0f %6.3fx %14.0f %14.0f %6.3fx %14.0f %6.3fx\n", size, library[order[i]],
        library[order[i]] / csv, rows[order[i]], floor, floor / csv, ir[order[i], "ours"] - floor,
        (ir[order[i], "ours"] - floor) / csv
    }
    aim["xlsx"] = 3
    printf "\n"
    for (t in aim)
      if ((1000000, t) in per && (100000, t) in per) {
        g = per[1000000, t] / per[100000, t]
        printf "%s: per catch at 1,000,000 %.2f x that at 100,000 (aim <= 1.2)  %s\n", t, g, g <= 1.2 ? "met" : "NOT MET"
      }
  }' counts.txt
