#!/usr/bin/env bash
# Measures the main window under Xvfb: cold start beside an empty Qt window (each the median of
# seven runs: time from entering main to the first paint, the same with Xvfb's start, and peak
# resident memory at the first paint) and the game's ratios to it, ten timed spins, and 30 s of
# idle CPU. The two programs' cold starts alternate, so a machine that speeds up or slows down
# meanwhile weighs on both alike.
# Usage: bench/window/measure-window.sh [build dir]   (default: build/release)
set -euo pipefail
build=${1:-build/release}/bench/window
export QT_QPA_PLATFORM=xcb
run() { xvfb-run -a -s "-screen 0 1280x1024x24" "$@"; }
median() { tr ' ' '\n' | sort -n | awk 'NF {a[++n] = $1} END {print a[int((n + 1) / 2)]}'; }
programs=(empty_window window_timing)
declare -A walls inside peaks
for _ in 1 2 3 4 5 6 7; do
    for program in "${programs[@]}"; do
        t0=$(date +%s%N)
        line=$(run "$build/$program" start 2>/dev/null | tail -1)
        t1=$(date +%s%N)
        walls[$program]+="$(( (t1 - t0) / 1000000 )) "
        inside[$program]+="$(awk '{print $3}' <<<"$line") "
        peaks[$program]+="$(awk '{print $7}' <<<"$line") "
    done
done
for program in "${programs[@]}"; do
    echo "$program: from main to first paint $(median <<<"${inside[$program]}") ms" \
         "(wall time with Xvfb start $(median <<<"${walls[$program]}") ms)," \
         "peak memory $(median <<<"${peaks[$program]}") KB"
done
ratio() { awk -v game="$(median <<<"$2")" -v empty="$(median <<<"$1")" \
              'BEGIN {printf "%.2fx", game / empty}'; }
echo "game / empty window: time to first paint $(ratio "${inside[empty_window]}" \
     "${inside[window_timing]}"), peak memory $(ratio "${peaks[empty_window]}" \
     "${peaks[window_timing]}")"
run "$build/window_timing" spins 2>/dev/null
run "$build/window_timing" idle 2>/dev/null
