#!/usr/bin/env bash
# Speech over the music: the real game plays its base loop at rest into a private PulseAudio
# server's null sink while speech-dispatcher speaks Bulgarian sentences (espeak-ng, the voice
# Orca uses) into the same sink; the sink's monitor is recorded, and the script prints the RMS of
# the music alone, of the speech alone (recorded after the game has ended) and of the speech
# heard over the music, with the speech-to-music ratio in dB.
# Needs xvfb, pulseaudio, pulseaudio-utils, speech-dispatcher and speech-dispatcher-espeak-ng.
# Usage: bench/sound/measure-speech-over-music.sh [build dir] [recording.raw]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build/release}
keep=${2:-}
run=$(mktemp -d)
chmod 700 "$run"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --log-target=file:"$run/pulse.log" \
    -L "module-null-sink sink_name=mix rate=44100 channels=2" \
    -L "module-native-protocol-unix socket=$run/pulse.sock auth-anonymous=1" \
    -L module-always-sink &
server=$!
game=
recorder=
speech=
cleanup() {
    for p in $game $recorder $speech $server; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$run"
}
trap cleanup EXIT
export PULSE_SERVER="unix:$run/pulse.sock"
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done

mkdir -p "$run/speechd"
cat >"$run/speechd/speechd.conf" <<'CONF'
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "bg"
AudioOutputMethod "pulse"
Timeout 0
CONF
speech-dispatcher -s -t 0 -c unix_socket -S "$run/speechd.sock" -C "$run/speechd" \
    -m /usr/lib/speech-dispatcher-modules >"$run/speechd.log" 2>&1 &
speech=$!
export SPEECHD_ADDRESS="unix_socket:$run/speechd.sock"
for _ in $(seq 50); do [ -S "$run/speechd.sock" ] && break; sleep 0.1; done

say() { spd-say -w -l bg "$1"; }
sentences=("Печалба 30. Баланс 8320. Дубъл: Д." "Изберете бутилка: клавиши 1 до 5."
    "Безплатни игри 5 от 10, общо 45.")

parec -d mix.monitor --format=s16le --rate=44100 --channels=2 --raw >"$run/all.raw" &
recorder=$!
start=$(date +%s.%N)
mark() { python3 -c "import sys,time; print(f'{time.time()-float(sys.argv[1]):.3f}')" "$start"; }

unset QT_QPA_PLATFORM
xvfb-run -a "$build/app/zebrovanta" >"$run/game.log" 2>&1 &
game=$!
sleep 6                            # the window, then the base loop at rest
music_from=$(mark); sleep 4; music_to=$(mark)
over_from=$(mark); for s in "${sentences[@]}"; do say "$s"; done; over_to=$(mark)
kill "$game"; wait "$game" 2>/dev/null || true; game=
sleep 1
alone_from=$(mark); for s in "${sentences[@]}"; do say "$s"; done; alone_to=$(mark)
sleep 0.5
kill "$recorder"; wait "$recorder" 2>/dev/null || true; recorder=
[ -n "$keep" ] && cp "$run/all.raw" "$keep"

python3 - "$run/all.raw" "$music_from" "$music_to" "$over_from" "$over_to" "$alone_from" \
    "$alone_to" <<'PY'
import array, math, sys
raw = array.array('h', open(sys.argv[1], 'rb').read())
rate = 44100 * 2  # two channels, interleaved: the RMS takes both
cut = lambda a, b: raw[2 * int(float(a) * 44100):2 * int(float(b) * 44100)]
def rms(samples):
    return math.sqrt(sum(s * s for s in samples) / max(1, len(samples)))
def voiced(samples):
    # 20 ms windows louder than -45 dBFS: the speech, not the gaps between its words.
    w = rate // 50
    out = []
    for i in range(0, len(samples) - w, w):
        part = samples[i:i + w]
        if rms(part) > 32768 * 10 ** (-45 / 20):
            out.extend(part)
    return out
db = lambda v: 20 * math.log10(max(v, 1e-9) / 32768)
music = rms(cut(sys.argv[2], sys.argv[3]))
alone = voiced(cut(sys.argv[6], sys.argv[7]))
speech = rms(alone)
over = rms(cut(sys.argv[4], sys.argv[5]))
print(f"music alone:        {db(music):6.1f} dBFS RMS")
print(f"speech alone:       {db(speech):6.1f} dBFS RMS (voiced 20 ms windows, {len(alone) / rate:.1f} s)")
print(f"speech over music:  {db(over):6.1f} dBFS RMS (the whole stretch)")
print(f"speech to music:    {db(speech) - db(music):+6.1f} dB")
PY
