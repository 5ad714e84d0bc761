"""Synthesised effects: hits, pickups, the ninja, enemies, traps, the serpent,
interface clicks and story stings. Each function builds samples from seeded
noise, oscillators and filters (see dsp.py)."""
import math

from dsp import (SR, add, bp, crackle, distort, env_adsr, env_exp, fade, fm, hp, karplus,
                 length_to, line, lp, make_loop, mix, mul, noise, ns, osc, place, reverb,
                 resonator, svf, sweep)
from registry import clip, variants

# ------------------------------------------------------------ ingredients


def thump(f0=150.0, f1=48.0, dur=0.18, decay=0.05, drive=1.6):
    """Low body of a hit: a fast downward sine sweep."""
    body = mul(osc(sweep(f0, f1, dur)), env_exp(dur, decay, 0.001))
    return fade(distort(body, drive), 0.0, min(0.02, dur * 0.2))


def tick(r, dur=0.03, fc=4500.0, decay=0.005):
    """High transient that makes a hit read as crisp."""
    return mul(hp(noise(dur, r), fc), env_exp(dur, decay, 0.0002))


def burst(r, dur, fc, q=0.8, decay=0.05, mode="bp"):
    return fade(mul(svf(noise(dur, r), fc, q, mode), env_exp(dur, decay, 0.001)), 0.0, min(0.01, dur * 0.2))


def swell(dur, peak_at=0.45, power=2.0):
    """Rise-and-fall envelope used by whooshes."""
    n = ns(dur)
    p = max(1, int(n * peak_at))
    out = [0.0] * n
    for i in range(n):
        t = i / p if i < p else 1.0 - (i - p) / max(1, n - p)
        out[i] = max(0.0, t) ** power
    return out


def whoosh(r, dur, f0, f1, q=1.2, peak_at=0.45, power=2.0):
    y = bp(noise(dur, r), sweep(f0, f1, dur), q)
    return fade(mul(y, swell(dur, peak_at, power)), 0.002, 0.005)


def bell(freq, dur, decay, partials=((1.0, 1.0), (2.0, 0.45), (3.0, 0.2), (4.16, 0.12)),
         attack=0.002):
    out = [0.0] * ns(dur)
    for ratio, gain in partials:
        d = decay / (1.0 + 0.6 * (ratio - 1.0))
        tone = mul(osc(freq * ratio, dur), env_exp(dur, d, attack))
        for i, v in enumerate(tone):
            out[i] += v * gain
    return fade(out, 0.0, min(0.03, dur * 0.3))


def chime(freq, dur=0.4, decay=0.12):
    """Bright pickup tone: bell partials with a soft FM shimmer."""
    shimmer = mul(fm(freq, 3.5, 1.2, dur, env_exp(dur, 0.03)), env_exp(dur, decay * 0.7))
    return fade(add(bell(freq, dur, decay), mul(shimmer, 0.25)), 0.0, min(0.03, dur * 0.3))


def debris(r, dur, count, fmin, fmax, q=12.0, decay=0.012, early=2.0, gain=1.0):
    """Scattered small resonant clicks: pebbles, chips, shards."""
    out = [0.0] * ns(dur)
    for _ in range(count):
        t = dur * 0.85 * (r.random() ** early)
        f = fmin * (fmax / fmin) ** r.random()
        ln = decay * 6
        grain = mul(bp(noise(0.004, r) + [0.0] * ns(ln), f, q), env_exp(ln + 0.004, decay, 0.0003))
        place(out, grain, t, gain * (0.3 + 0.7 * r.random()))
    return out


def metal(r, dur, base, decay, count=6, spread=2.7, q=60.0):
    """Inharmonic ringing excited by a click (blades, traps, cages)."""
    freqs = [base * (1.0 + spread * (k + r.random() * 0.6) / count) ** 1.5 for k in range(count)]
    exc = mul(noise(0.006, r), env_exp(0.006, 0.002, 0.0002)) + [0.0] * ns(dur)
    ring = resonator(exc, freqs, q, [1.0 / (1 + 0.3 * k) for k in range(count)])
    return fade(mul(ring, env_exp(len(ring) / SR, decay, 0.0005)), 0.0, min(0.02, dur * 0.2))


def gong(r, f0, dur, decay):
    """Temple gong: inharmonic partials with slow beating and a mallet strike,
    bright enough to carry on small speakers."""
    ratios = [1.0, 1.52, 2.0, 2.63, 3.1, 4.2, 5.4, 6.8, 8.9, 11.2]
    out = [0.0] * ns(dur)
    for k, ratio in enumerate(ratios):
        d = decay / (1.0 + 0.35 * k)
        for det in (1.0, 1.0 + 0.0025 * (k + 1)):
            tone = mul(osc(f0 * ratio * det, dur), env_exp(dur, d, 0.004 + 0.002 * k))
            g = 0.5 / (1.0 + 0.25 * k)
            for i, v in enumerate(tone):
                out[i] += v * g
    strike = mul(bp(noise(0.08, r), 1400, 0.8), env_exp(0.08, 0.015, 0.0005))
    return fade(mix((out, 0, 1.0), (strike, 0, 0.6)), 0.0, 0.05)


def rumble(r, dur, fc=120.0, decay=0.4, attack=0.01):
    return mul(lp(lp(noise(dur, r), fc, 0.9), fc * 1.5), env_exp(dur, decay, attack))


def midi_hz(m):
    return 440.0 * 2.0 ** ((m - 69) / 12.0)


# ======================================================== effect controller

@variants("fx_blood", 3, "EffectController.ToeMau: red blood splash on a shuriken or blade hit")
def fx_blood(r, i):
    d = 0.26
    body = thump(150 + 25 * i, 52 + 6 * i, d, 0.045)
    wet = mul(bp(noise(d, r), sweep(1400 - 150 * i, 500, d), 1.1), env_exp(d, 0.05, 0.002))
    drops = debris(r, d, 5 + i, 500, 1600, q=9, decay=0.01, early=2.5, gain=0.4)
    return fade(mix((body, 0, 0.9), (tick(r, 0.03, 4200 + 500 * i), 0, 0.6),
                    (wet, 0.004, 0.7), (drops, 0.03, 0.6)), 0.0005, 0.03)


@variants("fx_crit", 2, "EffectController.Crit: critical hit, heavy strike with a blade ring")
def fx_crit(r, i):
    d = 0.5
    body = thump(120, 38, 0.3, 0.08, 2.5)
    slash = mul(whoosh(r, 0.12, 7000, 2500, 1.5, 0.3, 1.0), 1.0)
    ring = metal(r, d, 1900 + 400 * i, 0.12, 6, 2.2, 90)
    snap = tick(r, 0.03, 3000, 0.008)
    dry = mix((body, 0, 1.0), (snap, 0, 0.9), (slash, 0, 0.5), (ring, 0.005, 0.35))
    return fade(reverb(dry, 0.3, 0.18, 0.2), 0.0005, 0.08)


@variants("fx_green_blood", 3, "EffectController.ToeMauXanh: green splash when an insect is hit")
def fx_green_blood(r, i):
    d = 0.28
    body = thump(110, 60, 0.14, 0.04, 1.2)
    bubble = mul(osc(sweep(260 + 40 * i, 900 + 100 * i, 0.07)), env_exp(0.07, 0.03))
    bubble2 = mul(osc(sweep(400, 1300, 0.05)), env_exp(0.05, 0.02))
    squish = mul(bp(noise(d, r), sweep(700, 350, d), 2.5), env_exp(d, 0.07, 0.004))
    return fade(mix((body, 0, 0.6), (tick(r, 0.02, 3500), 0, 0.4), (squish, 0, 0.9),
                    (bubble, 0.02, 0.35), (bubble2, 0.09 + 0.02 * i, 0.25)), 0.0005, 0.03)


