#!/usr/bin/env bash
# Times the generation of a financial year of the large municipality ("grande", a city
# of about 500,000 inhabitants) with 1,000,000 daily ledger entries, and reports its
# peak memory and the file size.
#   bench/generate-million.sh [build folder] [year]   (defaults: build/dev, 2016)
set -euo pipefail

build=${1:-build/dev}
year=${2:-2016}
program=$build/db/kalda-demo
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

if [ ! -x "$program" ]; then
  echo "generate-million: $program not found; build the kalda-demo target first" >&2
  exit 2
fi

start=$(date +%s.%N)
/usr/bin/time -f '%M' -o "$out/peak-kb" "$program" --ano "$year" --porte grande --saida "$out" --lancamentos 1000000
end=$(date +%s.%N)
size=$(du -h "$out/KALDA$year.FDB" | cut -f1)
printf 'kalda-demo --ano %s --porte grande --lancamentos 1000000: %.1f s, peak %d MB, %s\n' \
  "$year" "$(echo "$end - $start" | bc)" "$(( $(cat "$out/peak-kb") / 1024 ))" "$size"
