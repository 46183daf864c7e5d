#!/bin/sh
# SPDX-FileCopyrightText: 2026 Das Squamora-Team
# SPDX-License-Identifier: MIT
# Installs the build under two prefixes and checks that the program finds
# its help document there: in its own folder, followed by the path from the
# program to the document that the program was built with.
set -eu
cmake=$1
build=$2
stage=$3
from_program=$4

for prefix in /usr /opt/squamora; do
    rm -rf "$stage"
    DESTDIR=$stage "$cmake" --install "$build" --prefix "$prefix" >/dev/null
    program=$(find "$stage" -type f -name squamora -perm -u+x | head -n 1)
    [ -n "$program" ] || { echo "FAIL: no program installed under $prefix"; exit 1; }
    document=$(dirname "$program")/$from_program/squamora.htm
    [ -f "$document" ] || { echo "FAIL: no help document at $document"; exit 1; }
    echo "$prefix: $document"
done
