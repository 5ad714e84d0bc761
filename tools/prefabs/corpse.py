"""The ninja's corpse: the same rig in its own template, with the
"ninja_corpse" controller.

Triggers pick the death (each may fire from any state, again and again):
  "Doc"   poisoned: clutches its throat, buckles, collapses face down, turning green
  "Die"   plain death: knocked back onto its back
  "Chay"  burning: a flailing run, looping, scorched dark orange and black;
          it runs toward the figure's -x: the game flips the burning corpse
          against the ninja's facing and pushes it along the ninja's facing,
          so the run goes the way the corpse moves
  "Giat"  electrocuted: shakes stiff under pale flashes, then drops
  "Hide"  back to "Hidden"
The default state "Hidden" is the standing pose with every part transparent.
"""

import math
import random

from clipkit import Clip, cond, go
from ninja import RUN_LEG, STAND, grounded, keyed, world_cycle
from poses import W, relative

LAYER = 40
FLASH = "Flash"  # the electric glow over the body, a child of the torso
FLASH_COLOR = (0.8, 0.93, 1.0)
FLASH_SIZE = 1.7  # units across


def extras():
    """Objects the corpse has beyond the rig: the electric glow (the white
    soft dot, tinted pale blue, laid over the body)."""
    scale = FLASH_SIZE / 0.32  # fx/dot is 0.32 units across
    return {"torso": [{"name": FLASH, "position": [0.0, 0.32], "scale": [scale * 0.8, scale],
                       "components": [{"class": "SpriteRenderer", "sprite": "fx/dot",
                                       "color": "#cceeff00", "sortingLayer": LAYER, "order": 20}]}]}


def _flash(c, rig, keys):
    """Keys of the glow's alpha: [(t, alpha)]."""
    r, g, b = FLASH_COLOR
    c.color(None, [(t, [r, g, b, a]) for t, a in keys], interp="stepped",
            path=rig.path("torso") + "/" + FLASH)


def _common(c, rig, flash=((0, 0.0),)):
    c.active("shuriken_hand", [(0, False)])
    _flash(c, rig, list(flash))
    return c


def _lying(c, rig, sink=0.01):
    """Keeps the lowest point of the whole body on the ground."""
    return grounded(c, rig, parts=None, sink=sink)


def hidden(rig):
    c = Clip(rig, 0.0)
    keyed(c, [(0.0, STAND)])
    c.tint([(0, [1, 1, 1, 0])])
    return _common(c, rig)


def doc(rig):
    """Poisoned: hands to the throat, knees buckle, face down on the ground."""
    c = Clip(rig, 1.3)
    choke = W(t=6, h=20, s1=44, s2=70, uaf=124, laf=240, uab=110, lab=228,
              ulf=20, llf=2, ulb=-6, llb=-16)
    buckle = W(t=-18, h=-30, s1=30, s2=60, uaf=80, laf=190, uab=64, lab=176,
               ulf=16, llf=-54, ulb=-22, llb=-100)
    knees = W(t=-34, h=-52, s1=26, s2=56, uaf=16, laf=56, uab=0, lab=44,
              ulf=-4, llf=-100, ulb=-12, llb=-106)
    down = W(t=-93, h=-99, s1=-20, s2=8, uaf=-79, laf=-81, uab=-85, lab=-77,
             ulf=-89, llf=-99, ulb=-97, llb=-109)
    settle = W(down, t=-90, h=-100, uaf=-72, laf=-82, llf=-96, llb=-102, s1=-12, s2=4)
    keyed(c, [(0.0, STAND), (0.12, choke), (0.45, buckle), (0.7, knees), (1.0, down),
              (1.12, W(down, t=-87, h=-92)), (1.3, settle)], shift={"scarf_1": 0.05, "scarf_2": 0.1})
    _lying(c, rig)
    c.tint([(0, [1, 1, 1, 1]), (0.5, [0.62, 1.0, 0.5, 1]), (1.3, [0.5, 0.9, 0.4, 1])])
    return _common(c, rig)


def die(rig):
    """Plain death: knocked back off its feet onto its back."""
    c = Clip(rig, 0.9)
    hit = W(t=14, h=36, s1=20, s2=40, uaf=84, laf=108, uab=68, lab=98,
            ulf=22, llf=14, ulb=8, llb=2)
    tilt = W(t=50, h=70, s1=40, s2=30, uaf=160, laf=170, uab=140, lab=166,
             ulf=84, llf=58, ulb=68, llb=44)
    land = W(t=93, h=107, s1=-4, s2=-20, uaf=253, laf=267, uab=223, lab=245,
             ulf=139, llf=117, ulb=119, llb=103)
    rest = W(t=90, h=98, s1=-2, s2=2, uaf=240, laf=248, uab=212, lab=230,
             ulf=98, llf=86, ulb=94, llb=86)
    keyed(c, [(0.0, STAND), (0.1, hit), (0.32, tilt), (0.5, land),
              (0.62, W(rest, t=86, h=94, ulf=114, llf=92)), (0.9, rest)],
          shift={"scarf_1": 0.04, "scarf_2": 0.08})
    _lying(c, rig)
    c.tint([(0, [1, 1, 1, 1])])
    return _common(c, rig)


CHAY_PERIOD = 0.36


