"""The ninja: cut-out rig parts, the held and thrown shurikens, the dash ghost."""

import math

from palette import (EYE, NINJA, NINJA_BACK, NINJA_LIGHT, SCARF, SCARF_DARK,
                     SCARF_LIGHT, COIN, COIN_DARK, COIN_LIGHT, STEEL, STEEL_DARK,
                     STEEL_LIGHT)
from rig import Part, Rig
from svg import (INK, OUTLINE, Sprite, circle, ell, ellipse, group, lighten, mix,
                 ol, path, poly, smooth, star_pts, cw, rot, move)


def shaped(sp, d, fill, details=(), width=OUTLINE):
    """Fill, inner details, then the outline on top so details stay inside."""
    sp.add(path(d, fill=fill), *details, path(d, **ol(width)))


def capsule(sp, a, b, r0, r1=None):
    """Tapered limb between world points a and b as path data in px."""
    r1 = r0 if r1 is None else r1
    (ax, ay), (bx, by) = sp.p(*a), sp.p(*b)
    r0, r1 = sp.d(r0), sp.d(r1)
    ang = math.atan2(by - ay, bx - ax)
    nx, ny = -math.sin(ang), math.cos(ang)
    pts = []
    for i in range(9):  # cap around a
        t = ang + math.pi / 2 + math.pi * i / 8
        pts.append((ax + r0 * math.cos(t), ay + r0 * math.sin(t)))
    for i in range(9):  # cap around b
        t = ang - math.pi / 2 + math.pi * i / 8
        pts.append((bx + r1 * math.cos(t), by + r1 * math.sin(t)))
    return poly(pts)


def band(sp, a, b, y, r, color, h=0.022):
    """A wrap band across a vertical limb at world height y."""
    x = a[0] + (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1])
    pts = sp.pts([(x - r * 0.92, y + h), (x + r * 0.92, y + h),
                  (x + r * 0.92, y - h), (x - r * 0.92, y - h)])
    return path(poly(pts), fill=color)


# --------------------------------------------------------------- skeleton
HIP = (0.0, 0.56)
NECK = (0.01, 0.99)
SHOULDER_F = (0.06, 0.915)
SHOULDER_B = (-0.07, 0.925)
ELBOW_F = (0.06, 0.75)
ELBOW_B = (-0.07, 0.76)
FIST_F = (0.065, 0.565)
HIP_F = (0.055, 0.585)
HIP_B = (-0.065, 0.585)
KNEE_F = (0.055, 0.31)
KNEE_B = (-0.065, 0.31)
SCARF_ROOT = (-0.12, 0.975)
SCARF_MID = (-0.32, 0.935)


def head(name="ninja/head"):
    sp = Part(name, (-0.35, 0.93, 0.29, 1.53), NECK)
    d = smooth(sp.pts([(0.0, 1.485), (0.17, 1.43), (0.255, 1.27), (0.22, 1.1),
                       (0.09, 1.0), (-0.08, 0.995), (-0.2, 1.08), (-0.245, 1.25),
                       (-0.17, 1.42)]))
    # hood knot and its two tails behind the head
    tails = [
        path(smooth(sp.pts([(-0.2, 1.33), (-0.29, 1.31), (-0.335, 1.23), (-0.3, 1.22),
                            (-0.26, 1.28), (-0.2, 1.29)])), fill=NINJA_BACK, **ol()),
        path(smooth(sp.pts([(-0.2, 1.31), (-0.27, 1.24), (-0.28, 1.15), (-0.25, 1.16),
                            (-0.23, 1.23), (-0.19, 1.28)])), fill=NINJA_BACK, **ol()),
    ]
    sp.add(*tails)
    slit = smooth(sp.pts([(-0.04, 1.26), (0.05, 1.305), (0.17, 1.305), (0.243, 1.285),
                          (0.246, 1.205), (0.16, 1.19), (0.04, 1.2)]))
    eyes = [
        path(smooth(sp.pts([(0.035, 1.25), (0.07, 1.275), (0.11, 1.262), (0.1, 1.225),
                            (0.06, 1.222)])), fill=INK),
        path(smooth(sp.pts([(0.165, 1.258), (0.2, 1.276), (0.232, 1.262), (0.225, 1.228),
                            (0.19, 1.226)])), fill=INK),
        circle(*sp.p(0.085, 1.258), 2.2, fill=EYE),
        circle(*sp.p(0.207, 1.26), 1.8, fill=EYE),
    ]
    hl = path(smooth(sp.pts([(-0.17, 1.3), (-0.13, 1.4), (-0.02, 1.455)]), closed=False),
              stroke=NINJA_LIGHT, stroke_width=3.5, stroke_linecap="round")
    chin = path(smooth(sp.pts([(0.2, 1.15), (0.12, 1.08), (0.0, 1.05)]), closed=False),
                stroke=NINJA_BACK, stroke_width=3, stroke_linecap="round")
    shaped(sp, d, NINJA, [hl, chin, path(slit, fill=EYE), *eyes,
                          path(slit, stroke=INK, stroke_width=1.6)])
    circle_knot = path(ell(*sp.p(-0.215, 1.305), sp.d(0.05), sp.d(0.042)), fill=NINJA, **ol())
    sp.add(circle_knot)
    return sp


