"""Tiny standard-library synthesiser used by the effect generators.

Signals are plain lists of floats at SR samples per second, mono. Every
source of noise takes an explicit random.Random so that a rebuild gives the
same samples.
"""
import math
import random
import struct
import wave

SR = 44100
TAU = 2.0 * math.pi


def ns(sec):
    return max(1, int(round(sec * SR)))


def rng(seed):
    return random.Random(seed)


# ----------------------------------------------------------------- sources

def silence(sec):
    return [0.0] * ns(sec)


def const(value, sec):
    return [float(value)] * ns(sec)


def line(points, sec):
    """Piecewise-linear curve through (time, value) points, held at the ends."""
    n = ns(sec)
    pts = sorted(points)
    out = [pts[0][1]] * n
    for (t0, v0), (t1, v1) in zip(pts, pts[1:]):
        i0, i1 = int(t0 * SR), min(n, int(t1 * SR))
        span = max(1, i1 - i0)
        for i in range(max(0, i0), i1):
            out[i] = v0 + (v1 - v0) * (i - i0) / span
    for i in range(max(0, min(n, int(pts[-1][0] * SR))), n):
        out[i] = pts[-1][1]
    return out


def sweep(f0, f1, sec, curve="exp"):
    """Frequency curve from f0 to f1 over sec (exponential or linear)."""
    n = ns(sec)
    if curve == "exp":
        r = math.log(f1 / f0)
        return [f0 * math.exp(r * i / max(1, n - 1)) for i in range(n)]
    return [f0 + (f1 - f0) * i / max(1, n - 1) for i in range(n)]


def osc(freq, sec=None, shape="sine", phase=0.0, duty=0.5):
    """Oscillator; freq is a number (then sec is needed) or a per-sample list."""
    if not isinstance(freq, list):
        freq = [float(freq)] * ns(sec)
    out = [0.0] * len(freq)
    ph = phase
    inv = 1.0 / SR
    sin = math.sin
    for i, f in enumerate(freq):
        if shape == "sine":
            out[i] = sin(TAU * ph)
        elif shape == "tri":
            out[i] = 4.0 * abs(ph - 0.5) - 1.0
        elif shape == "saw":
            out[i] = 2.0 * ph - 1.0
        elif shape == "square":
            out[i] = 1.0 if ph < duty else -1.0
        ph += f * inv
        ph -= math.floor(ph)
    return out


def fm(carrier, ratio, index, sec, index_env=None):
    """Two-operator FM; index_env scales the modulation index over time."""
    n = ns(sec)
    car = carrier if isinstance(carrier, list) else [float(carrier)] * n
    out = [0.0] * n
    pc = pm = 0.0
    inv = 1.0 / SR
    sin = math.sin
    for i in range(n):
        f = car[i]
        k = index * (index_env[i] if index_env else 1.0)
        out[i] = sin(TAU * pc + k * sin(TAU * pm))
        pc += f * inv
        pm += f * ratio * inv
        pc -= math.floor(pc)
        pm -= math.floor(pm)
    return out


def noise(sec, r):
    g = r.random
    return [2.0 * g() - 1.0 for _ in range(ns(sec))]


def crackle(sec, r, density, decay=0.0015):
    """Sparse random clicks (density per second), each a short decaying burst."""
    n = ns(sec)
    out = [0.0] * n
    p = density / SR
    k = math.exp(-1.0 / (decay * SR))
    a = 0.0
    for i in range(n):
        if r.random() < p:
            a = (0.4 + 0.6 * r.random()) * (1 if r.random() < 0.5 else -1)
        out[i] = a * (2.0 * r.random() - 1.0)
        a *= k
    return out