@variants("fx_dust", 3, "EffectController.ToeDat: dust and stones when a shuriken hits a wall or misses")
def fx_dust(r, i):
    d = 0.32
    knock = add(thump(220, 90, 0.08, 0.02, 1.3), resonator(tick(r, 0.04, 800, 0.006), [780 + 90 * i, 1450], 8))
    puff = mul(lp(noise(d, r), 1800), env_exp(d, 0.06, 0.004))
    stones = debris(r, d, 7 + 2 * i, 1800, 6000, q=18, decay=0.008, early=1.5, gain=0.7)
    return fade(mix((knock, 0, 0.9), (tick(r, 0.02, 5000), 0, 0.5), (puff, 0, 0.35),
                    (stones, 0.01, 0.8)), 0.0005, 0.04)


@variants("fx_sparks", 3, "EffectController.ToeLua: sparks when a blade or shuriken strikes metal or a shield")
def fx_sparks(r, i):
    d = 0.42
    clang = metal(r, d, 2300 + 350 * i, 0.09, 7, 2.4, 70)
    hit = tick(r, 0.025, 3500, 0.004)
    sizzle = mul(hp(crackle(d, r, 300, 0.0008), 3000), env_exp(d, 0.12, 0.003))
    return fade(mix((hit, 0, 0.35), (clang, 0, 1.0), (sizzle, 0.01, 0.15),
                    (thump(300, 140, 0.05, 0.015), 0, 0.2)), 0.0003, 0.05)


@variants("fx_wood", 3, "EffectController.ToeGo: wood chips when a shuriken sticks in wood")
def fx_wood(r, i):
    d = 0.3
    exc = mul(noise(0.01, r), env_exp(0.01, 0.003, 0.0002)) + [0.0] * ns(d)
    body = mul(resonator(exc, [340 + 30 * i, 820 + 60 * i, 1560, 2400], 14, [1.0, 0.7, 0.35, 0.2]),
               env_exp(d + 0.01, 0.05, 0.0005))
    chips = debris(r, d, 5 + i, 1200, 3500, q=10, decay=0.006, gain=0.6)
    return fade(mix((thump(180, 90, 0.06, 0.015), 0, 0.5), (body, 0, 1.0),
                    (tick(r, 0.02, 3000), 0, 0.5), (chips, 0.015, 0.7)), 0.0003, 0.04)


@variants("fx_porcelain", 3, "EffectController.ToeSu: porcelain shards when a jar breaks")
def fx_porcelain(r, i):
    d = 0.7
    crack = add(tick(r, 0.04, 2500, 0.01), thump(260, 120, 0.07, 0.02, 1.2))
    shell = metal(r, 0.4, 1700 + 200 * i, 0.06, 5, 2.0, 40)
    shards = debris(r, d, 22 + 4 * i, 2500, 9000, q=45, decay=0.03, early=1.8, gain=0.55)
    return fade(mix((crack, 0, 1.0), (shell, 0.002, 0.5), (shards, 0.01, 0.9)), 0.0003, 0.08)


@variants("fx_smoke", 2, "EffectController.ToeTuyet: smoke puff when the ninja transforms or changes back")
def fx_smoke(r, i):
    d = 0.55
    poof = mul(lp(noise(d, r), sweep(3500, 400, d)), env_exp(d, 0.1, 0.01))
    low = mul(osc(sweep(90, 55, d)), env_exp(d, 0.08, 0.01))
    sparkle = mul(add(osc(2093.0 * (1 + 0.5 * (i - 1)), d), osc(3136.0, d)), env_exp(d, 0.12, 0.05))
    return fade(mix((poof, 0, 1.0), (low, 0, 0.5), (sparkle, 0.03, 0.06)), 0.002, 0.1)


_COIN_PAIRS = [(83, 88), (86, 91), (88, 93)]  # two rising pentatonic steps


@variants("fx_coin", 3, "EffectController.AnTien: coin pickup, a rising two-note chime")
def fx_coin(r, i):
    a, b = _COIN_PAIRS[i - 1]
    out = mix((chime(midi_hz(a), 0.16, 0.05), 0, 0.7), (chime(midi_hz(b), 0.34, 0.1), 0.065, 1.0))
    return fade(out, 0.0005, 0.06)


@clip("fx_revival", "EffectController.HoiSinh: revival burst when the ninja comes back to life")
def fx_revival(r):
    d = 1.5
    out = []
    scale = [69, 72, 74, 76, 79, 81, 84, 86, 88]
    for k, m in enumerate(scale):
        place(out, chime(midi_hz(m), 0.6, 0.15), 0.06 * k, 0.55)
    rise = whoosh(r, 0.9, 400, 5000, 1.0, 0.8, 1.5)
    pad = mul(add(osc(midi_hz(57), d, "tri"), osc(midi_hz(64), d, "tri"), osc(midi_hz(69) * 1.003, d, "tri")),
              env_adsr(d, 0.4, 0.3, 0.6, 0.7))
    return fade(reverb(mix((out, 0, 1.0), (rise, 0, 0.35), (lp(pad, 2500), 0, 0.12)), 0.6, 0.3, 0.5), 0.002, 0.3)


@clip("fx_health", "EffectController.AnMau: health pickup")
def fx_health(r):
    def tone(f):
        return mul(add(osc(f, 0.35), mul(osc(2 * f, 0.35), 0.2)), env_exp(0.35, 0.1, 0.004))
    glide = mul(osc(sweep(300, 700, 0.12), shape="tri"), env_exp(0.12, 0.05))
    out = mix((glide, 0, 0.35), (tone(midi_hz(72)), 0.04, 0.7), (tone(midi_hz(79)), 0.12, 0.8),
              (tone(midi_hz(84)), 0.2, 0.9))
    return fade(reverb(out, 0.3, 0.2, 0.2), 0.001, 0.1)


@clip("fx_shield", "EffectController.BV: the shield ring goes up around the ninja")
def fx_shield(r):
    d = 0.8
    hum = []
    for det in (1.0, 1.006, 0.994, 2.003):
        place(hum, osc(sweep(180 * det, 360 * det, d), shape="saw"), 0, 0.25)
    hum = mul(lp(hum, sweep(600, 3000, d), 2.0), env_adsr(d, 0.05, 0.2, 0.6, 0.45))
    ring = mul(add(osc(1318.5, d), osc(1975.5, d)), env_exp(d, 0.25, 0.08))
    shimmer = mul(hp(crackle(d, r, 500, 0.001), 5000), env_adsr(d, 0.1, 0.2, 0.5, 0.4))
    return fade(mix((hum, 0, 0.8), (ring, 0.05, 0.3), (shimmer, 0, 0.08)), 0.002, 0.12)


