#!/usr/bin/env bash
# The whole December package on the large municipality's year ("grande", 1,000,000 daily
# entries), every statement of the year in one batch run, measured side by side:
#   - embedded engine, one worker (the time each statement took is listed);
#   - embedded engine, one worker per core (--trabalhadores, default);
#   - the Firebird server on 127.0.0.1 (server mode of KALDA.INI), one worker per core,
#     with a page cache per attachment as the README advises;
#   - the same server with an office network's round trips, 1 ms more per round trip: a
#     server of its own in a private network namespace whose loopback delays every
#     packet by 0.5 ms (tc netem; needs root, never touches the machine's own
#     interfaces); where the kernel has no netem, a relay that delays the data 0.5 ms
#     each way (bench/delay-proxy.py, which itself takes some of the machine's time).
# Then the ratios against the goals: parallel ≤ 0.55 × sequential and ≤ 25 s, server
# ≤ 1.1 × embedded, server with round trips ≤ 1.5 × embedded, peak memory ≤ 250 MB.
# Creates the year once, in out/bench.
#   bench/all-statements.sh [build folder] [year]   (defaults: build/dev, 2016)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/dev}
year=${2:-2016}
here=$PWD
root=$here/out/bench/grande/KALDA_8/
database=$root/ARQ$year/KALDA$year.FDB
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

# A program folder beside its KALDA.INI: local (embedded engine) or server mode.
install_program() {  # folder [server]
  mkdir -p "$1"
  cp "$build/src/app/tcemv8" "$1/"
  if [ -n "${2:-}" ]; then
    printf '[KALDA]\r\nAno=%s\r\nServidor=%s\r\nSO_Servidor=LINUX\r\nCaminho_Base_Dados=%s\r\nDiretorio_Servidor=%s\r\n' \
      "$year" "$2" "$root" "$root" > "$1/KALDA.INI"
  else
    printf '[KALDA]\r\nAno=%s\r\nCaminho_Base_Dados=%s\r\nDLL=FBCLIENT.DLL\r\n' "$year" "$root" > "$1/KALDA.INI"
  fi
}

# Runs the package; prints one line and sets $seconds and $peak_mb. With "listed", the
# time of each statement too: each PDF is reported on its own line, so the time between
# two lines is the time of the statement whose PDF ends the second one.
run_package() {  # label program workers [listed]
  local output times start end
  output=$(mktemp -d)
  times=$(mktemp)
  start=$(date +%s.%N)
  /usr/bin/time -f '%M %U %S' -o "$output/peak-kb" "$2/tcemv8" --todos --mes 12 --sim-anual --trabalhadores "$3" \
    --saida "$output" 2>"$output/messages" |
    while IFS= read -r line; do printf '%s %s\n' "$(date +%s.%N)" "$line"; done > "$times" || true
  end=$(date +%s.%N)
  if [ "${4:-}" = listed ]; then
    local previous=$start stamp line
    while read -r stamp line; do
      printf '  %-14s %6.2f s\n' "$(basename "$line" .pdf)" "$(echo "$stamp - $previous" | bc)"
      previous=$stamp
    done < "$times"
    grep -v '^ *$' "$output/messages" | sed 's/^/  /' || true
  fi
  seconds=$(echo "$end - $start" | bc)
  # time's last line holds the figures (a line before it tells a non-zero exit status):
  # the peak memory and the CPU time of the program (the engine's work, embedded).
  local peak_kb user system
  read -r peak_kb user system < <(tail -n 1 "$output/peak-kb")
  peak_mb=$((peak_kb / 1024))
  printf '%-44s %3d PDFs %6.1f s  peak %4d MB  CPU %5.1f s\n' "$1" "$(find "$output" -name '*.pdf' | wc -l)" \
    "$seconds" "$peak_mb" "$(echo "$user + $system" | bc)"
  rm -rf "$output" "$times"
}

# Inside the private network namespace: loopback up with its delay, a server of its own
# (its own lock folder, so it never meets the machine's server), the package, the end.
if [ "${3:-}" = --inside-namespace ]; then
  ip link set lo up
  tc qdisc add dev lo root netem delay 0.5ms
  lock=$(mktemp -d)
  FIREBIRD=$SERVER_ROOT FIREBIRD_LOCK=$lock /usr/sbin/firebird >/dev/null 2>&1 &
  server=$!
  for _ in $(seq 1 100); do (exec 3<>/dev/tcp/127.0.0.1/3050) 2>/dev/null && break; sleep 0.1; done
  run_package "server 127.0.0.1 + 1 ms round trips, ${4} workers" "$here/out/bench/grande/prog-server$year" "$4"
  echo "$seconds" > "$5"
  kill -KILL "$server"
  rm -rf "$lock"
  exit 0