def karplus(freq, sec, r, damp=0.996, bright=0.5):
    """Plucked string (Karplus-Strong)."""
    period = max(2, int(SR / freq))
    buf = [2.0 * r.random() - 1.0 for _ in range(period)]
    # soften the excitation so the pluck is less harsh
    for _ in range(int((1.0 - bright) * 4)):
        buf = [(buf[i] + buf[i - 1]) * 0.5 for i in range(period)]
    n = ns(sec)
    out = [0.0] * n
    idx = 0
    for i in range(n):
        nxt = (idx + 1) % period
        v = buf[idx]
        out[i] = v
        buf[idx] = damp * 0.5 * (v + buf[nxt])
        idx = nxt
    return out


# --------------------------------------------------------------- envelopes

def env_exp(sec, decay, attack=0.0015):
    """Fast linear attack, exponential decay with time constant `decay`."""
    n = ns(sec)
    na = max(1, int(attack * SR))
    k = math.exp(-1.0 / (decay * SR))
    out = [0.0] * n
    v = 1.0
    for i in range(n):
        if i < na:
            out[i] = i / na
        else:
            out[i] = v
            v *= k
    return out


def env_adsr(sec, a, d, s, r):
    n = ns(sec)
    pts = [(0.0, 0.0), (a, 1.0), (a + d, s), (max(a + d, sec - r), s), (sec, 0.0)]
    return line(pts, sec)[:n]


# ------------------------------------------------------------------ basics

def length_to(x, n):
    return x[:n] + [0.0] * (n - len(x)) if len(x) < n else x[:n]


def mul(a, b):
    if not isinstance(b, list):
        return [v * b for v in a]
    n = min(len(a), len(b))
    return [a[i] * b[i] for i in range(n)]


def add(*sigs):
    n = max(len(s) for s in sigs)
    out = [0.0] * n
    for s in sigs:
        for i, v in enumerate(s):
            out[i] += v
    return out


def place(dst, src, at, gain=1.0):
    """Mix src into dst starting at `at` seconds, growing dst if needed."""
    o = int(round(at * SR))
    need = o + len(src)
    if need > len(dst):
        dst.extend([0.0] * (need - len(dst)))
    for i, v in enumerate(src):
        dst[o + i] += v * gain
    return dst


def mix(*parts):
    """mix((signal, start_sec, gain), ...)"""
    out = []
    for p in parts:
        sig, at, g = (p + (1.0,))[:3] if len(p) == 2 else p
        place(out, sig, at, g)
    return out


def fade(x, fin=0.002, fout=0.01):
    n = len(x)
    a, b = int(fin * SR), int(fout * SR)
    y = list(x)
    for i in range(min(a, n)):
        y[i] *= i / a
    for i in range(min(b, n)):
        y[n - 1 - i] *= i / b
    return y


def peak(x):
    return max((abs(v) for v in x), default=0.0)


def normalize(x, level=0.95):
    p = peak(x)
    return [v * level / p for v in x] if p > 0 else list(x)


def distort(x, drive=2.0):
    t = math.tanh
    d = t(drive)
    return [t(drive * v) / d for v in x]


def bitcrush(x, hold):
    out = list(x)
    for i in range(len(x)):
        out[i] = x[i - i % hold]
    return out


# ----------------------------------------------------------------- filters

def svf(x, cutoff, q=0.707, mode="lp"):
    """State-variable filter (TPT form); cutoff may be a per-sample list."""
    n = len(x)
    out = [0.0] * n
    ic1 = ic2 = 0.0
    k = 1.0 / q
    varying = isinstance(cutoff, list)
    tan = math.tan
    nyq = SR * 0.49

    def coeffs(fc):
        g = tan(math.pi * min(max(fc, 10.0), nyq) / SR)
        a1 = 1.0 / (1.0 + g * (g + k))
        return g, a1, g * a1, g * g * a1

    if not varying:
        g, a1, a2, a3 = coeffs(cutoff)
    for i in range(n):
        if varying:
            g, a1, a2, a3 = coeffs(cutoff[i] if i < len(cutoff) else cutoff[-1])
        v0 = x[i]
        v3 = v0 - ic2
        v1 = a1 * ic1 + a2 * v3
        v2 = ic2 + a2 * ic1 + a3 * v3
        ic1 = 2.0 * v1 - ic1
        ic2 = 2.0 * v2 - ic2
        if mode == "lp":
            out[i] = v2
        elif mode == "bp":
            out[i] = v1
        elif mode == "hp":
            out[i] = v0 - k * v1 - v2
        else:  # notch
            out[i] = v0 - k * v1
    return out


