"""Enemies: the soldier body rig with per-kind torsos, helmets and weapons,
the sniper and archer gear, fliers, the bee, the ground walker, bombs."""

import math

from ninja import band, capsule, shaped
from palette import (HAZARD, HAZARD_LIGHT, STEEL, STEEL_DARK, STEEL_LIGHT, WOOD,
                     WOOD_DARK, WOOD_LIGHT, ROPE)
from rig import Part, Rig
from svg import (INK, OUTLINE, Sprite, circle, darken, ell, ellipse, lighten, mix,
                 ol, path, poly, rrect, smooth, star_pts, rot, move)

SKIN = "#dcae88"
SKIN_DARK = "#b48463"
CLOTH = "#4c4340"       # trousers and sleeves
CLOTH_BACK = "#3a3331"
CLOTH_LIGHT = "#655a55"
EDGE = "#ff7a3a"        # the warm accent on every weapon edge

KINDS = {
    "spear": "#5d6f86",
    "shield": "#8a7048",
    "sword": "#7e4b44",
    "dash": "#7446a0",     # a violet hood: never the ninja's own navy
    "rifle": "#6f7048",
    "bomb": "#4d6664",
    "sniper": "#5b6651",
    "archer": "#76603f",
}

HIP = (0.0, 0.6)
NECK = (0.0, 1.06)
SHOULDER_F = (0.075, 1.0)
SHOULDER_B = (-0.075, 1.01)
ELBOW_F = (0.075, 0.8)
ELBOW_B = (-0.075, 0.81)
HAND_F = (0.08, 0.63)
HIP_F = (0.065, 0.62)
HIP_B = (-0.065, 0.62)
KNEE_F = (0.065, 0.32)
KNEE_B = (-0.065, 0.32)
SHIELD_AT = (0.2, 0.8)
BAG_AT = (-0.17, 0.9)


# ------------------------------------------------------------ body parts

def s_torso(name, armour):
    sp = Part(name, (-0.26, 0.5, 0.26, 1.12), HIP)
    body = smooth(sp.pts([(-0.1, 1.07), (0.11, 1.07), (0.2, 1.0), (0.2, 0.8), (0.17, 0.64),
                          (0.2, 0.54), (0.0, 0.525), (-0.2, 0.54), (-0.17, 0.64),
                          (-0.2, 0.82), (-0.18, 1.0)]))
    plate = smooth(sp.pts([(-0.15, 1.0), (0.16, 1.0), (0.175, 0.8), (0.15, 0.68),
                           (-0.15, 0.68), (-0.17, 0.82)]))
    lames = [path(smooth(sp.pts([(-0.155, y), (0.0, y - 0.012), (0.16, y)]), closed=False),
                  stroke=darken(armour, 0.35), stroke_width=2.2) for y in (0.9, 0.8, 0.73)]
    skirt = [path(poly(sp.pts([(x0, 0.665), (x0 + 0.1, 0.665), (x0 + 0.105, 0.55), (x0 - 0.005, 0.55)])),
                  fill=darken(armour, 0.15), **ol(2)) for x0 in (-0.17, -0.05, 0.07)]
    rim = path(smooth(sp.pts([(-0.12, 0.99), (0.0, 0.995), (0.13, 0.985)]), closed=False),
               stroke=lighten(armour, 0.35), stroke_width=2.5, stroke_linecap="round")
    shaped(sp, body, CLOTH, [*skirt, path(plate, fill=armour), *lames, rim,
                             path(plate, stroke=INK, stroke_width=2),
                             path(poly(sp.pts([(-0.16, 0.7), (0.16, 0.7), (0.16, 0.66), (-0.16, 0.66)])),
                                  fill=darken(armour, 0.45))])
    # shoulder guard on the near side
    sode = smooth(sp.pts([(0.02, 1.04), (0.15, 1.05), (0.215, 0.99), (0.2, 0.9), (0.05, 0.92)]))
    sp.add(path(sode, fill=armour),
           path(smooth(sp.pts([(0.05, 0.975), (0.2, 0.96)]), closed=False),
                stroke=darken(armour, 0.35), stroke_width=2),
           path(sode, **ol()))
    return sp


