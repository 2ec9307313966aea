#!/usr/bin/env bash
# Times a real start in a window: exec to the first drawn frame and to the main menu, and the CPU
# the menu then uses. Run under a display (e.g. xvfb-run -a -s "-screen 0 1280x720x24").
#   scripts/measure_startup.sh [RUNS] [PROGRAM]
set -euo pipefail
runs=${1:-5}
program=${2:-$(cd "$(dirname "$0")/.." && pwd)/build/app/vantage}
ms() { date +%s%3N; }
for i in $(seq "$runs"); do
  data=$(mktemp -d)
  t0=$(ms)
  "$program" --data-dir "$data" >/dev/null 2>&1 &
  pid=$!
  first="" menu=""
  while [ -z "$menu" ] && [ $(( $(ms) - t0 )) -lt 90000 ]; do
    [ -z "$first" ] && grep -q "first frame drawn" "$data/vantage.log" 2>/dev/null && first=$(( $(ms) - t0 ))
    grep -q 'scene "MainMenu" loaded' "$data/vantage.log" 2>/dev/null && menu=$(( $(ms) - t0 ))
    sleep 0.005
  done
  # The menu idles: CPU seconds over 5 s of wall time.
  cpu0=$(awk '{print $14 + $15}' /proc/$pid/stat)
  sleep 5
  cpu1=$(awk '{print $14 + $15}' /proc/$pid/stat)
  rss=$(awk '/VmRSS/ {print $2}' /proc/$pid/status)
  kill "$pid"; wait "$pid" 2>/dev/null || true
  tck=$(getconf CLK_TCK)
  echo "run $i: first frame ${first:-?} ms, menu ${menu:-?} ms, menu cores $(awk -v d=$((cpu1 - cpu0)) -v t="$tck" 'BEGIN {printf "%.2f", d / t / 5}'), menu RSS $((rss / 1024)) MB"
  rm -rf "$data"
done