fi

cmake --build "$build" --target tcemv8 kalda-demo
if [ ! -f "$database" ]; then
  echo "all-statements: creating the large $year year (once)" >&2
  mkdir -p "$root/ARQ$year"
  "$build/db/kalda-demo" --ano "$year" --porte grande --lancamentos 1000000 --saida "$root/ARQ$year" >&2
fi
# The embedded runs take the cache the program asks for, as a user's year names none of
# its own; the server runs take the year's own, 8,192 pages, as the README tells a
# server's administrator (a server's attachments cannot ask for a cache): without it the
# server runs on its default of 2,048 pages and the comparison measures the cache, not
# the network.
year_cache() { gfix -user SYSDBA -buffers "$1" "$database"; }
year_cache 0
local_program=$here/out/bench/grande/prog$year
server_program=$here/out/bench/grande/prog-server$year
install_program "$local_program"
install_program "$server_program" 127.0.0.1
cores=$(nproc)

# Once before measuring: the procedures installed, the year's file in the cache.
"$local_program/tcemv8" --gerar 13/2 --mes 12 --saida "$(mktemp -d)" >/dev/null 2>&1 || true

echo "December package of the large $year year ($cores cores):"
run_package "embedded, 1 worker" "$local_program" 1 listed
sequential=$seconds
run_package "embedded, $cores workers" "$local_program" "$cores"
parallel=$seconds
parallel_peak=$peak_mb

# The server as the README tells the administrator of a server that serves several
# workers: one page cache per attachment, as the program gives its embedded engine (the
# server runs on the program's own engine root, made by the runs above), and the year's
# own cache. The tests' server (one shared cache) steps aside meanwhile.
year_cache 8192
export SERVER_ROOT
SERVER_ROOT=$(ls -td "${XDG_CACHE_HOME:-$HOME/.cache}"/ver-or/firebird-*/ | head -n 1)
tests_server=stopped
if scripts/firebird-server status >/dev/null 2>&1; then tests_server=running; fi
scripts/firebird-server restart  # registers the program's user
scripts/firebird-server stop
FIREBIRD=$SERVER_ROOT /usr/sbin/firebird >/dev/null 2>&1 &
server_pid=$!
for _ in $(seq 1 100); do (exec 3<>/dev/tcp/127.0.0.1/3050) 2>/dev/null && break; sleep 0.1; done
run_package "server 127.0.0.1, $cores workers" "$server_program" "$cores"
server=$seconds

if [ "$(id -u)" -eq 0 ] && unshare -n tc qdisc add dev lo root netem delay 0.5ms 2>/dev/null; then
  figure=$(mktemp)
  unshare -n "$0" "$build" "$year" --inside-namespace "$cores" "$figure"
  delayed=$(cat "$figure")
  rm -f "$figure"
else
  delayed_program=$here/out/bench/grande/prog-delayed$year
  install_program "$delayed_program" 127.0.0.1/3051
  bench/delay-proxy.py 3051 3050 0.5 &
  proxy=$!
  sleep 0.5
  run_package "server + 1 ms round trips (relay), $cores workers" "$delayed_program" "$cores"
  delayed=$seconds
  kill "$proxy"
fi
kill -KILL "$server_pid"
wait "$server_pid" 2>/dev/null || true
if [ "$tests_server" = running ]; then scripts/firebird-server start; fi

ratio() { echo "scale=2; $1 / $2" | bc; }
echo
echo "parallel / sequential:            $(ratio "$parallel" "$sequential") (goal ≤ 0.55); parallel ${parallel} s (goal ≤ 25 s)"
echo "server / embedded:                $(ratio "$server" "$parallel") (goal ≤ 1.10)"
echo "server with 1 ms round trips / embedded: $(ratio "$delayed" "$parallel") (goal ≤ 1.50)"
echo "peak memory of the parallel run:  ${parallel_peak} MB (goal ≤ 250 MB, flat when the year doubles)"