def torso():
    sp = Part("ninja/torso", (-0.23, 0.48, 0.23, 1.06), HIP)
    d = smooth(sp.pts([(-0.08, 1.0), (0.1, 1.0), (0.17, 0.94), (0.175, 0.8), (0.145, 0.67),
                       (0.18, 0.52), (0.0, 0.505), (-0.175, 0.52), (-0.15, 0.67),
                       (-0.17, 0.83), (-0.15, 0.95)]))
    fold = path(smooth(sp.pts([(0.1, 0.95), (0.03, 0.82), (-0.06, 0.7)]), closed=False),
                stroke=NINJA_LIGHT, stroke_width=2.5, stroke_linecap="round")
    belt = path(poly(sp.pts([(-0.155, 0.69), (0.15, 0.69), (0.152, 0.625), (-0.155, 0.625)])),
                fill=NINJA_LIGHT)
    knot = path(smooth(sp.pts([(0.02, 0.67), (0.06, 0.6), (0.09, 0.545), (0.06, 0.545),
                               (0.03, 0.6)])), fill=NINJA_LIGHT, **ol(1.6))
    hem = path(smooth(sp.pts([(0.0, 0.625), (-0.01, 0.52)]), closed=False),
               stroke=NINJA_BACK, stroke_width=2.5, stroke_linecap="round")
    shaped(sp, d, NINJA, [fold, belt, hem, knot])
    # the scarf's wrap around the neck
    wrap = smooth(sp.pts([(-0.15, 1.03), (0.0, 1.045), (0.14, 1.025), (0.15, 0.95),
                          (0.0, 0.925), (-0.15, 0.935)]))
    sp.add(path(wrap, fill=SCARF),
           path(smooth(sp.pts([(-0.135, 0.95), (0.0, 0.94), (0.135, 0.96)]), closed=False),
                stroke=SCARF_DARK, stroke_width=3.5),
           path(smooth(sp.pts([(-0.1, 1.02), (0.02, 1.03), (0.1, 1.018)]), closed=False),
                stroke=SCARF_LIGHT, stroke_width=2),
           path(wrap, **ol()))
    return sp


def scarf1():
    sp = Part("ninja/scarf_1", (-0.37, 0.85, -0.05, 1.06), SCARF_ROOT)
    top = [(-0.07, 1.025), (-0.2, 1.012), (-0.34, 0.985)]
    bot = [(-0.345, 0.885), (-0.2, 0.915), (-0.07, 0.925)]
    d = smooth(sp.pts(top + bot))
    shade = path(smooth(sp.pts([(-0.08, 0.94), (-0.2, 0.93), (-0.33, 0.9)]), closed=False),
                 stroke=SCARF_DARK, stroke_width=5, stroke_linecap="round")
    shine = path(smooth(sp.pts([(-0.09, 1.008), (-0.2, 0.998), (-0.3, 0.98)]), closed=False),
                 stroke=SCARF_LIGHT, stroke_width=2.5, stroke_linecap="round")
    shaped(sp, d, SCARF, [shade, shine])
    return sp


def scarf2():
    sp = Part("ninja/scarf_2", (-0.71, 0.76, -0.28, 1.0), SCARF_MID)
    pts = [(-0.3, 0.98), (-0.45, 0.968), (-0.6, 0.93), (-0.69, 0.925),
           (-0.625, 0.87), (-0.68, 0.8), (-0.57, 0.83), (-0.44, 0.875), (-0.3, 0.89)]
    d = smooth(pts=sp.pts(pts), t=0.7)
    shade = path(smooth(sp.pts([(-0.31, 0.905), (-0.44, 0.89), (-0.56, 0.85)]), closed=False),
                 stroke=SCARF_DARK, stroke_width=5, stroke_linecap="round")
    shaped(sp, d, SCARF, [shade])
    return sp


def upper_arm(side):
    s, c = (SHOULDER_F, NINJA) if side == "front" else (SHOULDER_B, NINJA_BACK)
    e = ELBOW_F if side == "front" else ELBOW_B
    sp = Part(f"ninja/upper_arm_{side}", (s[0] - 0.08, e[1] - 0.07, s[0] + 0.08, s[1] + 0.07), s)
    a, b = (s[0], s[1] + 0.015), (e[0], e[1])
    shaped(sp, capsule(sp, a, b, 0.068, 0.056), c,
           [band(sp, a, b, e[1] + 0.035, 0.058, NINJA_LIGHT, 0.012)])
    return sp


