#!/usr/bin/env bash
# The game's sound on a busy machine: LOAD busy loops (default 2, one per core of the 2-core
# machine), each `sh -c 'while :; do :; done'`, run throughout while
#  1. the real game plays its music at rest for SECONDS (default 30) into a private PulseAudio
#     null sink, recorded with parec: every run of 1 ms or more of exact zeros inside the loop
#     is a dropout (the stream fed too late; the loop itself never holds 0 that long);
#  2. test_SoundOnPulse plays its scripted spin RUNS times (default 5): each landing's and the
#     win's delay from the frame showing the reel stop to its first sample at the sink;
#  3. measure-audio-paths.sh counts the dropouts in its 11 s hum and the click delays through
#     the game's own player (PATHS=pulse).
# Needs the release build, xvfb, xdotool, pulseaudio, pulseaudio-utils and python3.
# Usage: bench/sound/measure-under-load.sh [build dir]
set -euo pipefail
build=$(realpath "${1:-build/release}")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq "${LOAD:-2}"); do
    sh -c 'while :; do :; done' &
    pids+=($!)
done
echo "${LOAD:-2} busy loops running"

# 1. The music of the real game, at rest.
display=:$((200 + RANDOM % 700))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export PULSE_RUNTIME_PATH=$work PULSE_STATE_PATH=$work HOME=$work XDG_CONFIG_HOME=$work
pulseaudio --daemonize=no -n --use-pid-file=no --exit-idle-time=-1 --log-target=stderr \
    --load="module-null-sink sink_name=load" \
    --load="module-native-protocol-unix auth-anonymous=1 socket=$work/native" 2>/dev/null &
server=$!
pids+=($server)
for _ in $(seq 100); do [ -S "$work/native" ] && break; sleep 0.1; done
(
    export PULSE_SERVER=unix:$work/native DISPLAY=$display QT_QPA_PLATFORM=xcb
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus
    parec -d load.monitor --raw --format=s16le --rate=44100 --channels=1 --latency-msec=10 \
        >"$work/music.raw" &
    parec=$!
    "$build/app/zebrovanta" &
    game=$!
    sleep "${SECONDS_OF_MUSIC:-30}"
    kill "$game" "$parec"
    wait "$game" "$parec" 2>/dev/null || true
)
kill "$server"
python3 "$here/zero_runs.py" "$work/music.raw"

# 2. From frame to sink, RUNS spins.
for run in $(seq "${RUNS:-5}"); do
    "$build/tests/desktop/test_SoundOnPulse" theLandingsAndTheWinSoundWithTheirFrames 2>&1 |
        sed -n 's/.*from frame to sink: //p'
done | tee "$work/delays"
python3 - "$work/delays" <<'PY'
import re, statistics, sys
delays = [float(d) for d in re.findall(r"(-?[0-9.]+) ms", open(sys.argv[1]).read())]
if delays:
    print(f"frame to first sample over {len(delays)} sounds: median {statistics.median(delays):.1f} ms, "
          f"worst {max(delays):.1f} ms, earliest {min(delays):.1f} ms")
PY

# 3. The bench's hum and clicks through the game's player.
PATHS=pulse LOAD=0 "$here/measure-audio-paths.sh" "$build" 30 | sed -n '/^| pulse/p;/^Delays/p'
