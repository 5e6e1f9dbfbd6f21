#!/usr/bin/env bash
# Runs a libFuzzer binary for a bounded time:
#     fuzz/run.sh BINARY SECONDS [KORPUS DICT MAXLEN [FRIST]]
# (by default the term corpus, its dictionary, 255 bytes and 10 s for one
# input before it counts as a hang).
# Fails on any crash, sanitizer report, leak or hang; a failing input and the
# run's whole log are kept in fuzz-artefakte/ beside the binary's directory.
set -euo pipefail
if [ $# -ne 2 ] && [ $# -ne 5 ] && [ $# -ne 6 ]; then
  echo "Aufruf: fuzz/run.sh BINARY SEKUNDEN [KORPUS WOERTERBUCH MAXLAENGE [FRIST]]" >&2
  exit 2
fi
binary=$1
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
korpus=${3:-$here/korpus}
dict=${4:-$here/term.dict}
maxlen=${5:-255}
frist=${6:-10}
artefakte=$(cd "$(dirname "$binary")/.." && pwd)/fuzz-artefakte
mkdir -p "$artefakte"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$korpus"/* "$work/"
log=$work/fuzz.log

status=0
# The outer timeout catches a hang that libFuzzer's own -timeout would miss.
timeout --signal=KILL $((seconds + frist + 120)) "$binary" "$work" \
  -max_total_time="$seconds" -max_len="$maxlen" -timeout="$frist" -rss_limit_mb=2048 \
  -dict="$dict" -artifact_prefix="$artefakte/" -print_final_stats=1 \
  >"$log" 2>&1 || status=$?

if [ "$status" -ne 0 ] || grep -qE 'runtime error|ERROR: (Address|Leak|Undefined|Memory)Sanitizer|ERROR: libFuzzer|SUMMARY: ' "$log"; then
  tail -n 80 "$log" >&2
  kept=$artefakte/$(basename "$binary")-$(date -u +%Y%m%dT%H%M%S)-$$.log
  cp "$log" "$kept"
  echo "fuzz: Fehler (Status $status); Eingaben in $artefakte, Protokoll $kept" >&2
  exit 1
fi
runs=$(grep -oE 'stat::number_of_executed_units: *[0-9]+' "$log" | grep -oE '[0-9]+$' || echo '?')
echo "fuzz: $runs Eingaben in $seconds s ohne Befund"
