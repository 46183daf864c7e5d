#!/bin/sh
# SPDX-FileCopyrightText: 2026 Das Squamora-Team
# SPDX-License-Identifier: MIT
# Runs every fuzzer in the given folder for the given number of seconds each,
# all at once. Each starts from its kept corpus in fuzz/corpus/<fuzzer>/ and
# writes what it finds anew into <folder>/corpus/<fuzzer>/, so the kept corpus
# changes only when new finds are merged back on purpose (make fuzz-merge).
set -eu
dir=$1
seconds=$2
root=$(cd "$(dirname "$0")/.." && pwd)
pids=""
for fuzzer in "$dir"/fuzz_*; do
  [ -x "$fuzzer" ] || continue
  name=$(basename "$fuzzer")
  finds="$dir/corpus/$name"
  mkdir -p "$finds"
  echo "fuzzing $name for ${seconds}s"
  "$fuzzer" -max_total_time="$seconds" -print_final_stats=1 "$finds" "$root/fuzz/corpus/$name" \
    >"$dir/$name.log" 2>&1 &
  pids="$pids $!"
done
status=0
for pid in $pids; do wait "$pid" || status=1; done
tail -n 3 "$dir"/fuzz_*.log
cat <<EOT

New finds are in $dir/corpus/. To keep those that add coverage, minimized,
in the repository's corpora: make fuzz-merge
A failing input is saved as crash-*, leak-* or timeout-* in the working
folder: fix the fault, then keep the input in fuzz/corpus/<fuzzer>/ under a
name that says what it found.
EOT
exit $status
