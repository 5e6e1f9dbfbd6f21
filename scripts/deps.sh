#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need. As root it runs
# apt-get itself; otherwise it names the one line to run and fails.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev zlib1g-dev qt6-translations-l10n
  libxcb1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libmuparser-dev libginac-dev libgiac-dev
  clang libclang-rt-14-dev
  fonts-dejavu-core desktop-file-utils libglib2.0-bin xvfb xauth poppler-utils
  dpkg-dev file appstream shared-mime-info lintian
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
else
  echo "Fehlende Pakete. Bitte als root ausführen:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