def lp(x, fc, q=0.707):
    return svf(x, fc, q, "lp")


def hp(x, fc, q=0.707):
    return svf(x, fc, q, "hp")


def bp(x, fc, q=2.0):
    return svf(x, fc, q, "bp")


def resonator(x, freqs, q=30.0, gains=None):
    """Bank of band-passes: gives metallic or glassy ringing to a burst."""
    out = [0.0] * len(x)
    for j, f in enumerate(freqs):
        g = gains[j] if gains else 1.0
        y = svf(x, f, q, "bp")
        for i, v in enumerate(y):
            out[i] += v * g
    return out


def comb(x, delay_sec, fb, damp=0.2):
    d = max(1, int(delay_sec * SR))
    buf = [0.0] * d
    out = [0.0] * len(x)
    idx = 0
    lpst = 0.0
    for i, v in enumerate(x):
        y = buf[idx]
        lpst = y * (1.0 - damp) + lpst * damp
        buf[idx] = v + lpst * fb
        out[i] = y
        idx = (idx + 1) % d
    return out


def allpass(x, delay_sec, g=0.5):
    d = max(1, int(delay_sec * SR))
    buf = [0.0] * d
    out = [0.0] * len(x)
    idx = 0
    for i, v in enumerate(x):
        b = buf[idx]
        y = -v + b
        buf[idx] = v + b * g
        out[i] = y
        idx = (idx + 1) % d
    return out


def reverb(x, size=0.5, mix_=0.25, tail=0.6, damp=0.3):
    """Small Schroeder reverb; size scales the delays, tail extends the signal."""
    src = x + [0.0] * ns(tail)
    fb = 0.70 + 0.25 * size
    wet = [0.0] * len(src)
    for dsec in (0.0297, 0.0371, 0.0411, 0.0437):
        c = comb(src, dsec * (0.5 + size), fb, damp)
        for i, v in enumerate(c):
            wet[i] += v * 0.25
    wet = allpass(allpass(wet, 0.005, 0.7), 0.0017, 0.7)
    return [src[i] * (1.0 - mix_) + wet[i] * mix_ for i in range(len(src))]


def echo(x, delay_sec, fb=0.35, n=3):
    out = list(x) + [0.0] * int(delay_sec * SR * n)
    g = 1.0
    for k in range(1, n + 1):
        g *= fb
        o = int(delay_sec * SR * k)
        for i, v in enumerate(x):
            out[o + i] += v * g
    return out


def make_loop(x, loop_sec, xfade_sec):
    """Seamless loop of loop_sec from a signal at least loop_sec+xfade long:
    the material after the loop point is cross-faded over the start."""
    n = ns(loop_sec)
    c = ns(xfade_sec)
    assert len(x) >= n + c, "loop source too short"
    y = x[:n]
    for i in range(c):
        t = i / c
        y[i] = x[i] * math.sqrt(t) + x[n + i] * math.sqrt(1.0 - t)
    return y


# ---------------------------------------------------------------- output

def trim_tail(x, floor_db=-60.0, fout=0.008):
    """Cut the inaudible end of a one-shot and fade the last few ms."""
    p = peak(x)
    if p == 0:
        return x
    lim = p * 10.0 ** (floor_db / 20.0)
    end = len(x)
    while end > 1 and abs(x[end - 1]) < lim:
        end -= 1
    return fade(x[:min(len(x), end + ns(0.01))], 0.0, fout)


def write_wav(path, x, sr=SR):
    x = normalize(x, 0.97)
    frames = bytearray()
    pack = struct.pack
    for v in x:
        frames += pack("<h", int(max(-1.0, min(1.0, v)) * 32767))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(sr)
        w.writeframes(bytes(frames))