def s_head():
    sp = Part("enemies/soldier/head", (-0.24, 1.0, 0.27, 1.49), NECK)
    d = smooth(sp.pts([(0.0, 1.45), (0.16, 1.41), (0.215, 1.31), (0.245, 1.235), (0.215, 1.2),
                       (0.18, 1.1), (0.04, 1.045), (-0.12, 1.08), (-0.195, 1.24), (-0.15, 1.38)]))
    hair = smooth(sp.pts([(-0.19, 1.3), (-0.15, 1.4), (0.0, 1.445), (0.13, 1.415), (0.05, 1.37),
                          (-0.08, 1.35), (-0.13, 1.22), (-0.19, 1.2)]))
    stub = smooth(sp.pts([(0.195, 1.16), (0.14, 1.075), (0.02, 1.055), (-0.07, 1.09), (0.05, 1.115),
                          (0.15, 1.14)]))
    feats = [path(stub, fill=SKIN_DARK),
             path(hair, fill="#2b2422"),
             ellipse(*sp.p(-0.05, 1.225), 4.5, 6, fill=SKIN_DARK, **ol(1.6)),
             ellipse(*sp.p(0.135, 1.25), 4, 5, fill=INK),
             circle(*sp.p(0.145, 1.262), 1.3, fill="#fff"),
             path(poly(sp.pts([(0.06, 1.325), (0.2, 1.288), (0.205, 1.31), (0.07, 1.35)])), fill=INK),
             path(smooth(sp.pts([(0.145, 1.14), (0.195, 1.15)]), closed=False), stroke=INK,
                  stroke_width=2.2, stroke_linecap="round")]
    shaped(sp, d, SKIN, feats)
    return sp


def s_upper_arm(side):
    s, e = (SHOULDER_F, ELBOW_F) if side == "front" else (SHOULDER_B, ELBOW_B)
    c = CLOTH if side == "front" else CLOTH_BACK
    sp = Part(f"enemies/soldier/upper_arm_{side}", (s[0] - 0.09, e[1] - 0.08, s[0] + 0.09, s[1] + 0.08), s)
    shaped(sp, capsule(sp, (s[0], s[1] + 0.015), e, 0.075, 0.062), c,
           [band(sp, (s[0], s[1]), e, e[1] + 0.04, 0.065, CLOTH_LIGHT, 0.012)])
    return sp


def s_lower_arm(side):
    e = ELBOW_F if side == "front" else ELBOW_B
    c = CLOTH if side == "front" else CLOTH_BACK
    h = (e[0] + 0.005, e[1] - 0.17)
    sp = Part(f"enemies/soldier/lower_arm_{side}", (e[0] - 0.09, h[1] - 0.085, e[0] + 0.1, e[1] + 0.07), e)
    a, b = (e[0], e[1] + 0.01), (h[0], h[1] + 0.05)
    glove = darken(CLOTH, 0.25) if side == "front" else darken(CLOTH_BACK, 0.25)
    sp.add(path(capsule(sp, a, b, 0.062, 0.055), fill=c),
           path(poly(sp.pts([(a[0] - 0.06, h[1] + 0.1), (a[0] + 0.06, h[1] + 0.1),
                             (a[0] + 0.058, h[1] + 0.03), (a[0] - 0.058, h[1] + 0.03)])), fill=glove),
           path(capsule(sp, a, b, 0.062, 0.055), **ol()))
    skin = SKIN if side == "front" else SKIN_DARK
    shaped(sp, ell(*sp.p(h[0] + 0.01, h[1]), sp.d(0.06), sp.d(0.056)), skin,
           [path(smooth(sp.pts([(h[0] + 0.04, h[1] + 0.03), (h[0] + 0.06, h[1]),
                                (h[0] + 0.04, h[1] - 0.03)]), closed=False),
                 stroke=SKIN_DARK, stroke_width=2)])
    return sp


def s_upper_leg(side):
    h, k = (HIP_F, KNEE_F) if side == "front" else (HIP_B, KNEE_B)
    c = CLOTH if side == "front" else CLOTH_BACK
    sp = Part(f"enemies/soldier/upper_leg_{side}", (h[0] - 0.12, k[1] - 0.08, h[0] + 0.12, h[1] + 0.07), h)
    d = smooth(sp.pts([(h[0] - 0.09, h[1] + 0.02), (h[0] + 0.09, h[1] + 0.02), (h[0] + 0.1, h[1] - 0.12),
                       (k[0] + 0.07, k[1] + 0.02), (k[0], k[1] - 0.05), (k[0] - 0.07, k[1] + 0.02),
                       (h[0] - 0.1, h[1] - 0.12)]), t=0.8)
    shaped(sp, d, c, [path(smooth(sp.pts([(h[0] + 0.02, h[1] - 0.03), (h[0] + 0.03, k[1] + 0.08)]),
                                  closed=False), stroke=CLOTH_LIGHT if side == "front" else CLOTH,
                           stroke_width=2.2, stroke_linecap="round")])
    return sp