@clip("fx_diamond", "EffectController.AnDM: diamond pickup sparkle")
def fx_diamond(r):
    out = []
    for k, m in enumerate([88, 93, 95, 100]):
        place(out, chime(midi_hz(m), 0.35, 0.07), 0.045 * k, 0.8 if k < 3 else 1.0)
    glitter = mul(hp(crackle(0.5, r, 900, 0.0006), 6000), env_exp(0.5, 0.12, 0.02))
    return fade(reverb(mix((out, 0, 1.0), (glitter, 0, 0.3)), 0.4, 0.22, 0.25), 0.0005, 0.1)


@clip("fx_scroll", "EffectController.AnScroll: scroll pickup, paper rustle and a plucked chord")
def fx_scroll(r):
    rustle = mul(bp(crackle(0.35, r, 1400, 0.002), 3000, 0.7), swell(0.35, 0.3, 1.0))
    chord = []
    for k, m in enumerate([62, 69, 74, 76, 81]):
        place(chord, mul(karplus(midi_hz(m), 0.9, r, 0.997, 0.6), env_exp(0.9, 0.3)), 0.035 * k, 0.5)
    bellt = chime(midi_hz(93), 0.8, 0.25)
    return fade(reverb(mix((rustle, 0, 0.6), (chord, 0.08, 1.0), (bellt, 0.25, 0.3)), 0.5, 0.25, 0.3),
                0.001, 0.15)


@clip("fx_bomb_explode", "EffectController.BoomNo: bomb or grenade explosion")
def fx_bomb_explode(r):
    d = 1.4
    boom = distort(mul(osc(sweep(90, 28, d)), env_exp(d, 0.25, 0.002)), 3.0)
    blast = mul(lp(noise(d, r), sweep(6000, 250, d, "exp")), env_exp(d, 0.18, 0.001))
    crack = tick(r, 0.05, 1500, 0.01)
    bits = debris(r, d, 25, 800, 5000, q=8, decay=0.01, early=1.3, gain=0.35)
    roll = rumble(r, d, 90, 0.45)
    return fade(reverb(mix((boom, 0, 1.0), (blast, 0, 0.9), (crack, 0, 0.7), (roll, 0.03, 0.8),
                           (bits, 0.08, 1.0)), 0.7, 0.2, 0.4), 0.0003, 0.4)


@clip("fx_bomb_fuse", "EffectController.BoomXi: lit fuse hiss when a bomb is thrown")
def fx_bomb_fuse(r):
    d = 1.3
    hiss = mul(bp(noise(d, r), 4500, 0.7), line([(0, 0), (0.03, 1), (1.0, 0.8), (1.3, 0)], d))
    sput = mul(hp(crackle(d, r, 120, 0.003), 1200), line([(0, 1), (1.3, 0.7)], d))
    return fade(mix((hiss, 0, 0.6), (sput, 0, 0.9)), 0.003, 0.15)


@clip("fx_checkpoint", "EffectController.EnterCP: a checkpoint is reached")
def fx_checkpoint(r):
    gong = bell(midi_hz(57), 1.2, 0.45, ((1, 1), (1.48, 0.4), (2.0, 0.35), (2.76, 0.25), (5.4, 0.08)), 0.004)
    bright = add(chime(midi_hz(81), 0.8, 0.2), chime(midi_hz(88), 0.8, 0.22))
    swoosh = whoosh(r, 0.3, 800, 4000, 1.0, 0.8)
    return fade(reverb(mix((swoosh, 0, 0.3), (gong, 0.12, 0.6), (bright, 0.12, 0.4)), 0.5, 0.25, 0.3),
                0.002, 0.2)


@clip("fx_bear_trap", "EffectController.DamBayGau: bear trap jaws snap shut and break")
def fx_bear_trap(r):
    snap = add(tick(r, 0.03, 2000, 0.006), thump(260, 90, 0.1, 0.025, 2.0))
    clang = metal(r, 0.45, 1100, 0.1, 6, 2.0, 50)
    spring = mul(osc(sweep(900, 600, 0.3), shape="tri"), mul(env_exp(0.3, 0.08), osc(45, 0.3)))
    rattle = debris(r, 0.35, 8, 1500, 4000, q=25, decay=0.01, early=1.0, gain=0.5)
    return fade(mix((snap, 0, 0.6), (clang, 0, 1.0), (spring, 0.01, 0.15), (rattle, 0.05, 0.7)),
                0.0003, 0.06)


@clip("fx_cage_shut", "EffectController.DamBayLong: a cage trap slams shut over the ninja")
def fx_cage_shut(r):
    slam = thump(120, 45, 0.35, 0.09, 2.2)
    bars = metal(r, 0.7, 650, 0.18, 8, 2.5, 35)
    rattle = debris(r, 0.6, 16, 900, 3000, q=30, decay=0.015, early=1.2, gain=0.45)
    return fade(reverb(mix((slam, 0, 1.0), (tick(r, 0.03, 2500), 0, 0.6), (bars, 0, 0.55),
                           (rattle, 0.04, 0.7)), 0.4, 0.15, 0.2), 0.0003, 0.1)


@clip("fx_cage_land", "EffectController.LongRoi: a falling cage crashes onto the ground")
def fx_cage_land(r):
    boom = thump(90, 32, 0.6, 0.14, 2.8)
    wood = resonator(mul(noise(0.02, r), env_exp(0.02, 0.006)) + [0.0] * ns(0.4), [210, 480, 900], 9)
    dust = rumble(r, 0.9, 300, 0.25)
    bits = debris(r, 0.7, 18, 600, 3000, q=10, decay=0.01, early=1.6, gain=0.5)
    return fade(reverb(mix((boom, 0, 1.0), (wood, 0, 0.5), (dust, 0.01, 0.6), (bits, 0.03, 0.8)),
                       0.5, 0.15, 0.3), 0.0003, 0.15)


@clip("fx_barrel_break", "Barrel break (EffectController.ToeThungGo, its own source)")
def fx_barrel_break(r):
    d = 0.6
    crack = resonator(mul(noise(0.015, r), env_exp(0.015, 0.004)) + [0.0] * ns(0.35),
                      [180, 420, 760, 1300], 10, [1, 0.8, 0.5, 0.3])
    planks = []
    for k in range(4):
        t = 0.03 + 0.09 * k + 0.03 * r.random()
        place(planks, resonator(mul(noise(0.01, r), env_exp(0.01, 0.003)) + [0.0] * ns(0.2),
                                [300 + 150 * r.random(), 900 + 400 * r.random()], 12), t, 0.5)
    chips = debris(r, d, 14, 1000, 4000, q=8, decay=0.006, gain=0.6)
    return fade(mix((thump(160, 60, 0.15, 0.04, 1.5), 0, 0.8), (tick(r, 0.03, 2500), 0, 0.6),
                    (crack, 0, 0.9), (planks, 0, 0.8), (chips, 0.01, 0.7)), 0.0003, 0.06)


# ================================================================ ninja

@clip("ninja_jump", "NinjaMovementScript.AudioSource_Jump: ground and wall jump take-off")
def ninja_jump(r):
    d = 0.2
    air = whoosh(r, d, 700, 2600, 1.2, 0.3, 1.5)
    push = thump(130, 70, 0.06, 0.015, 1.0)
    return fade(mix((push, 0, 0.5), (tick(r, 0.015, 3000, 0.003), 0, 0.25), (air, 0, 1.0)), 0.0005, 0.04)


