#!/usr/bin/env python3
"""Reads a session recorded by measure-speech.sh (steps.tsv, orca.log, speech-dispatcher.log) and
prints what was said at each step, when each sentence was spoken and how long it waited, the
length of each spin's news, the lag at the end of the free spins and Orca's where-am-I time."""
import re
import statistics
import sys
from pathlib import Path


def seconds(clock):
    h, m, s = clock.split(":")
    return int(h) * 3600 + int(m) * 60 + float(s)


def read_steps(folder):
    steps = []
    for line in (folder / "steps.tsv").read_text(encoding="utf-8").splitlines():
        at, name, keys = (line.split("\t") + ["", ""])[:3]
        steps.append((seconds(at), name, keys))
    return steps


ORCA_LINE = re.compile(r"^(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*?)'\s*(\[?\{.*\}\]?)?\s*$")


def read_orca(folder):
    said = []
    for line in (folder / "orca.log").read_text(encoding="utf-8", errors="replace").splitlines():
        match = ORCA_LINE.match(line)
        if match and match.group(2).strip():
            said.append((seconds(match.group(1)), match.group(2)))
    return said


SD_LINE = re.compile(r"^\[\w+ \w+ +\d+ (\d\d:\d\d:\d\d) \d+ : (\d+)\] speechd: +(.*)$")


def dispatcher_lines(path):
    """speech-dispatcher's log lines as (seconds, event). Its stamp takes the seconds from the
    kernel's coarse clock and the microseconds from the fine one, so in the first milliseconds
    of a second the seconds may still show the second before: such a line belongs to the next
    second when the lines just after it (the log writes dozens within milliseconds) show it."""
    lines = []
    for line in path.read_text(encoding="utf-8", errors="replace").splitlines():
        match = SD_LINE.match(line)
        if match:
            lines.append([seconds(match.group(1)), int(match.group(2)), match.group(3)])
    for i, (second, micro, _) in enumerate(lines):
        if micro >= 20000:
            continue
        later = next((l for l in lines[i + 1:i + 200] if l[1] >= 20000 or l[0] != second), None)
        if later and later[0] == second + 1 and later[1] < 100000:
            lines[i][0] += 1
    return [(second + micro / 1e6, event) for second, micro, event in lines]


def read_dispatcher(folder):
    """Each message speech-dispatcher received: [received, started, ended, text]."""
    messages, speaking = [], None
    for at, event in dispatcher_lines(folder / "speech-dispatcher.log"):
        queued = re.match(r"Queueing message \|(.*)\| with priority", event)
        sent = re.match(r"Command sent to output module: \|(<speak>.*)\| \(\d+\)", event)
        if queued:
            messages.append([at, None, None, re.sub(r"<[^>]+>", "", queued.group(1)).strip()])
        elif sent:
            text = re.sub(r"<[^>]+>", "", sent.group(1)).strip()
            if speaking is not None and speaking[2] is None:
                speaking[2] = at  # cut short by this one
            speaking = next((m for m in messages if m[1] is None and m[3] == text), None)
            if speaking is not None:
                speaking[1] = at
        elif "playback thread reporting end" in event and speaking is not None:
            if speaking[2] is None:
                speaking[2] = at
    return messages


def main():
    folder = Path(sys.argv[1])
    steps, said, messages = read_steps(folder), read_orca(folder), read_dispatcher(folder)
    ends = [at for at, name, _ in steps if name == "the end"]
    session = [s for s in steps if s[1] not in ("the end", "where am I")]
    bounds = [at for at, _, _ in session] + ends[:1]
    print("The session by keys (seconds from its start; for each sentence: sent by Orca, "
          "then heard from-to, with its wait)")
    start = bounds[0]
    for i, (at, name, keys) in enumerate(session):
        print(f"\n{at - start:7.1f}  {name}" + (f"  [keys: {keys}]" if keys else ""))
        for sent_at, text in said:
            if bounds[i] - 0.05 <= sent_at < bounds[i + 1] - 0.05:
                same = [m for m in messages if m[3] == text.strip() and abs(m[0] - sent_at) < 2]
                heard = min(same, key=lambda m: abs(m[0] - sent_at)) if same else None
                if heard and heard[1] is not None:
                    end = f"{heard[2] - start:.1f}" if heard[2] else "?"
                    timing = f"heard {heard[1] - start:.1f}-{end}, waited {heard[1] - heard[0]:.2f} s"
                else:
                    timing = "never spoken (replaced or cut)"
                print(f"   {sent_at - start:7.1f}  '{text}'  ({len(text)} chars; {timing})")

    news = re.compile(r"^(Печалба \d+|Няма печалба|Игра \d+ от|Безплатни игри)")
    spins = [len(text) for _, text in said if news.match(text)]
    if spins:
        print(f"\nCharacters of each spin's news ({len(spins)} sentences): {spins}; median "
              f"{statistics.median(spins)}, mean {statistics.mean(spins):.1f}, max {max(spins)}")
    for m in messages:
        if "общо" in m[3] and m[1] is not None:
            print(f"Lag at the end of the free spins: '{m[3]}' waited {m[1] - m[0]:.2f} s before "
                  f"it was spoken, and took {((m[2] or m[1]) - m[1]):.2f} s to say")
    spoken = [m for m in messages if m[1] is not None]
    if spoken:
        waits = sorted(m[1] - m[0] for m in spoken)
        print(f"Wait before speaking, all {len(spoken)} sentences: median {statistics.median(waits):.2f} s, "
              f"max {waits[-1]:.2f} s; {len(messages) - len(spoken)} replaced before being spoken")
    for at, name, _ in steps:
        if name == "where am I":
            answer = next((t for t, _ in said if t >= at), None)
            if answer is not None:
                print(f"Orca's where-am-I during a bottle's pause answered in {1000 * (answer - at):.0f} ms")


if __name__ == "__main__":
    main()