def lower_arm(side):
    e, c = (ELBOW_F, NINJA) if side == "front" else (ELBOW_B, NINJA_BACK)
    f = (e[0] + 0.005, e[1] - 0.185)
    sp = Part(f"ninja/lower_arm_{side}", (e[0] - 0.08, f[1] - 0.08, e[0] + 0.09, e[1] + 0.06), e)
    a, b = (e[0], e[1] + 0.01), (f[0], f[1] + 0.05)
    sp.add(path(capsule(sp, a, b, 0.056, 0.05), fill=c),
           band(sp, a, b, f[1] + 0.07, 0.052, NINJA_LIGHT, 0.016),
           path(capsule(sp, a, b, 0.056, 0.05), **ol()))
    fist = ell(*sp.p(f[0] + 0.008, f[1]), sp.d(0.066), sp.d(0.062))
    knuckle = path(smooth(sp.pts([(f[0] + 0.035, f[1] + 0.03), (f[0] + 0.055, f[1]),
                                  (f[0] + 0.035, f[1] - 0.03)]), closed=False),
                   stroke=NINJA_LIGHT if side == "front" else NINJA, stroke_width=2)
    shaped(sp, fist, c, [knuckle])
    return sp


def upper_leg(side):
    h, c = (HIP_F, NINJA) if side == "front" else (HIP_B, NINJA_BACK)
    k = KNEE_F if side == "front" else KNEE_B
    sp = Part(f"ninja/upper_leg_{side}", (h[0] - 0.11, k[1] - 0.08, h[0] + 0.11, h[1] + 0.07), h)
    shaped(sp, capsule(sp, (h[0], h[1] + 0.01), (k[0], k[1]), 0.088, 0.068), c,
           [path(smooth(sp.pts([(h[0] + 0.03, h[1] - 0.05), (h[0] + 0.035, k[1] + 0.09)]),
                        closed=False), stroke=NINJA_LIGHT if side == "front" else NINJA,
                 stroke_width=2.2, stroke_linecap="round")])
    return sp


def lower_leg(side):
    k, c = (KNEE_F, NINJA) if side == "front" else (KNEE_B, NINJA_BACK)
    sp = Part(f"ninja/lower_leg_{side}", (k[0] - 0.1, -0.03, k[0] + 0.18, k[1] + 0.06), k)
    a, b = (k[0], k[1] + 0.01), (k[0] + 0.005, 0.09)
    wrap = NINJA_LIGHT if side == "front" else NINJA
    sp.add(path(capsule(sp, a, b, 0.066, 0.054), fill=c),
           band(sp, a, b, 0.2, 0.06, wrap, 0.013),
           band(sp, a, b, 0.145, 0.057, wrap, 0.013),
           path(capsule(sp, a, b, 0.066, 0.054), **ol()))
    x = k[0]
    foot = smooth(sp.pts([(x - 0.07, 0.12), (x + 0.05, 0.13), (x + 0.11, 0.075), (x + 0.165, 0.04),
                          (x + 0.16, 0.0), (x + 0.02, 0.0), (x - 0.075, 0.005)]), t=0.6)
    toe = path(smooth(sp.pts([(x + 0.085, 0.075), (x + 0.095, 0.02)]), closed=False),
               stroke=wrap, stroke_width=2, stroke_linecap="round")
    shaped(sp, foot, c, [toe])
    return sp


def shuriken_shape(sp, cx, cy, r, body, edge, light, hole=True, width=OUTLINE):
    pts = []
    for i in range(4):
        a = math.radians(i * 90 - 90)
        # a curved blade: base left, tip, base right
        tip = (cx + r * math.cos(a), cy + r * math.sin(a))
        bl = (cx + r * 0.28 * math.cos(a - math.radians(45)), cy + r * 0.28 * math.sin(a - math.radians(45)))
        mid = (cx + r * 0.55 * math.cos(a + math.radians(18)), cy + r * 0.55 * math.sin(a + math.radians(18)))
        pts += [bl, tip, mid]
    d = poly(pts)
    sp.add(path(d, fill=body))
    for i in range(4):  # the bright edge on one side of each blade
        a = math.radians(i * 90 - 90)
        tip = (cx + r * math.cos(a), cy + r * math.sin(a))
        bl = (cx + r * 0.28 * math.cos(a - math.radians(45)), cy + r * 0.28 * math.sin(a - math.radians(45)))
        sp.add(path(poly([tip, bl, (cx, cy)]), fill=light))
    sp.add(path(d, **ol(width)))
    if hole:
        sp.add(circle(cx, cy, r * 0.16, fill=edge, **ol(width * 0.7)))


