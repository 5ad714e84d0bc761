#!/usr/bin/env python3
"""Renders every clip of the game to assets/audio/*.ogg and writes
assets/audio/audio.json. Run through make_all.sh.

  build.py [--only PREFIX ...] [--jobs N] [--keep]

Levels: effects, voices and jingles are normalised to a -3 dBFS peak;
music is set to a common loudness (MUSIC_LUFS, K-weighted RMS estimate)
with its peak held at or below MUSIC_PEAK_DB.
"""
import argparse
import json
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import dsp  # noqa: E402
import music  # noqa: E402,F401  (registers the themes)
import registry  # noqa: E402
import sfx  # noqa: E402,F401  (registers the effects)
import voices  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT = os.path.join(ROOT, "assets", "audio")
SOUNDFONT = os.environ.get("SOUNDFONT", "/usr/share/sounds/sf2/FluidR3_GM.sf2")

EFFECT_PEAK_DB = -3.0
MUSIC_LUFS = -20.0
MUSIC_PEAK_DB = -8.0
EFFECT_QUALITY = 4   # Vorbis quality, mono effects
MUSIC_QUALITY = 3    # stereo music
TAIL_SEC = 5.0       # rendered past the loop point, folded back over the start


def run(cmd, **kw):
    return subprocess.run(cmd, check=True, capture_output=True, text=True, **kw)


def sox_stats(path, effects=()):
    """Overall peak and RMS (dBFS) from sox's stats effect."""
    out = run(["sox", path, "-n"] + list(effects) + ["stats"]).stderr
    vals = {}
    for line in out.splitlines():
        m = re.match(r"^(Pk lev dB|RMS lev dB|Length s)\s+(-?[\d.inf]+)", line)
        if m:
            vals[m.group(1)] = float(m.group(2))
    return vals


def loudness(path, channels):
    """Rough integrated loudness: K-weighting approximated with sox filters,
    no gating. Good enough to keep the themes level with one another."""
    rms = sox_stats(path, ["highpass", "38", "0.5q", "treble", "4", "1500"])["RMS lev dB"]
    return rms + 10.0 * math.log10(channels) - 0.691


def render_synth(clip, wav):
    r = dsp.rng(registry.seed_of(clip["name"]))
    x = clip["synth"](r) if clip["variant"] is None else clip["synth"](r, clip["variant"])
    if not clip["loop"]:
        x = dsp.trim_tail(x)
    dsp.write_wav(wav, x)


def fluid(mid, wav):
    run(["fluidsynth", "-ni", "-q", "-g", "0.5", "-r", "44100", "-R", "1", "-C", "1",
         "-o", "synth.reverb.room-size=0.7", "-o", "synth.reverb.damp=0.3",
         "-o", "synth.reverb.width=0.9", "-o", "synth.reverb.level=0.6",
         "-o", "synth.chorus.level=0.8",
         "-T", "wav", "-O", "float", "-F", wav, SOUNDFONT, mid])


def wind_bed(seconds, seed, path):
    """Loopable gusting wind: band-passed noise whose centre and level move in
    whole cycles of the loop, cross-faded at the seam."""
    r = dsp.rng(seed)
    n = dsp.ns(seconds)
    xf = 2.0
    total = seconds + xf
    m = dsp.ns(total)
    tau = 2 * math.pi
    cyc = [max(1, round(seconds / p)) for p in (11.0, 7.0, 3.1)]
    centre = [500 + 260 * math.sin(tau * cyc[0] * i / n) + 120 * math.sin(tau * cyc[1] * i / n + 1.3)
              for i in range(m)]
    gain = [0.55 + 0.3 * math.sin(tau * cyc[0] * i / n + 0.4) + 0.15 * math.sin(tau * cyc[2] * i / n)
            for i in range(m)]
    body = dsp.mul(dsp.bp(dsp.noise(total, r), centre, 1.2), gain)
    low = dsp.mul(dsp.lp(dsp.noise(total, r), 220), 0.6)
    loop = dsp.make_loop(dsp.add(body, low), seconds, xf)
    dsp.write_wav(path, loop)


