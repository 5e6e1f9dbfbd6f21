#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the normal build, the
# Debian package with its checks, the build without the GUI, the sanitizer
# build and a bounded fuzz run over the term engine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

echo "== build and tests"
# Tests and benchmarks are asked for by name, so that a missing library fails the run.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKURVILO_TESTS=ON -DKURVILO_BENCH=ON >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs" --timeout 600

echo "== Debian package"
scripts/paket.sh build

echo "== build without the GUI and its tests"
cmake -S . -B build-ohne-gui -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKURVILO_GUI=OFF \
  -DKURVILO_TESTS=ON -DKURVILO_BENCH=OFF >/dev/null
cmake --build build-ohne-gui -j "$jobs"
ctest --test-dir build-ohne-gui --output-on-failure -j "$jobs" --timeout 600

echo "== sanitizer build and tests"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKURVILO_SANITIZE=ON -DKURVILO_TESTS=ON \
  -DKURVILO_BENCH=OFF >/dev/null
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" --timeout 1200

if [ -f fuzz/CMakeLists.txt ]; then
  echo "== fuzzing the term engine"
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKURVILO_FUZZ=ON -DKURVILO_GUI=OFF -DKURVILO_BENCH=OFF >/dev/null
  cmake --build build-fuzz -j "$jobs" --target fuzz_term fuzz_sitzung fuzz_exakt
  fuzz/run.sh build-fuzz/bin/fuzz_term "${KURVILO_FUZZ_SECONDS:-60}"
  echo "== fuzzing the session reader"
  fuzz/run.sh build-fuzz/bin/fuzz_sitzung "${KURVILO_FUZZ_SECONDS:-60}" \
    fuzz/sitzung-korpus fuzz/sitzung.dict 4096
  echo "== fuzzing the exact values"
  # One input holds the budgets of its pass and of its checks (2.3 s), besides
  # the numeric discussion under the sanitizers, on a machine that may be
  # loaded: a hang is what runs for a minute.
  fuzz/run.sh build-fuzz/bin/fuzz_exakt "${KURVILO_FUZZ_SECONDS:-60}" \
    fuzz/korpus fuzz/term.dict 255 60
fi
