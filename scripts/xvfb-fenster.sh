# Shared by the scripts that drive kurvlo on an X server of their own (Xvfb,
# no window manager); sourced, not run.

# Starts Xvfb with screen $2 (e.g. 1024x768x24); it picks a free display itself
# and names it on descriptor 3 into $1/anzeige, so that no other X server is
# touched. Sets DISPLAY and xvfb (the server's process); returns 1 when no
# display comes up.
starte_xvfb() {
  Xvfb -displayfd 3 -screen 0 "$2" -nolisten tcp 3>"$1/anzeige" 2>"$1/xvfb.log" &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$1/anzeige" ] && break; sleep 0.1; done
  [ -s "$1/anzeige" ] || { cat "$1/xvfb.log" >&2; return 1; }
  export DISPLAY=":$(cat "$1/anzeige")"
}

# Without a window manager the keyboard goes to the window that has been given
# the focus: the newest visible window of the title $1 is given it, and its id
# printed.
fenster() {
  local id
  id=$(timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | tail -1)
  [ -n "$id" ] || { echo "Fenster '$1' erscheint nicht" >&2; return 1; }
  xdotool windowfocus --sync "$id"
  echo "$id"
}

# The main window's title (a regular expression for fenster): the program's
# name, after the session's file name or "Unbenannt" once there is one.
hauptfenster='(.* – )?Kurvilo V2\.8'

# Keys, then a pause of ${tastenpause:-0.5} s for the program to follow.
taste() { xdotool key --delay 80 "$@"; sleep "${tastenpause:-0.5}"; }
