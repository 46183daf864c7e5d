#!/bin/sh
# SPDX-FileCopyrightText: 2026 Das Squamora-Team
# SPDX-License-Identifier: MIT

# Renders the program's pictures other than the species paintings from their
# sources in tools/artwork/other/ into assets/pictures/:
#   decor.jpg (50x45, progressive), chart.jpg (300x300, progressive),
#   portrait.jpg (100x100, baseline), gear-16..48.png, squamora-16..256.png
#   and squamora.svg.
# Needs rsvg-convert (librsvg2-bin), ImageMagick and the DejaVu fonts
# (fonts-dejavu-core) for the chart's lettering.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
src="$here/other"
out=$(cd "$here/../.." && pwd)/assets/pictures
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# jpeg NAME WIDTH HEIGHT CODING QUALITY SAMPLING: other/NAME.svg on white as
# NAME.jpg, coding "progressive" or "baseline", without metadata.
jpeg() {
    rsvg-convert -w "$2" -h "$3" -b white "$src/$1.svg" -o "$work/$1.png"
    case "$4" in
        progressive) interlace=JPEG ;;
        baseline) interlace=None ;;
    esac
    convert "$work/$1.png" -background white -alpha remove -alpha off \
        -interlace "$interlace" -quality "$5" -sampling-factor "$6" -strip "$out/$1.jpg"
}

# The chart keeps full colour resolution so that its lettering stays sharp.
jpeg decor 50 45 progressive 92 2x2
jpeg chart 300 300 progressive 90 1x1
jpeg portrait 100 100 baseline 90 2x2

for size in 16 24 32 48; do
    rsvg-convert -w "$size" -h "$size" "$src/gear.svg" -o "$out/gear-$size.png"
done

# The smallest application icon is set pixel by pixel; the others are drawn.
convert "$src/squamora-16.xpm" -strip -define png:exclude-chunks=date,time \
    "PNG32:$out/squamora-16.png"
for size in 24 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" "$src/squamora.svg" -o "$out/squamora-$size.png"
done
cp "$src/squamora.svg" "$out/squamora.svg"

echo "rendered the other pictures into $out"
