#!/usr/bin/env bash
# Installs what is missing, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
if [ -x build/bin/kurvlo ]; then
  exec build/bin/kurvlo
fi
# Until the desktop program is built: the batch interface on the default term.
build/bin/kurvlo-cli baum 'sin(x)'
exec build/bin/kurvlo-cli wert 'sin(x)' 'pi/2'