def s_lower_leg(side):
    k = KNEE_F if side == "front" else KNEE_B
    c = CLOTH if side == "front" else CLOTH_BACK
    sp = Part(f"enemies/soldier/lower_leg_{side}", (k[0] - 0.11, -0.03, k[0] + 0.19, k[1] + 0.07), k)
    a, b = (k[0], k[1] + 0.01), (k[0], 0.1)
    greave = "#5a5048" if side == "front" else "#463e38"
    sp.add(path(capsule(sp, a, b, 0.068, 0.058), fill=c),
           path(rrect(*sp.p(k[0] - 0.06, k[1] - 0.03), sp.d(0.12), sp.d(0.17), 5), fill=greave, **ol(2)),
           path(capsule(sp, a, b, 0.068, 0.058), **ol()))
    x = k[0]
    foot = smooth(sp.pts([(x - 0.07, 0.12), (x + 0.05, 0.125), (x + 0.12, 0.07), (x + 0.175, 0.035),
                          (x + 0.17, 0.0), (x + 0.02, 0.0), (x - 0.08, 0.005)]), t=0.6)
    shaped(sp, foot, "#6e5a3e" if side == "front" else "#574731",
           [path(smooth(sp.pts([(x - 0.07, 0.035), (x + 0.165, 0.03)]), closed=False),
                 stroke="#3e3223", stroke_width=2)])
    return sp


# ------------------------------------------------------------ helmets

def helmet(name, kind):
    a = KINDS[kind]
    sp = Part(name, (-0.42, 1.0, 0.42, 1.78), NECK)
    dk, lt = darken(a, 0.35), lighten(a, 0.3)
    if kind == "spear":      # wide conical straw-lacquer hat
        d = smooth(sp.pts([(-0.38, 1.3), (-0.1, 1.42), (0.0, 1.52), (0.1, 1.42), (0.4, 1.3),
                           (0.0, 1.29)]), t=0.5)
        shaped(sp, d, a, [path(smooth(sp.pts([(-0.3, 1.315), (0.0, 1.32), (0.32, 1.315)]), closed=False),
                               stroke=dk, stroke_width=3),
                          path(smooth(sp.pts([(-0.08, 1.42), (0.0, 1.49), (0.06, 1.44)]), closed=False),
                               stroke=lt, stroke_width=2.5, stroke_linecap="round")])
    elif kind in ("shield", "sword"):  # round kabuto with neck guard
        bowl = smooth(sp.pts([(-0.2, 1.27), (-0.17, 1.4), (0.0, 1.465), (0.17, 1.41), (0.215, 1.29),
                              (0.0, 1.3)]))
        guard = smooth(sp.pts([(-0.13, 1.31), (-0.25, 1.2), (-0.27, 1.12), (-0.18, 1.15), (-0.08, 1.27)]))
        sp.add(path(guard, fill=dk), path(smooth(sp.pts([(-0.24, 1.18), (-0.12, 1.25)]), closed=False),
                                          stroke=a, stroke_width=2), path(guard, **ol()))
        shaped(sp, bowl, a, [path(smooth(sp.pts([(-0.15, 1.39), (-0.02, 1.44), (0.1, 1.42)]), closed=False),
                                  stroke=lt, stroke_width=2.5, stroke_linecap="round"),
                             path(smooth(sp.pts([(-0.19, 1.3), (0.0, 1.31), (0.21, 1.3)]), closed=False),
                                  stroke=dk, stroke_width=3)])
        visor = smooth(sp.pts([(0.08, 1.33), (0.24, 1.33), (0.3, 1.29), (0.2, 1.28), (0.08, 1.29)]), t=0.6)
        sp.add(path(visor, fill=dk, **ol()))
        if kind == "shield":   # tall horns
            horn = smooth(sp.pts([(0.02, 1.44), (0.16, 1.62), (0.32, 1.74), (0.2, 1.58), (0.08, 1.42)]))
            horn2 = smooth(sp.pts([(-0.02, 1.44), (-0.12, 1.62), (-0.26, 1.74), (-0.16, 1.56), (-0.06, 1.43)]))
            for h in (horn2, horn):
                sp.add(path(h, fill="#d6a640", **ol()))
            sp.add(circle(*sp.p(0.04, 1.43), 5, fill=EDGE, **ol(2)))
        else:                  # crescent crest
            cr = smooth(sp.pts([(-0.06, 1.45), (0.02, 1.56), (0.14, 1.62), (0.05, 1.52), (0.04, 1.45)]))
            sp.add(path(cr, fill="#d6a640", **ol()))
    elif kind == "dash":     # full hood, only a red gaze shows
        hood = smooth(sp.pts([(0.0, 1.455), (0.17, 1.4), (0.225, 1.24), (0.2, 1.1), (0.06, 1.06),
                              (-0.12, 1.08), (-0.2, 1.2), (-0.17, 1.38)]))
        tail = smooth(sp.pts([(-0.16, 1.35), (-0.3, 1.3), (-0.4, 1.16), (-0.33, 1.17), (-0.24, 1.25),
                              (-0.15, 1.26)]))
        sp.add(path(tail, fill=dk, **ol()))
        shaped(sp, hood, a, [path(smooth(sp.pts([(0.03, 1.27), (0.13, 1.28), (0.21, 1.265),
                                                 (0.205, 1.215), (0.1, 1.215), (0.02, 1.225)])), fill=INK),
                             path(poly(sp.pts([(0.1, 1.262), (0.185, 1.248), (0.18, 1.232), (0.1, 1.24)])),
                                  fill=HAZARD),
                             path(smooth(sp.pts([(-0.13, 1.33), (-0.05, 1.42), (0.06, 1.44)]), closed=False),
                                  stroke=lt, stroke_width=2.5, stroke_linecap="round")])
    elif kind == "rifle":    # low round cap with a front brim
        cap = smooth(sp.pts([(-0.17, 1.3), (-0.14, 1.41), (0.02, 1.445), (0.16, 1.4), (0.18, 1.31)]))
        brim = smooth(sp.pts([(0.1, 1.32), (0.3, 1.31), (0.31, 1.285), (0.1, 1.29)]), t=0.5)
        sp.add(path(brim, fill=dk, **ol()))
        shaped(sp, cap, a, [path(poly(sp.pts([(-0.17, 1.33), (0.18, 1.33), (0.18, 1.3), (-0.17, 1.3)])),
                                 fill=dk),
                            circle(*sp.p(0.1, 1.37), 3.5, fill="#d6a640", **ol(1.5))])
    elif kind == "bomb":     # tied head wrap with goggles
        wrap = smooth(sp.pts([(-0.185, 1.25), (-0.16, 1.4), (0.0, 1.45), (0.16, 1.41), (0.2, 1.3),
                              (0.19, 1.24), (0.0, 1.26)]))
        knot = smooth(sp.pts([(-0.17, 1.3), (-0.32, 1.3), (-0.36, 1.2), (-0.27, 1.24), (-0.17, 1.25)]))
        sp.add(path(knot, fill=dk, **ol()))
        shaped(sp, wrap, a, [path(smooth(sp.pts([(-0.12, 1.38), (0.0, 1.43), (0.1, 1.41)]), closed=False),
                                  stroke=lt, stroke_width=2.5)])
        sp.add(path(rrect(*sp.p(0.03, 1.37), sp.d(0.17), sp.d(0.08), 4), fill="#2e3436", **ol(2)),
               circle(*sp.p(0.13, 1.33), 4.5, fill="#9fd6e0", **ol(1.6)))
    elif kind == "sniper":   # broad domed hat, brim low over the eyes
        d = smooth(sp.pts([(-0.36, 1.27), (-0.2, 1.36), (-0.14, 1.47), (0.0, 1.5), (0.14, 1.46),
                           (0.2, 1.36), (0.38, 1.28), (0.0, 1.24)]), t=0.6)
        shaped(sp, d, a, [path(smooth(sp.pts([(-0.2, 1.35), (0.0, 1.34), (0.2, 1.35)]), closed=False),
                               stroke=dk, stroke_width=3),
                          path(smooth(sp.pts([(-0.09, 1.45), (0.03, 1.48)]), closed=False),
                               stroke=lt, stroke_width=2.5, stroke_linecap="round")])
    elif kind == "archer":   # tall folded cap with a feather
        cap = smooth(sp.pts([(-0.17, 1.3), (-0.15, 1.45), (-0.05, 1.6), (0.06, 1.55), (0.15, 1.42),
                             (0.18, 1.31)]))
        feather = smooth(sp.pts([(-0.08, 1.5), (-0.22, 1.66), (-0.33, 1.72), (-0.26, 1.62), (-0.12, 1.49)]))
        sp.add(path(feather, fill=EDGE, **ol()))
        shaped(sp, cap, a, [path(poly(sp.pts([(-0.17, 1.34), (0.18, 1.34), (0.18, 1.31), (-0.17, 1.31)])),
                                 fill=dk),
                            path(smooth(sp.pts([(-0.1, 1.44), (-0.03, 1.56)]), closed=False),
                                 stroke=lt, stroke_width=2.5, stroke_linecap="round")])
    return sp


