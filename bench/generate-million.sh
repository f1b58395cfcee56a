#!/usr/bin/env bash
# Times the generation of a financial year with 1,000,000 daily ledger entries.
#   bench/generate-million.sh [build folder]   (default: build/dev)
set -euo pipefail

build=${1:-build/dev}
program=$build/db/kalda-demo
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

if [ ! -x "$program" ]; then
  echo "generate-million: $program not found; build the kalda-demo target first" >&2
  exit 2
fi

start=$(date +%s.%N)
"$program" --ano 2016 --saida "$out" --lancamentos 1000000
end=$(date +%s.%N)
size=$(du -h "$out/KALDA2016.FDB" | cut -f1)
printf 'kalda-demo --lancamentos 1000000: %.1f s, %s\n' "$(echo "$end - $start" | bc)" "$size"
