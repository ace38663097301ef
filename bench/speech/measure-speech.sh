#!/usr/bin/env bash
# The game by ear with real speech: runs tests/desktop/test_OrcaSpeech's scripted session (the
# opening, a stake change, spins, a bonus chain, double-ups won, collected and lost, a run of ten
# free spins, the pay table) while Orca speaks through speech-dispatcher and espeak-ng in
# Bulgarian into a private PulseAudio server's null sink, so every sentence takes its real time.
# Then prints the session step by step with what Orca said, when each sentence was spoken and
# how long it waited, the characters of each spin's news, how far speech lagged at the end of
# the free spins, and how fast Orca answered its where-am-I during a bottle's pause.
# Needs the packages of the Orca test and pulseaudio, pulseaudio-utils, speech-dispatcher-espeak-ng.
# Usage: bench/speech/measure-speech.sh [build dir] [record folder]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build/release}
record=${2:-$(mktemp -d /tmp/zebrovanta-speech.XXXXXX)}
mkdir -p "$record"
record=$(cd "$record" && pwd)
run=$(mktemp -d)
chmod 700 "$run"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --log-target=file:"$run/pulse.log" \
    -L "module-null-sink sink_name=speech" \
    -L "module-native-protocol-unix socket=$run/pulse.sock auth-anonymous=1" \
    -L module-always-sink &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$run"' EXIT
export PULSE_SERVER="unix:$run/pulse.sock"
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
rm -f "$record"/*.log "$record/steps.tsv"
ZEBROVANTA_ORCA_VOICE=${ZEBROVANTA_ORCA_VOICE:-bg} ZEBROVANTA_ORCA_RECORD="$record" \
    "$build/tests/desktop/test_OrcaSpeech" >"$record/test.txt" 2>&1 || echo "the test failed: see $record/test.txt"
python3 "$here/speech_report.py" "$record"
echo "record: $record"