def shurikens():
    sp = Sprite("ninja/shuriken_hand", 24, 24)
    shuriken_shape(sp, 12, 12, 10.5, STEEL, STEEL_DARK, STEEL_LIGHT, width=2.2)
    sp = Sprite("ninja/shuriken", 36, 36)
    shuriken_shape(sp, 18, 18, 16, STEEL, STEEL_DARK, STEEL_LIGHT)
    sp = Sprite("ninja/shuriken_gold", 44, 44)
    sp.add(circle(22, 22, 21, fill=sp.rad([(0, COIN_LIGHT, 0.7), (100, COIN, 0.0)])))
    shuriken_shape(sp, 22, 22, 17, COIN, COIN_DARK, COIN_LIGHT)


def ghost():
    """Flat dash after-image: one path, so overlaps don't double the alpha."""
    sp = Sprite("ninja/ghost", 110, 150, (0.5, 0.0))
    X = lambda x: 55 + x * 100
    Y = lambda y: 150 - y * 100
    subs = []
    subs.append(ell(X(0.13), Y(1.17), 25, 24))                      # head, leaning in
    subs.append(poly(cw([(X(-0.11), Y(0.93)), (X(0.1), Y(0.98)), (X(0.13), Y(0.8)),
                         (X(0.05), Y(0.55)), (X(-0.16), Y(0.55)), (X(-0.17), Y(0.75))])))
    # scarf streaming far back
    subs.append(poly(cw([(X(-0.05), Y(0.98)), (X(-0.3), Y(1.02)), (X(-0.5), Y(1.06)),
                         (X(-0.53), Y(1.0)), (X(-0.45), Y(0.98)), (X(-0.3), Y(0.95)),
                         (X(-0.06), Y(0.9))])))
    # arms swept back
    subs.append(poly(cw([(X(0.02), Y(0.9)), (X(-0.2), Y(0.8)), (X(-0.38), Y(0.74)),
                         (X(-0.4), Y(0.66)), (X(-0.18), Y(0.7)), (X(0.03), Y(0.8))])))
    subs.append(ell(X(-0.4), Y(0.7), 5.5, 5.5))
    # legs in a long stride
    subs.append(poly(cw([(X(0.0), Y(0.6)), (X(0.2), Y(0.4)), (X(0.32), Y(0.16)),
                         (X(0.42), Y(0.12)), (X(0.42), Y(0.05)), (X(0.24), Y(0.07)),
                         (X(0.1), Y(0.34)), (X(-0.08), Y(0.5))])))
    subs.append(poly(cw([(X(-0.15), Y(0.6)), (X(-0.25), Y(0.35)), (X(-0.42), Y(0.18)),
                         (X(-0.48), Y(0.06)), (X(-0.36), Y(0.05)), (X(-0.16), Y(0.3)),
                         (X(-0.02), Y(0.52))])))
    sp.add(path(" ".join(subs), fill="#d8defc", fill_opacity=0.55))
    return sp


def build():
    head()
    torso()
    scarf1()
    scarf2()
    for side in ("front", "back"):
        upper_arm(side)
        lower_arm(side)
        upper_leg(side)
        lower_leg(side)
    shurikens()
    ghost()

    rig = Rig("ninja")
    rig.part("torso", "ninja/torso", None, HIP, 7)
    rig.part("head", "ninja/head", "torso", NECK, 10)
    rig.part("scarf_1", "ninja/scarf_1", "torso", SCARF_ROOT, 1)
    rig.part("scarf_2", "ninja/scarf_2", "scarf_1", SCARF_MID, 0)
    rig.part("upper_arm_back", "ninja/upper_arm_back", "torso", SHOULDER_B, 3)
    rig.part("lower_arm_back", "ninja/lower_arm_back", "upper_arm_back", ELBOW_B, 2)
    rig.part("upper_leg_back", "ninja/upper_leg_back", "torso", HIP_B, 5)
    rig.part("lower_leg_back", "ninja/lower_leg_back", "upper_leg_back", KNEE_B, 4)
    rig.part("upper_leg_front", "ninja/upper_leg_front", "torso", HIP_F, 9)
    rig.part("lower_leg_front", "ninja/lower_leg_front", "upper_leg_front", KNEE_F, 8)
    rig.part("upper_arm_front", "ninja/upper_arm_front", "torso", SHOULDER_F, 12)
    rig.part("lower_arm_front", "ninja/lower_arm_front", "upper_arm_front", ELBOW_F, 13)
    rig.attach("shuriken_hand", "ninja/shuriken_hand", "lower_arm_front",
               (FIST_F[0] + 0.01, FIST_F[1]), 14)
    return rig
