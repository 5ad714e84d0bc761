#!/usr/bin/env python3
"""Inspects assets/audio: every clip in audio.json exists and nothing else is
there, and no file is silent, clipped, too long or too big. Prints one line
per clip; exits non-zero when something is wrong.

  check.py [--quiet]
"""
import json
import math
import os
import re
import struct
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
AUDIO = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "audio"))

LIMITS = {
    # kind: (max seconds, max bytes)
    "effect": (5.0, 300_000),
    "voice": (0.62, 60_000),
    "music": (120.5, 1_500_000),
}


def stats(path):
    out = subprocess.run(["sox", path, "-n", "stats"], capture_output=True, text=True, check=True).stderr
    v = {}
    for line in out.splitlines():
        m = re.match(r"^(Pk lev dB|RMS lev dB|Length s|Flat factor|Pk count)\s+(-?[\d.inf]+)", line)
        if m:
            v[m.group(1)] = float(m.group(2))
    info = subprocess.run(["sox", "--i", path], capture_output=True, text=True, check=True).stdout
    v["channels"] = int(re.search(r"Channels\s*:\s*(\d+)", info).group(1))
    v["rate"] = int(re.search(r"Sample Rate\s*:\s*(\d+)", info).group(1))
    return v


def seam_jump(path, music):
    """Sample step across the loop point, relative to the clip's own steps
    (decoded, first channel). Effects loops are compared with the steps near
    the seam; music with the sharpest onsets anywhere in the track, since its
    first beat may itself start with a drum hit."""
    raw = subprocess.run(["sox", path, "-t", "s16", "-c", "1", "-"], capture_output=True, check=True).stdout
    n = len(raw) // 2
    s = struct.unpack(f"<{n}h", raw)
    if music:
        steps = sorted(abs(s[i] - s[i - 1]) for i in range(1, n, 7))
        typical = steps[int(len(steps) * 0.999)]
    else:
        near = list(s[-400:]) + list(s[:400])
        steps = sorted(abs(near[i] - near[i - 1]) for i in range(1, len(near)) if i != 400)
        typical = steps[int(len(steps) * 0.95)]
    return abs(s[0] - s[-1]) / max(1, typical)


def main():
    quiet = "--quiet" in sys.argv
    with open(os.path.join(AUDIO, "audio.json")) as f:
        manifest = json.load(f)
    problems = []
    files = {f[:-4] for f in os.listdir(AUDIO) if f.endswith(".ogg")}
    for extra in sorted(files - set(manifest)):
        problems.append(f"{extra}.ogg is not in audio.json")
    total = 0
    for name, meta in sorted(manifest.items()):
        path = os.path.join(AUDIO, name + ".ogg")
        if name not in files:
            problems.append(f"{name}: missing file")
            continue
        if set(meta) != {"kind", "loop", "use"} or meta["kind"] not in LIMITS or not meta["use"]:
            problems.append(f"{name}: bad audio.json entry {meta}")
            continue
        size = os.path.getsize(path)
        total += size
        v = stats(path)
        dur, pk, rms = v["Length s"], v["Pk lev dB"], v["RMS lev dB"]
        max_dur, max_size = LIMITS[meta["kind"]]
        notes = []
        if pk < -30 or rms < -60 or math.isinf(rms):
            notes.append("nearly silent")
        if pk > -0.1:
            notes.append("clipped")
        if dur > max_dur:
            notes.append(f"longer than {max_dur} s")
        if meta["kind"] == "music" and dur < 59.5:
            notes.append("music shorter than 60 s")
        if size > max_size:
            notes.append(f"bigger than {max_size} bytes")
        if v["rate"] != 44100:
            notes.append(f"rate {v['rate']}")
        if meta["loop"]:
            j = seam_jump(path, meta["kind"] == "music")
            if j > 1.5:
                notes.append(f"loop seam jumps {j:.1f}x the usual step")
        if notes:
            problems.append(f"{name}: " + ", ".join(notes))
        if not quiet:
            flag = "  <-- " + ", ".join(notes) if notes else ""
            print(f"{name:28s} {meta['kind']:6s} {'loop' if meta['loop'] else '    '} "
                  f"{dur:7.2f}s {v['channels']}ch pk {pk:6.1f} rms {rms:6.1f} {size / 1024:7.1f} KiB{flag}")
    print(f"{len(manifest)} clips, {total / 1024 / 1024:.2f} MiB of OGG")
    for p in problems:
        print("PROBLEM", p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
