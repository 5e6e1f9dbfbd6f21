#!/usr/bin/env bash
# Takes the screenshot of the AppStream data: kurvlo on an X server of its own
# (Xvfb, no window manager), a family of curves with its first derivative in
# the graph view, in colour with its legend, the main window alone.
#     scripts/bildschirmfoto.sh [BUILD-DIRECTORY] [PICTURE.png]
# Needs the packages xvfb, xdotool and imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."
bau=${1:-build}
ziel=${2:-linux/bildschirmfoto/hauptfenster.png}
for p in Xvfb xdotool import; do
  command -v "$p" >/dev/null || { echo "$p fehlt (Pakete xvfb xdotool imagemagick)" >&2; exit 1; }
done

. scripts/xvfb-fenster.sh
tastenpause=0.4
arbeit=$(mktemp -d)
kurvlo=
xvfb=
trap 'kill $kurvlo $xvfb 2>/dev/null || true; rm -rf "$arbeit"' EXIT
starte_xvfb "$arbeit" 1024x768x24

# Settings and recent files, should the program keep any, stay in the scratch directory.
XDG_CONFIG_HOME="$arbeit/konfiguration" XDG_DATA_HOME="$arbeit/daten" "$bau/bin/kurvlo" &
kurvlo=$!

fenster "Über" >/dev/null
taste Return
haupt=$(fenster "$hauptfenster")
xdotool windowsize "$haupt" 800 600 windowmove "$haupt" 0 0
sleep 0.5
fenster "$hauptfenster" >/dev/null

# The function dialog: a family of cubics, a from -2 to 2.
taste alt+e f
fenster "Funktion" >/dev/null
taste ctrl+a
xdotool type --delay 40 'x^3/8-a*x'
taste alt+o
# The graph with f and f´.
fenster "$hauptfenster" >/dev/null
taste alt+f g
fenster "Optionen" >/dev/null
taste alt+1 alt+o
sleep 2
# In colour, with the legend.
fenster "$hauptfenster" >/dev/null
taste alt+a f
taste alt+a l
sleep 2

import -window "$haupt" "$arbeit/bild.png"
mkdir -p "$(dirname "$ziel")"
mv "$arbeit/bild.png" "$ziel"
echo "$ziel"
