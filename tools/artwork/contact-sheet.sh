#!/bin/sh
# SPDX-FileCopyrightText: 2026 Das Squamora-Team
# SPDX-License-Identifier: MIT

# Builds docs/species-contact-sheet.png: the species paintings with the names
# of the engine's built-in table, for the README (not shipped in the
# program). Needs python3, ImageMagick and the DejaVu Sans font
# (fonts-dejavu-core).
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
pictures="$root/assets/pictures/species"
font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf

# shellcheck disable=SC2046  # one word per name: the names hold no blanks
set -- $(python3 "$here/species/species.py" --names)

args=""
i=0
for name in "$@"; do
    nn=$(printf '%02d' "$i")
    args="$args -label $name $pictures/$nn@2x.png"
    i=$((i + 1))
done

mkdir -p "$root/docs"
# shellcheck disable=SC2086  # the names and paths hold no blanks
montage -font "$font" -pointsize 20 $args -tile 3x -geometry 400x200+8+2 \
    -background white "$root/docs/species-contact-sheet.png"
echo "wrote $root/docs/species-contact-sheet.png"
