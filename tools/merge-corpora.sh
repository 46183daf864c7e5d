#!/bin/sh
# SPDX-FileCopyrightText: 2026 Das Squamora-Team
# SPDX-License-Identifier: MIT
# Merges a fuzzing run's new finds into the kept corpora, minimized: libFuzzer's
# -merge=1 keeps only inputs that add coverage. Inputs kept under a name of
# their own (what a fuzzer once found) are never removed.
set -eu
dir=$1
root=$(cd "$(dirname "$0")/.." && pwd)
for fuzzer in "$dir"/fuzz_*; do
  [ -x "$fuzzer" ] || continue
  name=$(basename "$fuzzer")
  kept="$root/fuzz/corpus/$name"
  merged=$(mktemp -d)
  "$fuzzer" -merge=1 "$merged" "$kept" "$dir/corpus/$name" >"$dir/$name.merge.log" 2>&1
  # The minimized set replaces the inputs named by their hash; findings, named
  # by what they found, stay as they are and are not kept twice.
  find "$kept" -type f ! -name '*[!0-9a-f]*' -delete
  cp -n "$merged"/* "$kept"/ 2>/dev/null || true
  for finding in $(find "$kept" -type f -name '*[!0-9a-f]*'); do
    rm -f "$kept/$(sha1sum <"$finding" | cut -c1-40)"
  done
  rm -rf "$merged"
  echo "$name: $(ls "$kept" | wc -l) inputs, $(cat "$kept"/* | wc -c) bytes"
done
