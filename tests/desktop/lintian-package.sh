#!/bin/sh
# SPDX-FileCopyrightText: 2026 Das Squamora-Team
# SPDX-License-Identifier: MIT

# Builds the Debian package of this build with CPack into a folder of its own
# and has Debian's own checker, lintian, look at it: every error and every
# warning fails; informational tags are shown but pass, and so are the
# package's own overrides (O:), each with the reason the package gives.
#   lintian-package.sh CPACK BUILD_FOLDER WORK_FOLDER
set -eu
cpack=$1
build=$2
work=$3

for tool in lintian dpkg-shlibdeps; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "$tool is not installed: skipped"
        exit 77
    fi
done

rm -rf "$work"
mkdir -p "$work"
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; echo "FAIL: cpack"; exit 1; }
set -- "$work"/squamora_*.deb
[ -f "$1" ] || { cat "$work/cpack.log"; echo "FAIL: no package in $work"; exit 1; }
echo "package: $1"

# --fail-on makes the exit status count warnings too; the tags are also
# searched, so that a checker that exits 0 on them does not pass them by.
status=0
lintian --display-info --show-overrides --fail-on error,warning --tag-display-limit 0 "$1" >"$work/lintian.log" 2>&1 ||
    status=$?
cat "$work/lintian.log"
if [ "$status" -ne 0 ] || grep -q '^[EW]: ' "$work/lintian.log"; then
    echo "FAIL: lintian reports errors or warnings (exit status $status)"
    exit 1
fi
echo "lintian: no errors, no warnings"
