#!/usr/bin/env python3
"""Dropouts in a recording of a sound that never rests (the music's loop): runs of at least
MIN_MS (1 ms unless given) of samples exactly 0, which the loop itself never has, after the
first sound. 16-bit mono 44.1 kHz raw samples.

Usage: zero_runs.py RECORDING.raw [MIN_MS]
"""
import array
import sys

samples = array.array("h")
with open(sys.argv[1], "rb") as f:
    samples.frombytes(f.read())
least = int(float(sys.argv[2]) * 44.1) if len(sys.argv) > 2 else 44
start = next((i for i, s in enumerate(samples) if s != 0), len(samples))
end = len(samples) - next((i for i, s in enumerate(reversed(samples)) if s != 0), 0)
runs, run = [], 0
for i in range(start, end):
    if samples[i] == 0:
        run += 1
    else:
        if run >= least:
            runs.append((i - run, run))
        run = 0
seconds = (end - start) / 44100
print(f"{seconds:.1f} s of music: {len(runs)} dropouts of 1 ms or more"
      + (f", longest {max(r for _, r in runs) / 44.1:.1f} ms" if runs else ""))
for at, length in runs[:20]:
    print(f"  {length / 44.1:.1f} ms at {at / 44100:.3f} s")