def chay(rig):
    """Burning: a panicked run with the arms thrashing about the head. It is
    authored facing +x and played mirrored (see the module's note)."""
    c = Clip(rig, CHAY_PERIOD, loop=True)
    legs = {}
    for side, off in (("f", 0.0), ("b", 0.5)):
        legs[f"ul{side}"] = [((p + off) % 1.0, a * 0.85) for p, a, _ in RUN_LEG]
        legs[f"ll{side}"] = [((p + off) % 1.0, b * 0.85) for p, _, b in RUN_LEG]
    legs["t"] = [(0, -8), (0.25, -16), (0.5, -6), (0.75, -18)]
    legs["h"] = [(0, 14), (0.25, -14), (0.5, 18), (0.75, -12)]
    legs["uaf"] = [(0, 100), (0.25, 146), (0.5, 92), (0.75, 140)]
    legs["laf"] = [(0, 150), (0.25, 236), (0.5, 130), (0.75, 226)]
    legs["uab"] = [(0, -150), (0.25, -96), (0.5, -156), (0.75, -104)]
    legs["lab"] = [(0, -110), (0.25, -70), (0.5, -120), (0.75, -60)]
    legs["s1"] = [(0, -20), (0.25, -2), (0.5, -26), (0.75, -4)]
    legs["s2"] = [(0, -30), (0.25, 12), (0.5, -44), (0.75, 8)]
    world_cycle(c, legs, CHAY_PERIOD)

    def lift(t):
        p = (t / CHAY_PERIOD) % 0.5 / 0.5
        return 0.03 * math.sin(math.pi * p) ** 2
    grounded(c, rig, lift=lift)
    c.mirror()
    # flickering scorch: dark orange glowing through charred black
    q = CHAY_PERIOD / 4
    c.tint([(0, [0.62, 0.3, 0.12, 1]), (q, [0.3, 0.15, 0.08, 1]), (2 * q, [0.7, 0.36, 0.14, 1]),
            (3 * q, [0.36, 0.18, 0.09, 1])], interp="linear")
    return _common(c, rig)


def giat(rig):
    """Electrocuted: rigid, shaking at a high rate under pale flashes, then drops."""
    c = Clip(rig, 1.5)
    rnd = random.Random(7)
    stiff = relative(W(t=4, h=22, s1=-40, s2=-70, uaf=118, laf=150, uab=-116, lab=-150,
                       ulf=22, llf=14, ulb=-16, llb=-10, y=0.04))
    seq = [(0.0, relative(STAND)), (0.04, stiff)]
    t = 0.04
    while t < 0.86:
        t = round(t + 0.035, 4)
        jitter = {k: v + rnd.uniform(-9, 9) for k, v in stiff.items() if k not in ("x", "y")}
        jitter["x"] = rnd.uniform(-0.02, 0.02)
        jitter["y"] = 0.04 + rnd.uniform(-0.012, 0.012)
        seq.append((t, jitter))
    slump = relative(W(t=-30, h=-50, s1=20, s2=50, uaf=10, laf=40, uab=0, lab=40,
                       ulf=-20, llf=-120, ulb=-38, llb=-126, x=0.0, y=0.0))
    heap = relative(W(t=-92, h=-100, s1=-10, s2=10, uaf=-72, laf=-52, uab=-80, lab=-56,
                      ulf=-82, llf=-112, ulb=-94, llb=-134, x=0.0, y=0.0))
    seq += [(1.08, slump), (1.32, heap), (1.5, dict(heap, torso=-89))]
    c.poses(seq, interp="linear")
    # only the fall is kept on the ground; the shaking body hovers on its toes
    base = c.tracks.pop("y")

    def height(pose, t):
        if t <= 0.9:
            return base(t)
        pose = dict(pose)
        pose["y"] = 0.0
        ground = -rig.lowest(pose) - 0.01
        w = min(1.0, (t - 0.9) / 0.18)
        return base(t) * (1 - w) + ground * w
    c.derive("y", height)
    pale, dark = [0.92, 0.97, 1.0, 1], [0.3, 0.32, 0.4, 1]
    tint = [(0, [1, 1, 1, 1])]
    flash = [(0, 0.0)]
    t, on = 0.03, True
    while t < 0.86:
        tint.append((t, pale if on else dark))
        flash.append((t, round(rnd.uniform(0.6, 0.9), 2) if on else 0.08))
        t = round(t + rnd.choice((0.035, 0.05, 0.07)), 4)
        on = not on
    tint += [(0.9, [0.45, 0.45, 0.52, 1]), (1.5, [0.4, 0.4, 0.46, 1])]
    flash += [(0.9, 0.0)]
    c.tint(tint, interp="stepped")
    return _common(c, rig, flash)


def build(rig):
    clips = {"ninja_corpse_hidden": hidden(rig), "ninja_corpse_doc": doc(rig), "ninja_corpse_die": die(rig),
             "ninja_corpse_chay": chay(rig), "ninja_corpse_giat": giat(rig)}
    names = [("Hidden", "ninja_corpse_hidden"), ("Doc", "ninja_corpse_doc"), ("Die", "ninja_corpse_die"),
             ("Chay", "ninja_corpse_chay"), ("Giat", "ninja_corpse_giat")]
    triggers = ["Doc", "Die", "Chay", "Giat", "Hide"]
    out = {
        "parameters": [{"name": n, "type": "trigger"} for n in triggers],
        "defaultState": "Hidden",
        "clips": {k: v.to_json() for k, v in clips.items()},
        "states": [{"name": s, "clip": clip, "transitions": []} for s, clip in names],
        "anyState": [go("Hidden" if n == "Hide" else n, cond(n), to_self=True) for n in triggers],
    }
    return out