# ------------------------------------------------------------ weapons

def spear():
    sp = Part("enemies/soldier/spear", (-0.08, 0.05, 0.24, 1.95), HAND_F)
    x = HAND_F[0] + 0.01
    shaft = poly(sp.pts([(x - 0.018, 0.1), (x + 0.018, 0.1), (x + 0.018, 1.6), (x - 0.018, 1.6)]))
    sp.add(path(shaft, fill=WOOD, **ol(2.5)))
    blade = smooth(sp.pts([(x, 1.92), (x + 0.05, 1.74), (x + 0.035, 1.6), (x - 0.035, 1.6),
                           (x - 0.05, 1.74)]), t=0.6)
    sp.add(path(blade, fill=STEEL_LIGHT),
           path(poly(sp.pts([(x, 1.92), (x + 0.05, 1.74), (x + 0.035, 1.6), (x + 0.005, 1.6)])), fill=EDGE),
           path(blade, **ol()),
           path(rrect(*sp.p(x - 0.045, 1.62), sp.d(0.09), sp.d(0.05), 2), fill="#3a3331", **ol(2)),
           path(poly(sp.pts([(x - 0.02, 1.57), (x - 0.1, 1.45), (x - 0.05, 1.56)])), fill="#c8283a", **ol(1.6)))
    return sp


