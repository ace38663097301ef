#!/usr/bin/env bash
# The delay from a play request to the sound's first sample, through each audio path the game
# could use (bench/sound/README.md). Starts a private PulseAudio server with a null sink,
# records the sink's monitor with parec, runs audio_path_bench once per path and prints a row
# of figures for each. Nothing touches the desktop's own sound server.
# Needs pulseaudio and pulseaudio-utils, and the release build's bench/sound targets.
# Usage: bench/sound/measure-audio-paths.sh [build dir] [clicks per series]
#   (default: build/release, 30). PATHS lists the paths as name[:setting], the setting being
#   the path's buffer in frames (SDL2_mixer's chunk, openal-soft's period); by default
#   "pulse qt sdl:256 sdl:512 sdl:1024 openal openal:256 openal:512" (about 3.5 minutes).
#   KEEP=<folder> keeps the recording and the logs there; AUDIO_DELAYS_DETAIL=1 lists each
#   click and each dropout; LOAD=<n> keeps n busy loops running on the machine meanwhile (a
#   busy machine, where a stream that is fed late has gaps).
set -euo pipefail
build=$(realpath "${1:-build/release}")
clicks=${2:-30}
bin=$build/bench/sound
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    if [ -n "${KEEP:-}" ]; then mkdir -p "$KEEP" && cp -r "$work"/. "$KEEP"/; fi
    rm -rf "$work"
}
trap cleanup EXIT

# The server's and its clients' files stay in the work folder; PULSE_SERVER points every
# client at the private server.
mkdir -p "$work/run" "$work/home"
export XDG_RUNTIME_DIR=$work/run PULSE_RUNTIME_PATH=$work/run PULSE_STATE_PATH=$work/run
export HOME=$work/home XDG_CONFIG_HOME=$work/home
export PULSE_SERVER=unix:$work/run/native
unset DISPLAY WAYLAND_DISPLAY
pulseaudio -n --daemonize=no --use-pid-file=no --exit-idle-time=-1 --log-target=stderr \
    --log-level=warning \
    --load="module-null-sink sink_name=bench" \
    --load="module-native-protocol-unix auth-anonymous=1 socket=$work/run/native" \
    --load="module-always-sink" 2>"$work/pulseaudio.log" &
pids+=($!)
for _ in $(seq 100); do [ -S "$work/run/native" ] && break; sleep 0.1; done
[ -S "$work/run/native" ] || { cat "$work/pulseaudio.log"; echo "pulseaudio did not start"; exit 1; }

mkfifo "$work/monitor"
"$bin/stamp_monitor" "$work/monitor.raw" "$work/arrivals" <"$work/monitor" &
stamper=$!
parec -d bench.monitor --raw --format=s16le --rate=44100 --channels=1 --latency-msec=2 \
    >"$work/monitor" &
parec=$!
pids+=("$parec" "$stamper")
for _ in $(seq 50); do
    [ -f "$work/arrivals" ] && [ "$(wc -l <"$work/arrivals")" -gt 10 ] && break
    sleep 0.1
done

# The busy loops, one per core asked for, each a shell spinning on its own.
for _ in $(seq "${LOAD:-0}"); do
    sh -c 'while :; do :; done' &
    pids+=($!)
done

ran=()
for entry in ${PATHS:-pulse qt sdl:256 sdl:512 sdl:1024 openal openal:256 openal:512}; do
    path=${entry%%:*}
    setting=
    [ "$entry" != "$path" ] && setting=${entry#*:}
    module=$bin/audio_path_$path.so
    if [ ! -f "$module" ]; then
        echo "$path: not built (its dev package was missing at configure time)"
        continue
    fi
    name=$path${setting:+-$setting}
    timeout 120 "$bin/audio_path_bench" "$module" "$setting" "$clicks" \
        >"$work/$name.out" 2>"$work/$name.err" || true
    ran+=("$name")
    sleep 0.5
done
kill "$parec"
wait "$stamper" || true

echo "parec's first samples came $(awk 'NR == 1 {s = $2} NR == 2 {printf "%.1f", ($2 - s) / 1e6}' \
    "$work/arrivals") ms after it was started; $(wc -l <"$work/arrivals") reads," \
    "$(($(stat -c %s "$work/monitor.raw") / 2)) samples"
for clock in line arrival; do
    echo
    if [ $clock = line ]; then
        echo "Delays (ms) by the recording's sample clock (a lower bound, see README.md):"
    else
        echo "Delays (ms) by the arrival of the read that carried the click (an upper bound):"
    fi
    echo "| path | load ms | open ms | load+open | first play | from rest: median | min | max |" \
         "while playing: median | min | max | drops rest | drops playing | hum dropouts |" \
         "gaps in clicks | reader lag p50/p99 ms |"
    echo "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|"
    for path in "${ran[@]}"; do
        "$bin/audio_delays" "$work/monitor.raw" "$work/arrivals" "$work/$path.out" "$path" $clock \
            2>>"$work/detail.$clock"
    done
done
[ -n "${AUDIO_DELAYS_DETAIL:-}" ] && { echo; cat "$work/detail.line"; }
echo
for path in "${ran[@]}"; do
    echo "$path: $(sed -n 's/^describe //p' "$work/$path.out")"
    cat "$work/$path.out" "$work/$path.err" |
        grep -v '^\(request\|hum\|load_ms\|open_ms\|describe\|done\)' | sed "s/^/  /" | head -20 ||
        true
done
# Less the warnings every private server gives (run as root, no cookie, no D-Bus).
grep -v 'as root\|cookie\|authentication key\|D-Bus' "$work/pulseaudio.log" |
    sed '1i pulseaudio said:' | sed '2,$s/^/  /' | head -20 || true
