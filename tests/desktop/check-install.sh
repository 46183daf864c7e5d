#!/bin/sh
# SPDX-FileCopyrightText: 2026 Das Squamora-Team
# SPDX-License-Identifier: MIT

# Installs the build into a staging folder as a package would (prefix /usr)
# and checks what lands there: program, help document, desktop entry whose
# working directory holds the help document, metainfo, an icon of the right
# size in every hicolor folder, and the licence, changelog and manual page.
set -eu
cmake=$1
build=$2
stage=$3
id=org.squamora.Squamora

for tool in desktop-file-validate appstreamcli; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "$tool is not installed: skipped"
        exit 77
    fi
done

fail() { echo "FAIL: $*"; exit 1; }

rm -rf "$stage"
DESTDIR=$stage "$cmake" --install "$build" --prefix /usr >/dev/null

[ -x "$stage/usr/bin/squamora" ] || fail "program not installed"
entry=$stage/usr/share/applications/$id.desktop
[ -f "$entry" ] || fail "desktop entry not installed"
workdir=$(sed -n 's/^Path=//p' "$entry")
[ "$workdir" = /usr/share/squamora ] || fail "Path=$workdir"
[ -f "$stage$workdir/squamora.htm" ] || fail "no help document in $workdir"
# Every picture the help document shows lies beside it.
for picture in $(sed -n 's/.*<img src="\([^"]*\)".*/\1/p' "$stage$workdir/squamora.htm"); do
    [ -f "$stage$workdir/$picture" ] || fail "no $picture beside the help document"
done
[ "$(sed -n 's/^Exec=//p' "$entry")" = squamora ] || fail "Exec"
[ "$(sed -n 's/^Icon=//p' "$entry")" = "$id" ] || fail "Icon"

# A PNG holds its width and height as 32-bit big-endian numbers at byte 16.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $3*256+$4 "x" $7*256+$8 }'; }
for size in 16 24 32 48 64 128 256; do
    icon=$stage/usr/share/icons/hicolor/${size}x$size/apps/$id.png
    [ -f "$icon" ] || fail "no $size pixel icon"
    [ "$(png_size "$icon")" = "${size}x$size" ] || fail "$icon is $(png_size "$icon")"
done
[ -f "$stage/usr/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"

metainfo=$stage/usr/share/metainfo/$id.metainfo.xml
grep -q '<release version="1.0.0.3"' "$metainfo" || fail "release version"
grep -q '<launchable type="desktop-id">'"$id"'.desktop</launchable>' "$metainfo" || fail "launchable"

grep -q '<project_license>MIT</project_license>' "$metainfo" || fail "project licence"

doc=$stage/usr/share/doc/squamora
grep -q '^License: MIT$' "$doc/copyright" || fail "copyright file"
# Compressed without name and time (bytes 4 to 7 of a gzip header), so that
# the same text gives the same package.
gzip_time() { od -An -tu1 -j4 -N4 "$1" | tr -d ' '; }
for gz in "$doc/changelog.gz" "$stage/usr/share/man/man1/squamora.1.gz"; do
    gzip -t "$gz" || fail "$gz is not gzip"
    [ "$(gzip_time "$gz")" = 0000 ] || fail "$gz carries a time stamp"
done
gzip -dc "$doc/changelog.gz" | head -n 1 | grep -q '^squamora (1\.0\.0\.3) ' || fail "changelog version"
gzip -dc "$stage/usr/share/man/man1/squamora.1.gz" | grep -q '^\.TH SQUAMORA 1 ' || fail "manual page"

desktop-file-validate "$entry"
appstreamcli validate-tree --no-net "$stage"
echo "installed tree is complete"
