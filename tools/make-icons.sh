#!/usr/bin/env bash
# Renders packaging/icons/mirda.svg into the PNG sizes of the hicolor icon theme
# (packaging/icons/<size>/mirda.png). Needs rsvg-convert (Debian: librsvg2-bin).
# Commit the SVG and the PNGs together.
set -euo pipefail
cd "$(dirname "$0")/../packaging/icons"
for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "$size"
    rsvg-convert --width "$size" --height "$size" --output "$size/mirda.png" mirda.svg
done
