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

arbeit=$(mktemp -d)
kurvlo=
# Xvfb picks a free display itself and names it on descriptor 3, so that no
# other X server is touched.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$arbeit/anzeige" 2>"$arbeit/xvfb.log" &
xvfb=$!
trap 'kill $kurvlo $xvfb 2>/dev/null || true; rm -rf "$arbeit"' EXIT
for _ in $(seq 100); do [ -s "$arbeit/anzeige" ] && break; sleep 0.1; done
[ -s "$arbeit/anzeige" ] || { cat "$arbeit/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(cat "$arbeit/anzeige")"

# Settings and recent files, should the program keep any, stay in the scratch directory.
XDG_CONFIG_HOME="$arbeit/konfiguration" XDG_DATA_HOME="$arbeit/daten" "$bau/bin/kurvlo" &
kurvlo=$!

# Without a window manager the keyboard goes to the window that has been given
# the focus: each window found is given it.
fenster() {
  local id
  id=$(timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -1)
  [ -n "$id" ] || { echo "Fenster '$1' erscheint nicht" >&2; exit 1; }
  xdotool windowfocus --sync "$id"
  echo "$id"
}
taste() { xdotool key --delay 80 "$@"; sleep 0.4; }

fenster "Über" >/dev/null
taste Return
haupt=$(fenster "Kurvilo V2.8")
xdotool windowsize "$haupt" 800 600 windowmove "$haupt" 0 0
sleep 0.5
fenster "Kurvilo V2.8" >/dev/null

# The function dialog: a family of cubics, a from -2 to 2.
taste alt+e f
fenster "Funktion" >/dev/null
taste ctrl+a
xdotool type --delay 40 'x^3/8-a*x'
taste alt+o
# The graph with f and f´.
fenster "Kurvilo V2.8" >/dev/null
taste alt+f g
fenster "Optionen" >/dev/null
taste alt+1 alt+o
sleep 2
# In colour, with the legend.
fenster "Kurvilo V2.8" >/dev/null
taste alt+a f
taste alt+a l
sleep 2

import -window "$haupt" "$arbeit/bild.png"
mkdir -p "$(dirname "$ziel")"
mv "$arbeit/bild.png" "$ziel"
echo "$ziel"