def sword():
    sp = Part("enemies/soldier/sword", (-0.06, 0.52, 0.66, 1.2), HAND_F)
    # held forward and up at about 40 degrees
    hx, hy = HAND_F
    ang = math.radians(40)
    ux, uy = math.cos(ang), math.sin(ang)
    nx, ny = -uy, ux
    def at(t, s=0.0):
        return (hx + ux * t + nx * s, hy + uy * t + ny * s)
    blade = sp.pts([at(0.06, -0.026), at(0.62, -0.02), at(0.71, 0.012), at(0.6, 0.03), at(0.06, 0.03)])
    sp.add(path(poly(blade), fill=STEEL_LIGHT),
           path(poly(sp.pts([at(0.08, 0.01), at(0.6, 0.01), at(0.7, 0.012), at(0.6, 0.03), at(0.08, 0.03)])),
                fill=EDGE),
           path(poly(blade), **ol(2.5)))
    sp.add(path(poly(sp.pts([at(-0.06, -0.022), at(0.04, -0.022), at(0.04, 0.022), at(-0.06, 0.022)])),
                fill="#2b2422", **ol(2.2)),
           path(ell(*sp.p(*at(0.05)), sp.d(0.042), sp.d(0.042)), fill="#d6a640", **ol(2)))
    return sp


def rifle(name, length, color):
    hx, hy = HAND_F
    sp = Part(name, (hx - 0.3, hy - 0.14, hx + length + 0.06, hy + 0.12), HAND_F)
    stock = smooth(sp.pts([(hx - 0.27, hy - 0.1), (hx - 0.25, hy + 0.03), (hx + 0.08, hy + 0.05),
                           (hx + 0.3, hy + 0.03), (hx + 0.3, hy - 0.01), (hx + 0.05, hy - 0.03),
                           (hx - 0.12, hy - 0.11)]), t=0.6)
    barrel = poly(sp.pts([(hx + 0.05, hy + 0.06), (hx + length, hy + 0.055), (hx + length, hy + 0.02),
                          (hx + 0.05, hy + 0.02)]))
    sp.add(path(barrel, fill=STEEL_DARK, **ol(2.5)),
           path(poly(sp.pts([(hx + length - 0.04, hy + 0.058), (hx + length, hy + 0.056),
                             (hx + length, hy + 0.02), (hx + length - 0.04, hy + 0.02)])), fill=EDGE),
           path(stock, fill=color, **ol()),
           path(rrect(*sp.p(hx + 0.14, hy + 0.07), sp.d(0.035), sp.d(0.07), 2), fill="#d6a640", **ol(1.6)),
           path(smooth(sp.pts([(hx - 0.02, hy - 0.03), (hx + 0.0, hy - 0.08), (hx + 0.04, hy - 0.03)]),
                       closed=False), stroke=INK, stroke_width=2.2))
    if length > 0.9:  # scope
        sp.add(path(rrect(*sp.p(hx + 0.12, hy + 0.12), sp.d(0.26), sp.d(0.055), 3), fill="#2e3436", **ol(2)),
               circle(*sp.p(hx + 0.38, hy + 0.093), 2.6, fill="#9fd6e0"))
    return sp


def shield():
    sp = Part("enemies/soldier/shield", (0.06, 0.28, 0.5, 1.3), SHIELD_AT)
    body = smooth(sp.pts([(0.15, 1.2), (0.32, 1.22), (0.36, 0.95), (0.34, 0.55), (0.3, 0.38),
                          (0.15, 0.36), (0.13, 0.6), (0.12, 0.95)]), t=0.7)
    spikes = []
    for y in (0.52, 0.78, 1.04):
        spikes.append(poly(sp.pts([(0.35, y + 0.05), (0.48, y), (0.35, y - 0.05)])))
    for s in spikes:
        sp.add(path(s, fill=STEEL_LIGHT, **ol(2.2)))
    for y in (0.52, 0.78, 1.04):
        sp.add(path(poly(sp.pts([(0.43, y + 0.018), (0.48, y), (0.43, y - 0.018)])), fill=EDGE))
    shaped(sp, body, WOOD, [
        path(smooth(sp.pts([(0.17, 1.12), (0.3, 1.14), (0.32, 0.95), (0.3, 0.55), (0.27, 0.44),
                            (0.18, 0.43), (0.16, 0.62), (0.15, 0.95)]), t=0.7), fill=KINDS["shield"]),
        path(poly(sp.pts([(0.13, 0.88), (0.355, 0.88), (0.355, 0.84), (0.13, 0.84)])), fill=STEEL_DARK),
        circle(*sp.p(0.245, 0.86), 8, fill=STEEL_LIGHT, **ol(2)),
        path(smooth(sp.pts([(0.18, 1.08), (0.25, 1.12)]), closed=False), stroke=lighten(KINDS["shield"], 0.35),
             stroke_width=2.5, stroke_linecap="round")])
    return sp


