#!/usr/bin/env bash
# Draws the hicolor PNGs from the SVG. Run it after changing the SVG and commit
# what it writes: the build and the package then need no rasteriser.
set -euo pipefail
cd "$(dirname "$0")"
command -v rsvg-convert >/dev/null || { echo "rsvg-convert fehlt (Paket librsvg2-bin)" >&2; exit 1; }
for s in 16 22 24 32 48 64 128 256; do
  mkdir -p "${s}x${s}"
  rsvg-convert -w "$s" -h "$s" de.kurvilo.Kurvilo.svg -o "${s}x${s}/de.kurvilo.Kurvilo.png"
done
