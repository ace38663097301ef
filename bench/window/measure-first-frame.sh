#!/usr/bin/env bash
# The start-up as a player meets it: from the exec of the real game binary to its first frame on
# the X server (loading and linking before main included), beside an empty Qt window of the same
# size, alternated, eleven runs each; prints the medians and the ratios of time and of memory
# (peak resident at the first frame).
#
# A player's X server is warm: it has served other programs before. So every run goes to one
# Xvfb started once and kept for all of them, after two runs of each program that are not
# counted. (A new server for every run adds its own first-client costs, some 70 ms, to both
# programs and shrinks the ratio.)
# Usage: bench/window/measure-first-frame.sh [build dir]   (default: build/release)
set -euo pipefail
build=${1:-build/release}
export QT_QPA_PLATFORM=xcb
median() { tr ' ' '\n' | sort -n | awk 'NF {a[++n] = $1} END {print a[int((n + 1) / 2)]}'; }
display=:$((200 + RANDOM % 500))
Xvfb "$display" -screen 0 1280x1024x24 -br -nolisten tcp 2>/dev/null &
server=$!
trap 'kill $server 2>/dev/null' EXIT
export DISPLAY=$display
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.05; done
measure() { "$build/bench/window/first_frame" "$@" 2>/dev/null | tail -1; }
for _ in 1 2; do
    measure "$build/bench/window/empty_window" stay >/dev/null
    measure "$build/app/zebrovanta" >/dev/null
done
declare -A times peaks
for _ in $(seq 11); do
    for program in empty game; do
        if [ $program = empty ]; then
            line=$(measure "$build/bench/window/empty_window" stay)
        else
            line=$(measure "$build/app/zebrovanta")
        fi
        times[$program]+="$(awk '{print $5}' <<<"$line") "
        peaks[$program]+="$(sed 's/.*peak \([0-9]*\) KB.*/\1/' <<<"$line") "
    done
done
for program in empty game; do
    echo "$program: exec to first frame $(median <<<"${times[$program]}") ms," \
         "peak memory $(median <<<"${peaks[$program]}") KB"
done
awk -v ge="$(median <<<"${times[game]}")" -v ee="$(median <<<"${times[empty]}")" \
    -v gp="$(median <<<"${peaks[game]}")" -v ep="$(median <<<"${peaks[empty]}")" \
    'BEGIN {printf "game / empty window: time %.2fx, memory %.2fx\n", ge / ee, gp / ep}'
