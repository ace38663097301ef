#!/usr/bin/env bash
# Draws docs/sound-spin.png: the real-audio test's winning spin, recorded from a private
# PulseAudio server's null sink, as a sox spectrogram with the frames that show each reel stop
# marked. Needs the release build, pulseaudio, pulseaudio-utils, sox and imagemagick.
# Usage: tools/sound-spin.sh [build dir]   (default: build/release)
set -euo pipefail
build=${1:-build/release}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ZEBROVANTA_SOUND_RECORDING="$work/spin.raw" \
    "$build/tests/desktop/test_SoundOnPulse" theLandingsAndTheWinSoundWithTheirFrames >"$work/log" 2>&1 ||
    { cat "$work/log"; exit 1; }
# The picture starts 0.1 s into the recording and lasts 3.3 s.
mapfile -t stops < <(sed -n 's/.*reel [1-5] shown at \([0-9.]*\) s.*/\1/p' "$work/log")
sox -t raw -r 44100 -e signed -b 16 -c 1 "$work/spin.raw" "$work/spin.wav" trim 0.1 3.3
sox "$work/spin.wav" -n rate 16k spectrogram -r -x 1200 -y 360 -z 80 -o "$work/spectrogram.png"
draw=()
labels=("reel 1" "reel 2" "reel 3" "reel 4" "reel 5 + win")
for i in 0 1 2 3 4; do
    x=$(awk -v t="${stops[$i]}" 'BEGIN {printf "%d", (t - 0.1) / 3.3 * 1200}')
    draw+=(-stroke white -strokewidth 2 -draw "line $x,64 $x,424"
           -stroke none -fill white -pointsize 15 -draw "text $((x + 5)),82 '${labels[$i]}'")
done
for i in 0 1 2 3 4 5 6; do
    x=$(awk -v i="$i" 'BEGIN {printf "%d", i * 0.5 / 3.3 * 1200}')
    draw+=(-stroke '#333333' -strokewidth 1 -draw "line $x,424 $x,430"
           -stroke none -fill '#222222' -pointsize 14
           -draw "text $((x > 10 ? x - 10 : 0)),446 '$(awk -v i="$i" 'BEGIN {printf "%.1f", i * 0.5}') s'")
done
convert "$work/spectrogram.png" -background '#F4F4F4' -gravity north -splice 0x64 \
    -gravity south -splice 0x40 -gravity northwest -fill '#222222' -pointsize 17 \
    -draw "text 8,22 'A spin with a small win, recorded from a null sink (0-8 kHz); white lines: the frames that show each reel stop'" \
    -pointsize 14 \
    -draw "text 8,48 'Press and spin start (swish and C5 E5 G5), the five landings (C4 D4 E4 G4 A4 on a thump), the win (C5 E5) with the last landing'" \
    "${draw[@]}" docs/sound-spin.png
echo "docs/sound-spin.png written"