@clip("ninja_double_jump", "Double jump in the air: a twirling whoosh")
def ninja_double_jump(r):
    d = 0.28
    a = whoosh(r, 0.16, 900, 3500, 1.5, 0.35, 1.5)
    b = whoosh(r, 0.16, 1300, 4500, 1.8, 0.35, 1.5)
    flap = mul(bp(noise(d, r), 1800, 0.8), mul(env_exp(d, 0.08), [abs(v) for v in osc(22, d)]))
    return fade(mix((a, 0, 0.9), (b, 0.09, 0.8), (flap, 0, 0.3)), 0.0005, 0.05)


@clip("ninja_throw", "NinjaMovementScript.AudioSource_Fi: shuriken throw whoosh")
def ninja_throw(r):
    d = 0.16
    swish = whoosh(r, d, 6500, 2200, 2.0, 0.25, 1.3)
    spin = mul(bp(noise(d, r), 5000, 3.0), mul([0.5 + 0.5 * v for v in osc(70, d, "square")], env_exp(d, 0.05)))
    shing = mul(osc(sweep(4200, 3600, 0.1)), env_exp(0.1, 0.025))
    return fade(mix((swish, 0, 1.0), (spin, 0, 0.35), (shing, 0, 0.1)), 0.0005, 0.03)


@clip("ninja_dash", "NinjaMovementScript.AudioSource_Dash: dash through enemies")
def ninja_dash(r):
    d = 0.38
    rush = whoosh(r, d, 3500, 500, 1.0, 0.2, 1.2)
    body = mul(osc(sweep(160, 60, d), shape="tri"), swell(d, 0.15, 1.5))
    cut = mul(whoosh(r, 0.12, 8000, 3000, 2.0, 0.3), 1.0)
    return fade(mix((rush, 0, 1.0), (lp(body, 400), 0, 0.5), (cut, 0, 0.4)), 0.0005, 0.06)


@clip("ninja_wall_slide", "NinjaMovementScript.AudioSource_Wall: scrape while sliding down a wall (loops)",
      loop=True)
def ninja_wall_slide(r):
    loop_len, xf = 1.2, 0.2
    d = loop_len + xf
    grain = lp(noise(d, r), 18, 0.7)
    g = max(abs(v) for v in grain) or 1.0
    am = [0.45 + 0.55 * abs(v) / g for v in grain]
    scrape = mul(bp(noise(d, r), 1600, 0.9), am)
    grit = mul(hp(crackle(d, r, 180, 0.0015), 2000), am)
    low = mul(lp(noise(d, r), 300), 0.6)
    return make_loop(mix((scrape, 0, 1.0), (grit, 0, 0.6), (low, 0, 0.5)), loop_len, xf)


@clip("ninja_land", "Ninja lands on the ground")
def ninja_land(r):
    d = 0.18
    return fade(mix((thump(120, 55, d, 0.035, 1.3), 0, 1.0), (burst(r, d, 900, 0.7, 0.03), 0, 0.5),
                    (tick(r, 0.02, 2500, 0.004), 0, 0.25)), 0.0005, 0.03)


@variants("ninja_step", 3, "MainEventsLog.Step: AudioClip_FootStep, a soft footstep")
def ninja_step(r, i):
    d = 0.09
    return fade(mix((thump(110 + 15 * i, 60, d, 0.018, 1.0), 0, 0.8),
                    (burst(r, d, 1200 + 300 * i, 0.8, 0.012), 0, 0.6),
                    (tick(r, 0.01, 4000, 0.002), 0, 0.2)), 0.0005, 0.02)


@clip("ninja_death", "The ninja is struck down: a heavy hit and a fall (under the death voice)")
def ninja_death(r):
    hit = mix((thump(130, 40, 0.4, 0.1, 2.5), 0, 1.0), (tick(r, 0.03, 3000), 0, 0.6))
    fall = mul(bp(noise(0.4, r), sweep(2000, 300, 0.4), 1.2), swell(0.4, 0.6, 1.5))
    drop = mix((thump(100, 45, 0.2, 0.04, 1.5), 0, 0.8), (burst(r, 0.2, 700, 0.7, 0.04), 0, 0.5))
    tone = mul(osc(sweep(440, 110, 0.7), shape="tri"), env_exp(0.7, 0.25, 0.01))
    return fade(reverb(mix((hit, 0, 1.0), (fall, 0.05, 0.4), (drop, 0.45, 0.9), (lp(tone, 1500), 0.02, 0.15)),
                       0.4, 0.2, 0.3), 0.0005, 0.15)


@clip("ninja_checkpoint", "NinjaMovementScript.checkAudio: checkpoint marker placed or taken by the ninja")
def ninja_checkpoint(r):
    rise = mul(osc(sweep(600, 1800, 0.25), shape="tri"), swell(0.25, 0.8, 1.0))
    out = mix((lp(rise, 3000), 0, 0.3), (chime(midi_hz(84), 0.6, 0.14), 0.18, 0.8),
              (chime(midi_hz(91), 0.6, 0.16), 0.25, 0.7))
    return fade(reverb(out, 0.4, 0.2, 0.25), 0.002, 0.12)


@clip("ninja_caught", "MainEventsLog.AudioSource_baygau2: chains and iron when a trap holds the ninja")
def ninja_caught(r):
    links = []
    for k in range(6):
        place(links, metal(r, 0.25, 1400 + 500 * r.random(), 0.04, 4, 2.0, 40), 0.05 * k + 0.02 * r.random(),
              0.6 + 0.4 * r.random())
    return fade(mix((thump(200, 80, 0.1, 0.03, 1.5), 0, 0.6), (links, 0, 1.0)), 0.0003, 0.06)


# ============================================================ enemies

@clip("enemy_gun_shot", "LinhGacSung bandan and the sniper fireA: a musket shot")
def enemy_gun_shot(r):
    d = 0.8
    crack = mul(hp(noise(0.06, r), 1000), env_exp(0.06, 0.008, 0.0002))
    boom = distort(mul(osc(sweep(160, 45, 0.3)), env_exp(0.3, 0.06, 0.0005)), 2.5)
    blast = mul(lp(noise(d, r), sweep(5000, 400, d)), env_exp(d, 0.07, 0.0005))
    out = mix((crack, 0, 1.0), (boom, 0, 0.9), (blast, 0, 0.8))
    return fade(reverb(out, 0.8, 0.22, 0.5), 0.0002, 0.3)


@clip("enemy_gun_reload", "LinhGacSung napdan and the sniper readyA: ramrod and hammer clicks")
def enemy_gun_reload(r):
    a = add(metal(r, 0.12, 2400, 0.03, 4, 1.5, 30), mul(tick(r, 0.02, 3000, 0.003), 0.3))
    b = add(metal(r, 0.15, 1800, 0.035, 4, 1.5, 30), mul(thump(400, 200, 0.04, 0.01), 0.5))
    slide = mul(bp(noise(0.12, r), 2500, 1.5), swell(0.12, 0.5))
    return fade(mix((a, 0, 1.0), (slide, 0.08, 0.3), (b, 0.22, 1.0)), 0.0003, 0.04)


@clip("enemy_arrow_release", "Archer fireA: bow string twang and arrow whoosh")
def enemy_arrow_release(r):
    twang = mul(karplus(98.0, 0.45, r, 0.993, 0.8), env_exp(0.45, 0.12))
    twang2 = mul(karplus(147.0, 0.3, r, 0.99, 0.9), env_exp(0.3, 0.06))
    fly = whoosh(r, 0.25, 5000, 1800, 2.0, 0.2, 1.2)
    return fade(mix((tick(r, 0.01, 2000, 0.002), 0, 0.5), (twang, 0, 1.0), (twang2, 0, 0.4),
                    (fly, 0.01, 0.6)), 0.0003, 0.06)


