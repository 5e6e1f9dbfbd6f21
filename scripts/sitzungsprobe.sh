#!/usr/bin/env bash
# Tries the "Datei" menu in the real program on an X server of its own (Xvfb,
# no window manager): for each view a session is saved, the program ended and
# started again and the session opened; the main window above the status line
# must be the same pixel for pixel. Each view's print preview is taken as a
# picture, and each view is printed through Qt's print dialog into a PDF that
# pdftoppm turns into a picture.
#     scripts/sitzungsprobe.sh [BUILD-DIRECTORY] [OUTPUT-DIRECTORY]
# Needs the packages xvfb, xdotool, imagemagick and poppler-utils.
set -uo pipefail
cd "$(dirname "$0")/.."
bau=$(cd "${1:-build}" && pwd)
aus=$(mkdir -p "${2:-sitzungsprobe}" && cd "${2:-sitzungsprobe}" && pwd)
for p in Xvfb xdotool import compare pdftoppm; do
  command -v "$p" >/dev/null || { echo "$p fehlt (xvfb xdotool imagemagick poppler-utils)" >&2; exit 1; }
done
rm -rf "${aus:?}"/*
. scripts/xvfb-fenster.sh
k=
xvfb=
trap 'kill $k $xvfb 2>/dev/null || true' EXIT
starte_xvfb "$aus" 1280x1024x24
# Settings and the print dialog's default file stay in the output directory.
export XDG_CONFIG_HOME="$aus/konfiguration" HOME="$aus"
starte() {
  "$bau/bin/kurvlo" "$@" >>"$aus/kurvlo.log" 2>&1 &
  k=$!
  fenster "Über" >/dev/null && taste Return
  haupt=$(fenster "$hauptfenster")
  sleep 1.5
}
beende() {
  fenster "$hauptfenster" >/dev/null
  taste ctrl+q
  for _ in $(seq 20); do kill -0 "$k" 2>/dev/null || return 0; sleep 0.2; done
  echo "kurvlo endet nicht mit Strg+Q" >&2
  kill "$k"
  fehler=1
}
# The window without its status line, whose text tells what happened last.
ohneStatus() { convert "$1" -crop "$(identify -format '%w' "$1")x$(($(identify -format '%h' "$1") - 20))+0+0" +repage "$2"; }

cat >"$aus/start.kurv" <<'SITZUNG'
Kurvilo-Sitzung 1
term=a*x^2-1
avon=-1
abis=1
astep=0.5
a=0.5
xlinks=-3
xrechts=4
yoben=5
yunten=-2
xskal=1
yskal=1
plotteF=1
plotteF1=1
zeichengenauigkeit=3
ansicht=graph
verlauf=a*x^2-1
verlauf=sin(x)
SITZUNG

fehler=0
for ansicht in graph diskussion tabelle; do
  starte "$aus/start.kurv"
  case $ansicht in
    diskussion) taste alt+f d; sleep 2 ;;
    tabelle) taste alt+f w; sleep 2 ;;
  esac
  fenster "$hauptfenster" >/dev/null
  sleep 1
  import -window "$haupt" "$aus/$ansicht-vorher.png"
  taste alt+d u
  fenster "Sitzung speichern unter" >/dev/null || fehler=1
  taste ctrl+a
  xdotool type --delay 20 "$aus/$ansicht.kurv"
  taste Return
  beende

  starte
  taste ctrl+o
  fenster "Sitzung öffnen" >/dev/null || fehler=1
  taste ctrl+a
  xdotool type --delay 20 "$aus/$ansicht.kurv"
  taste Return
  sleep 2
  fenster "$hauptfenster" >/dev/null
  sleep 1
  import -window "$haupt" "$aus/$ansicht-nachher.png"
  ohneStatus "$aus/$ansicht-vorher.png" "$aus/a.png"
  ohneStatus "$aus/$ansicht-nachher.png" "$aus/b.png"
  anders=$(compare -metric AE "$aus/a.png" "$aus/b.png" null: 2>&1)
  rm -f "$aus/a.png" "$aus/b.png"
  echo "$ansicht: gespeichert, neu gestartet, geöffnet: $anders Pixel verschieden"
  [ "$anders" = 0 ] || fehler=1

  # The print preview; the graph at "1 Einheit = 1 cm".
  taste alt+d a
  [ $ansicht = graph ] && { fenster "Drucken" >/dev/null && taste Down Return; }
  if v=$(fenster "Seitenansicht"); then
    sleep 1.5
    import -window "$v" "$aus/$ansicht-seitenansicht.png"
    taste Escape
  else
    fehler=1
  fi
  # Printed: Qt's dialog prints into print.pdf where no printer is set up.
  fenster "$hauptfenster" >/dev/null
  taste ctrl+p
  [ $ansicht = graph ] && { fenster "Drucken" >/dev/null && taste Down Return; sleep 0.5; }
  if fenster "Drucken" >/dev/null; then
    taste Return
    sleep 2
  fi
  if [ -s "$aus/print.pdf" ]; then
    mv "$aus/print.pdf" "$aus/$ansicht.pdf"
    pdftoppm -png -r 60 "$aus/$ansicht.pdf" "$aus/$ansicht-gedruckt"
    echo "$ansicht: gedruckt, $(ls "$aus/$ansicht-gedruckt"*.png | wc -l) Seite(n)"
  else
    echo "$ansicht: nichts gedruckt" >&2
    fehler=1
  fi
  beende
done
echo "Bilder in $aus"
exit $fehler