def bombbag():
    sp = Part("enemies/soldier/bombbag", (-0.34, 0.55, -0.02, 1.1), BAG_AT)
    bag = smooth(sp.pts([(-0.25, 1.0), (-0.09, 1.02), (-0.05, 0.85), (-0.08, 0.64), (-0.2, 0.6),
                         (-0.3, 0.68), (-0.31, 0.86)]))
    bombs = [circle(*sp.p(-0.2, 1.02), 7, fill="#2b2e33", **ol(2.2)),
             circle(*sp.p(-0.12, 1.04), 6, fill="#2b2e33", **ol(2.2))]
    sp.add(*bombs)
    shaped(sp, bag, "#8c7a55", [path(smooth(sp.pts([(-0.29, 0.8), (-0.18, 0.78), (-0.06, 0.8)]), closed=False),
                                     stroke="#5e5036", stroke_width=2.5),
                                circle(*sp.p(-0.18, 0.72), 3.5, fill="#d6a640")])
    sp.add(path(smooth(sp.pts([(-0.1, 1.0), (0.0, 1.08)]), closed=False), stroke="#5e5036", stroke_width=4))
    return sp


def bombs():
    sp = Sprite("enemies/bomb", 40, 44, (0.5, 0.4))
    sp.add(path(smooth([(24, 9), (29, 4), (34, 5)], closed=False), stroke=ROPE, stroke_width=2.5),
           circle(35, 5, 4.5, fill=sp.rad([(0, "#fff3b0"), (60, HAZARD_LIGHT), (100, HAZARD, 0)])),
           path(rrect(16, 7, 10, 6, 1.5), fill=STEEL_DARK, **ol(2)),
           circle(20, 26, 15, fill="#2b2e33", **ol()),
           path(smooth([(12, 22), (15, 16), (21, 14)], closed=False), stroke="#6b7280", stroke_width=3,
                stroke_linecap="round"))
    sp = Sprite("enemies/grenade", 30, 36, (0.5, 0.4))
    sp.add(path(rrect(11, 3, 8, 7, 1.5), fill=STEEL_DARK, **ol(2)),
           path(smooth([(19, 5), (25, 3), (26, 10)], closed=False), stroke=STEEL_LIGHT, stroke_width=2),
           path(ell(15, 21, 10, 12), fill="#4f5a3a", **ol()),
           path(poly([(6, 17), (24, 17)], closed=False), stroke="#343c26", stroke_width=2),
           path(poly([(5.5, 24), (24.5, 24)], closed=False), stroke="#343c26", stroke_width=2),
           path(poly([(15, 10), (15, 32)], closed=False), stroke="#343c26", stroke_width=2),
           circle(11, 14, 2.2, fill="#8b9a6a"),
           path(rrect(12, 9, 6, 3, 1), fill=HAZARD))


def archer_gear():
    hx, hy = HAND_F
    sp = Part("enemies/archer/bow", (hx - 0.1, hy - 0.5, hx + 0.28, hy + 0.52), HAND_F)
    limb = smooth(sp.pts([(hx - 0.02, hy + 0.48), (hx + 0.15, hy + 0.32), (hx + 0.2, hy),
                          (hx + 0.15, hy - 0.32), (hx - 0.02, hy - 0.48)]), closed=False)
    sp.add(path(poly(sp.pts([(hx - 0.02, hy + 0.48), (hx - 0.02, hy - 0.48)]), closed=False),
                stroke=HAZARD_LIGHT, stroke_width=1.6),
           path(limb, stroke=INK, stroke_width=9, stroke_linecap="round"),
           path(limb, stroke=WOOD, stroke_width=5, stroke_linecap="round"),
           path(rrect(*sp.p(hx + 0.15, hy + 0.08), sp.d(0.08), sp.d(0.16), 3), fill="#3a3331", **ol(2)))
    sp = Sprite("enemies/archer/arrow", 80, 14)
    sp.add(path(poly([(6, 7), (66, 7)], closed=False), stroke=INK, stroke_width=5, stroke_linecap="round"),
           path(poly([(6, 7), (66, 7)], closed=False), stroke=WOOD_LIGHT, stroke_width=2.4),
           path(poly([(64, 2.5), (78, 7), (64, 11.5)]), fill=EDGE, **ol(2)),
           path(poly([(3, 2), (16, 7), (3, 12), (8, 7)]), fill="#e8e2d0", **ol(1.8)))


# ------------------------------------------------------------ fliers, walker

