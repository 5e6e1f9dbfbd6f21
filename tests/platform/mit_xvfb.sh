#!/bin/sh
# Runs a command on an X server of its own. Xvfb picks a free display itself
# (-displayfd), so that test runs side by side never race for one number.
#     mit_xvfb.sh COMMAND [ARGUMENTS...]
ordner=$(mktemp -d) || exit 1
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$ordner/anzeige" 2>"$ordner/xvfb.log" &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$ordner"' EXIT
# Waited for as long as Xvfb lives: on a loaded machine its start takes
# longer than any fixed wait would allow.
while [ ! -s "$ordner/anzeige" ] && kill -0 $xvfb 2>/dev/null; do sleep 0.1; done
[ -s "$ordner/anzeige" ] || { cat "$ordner/xvfb.log" >&2; exit 1; }
DISPLAY=":$(cat "$ordner/anzeige")" "$@"
