#!/usr/bin/env bash
# Plays every kind of the game's pauses on Xvfb while pinging the window as a window manager does;
# prints the ping answer times and the CPU of each pause beside the CPU at rest (about 40 s).
# Usage: bench/window/measure-pauses.sh [build dir]   (default: build/release)
set -euo pipefail
build=${1:-build/release}/bench/window
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" "$build/pause_timing" 2>/dev/null
