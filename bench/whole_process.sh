#!/usr/bin/env bash
# Whole-process comparison of `rpglayer client-start` with an interpreter running the same files:
# the two run in turn, ROUNDS times, so that a busy machine slows both alike, and the medians of
# wall time and peak memory are printed with their ratio.
#
#   ./build/release/load_bench --tree /tmp/tree 0
#   bench/whole_process.sh /tmp/tree [ROUNDS] [PEER] [RPGLAYER]
#
# PEER is luajit by default (lua5.4 for the catalogue runs); RPGLAYER is the program to time.
set -euo pipefail

tree=${1:?usage: whole_process.sh DIR [ROUNDS] [PEER] [RPGLAYER]}
rounds=${2:-50}
peer=${3:-luajit}
ours=${4:-./build/release/rpglayer}
[ -f "$tree/load.lua" ] || { echo "no $tree/load.lua: write the tree with load_bench --tree" >&2; exit 1; }

# One run's wall time in microseconds.
run() {
  local t0 t1
  t0=${EPOCHREALTIME/./}
  "$@" > /dev/null
  t1=${EPOCHREALTIME/./}
  echo $(( t1 - t0 ))
}
# One run's peak memory in kilobytes.
peak() {
  local f
  f=$(mktemp)
  /usr/bin/time -o "$f" -f "%M" "$@" > /dev/null
  tail -n 1 "$f"
  rm -f "$f"
}

out_ours=$(mktemp)
out_peer=$(mktemp)
trap 'rm -f "$out_ours" "$out_peer"' EXIT
for ((i = 0; i < rounds; ++i)); do
  RPGLAYER_CONTENT=$tree run "$ours" client-start >> "$out_ours"
  run "$peer" "$tree/load.lua" >> "$out_peer"
done
mem_ours=$(for i in 1 2 3 4 5; do RPGLAYER_CONTENT=$tree peak "$ours" client-start; done)
mem_peer=$(for i in 1 2 3 4 5; do peak "$peer" "$tree/load.lua"; done)

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
w_ours=$(median < "$out_ours")
w_peer=$(median < "$out_peer")
m_ours=$(echo "$mem_ours" | median)
m_peer=$(echo "$mem_peer" | median)
awk -v wo="$w_ours" -v wp="$w_peer" -v mo="$m_ours" -v mp="$m_peer" -v peer="$peer" -v n="$rounds" 'BEGIN {
  printf "%d rounds in turn, median wall time; median peak memory of 5 runs each\n", n
  printf "  rpglayer client-start  %8.2f ms  %7d KB\n", wo / 1000, mo
  printf "  %-21s  %8.2f ms  %7d KB\n", peer, wp / 1000, mp
  printf "  ours / %s: time %.2fx, peak memory %.2fx\n", peer, wo / wp, mo / mp
}'