def wings(sp, cx, cy, up, span, color, alpha=0.75):
    """A pair of membrane wings over the body; up=True for the raised frame."""
    out = []
    for k, (dx, s) in enumerate(((-0.35, 1.0), (0.1, 0.85))):
        if up:
            pts = [(cx + dx * span * 0.3, cy), (cx + (dx - 0.25) * span, cy - 0.9 * span * s),
                   (cx + (dx + 0.2) * span, cy - 1.0 * span * s), (cx + (dx + 0.25) * span * 0.6, cy - 0.05)]
        else:
            pts = [(cx + dx * span * 0.3, cy), (cx + (dx - 0.4) * span, cy + 0.3 * span * s),
                   (cx + (dx + 0.1) * span, cy + 0.45 * span * s), (cx + (dx + 0.25) * span * 0.6, cy + 0.05)]
        d = smooth(pts, t=0.9)
        out.append(path(d, fill=color, fill_opacity=alpha))
        out.append(path(d, **ol(2.2)))
        out.append(path(smooth([pts[0], ((pts[1][0] + pts[2][0]) / 2, (pts[1][1] + pts[2][1]) / 2)],
                               closed=False), stroke=INK, stroke_width=1.2, opacity=0.5))
    return out


def flier():
    W, H = 100, 90
    for frame, up in (("wing_1", True), ("wing_2", False)):
        sp = Sprite(f"enemies/fly/{frame}", W, H)
        sp.add(*wings(sp, 48, 46, up, 40, "#d4ecf2"))
    sp = Sprite("enemies/fly/body", W, H)
    # long abdomen, round thorax, big head with a red eye, stinger in the warm accent
    abdomen = smooth([(44, 44), (30, 40), (14, 46), (8, 56), (16, 60), (32, 54)], t=0.9)
    sp.add(path(poly([(10, 56), (1, 62), (11, 60)]), fill=EDGE, **ol(2)))
    shaped(sp, abdomen, "#6a5b3a", [path(smooth([(20, 44), (24, 56)], closed=False), stroke="#3d341f", stroke_width=3),
                                    path(smooth([(30, 41), (33, 53)], closed=False), stroke="#3d341f", stroke_width=3)])
    for lx in (44, 52, 60):
        sp.add(path(smooth([(lx, 52), (lx + 3, 62), (lx - 1, 70)], closed=False), stroke=INK, stroke_width=2.4))
    shaped(sp, ell(52, 46, 13, 11), "#7f8a5a", [path(smooth([(46, 40), (55, 37)], closed=False),
                                                       stroke="#a8b47c", stroke_width=2.5, stroke_linecap="round")])
    shaped(sp, ell(70, 43, 12, 11), "#5d6a45", [circle(75, 41, 6, fill="#d33a2c", **ol(1.6)),
                                                 circle(77, 39, 2, fill="#ffd0c0")])
    sp.add(path(smooth([(76, 52), (84, 56), (88, 53)], closed=False), stroke=INK, stroke_width=2.4),
           path(smooth([(70, 33), (74, 24), (80, 21)], closed=False), stroke=INK, stroke_width=2))


def bee():
    W, H = 64, 56
    for frame, up in (("wing_1", True), ("wing_2", False)):
        sp = Sprite(f"enemies/bee/{frame}", W, H)
        sp.add(*wings(sp, 30, 27, up, 23, "#eef8ff", 0.8))
    sp = Sprite("enemies/bee/body", W, H)
    sp.add(path(poly([(9, 32), (1, 35), (9, 37)]), fill=INK))
    body = ell(26, 32, 17, 12)
    shaped(sp, body, "#f2b632", [
        path(smooth([(20, 21), (18, 32), (21, 43)], closed=False), stroke="#2a2220", stroke_width=5),
        path(smooth([(31, 20.5), (30, 32), (32, 43.5)], closed=False), stroke="#2a2220", stroke_width=5),
        path(smooth([(14, 27), (22, 23)], closed=False), stroke="#ffe08a", stroke_width=2.5, stroke_linecap="round")])
    shaped(sp, ell(46, 29, 10, 9), "#2a2220", [circle(49, 27, 3.4, fill="#ff7a3a"),
                                                 circle(50, 26, 1.2, fill="#fff")])
    sp.add(path(smooth([(48, 21), (52, 12), (57, 10)], closed=False), stroke=INK, stroke_width=2),
           path(smooth([(43, 21), (44, 12), (48, 8)], closed=False), stroke=INK, stroke_width=2))


