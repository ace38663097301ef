#!/usr/bin/env bash
# Records a bonus chain of the real game: the release binary on a private Xvfb, its sound in a
# private PulseAudio null sink recorded with parec. It plays by keys (xdotool) at the lowest
# stake until a spin opens the bonus chain (about one spin in 109), picks bottle 1, opens glasses
# in turn until the pick is won, and closes the bonus win with Return. Then it prints the
# longest silence inside the chain (bench/sound/silences.py) and draws the chain's spectrogram.
# Needs xvfb, xdotool, pulseaudio, pulseaudio-utils, sox and python3.
# Usage: bench/sound/record-bonus-chain.sh OUT.png [build dir] [game options, e.g. --no-music]
set -euo pipefail
out=$1
build=${2:-build/release}
shift $(($# >= 2 ? 2 : 1))
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

display=:$((200 + RANDOM % 700))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export PULSE_RUNTIME_PATH=$work PULSE_STATE_PATH=$work HOME=$work XDG_CONFIG_HOME=$work
pulseaudio --daemonize=no -n --use-pid-file=no --exit-idle-time=-1 --log-target=stderr \
    --load="module-null-sink sink_name=chain" \
    --load="module-native-protocol-unix auth-anonymous=1 socket=$work/native" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -S "$work/native" ] && break; sleep 0.1; done
export PULSE_SERVER=unix:$work/native DISPLAY=$display
# No session bus of the host's: the game's accessibility bridge finds none and stays quiet.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus QT_QPA_PLATFORM=xcb
parec -d chain.monitor --raw --format=s16le --rate=44100 --channels=1 --latency-msec=10 \
    >"$work/all.raw" &
pids+=($!)
recording_from=$(date +%s.%N)
"$build/app/zebrovanta" "$@" &
game=$!
pids+=($game)
since() { awk -v now="$(date +%s.%N)" -v from="$recording_from" 'BEGIN {printf "%.2f", now - from}'; }
press() { xdotool windowfocus --sync "$1" key "$2" 2>/dev/null || true; }
bonus_windows() { xdotool search --onlyvisible --name '^Бонус$' 2>/dev/null || true; }

machine=$(xdotool search --sync --onlyvisible --pid "$game" --name '^Zebrovanta$' | head -1)
sleep 1
for _ in $(seq 49); do press "$machine" Down; done  # one line: the lowest stake
spins=0
while [ -z "$(bonus_windows)" ]; do
    press "$machine" space
    spins=$((spins + 1))
    sleep 0.5
done
bottles=$(bonus_windows | head -1)
chain_from=$(awk -v t="$(since)" 'BEGIN {printf "%.2f", t - 1.6}')  # the spin's stop, 1 s pause
echo "the bonus chain came after $((spins / 5))-odd spins ($spins presses), at $(since) s"
sleep 1
press "$bottles" 1
glasses=""
until [ -n "$glasses" ]; do
    glasses=$(bonus_windows | grep -vx "$bottles" | head -1 || true)
    sleep 0.2
done
echo "glasses at $(since) s"
sleep 1
win=""
while [ -z "$win" ]; do
    press "$glasses" Right
    press "$glasses" space
    sleep 1
    win=$(bonus_windows | grep -vx -e "$bottles" -e "$glasses" | head -1 || true)
done
echo "bonus win at $(since) s"
sleep 2
press "$win" Return
chain_to=$(since)
sleep 1
kill "${pids[2]}"
python3 "$here/silences.py" "$work/all.raw" "$chain_from" "$chain_to"
sox -t raw -r 44100 -e signed -b 16 -c 1 "$work/all.raw" "$work/chain.wav" \
    trim "$chain_from" "=$chain_to"
length=$(awk -v a="$chain_from" -v b="$chain_to" 'BEGIN {printf "%.1f", b - a}')
sox "$work/chain.wav" -n rate 16k spectrogram -x 1600 -y 400 -z 90 \
    -t "Zebrovanta: a bonus chain of the real game, ${length} s, recorded from a null sink $*" \
    -c "spin stop + 1 s pause, bottle pick, 5 bottles uncovering, 6 s wait, glass picks, 15 sums, 6 s wait, bonus win" \
    -o "$out"
cp "$work/chain.wav" "${out%.png}.wav"
echo "$out written; the chain's recording in ${out%.png}.wav"