def render_song(clip, wav, tmp):
    s = clip["compose"]()
    name = clip["name"]
    mid = os.path.join(tmp, name + ".mid")
    raw = os.path.join(tmp, name + "_raw.wav")
    tail_beats = math.ceil(TAIL_SEC * s.bpm / 60.0)
    s.write(mid, tail_beats)
    fluid(mid, raw)
    n = int(round(s.seconds * 44100))
    if clip.get("jingle"):
        cut = os.path.join(tmp, name + "_cut.wav")
        run(["sox", raw, "-b", "32", "-e", "floating-point", cut, "remix", "-", "highpass", "30",
             "reverse", "silence", "1", "0.01", "-50d", "reverse"])
        run(["sox", cut, wav, "fade", "0", "-0", "0.3"])
        return
    head = os.path.join(tmp, name + "_head.wav")
    tail = os.path.join(tmp, name + "_tail.wav")
    run(["sox", raw, head, "trim", "0", f"{n}s"])
    run(["sox", raw, tail, "trim", f"{n}s"])
    mixed = [head, tail]
    if clip.get("wind"):
        w = os.path.join(tmp, name + "_wind.wav")
        wind_bed(s.seconds, registry.seed_of(name), w)
        ws = os.path.join(tmp, name + "_wind2.wav")
        run(["sox", w, "-b", "32", "-e", "floating-point", ws, "channels", "2", "gain", "-n",
             str(20 * math.log10(clip["wind"]))])
        mixed.append(ws)
    folded = os.path.join(tmp, name + "_folded.wav")
    args = ["sox", "-m"]
    for f in mixed:
        args += ["-v", "1", f]
    run(args + ["-b", "32", "-e", "floating-point", folded, "trim", "0", f"{n}s", "gain", "-n", "-1"])
    # Gentle bus compression so the themes sit at a steady level under the
    # effects. The compressor (and the high-pass) run over three copies of
    # the loop and the middle copy is kept, so their state wraps the seam.
    # The compressor looks 441 samples (10 ms) ahead, which delays its output.
    run(["sox", folded, folded, folded, "-b", "32", "-e", "floating-point", wav,
         "highpass", "25", "compand", "0.002,0.15", "6:-90,-90,-24,-24,-12,-18,0,-22", "0", "-20", "0.01",
         "trim", f"{n + 441}s", f"{n}s"])


def build_one(name, tmp):
    clip = registry.CLIPS[name]
    wav = os.path.join(tmp, name + ".wav")
    out = os.path.join(OUT, name + ".ogg")
    if "synth" in clip:
        render_synth(clip, wav)
    elif "espeak" in clip:
        voices.render(clip, wav, tmp)
    else:
        render_song(clip, wav, tmp)
    if clip["kind"] == "music":
        gain = MUSIC_LUFS - loudness(wav, 2)
        pk = sox_stats(wav)["Pk lev dB"]
        gain = min(gain, MUSIC_PEAK_DB - pk)
        run(["sox", "-R", wav, "-C", str(MUSIC_QUALITY), out, "gain", f"{gain:.2f}"])
    else:
        chans = ["remix", "-"] if clip.get("jingle") else []
        run(["sox", "-R", wav, "-C", str(EFFECT_QUALITY), out] + chans + ["gain", "-n", str(EFFECT_PEAK_DB)])
    return name


def write_manifest():
    data = {}
    for name in sorted(registry.CLIPS):
        c = registry.CLIPS[name]
        data[name] = {"kind": c["kind"], "loop": bool(c["loop"]), "use": c["use"]}
    with open(os.path.join(OUT, "audio.json"), "w") as f:
        json.dump(data, f, indent=2, ensure_ascii=False)
        f.write("\n")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--only", nargs="*", default=None, help="clip name prefixes to rebuild")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    ap.add_argument("--keep", action="store_true", help="keep the work folder (printed)")
    a = ap.parse_args()
    os.makedirs(OUT, exist_ok=True)
    names = sorted(registry.CLIPS)
    if a.only:
        names = [n for n in names if any(n.startswith(p) for p in a.only)]
    else:
        # a full build owns the folder: drop clips that no longer exist
        for f in os.listdir(OUT):
            if f.endswith(".ogg") and f[:-4] not in registry.CLIPS:
                os.remove(os.path.join(OUT, f))
    tmp = tempfile.mkdtemp(prefix="inkblade-audio-")
    # long renders first so the pool stays busy
    names.sort(key=lambda n: 0 if registry.CLIPS[n]["kind"] == "music" else 1)
    failed = []
    try:
        with ProcessPoolExecutor(a.jobs) as ex:
            futs = {n: ex.submit(build_one, n, tmp) for n in names}
            for n, fut in futs.items():
                try:
                    fut.result()
                except subprocess.CalledProcessError as e:
                    failed.append(n)
                    print(f"FAILED {n}: {' '.join(e.cmd)}\n{e.stderr}", file=sys.stderr)
                except Exception as e:  # report every clip, then fail
                    failed.append(n)
                    print(f"FAILED {n}: {e!r}", file=sys.stderr)
    finally:
        if a.keep:
            print("work folder:", tmp)
        else:
            shutil.rmtree(tmp, ignore_errors=True)
    write_manifest()
    print(f"built {len(names) - len(failed)} of {len(names)} clips into {os.path.relpath(OUT, ROOT)}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