def walker():
    """A spiny shelled beetle that shuttles along the ground."""
    W, H = 120, 80
    for frame, k in (("legs_1", 0), ("legs_2", 1)):
        sp = Sprite(f"enemies/walker/{frame}", W, H, (0.5, 0.0))
        for i, lx in enumerate((30, 48, 66, 84)):
            s = 7 if (i + k) % 2 else -7
            sp.add(path(smooth([(lx, 58), (lx + s * 0.6, 68), (lx + s, 77)], closed=False),
                        stroke=INK, stroke_width=6, stroke_linecap="round"),
                   path(smooth([(lx, 58), (lx + s * 0.6, 68), (lx + s, 77)], closed=False),
                        stroke="#4a3b33", stroke_width=3, stroke_linecap="round"))
    sp = Sprite("enemies/walker/body", W, H, (0.5, 0.0))
    shell = smooth([(14, 62), (22, 38), (46, 24), (74, 24), (96, 36), (104, 56), (96, 64), (20, 66)], t=0.9)
    for i, x in enumerate((28, 44, 60, 76, 92)):
        y = 34 if i in (0, 4) else 24
        sp.add(path(poly([(x - 7, y + 8), (x + 1, y - 14), (x + 7, y + 8)]), fill="#cfc6b4", **ol(2.2)),
               path(poly([(x - 1.5, y - 7), (x + 1, y - 14), (x + 2.5, y - 7)]), fill=EDGE))
    shaped(sp, shell, "#6b5a7a", [
        path(smooth([(24, 46), (60, 34), (98, 48)], closed=False), stroke="#8e7ca0", stroke_width=3,
             stroke_linecap="round"),
        path(smooth([(20, 58), (60, 52), (100, 58)], closed=False), stroke="#4a3d57", stroke_width=3)])
    shaped(sp, ell(104, 56, 12, 10), "#4a3d57", [circle(108, 53, 4, fill="#ffd24a", **ol(1.4)),
                                                   circle(109, 52, 1.5, fill=INK)])
    sp.add(path(smooth([(112, 62), (118, 66)], closed=False), stroke=INK, stroke_width=2.4))


def build():
    for kind, a in KINDS.items():
        name = {"spear": "enemies/soldier/torso", "sniper": "enemies/sniper/torso",
                "archer": "enemies/archer/torso"}.get(kind, f"enemies/soldier/torso_{kind}")
        s_torso(name, a)
        hname = {"sniper": "enemies/sniper/hat", "archer": "enemies/archer/hat"}.get(
            kind, f"enemies/soldier/helmet_{kind}")
        helmet(hname, kind)
    s_head()
    for side in ("front", "back"):
        s_upper_arm(side)
        s_lower_arm(side)
        s_upper_leg(side)
        s_lower_leg(side)
    spear()
    sword()
    rifle("enemies/soldier/rifle", 0.62, WOOD)
    rifle("enemies/sniper/rifle_long", 1.05, WOOD_DARK)
    shield()
    bombbag()
    bombs()
    archer_gear()
    flier()
    bee()
    walker()

    r = Rig("soldier")
    S = "enemies/soldier/"
    r.part("torso", S + "torso", None, HIP, 7)
    r.part("back", None, "torso", BAG_AT, 0)
    r.part("head", S + "head", "torso", NECK, 11)
    r.part("helmet", S + "helmet_spear", "head", NECK, 12)
    r.part("upper_arm_back", S + "upper_arm_back", "torso", SHOULDER_B, 2)
    r.part("lower_arm_back", S + "lower_arm_back", "upper_arm_back", ELBOW_B, 1)
    r.part("upper_leg_back", S + "upper_leg_back", "torso", HIP_B, 5)
    r.part("lower_leg_back", S + "lower_leg_back", "upper_leg_back", KNEE_B, 4)
    r.part("upper_leg_front", S + "upper_leg_front", "torso", HIP_F, 9)
    r.part("lower_leg_front", S + "lower_leg_front", "upper_leg_front", KNEE_F, 8)
    r.part("weapon", S + "spear", "lower_arm_front", HAND_F, 10)
    r.part("upper_arm_front", S + "upper_arm_front", "torso", SHOULDER_F, 13)
    r.part("lower_arm_front", S + "lower_arm_front", "upper_arm_front", ELBOW_F, 14)
    r.part("offhand", None, "torso", SHIELD_AT, 16)
    r.kinds = {
        "spear": {},
        "shield": {"torso": S + "torso_shield", "helmet": S + "helmet_shield", "offhand": S + "shield"},
        "sword": {"torso": S + "torso_sword", "helmet": S + "helmet_sword", "weapon": S + "sword"},
        "dash": {"torso": S + "torso_dash", "helmet": S + "helmet_dash", "weapon": S + "sword"},
        "rifle": {"torso": S + "torso_rifle", "helmet": S + "helmet_rifle", "weapon": S + "rifle"},
        "bomb": {"torso": S + "torso_bomb", "helmet": S + "helmet_bomb", "weapon": "enemies/bomb",
                 "back": S + "bombbag"},
        "sniper": {"torso": "enemies/sniper/torso", "helmet": "enemies/sniper/hat",
                   "weapon": "enemies/sniper/rifle_long"},
        "archer": {"torso": "enemies/archer/torso", "helmet": "enemies/archer/hat",
                   "weapon": "enemies/archer/bow"},
    }