@clip("enemy_bow_draw", "Archer readyA: the bow creaks as it is drawn")
def enemy_bow_draw(r):
    d = 0.45
    creak = []
    t = 0.0
    while t < d - 0.02:
        f = 300 + 500 * (t / d)
        place(creak, mul(bp(noise(0.004, r) + [0.0] * ns(0.02), f, 25), env_exp(0.024, 0.006, 0.0003)), t,
              0.5 + 0.5 * r.random())
        t += 0.012 + 0.012 * r.random()
    stretch = mul(bp(noise(d, r), sweep(800, 1500, d), 3.0), swell(d, 0.8, 1.0))
    return fade(mix((creak, 0, 1.0), (stretch, 0, 0.3)), 0.002, 0.04)


@variants("enemy_sword_swing", 2, "MainEventsLog.EnemyChemK: the swordsman's slash")
def enemy_sword_swing(r, i):
    d = 0.3
    swish = whoosh(r, d, 1200 + 300 * i, 6000, 1.6, 0.4, 1.5)
    ring = mul(metal(r, d, 2800 + 300 * i, 0.08, 4, 1.6, 120), swell(d, 0.4, 1.0))
    return fade(mix((swish, 0, 1.0), (ring, 0.03, 0.15)), 0.0005, 0.05)


@variants("enemy_spear_thrust", 2, "MainEventsLog.EnemyChem: the spear guard's thrust")
def enemy_spear_thrust(r, i):
    d = 0.24
    jab = whoosh(r, d, 2000 + 400 * i, 900, 1.3, 0.25, 1.2)
    shaft = mul(osc(sweep(220, 150, d), shape="tri"), swell(d, 0.3, 1.5))
    return fade(mix((jab, 0, 1.0), (lp(shaft, 800), 0, 0.3), (tick(r, 0.02, 3000, 0.003), 0.06, 0.3)),
                0.0005, 0.04)


@clip("enemy_throw", "LinhNemBom: bomb or grenade lobbed by a thrower")
def enemy_throw(r):
    return fade(mix((whoosh(r, 0.3, 600, 1800, 1.0, 0.35, 1.5), 0, 1.0),
                    (thump(150, 90, 0.05, 0.02), 0, 0.3)), 0.0005, 0.05)


def _buzz(r, base, nasal, wing_hz, loop_len=1.0, xf=0.15):
    d = loop_len + xf
    jitter = lp(noise(d, r), 6)
    jm = max(abs(v) for v in jitter) or 1.0
    f = [base * (1.0 + 0.06 * v / jm + 0.015 * math.sin(2 * math.pi * 3 * i / SR)) for i, v in enumerate(jitter)]
    tone = osc(f, shape="saw")
    wings = [0.6 + 0.4 * math.sin(2 * math.pi * wing_hz * i / SR) for i in range(ns(d))]
    body = add(bp(tone, nasal, 2.5), mul(lp(tone, 900), 0.5))
    return make_loop(mul(body, wings), loop_len, xf)


@clip("enemy_insect_buzz", "Enemy_FlyA / Enemy_FlyingA / Enemy_FlyBoss: flying insect buzz (loops)", loop=True)
def enemy_insect_buzz(r):
    return _buzz(r, 165.0, 1100.0, 30.0)


@clip("enemy_bee_buzz", "OngDan: bee buzz (loops)", loop=True)
def enemy_bee_buzz(r):
    return _buzz(r, 235.0, 1700.0, 40.0)


@clip("enemy_insect_squash", "EnemyDiesAudio of the fliers and the bee: stomped or killed")
def enemy_insect_squash(r):
    crunch = debris(r, 0.12, 10, 1500, 5000, q=6, decay=0.004, early=1.0, gain=0.8)
    squish = mul(bp(noise(0.25, r), sweep(900, 300, 0.25), 2.0), env_exp(0.25, 0.06, 0.003))
    buzz_out = mul(osc(sweep(300, 90, 0.2), shape="saw"), env_exp(0.2, 0.06))
    return fade(mix((thump(160, 70, 0.1, 0.03), 0, 0.7), (crunch, 0, 0.8), (squish, 0.01, 0.8),
                    (lp(buzz_out, 1500), 0, 0.25)), 0.0005, 0.05)


# ============================================================== traps

