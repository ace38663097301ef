#!/usr/bin/env python3
"""The silences of a recording: 16-bit mono 44.1 kHz raw samples, cut into 10 ms windows; a
window is silent when its RMS is under the threshold (-60 dBFS unless given). Prints the
longest run of silent windows between FROM and TO seconds, and every run longer than 0.5 s.

Usage: silences.py RECORDING.raw FROM TO [THRESHOLD_DBFS]
"""
import array
import math
import sys


def main():
    path, start, end = sys.argv[1], float(sys.argv[2]), float(sys.argv[3])
    threshold = float(sys.argv[4]) if len(sys.argv) > 4 else -60.0
    samples = array.array("h")
    with open(path, "rb") as f:
        samples.frombytes(f.read())
    rate, window = 44100, 441
    first, last = int(start * rate) // window, min(int(end * rate), len(samples)) // window
    longest, run_start, runs = (0.0, start), None, []
    for w in range(first, last + 1):
        chunk = samples[w * window:(w + 1) * window]
        energy = sum(s * s for s in chunk) / max(1, len(chunk))
        db = 10 * math.log10(energy / 32768.0**2) if energy > 0 else -200.0
        silent = db < threshold and w < last
        if silent and run_start is None:
            run_start = w
        elif not silent and run_start is not None:
            length = (w - run_start) * window / rate
            if length > longest[0]:
                longest = (length, run_start * window / rate)
            if length > 0.5:
                runs.append((run_start * window / rate, length))
            run_start = None
    print(f"longest silence between {start:.2f} s and {end:.2f} s (under {threshold:.0f} dBFS "
          f"in 10 ms windows): {longest[0] * 1000:.0f} ms at {longest[1]:.2f} s")
    for at, length in runs:
        print(f"  silent {length * 1000:.0f} ms from {at:.2f} s")


if __name__ == "__main__":
    main()
