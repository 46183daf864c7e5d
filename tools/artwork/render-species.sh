#!/bin/sh
# SPDX-FileCopyrightText: 2026 Das Squamora-Team
# SPDX-License-Identifier: MIT

# Renders the species paintings from their sources in tools/artwork/species/,
# one for each species of the engine's built-in table, in its order,
# into assets/pictures/species/NN.png (200x100) and NN@2x.png (400x200):
# opaque, flattened on white, reduced to an 8-bit palette of at most 250 colours
# (the quantiser's near-white is put back to pure white, the background colour).
# Needs python3, rsvg-convert (librsvg2-bin) and ImageMagick.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out="$root/assets/pictures/species"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 "$here/species/species.py" "$work"
mkdir -p "$out"
# Paintings of species that the table no longer has go.
rm -f "$out"/[0-9][0-9].png "$out"/[0-9][0-9]@2x.png

for svg in "$work"/*.svg; do
    nn=$(basename "$svg" .svg)
    for scale in 1 2; do
        w=$((200 * scale)); h=$((100 * scale))
        suffix=""; [ "$scale" = 2 ] && suffix="@2x"
        rsvg-convert -w "$w" -h "$h" -b white "$svg" -o "$work/$nn$suffix.raw.png"
        convert "$work/$nn$suffix.raw.png" -background white -alpha remove -alpha off \
            +dither -colors 249 \
            -fuzz 1.5% -fill white -opaque white +fuzz -strip "PNG8:$out/$nn$suffix.png"
    done
done
echo "rendered $(ls "$work"/*.svg | wc -l) species into $out"