@variants("trap_zap", 2, "MainEventsLog.SetGiat: AudioClip_Set, electric zap of lightning traps")
def trap_zap(r, i):
    d = 0.5
    hum = mul(osc(60.0 * (1 + i), d, "square"), env_exp(d, 0.2, 0.003))
    arcs = hp(crackle(d, r, 1800, 0.0005), 1500)
    gate = [1.0 if (k // ns(0.02)) % 3 != 1 or r.random() < 0.3 else 0.25 for k in range(ns(d))]
    zap = mul(fm(sweep(1200, 300, d), 1.41, 4.0, d), env_exp(d, 0.1, 0.001))
    out = mix((lp(hum, 2000), 0, 0.5), (mul(arcs, gate), 0, 0.8), (zap, 0, 0.35), (tick(r, 0.02, 2000), 0, 0.7))
    return fade(mul(out, env_exp(d, 0.18, 0.001)), 0.0003, 0.06)


@clip("trap_spike", "Trap1: spikes shoot out of the animated trap")
def trap_spike(r):
    shk = mul(bp(noise(0.15, r), sweep(2000, 6000, 0.15), 1.5), swell(0.15, 0.6, 1.0))
    clank = metal(r, 0.35, 1300, 0.06, 5, 2.0, 45)
    return fade(mix((shk, 0, 0.6), (clank, 0.12, 0.8), (thump(250, 110, 0.08, 0.02, 1.5), 0.12, 0.6),
                    (tick(r, 0.02, 3000), 0.12, 0.7)), 0.001, 0.05)


@clip("trap_drop", "Trap2Childrent trap2Sound: a dropped boulder or log rumbling down")
def trap_drop(r):
    d = 1.5
    whistle = mul(bp(noise(d, r), sweep(1800, 500, d), 4.0), line([(0, 0), (0.2, 0.6), (1.2, 1.0), (1.5, 0)], d))
    roll = mul(rumble(r, d, 140, 10.0, 0.05), line([(0, 0.3), (1.5, 1.0)], d))
    bits = debris(r, d, 12, 500, 2500, q=8, decay=0.01, early=0.7, gain=0.4)
    return fade(mix((whistle, 0, 0.5), (roll, 0, 1.0), (bits, 0, 0.6)), 0.02, 0.15)


@clip("trap_blade_loop", "Trap3: whirring blade near the ninja (loops)", loop=True)
def trap_blade_loop(r):
    loop_len, xf = 1.0, 0.1
    d = loop_len + xf
    spin = [0.5 + 0.5 * math.sin(2 * math.pi * 12 * i / SR) ** 2 for i in range(ns(d))]
    whirr = mul(bp(noise(d, r), 2200, 1.5), spin)
    hum = add(osc(144.0, d, "saw"), mul(osc(288.0, d, "saw"), 0.5))
    return make_loop(mix((whirr, 0, 1.0), (lp(hum, 700), 0, 0.3)), loop_len, xf)


@clip("trap_flame", "Trap6 / Trap7: a flame jet fires")
def trap_flame(r):
    d = 0.9
    roar = mul(lp(noise(d, r), sweep(800, 2500, d, "lin"), 0.8), line([(0, 0), (0.05, 1), (0.6, 0.8), (0.9, 0)], d))
    crackling = mul(hp(crackle(d, r, 250, 0.002), 1500), line([(0, 0), (0.1, 1), (0.9, 0)], d))
    puff = thump(100, 50, 0.2, 0.05, 1.0)
    return fade(mix((puff, 0, 0.5), (roar, 0, 1.0), (crackling, 0, 0.5)), 0.001, 0.1)


@clip("trap_poison_spout", "CotPhunDocSole / CotPhunDoc: poison spraying and bubbling (loops)", loop=True)
def trap_poison_spout(r):
    loop_len, xf = 1.2, 0.15
    d = loop_len + xf
    spray = mul(bp(noise(d, r), 3000, 0.6), 0.5)
    bubbles = []
    t = 0.0
    while t < d:
        f0 = 250 + 500 * r.random()
        ln = 0.03 + 0.05 * r.random()
        place(bubbles, mul(osc(sweep(f0, f0 * 2.2, ln)), env_exp(ln, ln * 0.4, 0.003)), t, 0.3 + 0.5 * r.random())
        t += 0.02 + 0.07 * r.random()
    bubbles = length_to(bubbles, ns(d))
    gurgle = mul(lp(noise(d, r), 400), 0.5)
    return make_loop(mix((spray, 0, 0.7), (bubbles, 0, 1.0), (gurgle, 0, 0.6)), loop_len, xf)


@clip("trap_crumble", "DatTut: the sinking ground starts to crumble")
def trap_crumble(r):
    d = 1.1
    grind = mul(rumble(r, d, 160, 10.0, 0.05), line([(0, 0.2), (0.3, 1), (1.1, 0)], d))
    stones = debris(r, d, 40, 700, 4500, q=12, decay=0.01, early=0.8, gain=0.6)
    crack = add(tick(r, 0.04, 1500, 0.01), thump(180, 60, 0.12, 0.03, 1.5))
    return fade(mix((crack, 0, 0.9), (grind, 0, 1.0), (stones, 0.02, 0.9)), 0.0005, 0.2)


@clip("trap_thunder", "TrapMay: the storm cloud's lightning bolt")
def trap_thunder(r):
    d = 1.6
    crack = mul(hp(crackle(0.25, r, 2500, 0.0006), 1000), env_exp(0.25, 0.06, 0.0005))
    boom = mul(lp(noise(d, r), sweep(2500, 120, d)), env_exp(d, 0.35, 0.01))
    low = mul(osc(sweep(70, 35, d)), env_exp(d, 0.4, 0.02))
    return fade(reverb(mix((crack, 0, 0.9), (boom, 0.02, 1.0), (low, 0.02, 0.6)), 0.8, 0.25, 0.6), 0.0003, 0.4)


@clip("trap_hatch_hit", "HamMo: a hit cracks the breakable hatch")
def trap_hatch_hit(r):
    wood = resonator(mul(noise(0.012, r), env_exp(0.012, 0.004)) + [0.0] * ns(0.25), [190, 430, 980], 12)
    return fade(mix((thump(170, 70, 0.12, 0.03, 1.6), 0, 0.8), (wood, 0, 1.0), (tick(r, 0.02, 2500), 0, 0.5),
                    (debris(r, 0.25, 6, 900, 3000, q=8, decay=0.006), 0.01, 0.5)), 0.0003, 0.05)


@clip("trap_hatch_break", "HamMo: the hatch gives way")
def trap_hatch_break(r):
    return fx_barrel_break(r)


# ====================================================== serpent and bosses

def _growl(r, dur, f0, f1, formants, grit=0.35, am_hz=28.0):
    f = sweep(f0, f1, dur)
    src = add(osc(f, shape="saw"), mul(noise(dur, r), grit))
    am = [0.65 + 0.35 * math.sin(2 * math.pi * am_hz * i / SR + 2.0 * math.sin(2 * math.pi * 3.1 * i / SR))
          for i in range(ns(dur))]
    src = mul(src, am)
    out = [0.0] * ns(dur)
    for fc, q, g in formants:
        y = bp(src, fc, q)
        for i, v in enumerate(y):
            out[i] += v * g
    return distort(out, 2.0)


@clip("boss_roar", "OrochiBoss: the serpent's roar when the fight starts or it is enraged")
def boss_roar(r):
    d = 1.6
    g = _growl(r, d, 75, 58, [(450, 3, 1.0), (900, 4, 0.7), (2300, 5, 0.35)])
    g2 = _growl(r, d, 112, 84, [(600, 3, 0.8), (1300, 5, 0.5)], 0.5, 33.0)
    env = line([(0, 0), (0.15, 1.0), (1.0, 0.85), (1.6, 0)], d)
    sub = mul(osc(sweep(48, 40, d)), env)
    return fade(reverb(mix((mul(g, env), 0, 1.0), (mul(g2, env), 0.03, 0.5), (sub, 0, 0.5)), 0.8, 0.25, 0.6),
                0.005, 0.3)


@clip("boss_hiss", "OrochiBoss: the serpent hisses")
def boss_hiss(r):
    d = 1.0
    hiss = mul(bp(noise(d, r), sweep(4200, 6000, d), 1.3), line([(0, 0), (0.08, 1), (0.7, 0.8), (1.0, 0)], d))
    rattle = mul(hp(noise(d, r), 6000), [0.5 + 0.5 * math.sin(2 * math.pi * 38 * i / SR) for i in range(ns(d))])
    rattle = mul(rattle, line([(0, 0), (0.2, 0.6), (1.0, 0)], d))
    return fade(mix((hiss, 0, 1.0), (rattle, 0, 0.35)), 0.005, 0.1)


@clip("boss_leap", "OrochiBoss skill2nhay: the serpent leaps into the air")
def boss_leap(r):
    d = 0.7
    push = thump(90, 40, 0.3, 0.08, 2.0)
    rush = whoosh(r, d, 300, 2500, 0.9, 0.4, 1.5)
    return fade(mix((push, 0, 1.0), (rush, 0.03, 0.9), (rumble(r, 0.4, 200, 0.1), 0, 0.5)), 0.0005, 0.1)


@clip("boss_land", "OrochiBoss skill2td: the serpent lands and the ground blasts")
def boss_land(r):
    d = 1.5
    slam = distort(mul(osc(sweep(75, 26, d)), env_exp(d, 0.3, 0.001)), 3.5)
    rocks = debris(r, d, 35, 400, 3500, q=8, decay=0.015, early=1.5, gain=0.5)
    dust = rumble(r, d, 160, 0.5)
    return fade(reverb(mix((slam, 0, 1.0), (tick(r, 0.05, 1200, 0.012), 0, 0.8), (dust, 0, 0.9),
                           (rocks, 0.03, 0.9)), 0.8, 0.22, 0.5), 0.0003, 0.3)


@clip("boss_teleport", "OrochiBoss skill3out: the serpent vanishes and reappears beside the ninja")
def boss_teleport(r):
    d = 0.9
    suck = mul(bp(noise(d, r), sweep(300, 4000, d), 2.0), swell(d, 0.75, 2.0))
    tone = mul(fm(sweep(220, 55, d), 0.5, 3.0, d, swell(d, 0.5, 1.0)), swell(d, 0.7, 1.5))
    pop = mix((thump(200, 50, 0.2, 0.05, 2.0), 0, 1.0), (tick(r, 0.02, 2000), 0, 0.5))
    return fade(reverb(mix((suck, 0, 0.8), (lp(tone, 1800), 0, 0.5), (pop, 0.68, 0.9)), 0.6, 0.25, 0.4),
                0.01, 0.2)


@clip("boss_orb", "OrochiBoss style 3: the dark orb is cast")
def boss_orb(r):
    d = 1.1
    pulse = [0.6 + 0.4 * math.sin(2 * math.pi * sweep_hz * i / SR) for sweep_hz in (7.0,) for i in range(ns(d))]
    drone = add(osc(sweep(55, 82, d), shape="saw"), osc(sweep(55.5, 82.6, d), shape="saw"))
    drone = mul(lp(drone, sweep(300, 1600, d), 3.0), mul(pulse, swell(d, 0.6, 1.0)))
    whirl = mul(bp(noise(d, r), sweep(500, 2500, d), 4.0), swell(d, 0.7, 1.5))
    return fade(reverb(mix((drone, 0, 1.0), (whirl, 0, 0.5)), 0.7, 0.3, 0.5), 0.01, 0.2)


@clip("boss_ground_strike", "OrochiBoss style 3: the ground strike erupts under the ninja")
def boss_ground_strike(r):
    d = 1.2
    erupt = mul(lp(noise(d, r), sweep(300, 3000, 0.2) + [3000.0] * ns(d)), env_exp(d, 0.25, 0.01))
    slam = thump(110, 35, 0.6, 0.15, 3.0)
    rocks = debris(r, d, 30, 500, 4000, q=10, decay=0.012, early=1.2, gain=0.5)
    return fade(reverb(mix((slam, 0, 1.0), (erupt, 0, 0.8), (rocks, 0.02, 0.9)), 0.6, 0.2, 0.4), 0.001, 0.25)


@clip("boss_summon", "OrochiBoss: the serpent summons its spirit")
def boss_summon(r):
    d = 1.5
    choir = []
    for m in (45, 52, 57, 58):
        place(choir, osc(midi_hz(m) * (1 + 0.004 * r.random()), d, "saw"), 0, 0.25)
    choir = mul(add(bp(choir, 700, 4.0), bp(choir, 1100, 5.0)), env_adsr(d, 0.5, 0.3, 0.7, 0.6))
    wind = mul(bp(noise(d, r), sweep(400, 1200, d), 3.0), swell(d, 0.6, 1.0))
    return fade(reverb(mix((choir, 0, 1.0), (wind, 0, 0.5)), 0.9, 0.35, 0.6), 0.01, 0.3)


@clip("boss_spirit_hit", "OrochiSoul: the summoned spirit is struck")
def boss_spirit_hit(r):
    tone = mul(fm(sweep(700, 250, 0.4), 1.5, 3.0, 0.4, env_exp(0.4, 0.08)), env_exp(0.4, 0.1))
    return fade(reverb(mix((thump(140, 55, 0.15, 0.04), 0, 0.6), (tone, 0, 0.7), (tick(r, 0.02, 4000), 0, 0.5)),
                       0.5, 0.3, 0.3), 0.0005, 0.1)


@clip("boss_death", "OrochiBoss: the serpent falls")
def boss_death(r):
    d = 2.4
    g = _growl(r, d, 90, 38, [(420, 3, 1.0), (850, 4, 0.6), (2000, 5, 0.3)], 0.4, 22.0)
    env = line([(0, 0), (0.1, 1.0), (1.2, 0.7), (2.4, 0)], d)
    crash = rumble(r, 1.2, 120, 0.4)
    return fade(reverb(mix((mul(g, env), 0, 1.0), (crash, 1.1, 0.9), (thump(80, 30, 0.6, 0.15, 2.5), 1.1, 0.8)),
                       0.9, 0.3, 0.8), 0.005, 0.5)


@clip("boss_dragon_wings", "HPFlyDrogon: the dragon's wing beats as it flies across (loops)", loop=True)
def boss_dragon_wings(r):
    loop_len, xf = 1.2, 0.1
    d = loop_len + xf
    out = []
    for k in range(4):
        t = k * 0.3
        place(out, mix((whoosh(r, 0.26, 250, 900, 0.9, 0.55, 1.5), 0, 1.0), (thump(90, 60, 0.12, 0.04, 1.0), 0.13, 0.3)),
              t, 1.0)
    place(out, whoosh(r, 0.26, 250, 900, 0.9, 0.55, 1.5), 1.2, 1.0)
    return make_loop(length_to(out, ns(d)), loop_len, xf)


@clip("boss_dragon_roar", "HPFlyDrogon: the dragon screeches when hit and drops its health pickup")
def boss_dragon_roar(r):
    d = 0.9
    g = _growl(r, d, 260, 180, [(900, 4, 1.0), (1800, 5, 0.6), (3200, 6, 0.3)], 0.4, 35.0)
    env = line([(0, 0), (0.05, 1), (0.6, 0.7), (0.9, 0)], d)
    return fade(reverb(mul(g, env), 0.6, 0.22, 0.4), 0.003, 0.15)


@clip("boss_gate", "CongBoss: the heavy boss gate grinds open or shut")
def boss_gate(r):
    d = 1.4
    grind = mul(bp(noise(d, r), 350, 1.5), line([(0, 0), (0.1, 1), (1.2, 0.9), (1.4, 0)], d))
    judder = [0.6 + 0.4 * (1 if (i // ns(0.045)) % 2 else -1) * r.random() for i in range(ns(d))]
    slam = mix((thump(100, 40, 0.4, 0.1, 2.5), 0, 1.0), (tick(r, 0.03, 1500), 0, 0.4))
    return fade(mix((mul(grind, judder), 0, 0.9), (rumble(r, d, 100, 10.0, 0.1), 0, 0.6), (slam, 1.15, 0.9)),
                0.01, 0.2)


# ======================================================= gates and story

@clip("fx_gate_pass", "CongChao AudioFinish: passing the level's end gate")
def fx_gate_pass(r):
    g = gong(r, 196.0, 2.2, 0.9)
    bright = add(chime(midi_hz(86), 1.2, 0.3), chime(midi_hz(93), 1.2, 0.3))
    rise = whoosh(r, 0.35, 600, 5000, 1.0, 0.85)
    return fade(reverb(mix((rise, 0, 0.35), (g, 0.3, 1.0), (bright, 0.3, 0.35)), 0.8, 0.3, 0.8), 0.001, 0.5)


@clip("fx_portal_open", "ConPortal AudioFinish: the portal gate is entered")
def fx_portal_open(r):
    d = 1.4
    swirl = mul(bp(noise(d, r), [900 + 700 * math.sin(2 * math.pi * 2.5 * i / SR) for i in range(ns(d))], 3.0),
                swell(d, 0.5, 1.0))
    tones = []
    for k, m in enumerate([57, 64, 69, 71, 76]):
        place(tones, mul(osc(midi_hz(m), 1.0, "tri"), env_adsr(1.0, 0.2, 0.2, 0.6, 0.5)), 0.08 * k, 0.3)
    return fade(reverb(mix((swirl, 0, 0.8), (lp(tones, 3000), 0, 0.6)), 0.8, 0.35, 0.6), 0.01, 0.3)


@clip("fx_portal_thunder", "ConPortal samsetClip: thunder as the portal opens")
def fx_portal_thunder(r):
    return trap_thunder(r)


@clip("story_gong", "CotTruyen.PlayS: story sound, temple gong")
def story_gong(r):
    g = gong(r, 130.0, 3.2, 1.3)
    return fade(reverb(mix((thump(90, 45, 0.3, 0.08), 0, 0.4), (g, 0, 1.0)), 0.9, 0.3, 1.0), 0.002, 0.8)


@clip("story_thunder", "CotTruyen.PlayS: story sound, thunder")
def story_thunder(r):
    return trap_thunder(r)


@clip("story_sword_clash", "CotTruyen.PlayS: story sound, two blades clash")
def story_sword_clash(r):
    a = metal(r, 0.8, 2100, 0.2, 8, 2.2, 110)
    b = metal(r, 0.6, 2600, 0.15, 6, 2.0, 110)
    return fade(reverb(mix((tick(r, 0.03, 2500), 0, 0.3), (a, 0, 1.0), (whoosh(r, 0.15, 6000, 2000), 0, 0.15),
                           (b, 0.18, 0.8), (tick(r, 0.03, 2500), 0.18, 0.25)), 0.6, 0.22, 0.5), 0.0003, 0.3)


@clip("story_wind", "CotTruyen.PlayS: story sound, a gust of wind")
def story_wind(r):
    d = 2.5
    gust = mul(bp(noise(d, r), [500 + 400 * math.sin(2 * math.pi * 0.6 * i / SR) ** 2 for i in range(ns(d))], 1.5),
               line([(0, 0), (0.8, 1), (1.6, 0.7), (2.5, 0)], d))
    whistle = mul(bp(noise(d, r), sweep(1200, 1700, d), 12.0), line([(0, 0), (1.0, 0.6), (2.5, 0)], d))
    return fade(mix((gust, 0, 1.0), (whistle, 0, 0.4)), 0.05, 0.3)


@clip("story_impact", "CotTruyen.PlayS: story sound, a heavy blow")
def story_impact(r):
    return fade(reverb(mix((thump(110, 30, 0.8, 0.15, 3.0), 0, 1.0), (tick(r, 0.04, 2000, 0.01), 0, 0.8),
                           (rumble(r, 0.8, 200, 0.3), 0, 0.6)), 0.8, 0.2, 0.6), 0.0003, 0.3)


@clip("story_whoosh", "CotTruyen.PlayS: story sound, something rushes past")
def story_whoosh(r):
    return fade(whoosh(r, 0.8, 300, 3500, 1.0, 0.55, 2.0), 0.005, 0.1)


# ================================================================= UI

def _blip(f, dur, shape="sine", decay=0.03):
    return fade(mul(osc(f, dur, shape), env_exp(dur, decay, 0.0008)), 0.0, dur * 0.3)


@clip("ui_click", "Normal button click: menus, pause, board buttons (clickNomal, AudioSource_Click, sprite buttons)")
def ui_click(r):
    return fade(mix((_blip(1500, 0.05, "sine", 0.012), 0, 0.8), (tick(r, 0.01, 5000, 0.0015), 0, 0.4),
                    (_blip(750, 0.04, "tri", 0.01), 0, 0.3)), 0.0003, 0.01)


@clip("ui_back", "Back or close button")
def ui_back(r):
    out = mix((_blip(1200, 0.06, "sine", 0.015), 0, 0.7), (_blip(800, 0.08, "sine", 0.02), 0.045, 0.8),
              (tick(r, 0.01, 5000, 0.0015), 0, 0.3))
    return fade(out, 0.0003, 0.02)


@clip("ui_select", "mainlv.clickLevel: a level button is selected")
def ui_select(r):
    return fade(mix((chime(midi_hz(81), 0.2, 0.05), 0, 0.6), (tick(r, 0.01, 5000, 0.0015), 0, 0.3)), 0.0003, 0.04)


@clip("ui_play", "mainlv.clickPlay: the selected level is started")
def ui_play(r):
    out = mix((chime(midi_hz(76), 0.3, 0.08), 0, 0.6), (chime(midi_hz(81), 0.4, 0.1), 0.06, 0.7),
              (chime(midi_hz(88), 0.5, 0.14), 0.12, 0.7), (whoosh(r, 0.25, 800, 5000, 1.2, 0.8), 0, 0.25))
    return fade(reverb(out, 0.3, 0.18, 0.2), 0.0005, 0.1)


@clip("ui_buy", "mainlv.clickBuy: an upgrade or item is bought, coins are spent")
def ui_buy(r):
    coins = []
    for k in range(5):
        place(coins, metal(r, 0.2, 3000 + 1500 * r.random(), 0.03, 4, 1.5, 60), 0.03 * k + 0.02 * r.random(), 0.5)
    ding = add(chime(midi_hz(88), 0.45, 0.12), chime(midi_hz(95), 0.45, 0.12))
    return fade(mix((coins, 0, 0.8), (thump(300, 150, 0.06, 0.02), 0.15, 0.4), (ding, 0.17, 0.8)), 0.0003, 0.08)


@clip("ui_error", "mainlv.clickLevelFalse: refused tap, locked level or not enough money")
def ui_error(r):
    a = lp(_blip(392, 0.12, "square", 0.05), 1600)
    b = lp(_blip(311, 0.17, "square", 0.07), 1600)
    return fade(mix((a, 0, 0.8), (b, 0.13, 0.9)), 0.0005, 0.04)


@clip("ui_unlock", "A level or world is unlocked")
def ui_unlock(r):
    latch = add(metal(r, 0.15, 1800, 0.025, 4, 1.4, 40), tick(r, 0.015, 3000, 0.003))
    out = mix((latch, 0, 0.8), (metal(r, 0.15, 1300, 0.03, 4, 1.4, 40), 0.09, 0.6))
    for k, m in enumerate([74, 79, 81, 86]):
        place(out, chime(midi_hz(m), 0.5, 0.13), 0.22 + 0.07 * k, 0.55)
    return fade(reverb(out, 0.4, 0.2, 0.3), 0.0003, 0.12)


@clip("ui_count", "FinishAnim numberSound: a result-board number counts up")
def ui_count(r):
    return fade(mix((_blip(2093, 0.06, "sine", 0.015), 0, 0.7), (_blip(3136, 0.05, "sine", 0.01), 0, 0.3)),
                0.0003, 0.015)


@clip("ui_page", "NextPageButton: a story or guide page turns")
def ui_page(r):
    d = 0.3
    swish = mul(bp(noise(d, r), sweep(1500, 4000, d), 0.8), swell(d, 0.4, 1.5))
    flick = mul(hp(crackle(d, r, 400, 0.002), 2000), swell(d, 0.5, 1.0))
    return fade(mix((swish, 0, 1.0), (flick, 0, 0.5)), 0.002, 0.04)


@clip("ui_reward", "mainlv.clickWin: the free-gift reward is collected")
def ui_reward(r):
    out = []
    for k, m in enumerate([72, 76, 79, 84, 88, 91]):
        place(out, chime(midi_hz(m), 0.5, 0.12), 0.055 * k, 0.6)
    coins = debris(r, 0.6, 12, 3000, 7000, q=40, decay=0.02, early=1.0, gain=0.4)
    return fade(reverb(mix((out, 0, 1.0), (coins, 0.1, 0.8)), 0.5, 0.22, 0.3), 0.0005, 0.15)
