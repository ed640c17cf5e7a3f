#!/bin/bash
# CPU and peak memory of the game left alone in a window, side by side for several builds:
#   xvfb-run -a bench/window_cpu.sh [-s SECONDS] [-r ROUNDS] BINARY...
# Each round starts every binary in turn (interleaved), lets it settle for 4 s on the first screen
# (the menu, with the privacy dialog of a fresh data folder), then reads /proc/PID/stat over SECONDS.
# Prints per binary: the CPU of all its threads in % of one core for each round and their median,
# the quietest half-second (a screen where nothing moves) and the peak resident memory.
set -eu
secs=10 rounds=3
while getopts "s:r:" o; do case $o in s) secs=$OPTARG ;; r) rounds=$OPTARG ;; *) exit 2 ;; esac; done
shift $((OPTIND - 1))
[ $# -ge 1 ] || { echo "usage: bench/window_cpu.sh [-s SECONDS] [-r ROUNDS] BINARY..." >&2; exit 2; }
tck=$(getconf CLK_TCK)
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
declare -A runs quiet peak
for ((r = 0; r < rounds; r++)); do
    for bin in "$@"; do
        data=$(mktemp -d)
        "$bin" --data-dir "$data" >/dev/null 2>&1 &
        pid=$!
        sleep 4
        start=$(ticks $pid) prev=$start low=100000
        for ((i = 0; i < secs * 2; i++)); do
            sleep 0.5
            now=$(ticks $pid)
            half=$(((now - prev) * 200 / tck)) prev=$now
            ((half < low)) && low=$half
        done
        runs[$bin]+=" $(((prev - start) * 100 / tck / secs))"
        quiet[$bin]+=" $low"
        peak[$bin]=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
        kill $pid
        wait $pid 2>/dev/null || true
        rm -rf "$data"
    done
done
median() { tr ' ' '\n' | grep . | sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
for bin in "$@"; do
    echo "$bin: cpu% per round${runs[$bin]} (median $(echo "${runs[$bin]}" | median)), quietest half-second${quiet[$bin]} %, peak ${peak[$bin]} kB"
done
