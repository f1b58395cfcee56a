#!/usr/bin/env bash
# The whole December package on the large municipality's year ("grande", 1,000,000 daily
# entries): every statement of the year in one batch run, with the run's time and peak
# memory against the goals (under 60 s and 1 GB) and the time each statement took.
# Creates the year once, in out/bench.
#   bench/all-statements.sh [build folder] [year]   (defaults: build/dev, 2016)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/dev}
year=${2:-2016}
cmake --build "$build" --target tcemv8 kalda-demo
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

root=$PWD/out/bench/grande/KALDA_8/
program=$PWD/out/bench/grande/prog$year
mkdir -p "$root/ARQ$year" "$program"
cp "$build/src/app/tcemv8" "$program/"
printf '[KALDA]\r\nAno=%s\r\nCaminho_Base_Dados=%s\r\nDLL=FBCLIENT.DLL\r\n' "$year" "$root" > "$program/KALDA.INI"
if [ ! -f "$root/ARQ$year/KALDA$year.FDB" ]; then
  echo "all-statements: creating the large $year year (once)" >&2
  "$build/db/kalda-demo" --ano "$year" --porte grande --lancamentos 1000000 --saida "$root/ARQ$year" >&2
fi

output=$(mktemp -d)
times=$(mktemp)
trap 'rm -rf "$output" "$times"' EXIT
start=$(date +%s.%N)
# Each written PDF is reported on its own line: the time between two lines is the time
# of the statement whose PDF ends the second one.
/usr/bin/time -f '%M' -o "$output/peak-kb" "$program/tcemv8" --todos --mes 12 --sim-anual --saida "$output" 2>"$output/messages" |
  while IFS= read -r line; do printf '%s %s\n' "$(date +%s.%N)" "$line"; done > "$times" || true
end=$(date +%s.%N)

previous=$start
while read -r stamp line; do
  case $line in
    *.pdf) printf '  %-12s %6.2f s\n' "$(basename "$line" .pdf)" "$(echo "$stamp - $previous" | bc)"; previous=$stamp ;;
    *) printf '  %s\n' "$line" ;;
  esac
done < "$times"
# Statements the run did not produce say why there.
grep -v '^ *$' "$output/messages" | sed 's/^/  /' || true
total=$(echo "$end - $start" | bc)
# time's last line holds the figure (a line before it tells a non-zero exit status).
peak=$(( $(tail -n 1 "$output/peak-kb") / 1024 ))
printf 'tcemv8 --todos --mes 12 on the large %s year: %d PDFs, %.1f s (goal < 60 s), peak %d MB (goal < 1024 MB)\n' \
  "$year" "$(find "$output" -name '*.pdf' | wc -l)" "$total" "$peak"
