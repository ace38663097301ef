#!/usr/bin/env bash
# Measures the main window under Xvfb: cold start beside an empty Qt window (each the median of
# five runs, wall time from launch to first paint), ten timed spins, and 30 s of idle CPU.
# Usage: bench/window/measure-window.sh [build dir]   (default: build/release)
set -euo pipefail
build=${1:-build/release}/bench/window
export QT_QPA_PLATFORM=xcb
run() { xvfb-run -a -s "-screen 0 1280x1024x24" "$@"; }
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
for program in empty_window window_timing; do
    walls=(); inside=()
    for _ in 1 2 3 4 5; do
        t0=$(date +%s%N)
        line=$(run "$build/$program" start 2>/dev/null | tail -1)
        t1=$(date +%s%N)
        walls+=($(( (t1 - t0) / 1000000 ))); inside+=("$(echo "$line" | awk '{print $3}')")
        last=$line
    done
    echo "$program: from main to first paint $(printf '%s\n' "${inside[@]}" | median) ms" \
         "(wall time with Xvfb start $(printf '%s\n' "${walls[@]}" | median) ms); $last"
done
run "$build/window_timing" spins 2>/dev/null
run "$build/window_timing" idle 2>/dev/null
