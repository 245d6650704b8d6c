#!/usr/bin/env bash
# Renders the Editor's icon (zelta-editor.svg, the drawing the Editor registers for a per-user
# installation) to the PNG sizes of the hicolor theme that the package installs. Run it after
# changing the drawing and commit the PNGs; the build does not render them.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" --output "zelta-editor-$size.png" zelta-editor.svg
done
