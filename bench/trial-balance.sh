#!/usr/bin/env bash
# The December trial balance on the large municipality's year ("grande", 1,000,000 daily
# entries) against the aggregate that bounds it from below. Creates the year once, in
# out/bench.
#   bench/trial-balance.sh [build folder]   (default: build/dev)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/dev}
cmake --build "$build" --target trial_balance_bench kalda-demo
root=$PWD/out/bench/grande/KALDA_8/
program=$PWD/out/bench/grande/prog2012
mkdir -p "$root/ARQ2012" "$program"
printf '[KALDA]\r\nAno=2012\r\nCaminho_Base_Dados=%s\r\n' "$root" > "$program/KALDA.INI"
if [ ! -f "$root/ARQ2012/KALDA2012.FDB" ]; then
  "$build/db/kalda-demo" --ano 2012 --porte grande --saida "$root/ARQ2012" --lancamentos 1000000
fi
"$build/bench/trial_balance_bench" "$program"
