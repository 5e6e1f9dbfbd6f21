#!/usr/bin/env bash
# Builds the Debian package in a configured build directory, unpacks it into a
# scratch root and checks it from there: the installed programs run, the
# desktop entry, the file type and the AppStream data validate, lintian (where
# installed) reports no error.
#     scripts/paket.sh [BUILD-DIRECTORY]
set -euo pipefail
cd "$(dirname "$0")/.."
bau=$(realpath "${1:-build}")
kennung=de.kurvilo.Kurvilo

fehler=0
scheitere() { echo "FEHLER: $*" >&2; fehler=1; }

rm -f "$bau"/kurvilo_*.deb
if ! protokoll=$(cd "$bau" && timeout 300 cpack -G DEB 2>&1); then
  echo "$protokoll" >&2
  exit 1
fi
deb=$(ls "$bau"/kurvilo_*.deb)
echo "-- $deb"

wurzel=$(mktemp -d)
trap 'rm -rf "$wurzel"' EXIT
dpkg-deb -x "$deb" "$wurzel"
usr=$wurzel/usr

# The control data: our section, dependencies found by shlibdeps.
[ "$(dpkg-deb -f "$deb" Package)" = kurvilo ] || scheitere "Paketname"
[ "$(dpkg-deb -f "$deb" Section)" = math ] || scheitere "Section ist nicht math"
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || scheitere "Depends ohne Qt: $(dpkg-deb -f "$deb" Depends)"
dpkg-deb -f "$deb" Depends | grep -q 'libgiac0' || scheitere "Depends ohne Giac: $(dpkg-deb -f "$deb" Depends)"
# The control library lies in a private directory that ldconfig never reads:
# no maintainer script calls it.
mkdir -p "$wurzel/steuerdaten"
dpkg-deb -e "$deb" "$wurzel/steuerdaten"
for skript in "$wurzel"/steuerdaten/{preinst,postinst,prerm,postrm}; do
  [ -e "$skript" ] && scheitere "$(basename "$skript") im Paket: $(tr '\n' ' ' <"$skript")"
done

# The programs run from the scratch root, with the library that lies there.
[ "$(timeout 30 "$usr/bin/kurvlo-cli" wert 'x^2' 3)" = 9 ] || scheitere "kurvlo-cli läuft nicht aus dem Paket"
timeout 30 "$usr/bin/kurvlo-cli" diskussion 'x^2-2' --exakt 2>/dev/null | grep -qx 'Nullstellen: N(-sqrt(2)|0) N(sqrt(2)|0)' ||
  scheitere "kurvlo-cli findet die exakten Werte im Paket nicht"
version=$(dpkg-deb -f "$deb" Version)
[ "$(timeout 30 "$usr/bin/kurvlo" --version)" = "kurvlo (Kurvilo) $version" ] ||
  scheitere "kurvlo läuft nicht aus dem Paket"
# kurvlo and install load the control library; kurvlo-cli, should it need it, too.
for p in "$usr/bin/kurvlo-cli" "$usr/lib/kurvilo/kurvlo" "$usr/lib/kurvilo/install"; do
  bibliotheken=$(ldd "$p")
  if grep -q 'not found' <<<"$bibliotheken"; then scheitere "$(basename "$p"): $bibliotheken"; fi
  geladen=$(sed -n 's/^\s*libkurvlo_bwcc\.so\.2 => \(\S*\) .*/\1/p' <<<"$bibliotheken")
  [ -z "$geladen" ] && [ "$(basename "$p")" = kurvlo-cli ] && continue
  [ -n "$geladen" ] && [ "$(realpath "$geladen")" = "$(realpath "$usr/lib/kurvilo/libkurvlo_bwcc.so.2")" ] ||
    scheitere "$(basename "$p") lädt die Steuerelemente nicht aus dem Paket: '$geladen'"
done
[ "$(readlink -f "$usr/bin/kurvlo")" = "$usr/lib/kurvilo/kurvlo" ] || scheitere "bin/kurvlo zeigt nicht auf das Programm"
[ -f "$usr/lib/kurvilo/kurvlo.hlp" ] || scheitere "Hilfedatei fehlt neben dem Programm"

# The desktop entry: not even a hint.
meldungen=$(desktop-file-validate "$usr/share/applications/$kennung.desktop" 2>&1 || true)
[ -z "$meldungen" ] || scheitere "desktop-file-validate: $meldungen"

# AppStream: no error, warning or info; the id's capitals (pedantic) stay.
if ! meldungen=$(appstreamcli validate --no-net "$usr/share/metainfo/$kennung.metainfo.xml" 2>&1) ||
   grep -Eq '^[EWI]:' <<<"$meldungen"; then
  scheitere "appstreamcli validate: $meldungen"
fi
if ! meldungen=$(appstreamcli validate-tree --no-net "$wurzel" 2>&1) || grep -Eq '^[EWI]:' <<<"$meldungen"; then
  scheitere "appstreamcli validate-tree: $meldungen"
fi

# The file type: the database built from the package's XML alone names a
# session file by its type.
mkdir -p "$wurzel/mime"
cp -r "$usr/share/mime/packages" "$wurzel/mime/"
cp /usr/share/mime/packages/freedesktop.org.xml "$wurzel/mime/packages/"
if ! meldungen=$(XDG_DATA_DIRS="$wurzel" update-mime-database "$wurzel/mime" 2>&1) || [ -n "$meldungen" ]; then
  scheitere "update-mime-database: $meldungen"
fi
# By its name, and by its first line under another name.
echo 'leer' >"$wurzel/probe.kurv"
printf 'Kurvilo-Sitzung 1\nterm=sin(x)\n' >"$wurzel/probe"
for probe in probe.kurv probe; do
  typ=$(XDG_DATA_HOME="$wurzel" XDG_DATA_DIRS="$wurzel" \
        gio info -a standard::content-type "$wurzel/$probe" | sed -n 's/.*standard::content-type: //p')
  [ "$typ" = application/x-kurvilo-sitzung ] || scheitere "$probe ist '$typ'"
done

# The German manual pages, and an English one for each in man1; man reads all.
for seite in kurvlo kurvlo-cli; do
  for ort in de/man1 man1; do
    datei=$usr/share/man/$ort/$seite.1.gz
    if [ ! -f "$datei" ]; then scheitere "Handbuchseite $ort/$seite.1 fehlt"; continue; fi
    if command -v man >/dev/null; then
      meldungen=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$datei" 2>&1 >/dev/null || true)
      [ -z "$meldungen" ] || scheitere "man $ort/$seite.1: $meldungen"
    fi
  done
done

# Every size of the icon theme, and the scalable one.
for s in 16 22 24 32 48 64 128 256; do
  [ -f "$usr/share/icons/hicolor/${s}x${s}/apps/$kennung.png" ] || scheitere "Symbol ${s}x${s} fehlt"
done
[ -f "$usr/share/icons/hicolor/scalable/apps/$kennung.svg" ] || scheitere "SVG-Symbol fehlt"

if command -v lintian >/dev/null; then
  meldungen=$(timeout 300 lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v 'running with root privileges' || true)
  [ -n "$meldungen" ] && echo "$meldungen"
  if grep -q '^E:' <<<"$meldungen"; then scheitere "lintian meldet Fehler"; fi
fi

[ $fehler -eq 0 ] && echo "-- Paket in Ordnung"
exit $fehler
