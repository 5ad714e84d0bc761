"""Six parallax layers per world, 24 x 12 units, tileable left to right.

layer0 is the sky (opaque); layers 1..5 step from the horizon colour toward
the world's ground colour and leave their upper part mostly transparent.
Every shape that crosses the left or right edge is drawn again one width
over, and ridges are sums of sines with whole periods, so the edges match.
"""

import math

from palette import WORLDS
from svg import (Sprite, box, circle, darken, ell, lighten, mix, path, poly, rng,
                 rrect, smooth)

W, H = 2400, 1200


def layer(world, i):
    return Sprite(f"bg/{world}/layer{i}", W, H)


def tone(world, t, toward=None):
    w = WORLDS[world]
    return mix(w["sky_bottom"], toward or w["ground"], t)


def ridge(base, waves, step=12):
    """Periodic ridge line: waves = [(cycles across W, amplitude, phase)]."""
    pts = []
    for x in range(0, W + 1, step):
        y = base + sum(a * math.sin(2 * math.pi * k * x / W + p) for k, a, p in waves)
        pts.append((x, y))
    return pts


def below(pts, bottom=H):
    return poly(pts + [(W, bottom), (0, bottom)])


def wrapx(fn, x, half):
    """fn(x) plus its copies one width over when it reaches an edge."""
    out = [fn(x)]
    if x - half < 0:
        out.append(fn(x + W))
    if x + half > W:
        out.append(fn(x - W))
    return out


def jagged(r, n, base, hmin, hmax):
    """Periodic mountain line: n peaks spread over W, replicated across edges."""
    peaks = []
    for k in range(n):
        x = (k + r.uniform(0.2, 0.8)) * W / n
        peaks.append((x, base - r.uniform(hmin, hmax)))
    pts = []
    allp = [(x - W, y) for x, y in peaks] + peaks + [(x + W, y) for x, y in peaks]
    for j in range(len(allp) - 1):
        (x0, y0), (x1, y1) = allp[j], allp[j + 1]
        pts.append((x0, y0))
        vx = (x0 + x1) / 2 + (x1 - x0) * r.uniform(-0.12, 0.12)
        vy = base - r.uniform(0.05, 0.3) * (hmax - hmin)
        pts.append((vx, vy))
        # a shoulder on the way down gives the peaks some character
        pts.append((x0 + (vx - x0) * 0.45, y0 + (vy - y0) * 0.3 + r.uniform(-12, 12)))
    pts.append(allp[-1])
    pts.sort()
    # periodic: reuse the middle copy's points for every copy
    mid = [(x, y) for x, y in pts if 0 <= x < W]
    full = [(x - W, y) for x, y in mid] + mid + [(x + W, y) for x, y in mid]
    return full, peaks


def far_fill(pts):
    return poly(pts + [(pts[-1][0], H), (pts[0][0], H)])


# ------------------------------------------------------------------ skies

def sky(world, extras):
    w = WORLDS[world]
    sp = layer(world, 0)
    sp.add(path(box(0, 0, W, H), fill=sp.lin([(0, w["sky_top"]), (72, w["sky_bottom"]), (100, w["sky_bottom"])])))
    extras(sp)
    return sp


def soft(sp, cx, cy, rx, ry, color, alpha):
    return path(ell(cx, cy, rx, ry), fill=sp.rad([(0, color, alpha), (100, color, 0.0)]))


# ------------------------------------------------------------------ bamboo grove

def bamboo_stalk(x, top, bottom, width, color, node, lean=0.0, gap=90):
    items = [path(poly([(x - width / 2, bottom), (x - width / 2 + lean, top), (x + width / 2 + lean, top),
                        (x + width / 2, bottom)]), fill=color)]
    y = bottom - 90
    while y > top + 30:
        f = (bottom - y) / (bottom - top)
        xx = x + lean * f
        items.append(path(box(xx - width / 2 - 1, y, width + 2, max(3, width * 0.18)), fill=node))
        y -= gap
    return "".join(items)


def bamboo_leaves(x, y, color, s=1.0, seed=0):
    """A spray of narrow leaves hanging off one side of a stalk."""
    out = []
    r = rng(seed)
    side = 1 if r.random() < 0.5 else -1
    for k in range(4):
        a = math.radians(90 - side * (35 + k * 16 + r.uniform(-6, 6)))
        L = (46 + 10 * k) * s
        tip = (x + L * math.cos(a), y + L * math.sin(a) * 0.55 + 10 * s)
        mid = ((x + tip[0]) / 2, (y + tip[1]) / 2 - 4 * s)
        nx, ny = 0.0, 6 * s
        out.append(path(smooth([(x, y), (mid[0], mid[1] - ny), tip, (mid[0], mid[1] + ny)], t=0.7), fill=color))
    return "".join(out)


def truc():
    w = WORLDS["truc"]
    r = rng(11)

    def extras(sp):
        sp.add(soft(sp, 1560, 640, 420, 300, "#fff4dc", 0.8),
               circle(1560, 640, 120, fill="#fff1d2", opacity=0.9))
        for x, y, rx in ((300, 260, 260), (1000, 180, 320), (1900, 300, 280), (2300, 200, 200)):
            sp.add(*wrapx(lambda xx, y=y, rx=rx: path(ell(xx, y, rx, 26), fill="#ffffff", opacity=0.22), x, rx))
            sp.add(*wrapx(lambda xx, y=y, rx=rx: path(ell(xx + rx * 0.3, y + 22, rx * 0.6, 16), fill="#ffe9d6",
                                                      opacity=0.3), x, rx))
    sky("truc", extras)

    sp = layer("truc", 1)   # misty far hills
    c = tone("truc", 0.14, "#b77a6a")
    sp.add(path(below(ridge(730, [(2, 60, 0.3), (5, 30, 1.1), (9, 12, 2.0)])), fill=c))
    sp.add(path(box(0, 820, W, 380), fill=sp.lin([(0, w["sky_bottom"], 0.0), (100, w["sky_bottom"], 0.5)])))

    sp = layer("truc", 2)   # hills with pagodas
    c = tone("truc", 0.3, "#8a6a55")
    line = ridge(800, [(3, 55, 1.7), (7, 22, 0.4), (1, 30, 2.2)])
    sp.add(path(below(line), fill=c))
    for px, s in ((520, 1.0), (1720, 0.8)):
        y = min(p[1] for p in line if abs(p[0] - px) < 30) + 10
        sp.add(pagoda(px, y, s, c))
    sp.add(path(box(0, 880, W, 320), fill=sp.lin([(0, w["sky_bottom"], 0.0), (100, w["sky_bottom"], 0.35)])))

    sp = layer("truc", 3)   # a distant grove, pale in the haze
    c = tone("truc", 0.3, w["greens"][0])
    node = darken(c, 0.08)
    for k in range(18):
        x = (k + r.uniform(0, 0.8)) * W / 18
        top, lean, gap, seed = r.uniform(-20, 200), r.uniform(-20, 20), r.choice((80, 95, 110)), k
        sp.add(*wrapx(lambda xx, top=top, lean=lean, gap=gap: bamboo_stalk(xx, top, 1200, 14, c, node, lean, gap), x, 40))
        for j in range(3):
            y = top + 120 + j * 170 + r.uniform(-30, 30)
            f = (1200 - y) / (1200 - top)
            sp.add(*wrapx(lambda xx, y=y, f=f, lean=lean, seed=seed * 5 + j: bamboo_leaves(xx + lean * f, y, c, 0.8, seed),
                          x, 90))
    sp.add(path(below(ridge(900, [(4, 20, 0.2), (9, 10, 1.0)])), fill=c))
    sp.add(path(box(0, 0, W, 1200), fill=sp.lin([(0, w["sky_bottom"], 0.25), (100, w["sky_bottom"], 0.05)])))

    sp = layer("truc", 4)   # mid bamboo with lanterns
    c = tone("truc", 0.5, w["greens"][1])
    node = darken(c, 0.18)
    leaf = tone("truc", 0.45, w["greens"][2])
    for k in range(9):
        x = (k + r.uniform(0.1, 0.9)) * W / 9
        lean, gap = r.uniform(-40, 40), r.choice((100, 120, 140))
        sp.add(*wrapx(lambda xx, lean=lean, gap=gap: bamboo_stalk(xx, -20, 1200, 26, c, node, lean, gap), x, 60))
        for j in range(3):
            y = 60 + j * 230 + r.uniform(-40, 40)
            f = (1200 - y) / 1220
            sp.add(*wrapx(lambda xx, y=y, f=f, lean=lean, seed=k * 7 + j: bamboo_leaves(xx + lean * f, y, leaf, 1.3, seed),
                          x, 130))
    for x, y in ((430, 560), (1310, 480), (2120, 600)):
        sp.add(*wrapx(lambda xx, y=y: lantern(sp, xx, y), x, 80))
    sp.add(path(below(ridge(1010, [(3, 18, 1.0), (8, 8, 0.0)])), fill=tone("truc", 0.62, w["ground"])))

    sp = layer("truc", 5)   # nearest: a few big stalks and the grass bank
    c = tone("truc", 0.68, w["greens"][0])
    node = darken(c, 0.2)
    leaf = tone("truc", 0.62, w["greens"][1])
    for k, (x, lean) in enumerate(((160, 20), (980, -30), (1700, 25))):
        sp.add(*wrapx(lambda xx, lean=lean: bamboo_stalk(xx, -20, 1200, 46, c, node, lean, 150), x, 80))
        for j, y in enumerate((40, 300)):
            f = (1200 - y) / 1220
            sp.add(*wrapx(lambda xx, y=y, f=f, lean=lean, seed=k * 3 + j + 50: bamboo_leaves(xx + lean * f, y, leaf, 2.0, seed),
                          x, 200))
    bank = ridge(1080, [(5, 16, 0.5), (11, 8, 1.3)], step=8)
    sp.add(path(below(bank), fill=tone("truc", 0.78, w["ground"])))
    grass = tone("truc", 0.7, w["greens"][1])
    for k in range(120):
        x = k * W / 120 + r.uniform(0, 12)
        h = r.uniform(20, 50)
        y = 1080 + 16 * math.sin(2 * math.pi * 5 * x / W + 0.5) + 8 * math.sin(2 * math.pi * 11 * x / W + 1.3)
        sp.add(*wrapx(lambda xx, y=y, h=h: path(poly([(xx - 8, y + 6), (xx + 3, y - h), (xx + 8, y + 6)]), fill=grass),
                      x, 10))


def pagoda(x, base, s, c):
    out = []
    y = base
    wd = 150 * s
    for tier in range(4):
        h = 40 * s
        out.append(path(box(x - wd * 0.32, y - h, wd * 0.64, h), fill=c))
        roof = [(x - wd * 0.62, y - h + 6 * s), (x - wd * 0.42, y - h - 16 * s), (x + wd * 0.42, y - h - 16 * s),
                (x + wd * 0.62, y - h + 6 * s), (x + wd * 0.4, y - h - 2 * s), (x - wd * 0.4, y - h - 2 * s)]
        out.append(path(smooth(roof, t=0.4), fill=c))
        y -= h + 14 * s
        wd *= 0.82
    out.append(path(box(x - 4 * s, y - 50 * s, 8 * s, 50 * s), fill=c))
    return "".join(out)


def lantern(sp, x, y):
    return "".join([
        path(poly([(x, y - 120), (x, y - 30)], closed=False), stroke="#6e5a3a", stroke_width=3),
        path(ell(x, y, 70, 70), fill=sp.rad([(0, "#ffb347", 0.55), (100, "#ffb347", 0.0)])),
        path(smooth([(x - 22, y - 30), (x + 22, y - 30), (x + 30, y), (x + 22, y + 30), (x - 22, y + 30), (x - 30, y)], t=0.8),
             fill="#ffb347"),
        path(box(x - 18, y - 36, 36, 8), fill="#5a3a2a"),
        path(box(x - 18, y + 28, 36, 8), fill="#5a3a2a"),
        path(smooth([(x - 26, y - 6), (x + 26, y - 6)], closed=False), stroke="#e08a3a", stroke_width=3),
    ])


# ------------------------------------------------------------------ forest

def trunk(x, top, bottom, width, color, flare=1.8):
    return path(smooth([(x - width / 2, top), (x + width / 2, top), (x + width * 0.55, bottom - 140),
                        (x + width * flare * 0.5, bottom), (x - width * flare * 0.5, bottom),
                        (x - width * 0.55, bottom - 140)], t=0.5), fill=color)


def vine(x, top, length, color, leaf, phase):
    pts = [(x + 18 * math.sin(k * 0.9 + phase), top + k * length / 6) for k in range(7)]
    out = [path(smooth(pts, closed=False), stroke=color, stroke_width=5, stroke_linecap="round")]
    for k in range(1, 7):
        px, py = pts[k]
        s = -1 if k % 2 else 1
        out.append(path(smooth([(px, py), (px + s * 14, py - 6), (px + s * 26, py + 4), (px + s * 12, py + 8)], t=0.8),
                        fill=leaf))
    return "".join(out)


def rung():
    w = WORLDS["rung"]
    r = rng(23)

    def extras(sp):
        for x in (400, 1100, 1800):
            sp.add(*wrapx(lambda xx: path(poly([(xx - 60, 0), (xx + 40, 0), (xx + 340, 1200), (xx + 140, 1200)]),
                                          fill=sp.lin([(0, "#d8f0d0", 0.22), (100, "#d8f0d0", 0.0)])), x, 360))
        sp.add(soft(sp, 1200, 120, 900, 260, "#9fd0c0", 0.35))
    sky("rung", extras)

    sp = layer("rung", 1)   # far trunks in mist
    c = tone("rung", 0.15, "#2d4a5a")
    for k in range(14):
        x = (k + r.uniform(0.1, 0.9)) * W / 14
        wd = r.uniform(50, 110)
        sp.add(*wrapx(lambda xx, wd=wd: trunk(xx, -10, 1200, wd, c, 1.5), x, wd * 1.2))
    sp.add(path(below(ridge(860, [(3, 30, 0.0), (7, 12, 1.0)])), fill=c))
    sp.add(path(box(0, 500, W, 700), fill=sp.lin([(0, w["sky_bottom"], 0.0), (100, w["sky_bottom"], 0.45)])))

    sp = layer("rung", 2)   # giant trunks
    c = tone("rung", 0.32, w["ground"])
    for k in range(6):
        x = (k + r.uniform(0.15, 0.85)) * W / 6
        wd = r.uniform(140, 230)
        sp.add(*wrapx(lambda xx, wd=wd: trunk(xx, -10, 1200, wd, c, 2.0), x, wd * 1.1))
        sp.add(*wrapx(lambda xx, wd=wd: path(poly([(xx - wd * 0.2, 100), (xx - wd * 0.1, 700)], closed=False),
                                              stroke=lighten(c, 0.08), stroke_width=8, stroke_linecap="round"), x, wd))
    sp.add(path(below(ridge(940, [(4, 24, 0.7), (9, 10, 0.2)])), fill=c))

    sp = layer("rung", 3)   # hanging vines and a mid canopy
    c = tone("rung", 0.45, w["greens"][0])
    leaf = tone("rung", 0.4, w["greens"][2])
    canopy = ridge(60, [(6, 40, 0.0), (13, 20, 1.0)], step=10)
    sp.add(path(poly([(0, 0), (W, 0)] + list(reversed(canopy))), fill=c))
    for k in range(18):
        x = (k + r.uniform(0, 1)) * W / 18
        L, ph = r.uniform(240, 560), r.uniform(0, 6)
        sp.add(*wrapx(lambda xx, L=L, ph=ph: vine(xx, 60, L, c, leaf, ph), x, 60))
    sp.add(path(below(ridge(1000, [(5, 20, 0.2), (11, 8, 1.4)])), fill=tone("rung", 0.5, w["ground"])))

    sp = layer("rung", 4)   # roots, moss mounds, glowing mushrooms
    c = tone("rung", 0.62, w["ground"])
    moss = tone("rung", 0.58, w["greens"][1])
    for k in range(5):
        x = (k + r.uniform(0.1, 0.9)) * W / 5
        span, hgt = r.uniform(140, 240), r.uniform(60, 120)
        sp.add(*wrapx(lambda xx, span=span, hgt=hgt: path(smooth([(xx - span, 1070), (xx - span * 0.5, 1040 - hgt * 0.6),
                                                                  (xx, 1030 - hgt), (xx + span * 0.4, 1040 - hgt * 0.5),
                                                                  (xx + span, 1070)], closed=False),
                                                           stroke=c, stroke_width=30, stroke_linecap="round"), x, span + 20))
    sp.add(path(below(ridge(1040, [(6, 22, 0.0), (13, 9, 2.0)])), fill=c))
    sp.add(path(below(ridge(1060, [(6, 18, 0.4), (13, 8, 1.0)])), fill=moss))
    for k in range(9):
        x = (k + r.uniform(0.1, 0.9)) * W / 9
        sp.add(*wrapx(lambda xx: mushroom(sp, xx, 1050, 1.0), x, 80))

    sp = layer("rung", 5)   # nearest ferns and fireflies
    c = tone("rung", 0.75, w["greens"][0])
    sp.add(path(below(ridge(1110, [(4, 14, 0.3), (10, 8, 2.1)])), fill=tone("rung", 0.8, w["ground"])))
    for k in range(14):
        x = (k + r.uniform(0, 1)) * W / 14
        s = r.uniform(0.8, 1.4)
        sp.add(*wrapx(lambda xx, s=s: fern(xx, 1120, s, c), x, 160 * s))
    for k in range(16):
        x, y = r.uniform(0, W), r.uniform(500, 1000)
        sp.add(*wrapx(lambda xx, y=y: path(ell(xx, y, 16, 16), fill=sp.rad([(0, w["accent"], 0.9), (100, w["accent"], 0.0)])),
                      x, 16))
        sp.add(*wrapx(lambda xx, y=y: circle(xx, y, 3, fill="#f6ffc8"), x, 4))


def mushroom(sp, x, y, s):
    return "".join([
        path(ell(x, y - 30 * s, 60 * s, 40 * s), fill=sp.rad([(0, "#8ee04b", 0.35), (100, "#8ee04b", 0.0)])),
        path(box(x - 5 * s, y - 30 * s, 10 * s, 30 * s), fill="#c9d8b0"),
        path(smooth([(x - 26 * s, y - 26 * s), (x, y - 48 * s), (x + 26 * s, y - 26 * s)], t=0.8), fill="#a8d86a"),
    ])


def fern(x, base, s, c):
    out = []
    for k, a in enumerate((-160, -125, -90, -55, -20)):
        ang = math.radians(a)
        L = 130 * s * (0.75 + 0.25 * (k % 2))
        tip = (x + L * math.cos(ang), base + L * math.sin(ang) * 0.8)
        ctrl = (x + L * 0.55 * math.cos(ang), base + L * 0.55 * math.sin(ang) * 0.8 - 30 * s)
        frond = [(x, base), ctrl, tip]
        out.append(path(smooth(frond, closed=False), stroke=c, stroke_width=16 * s, stroke_linecap="round"))
    return "".join(out)


# ------------------------------------------------------------------ mountain

def pine(x, base, h, c):
    pts = [(x, base - h)]
    for k in range(4):
        f = (k + 1) / 4
        pts += [(x + h * 0.22 * f, base - h + h * f * 0.85), (x + h * 0.08 * f, base - h + h * f * 0.8)]
    right = pts
    left = [(2 * x - px, py) for px, py in reversed(pts[1:])]
    body = right + [(x + 6, base - h * 0.12), (x + 6, base), (x - 6, base), (x - 6, base - h * 0.12)] + left
    return path(poly(body), fill=c)


def snowcap(pts_line, peaks, c, depth):
    out = []
    for px, py in peaks:
        for dx in (-W, 0, W):
            x = px + dx
            if -200 < x < W + 200:
                out.append(path(poly([(x, py), (x + depth * 0.9, py + depth), (x + depth * 0.45, py + depth * 0.8),
                                      (x + depth * 0.1, py + depth * 1.05), (x - depth * 0.3, py + depth * 0.75),
                                      (x - depth * 0.8, py + depth)]), fill=c))
    return out


def nui():
    w = WORLDS["nui"]
    r = rng(37)

    def extras(sp):
        for x, y, rx, a in ((300, 150, 420, 0.55), (1150, 90, 520, 0.6), (2000, 170, 460, 0.5), (1600, 330, 300, 0.3)):
            sp.add(*wrapx(lambda xx, y=y, rx=rx, a=a: path(smooth([(xx - rx, y + 40), (xx - rx * 0.6, y - 20),
                                                                  (xx - rx * 0.1, y - 50), (xx + rx * 0.4, y - 30),
                                                                  (xx + rx, y + 30), (xx + rx * 0.3, y + 60),
                                                                  (xx - rx * 0.5, y + 64)], t=0.8),
                                                           fill="#2a3550", opacity=a), x, rx))
        sp.add(soft(sp, 1700, 520, 500, 260, "#dfe9f5", 0.3))
    sky("nui", extras)

    sp = layer("nui", 1)   # far snowy peaks
    c = tone("nui", 0.16, "#5a6780")
    line, peaks = jagged(r, 6, 760, 160, 360)
    sp.add(path(far_fill(line), fill=c))
    sp.add(*snowcap(line, peaks, mix(c, "#ffffff", 0.55), 70))
    sp.add(path(box(0, 700, W, 500), fill=sp.lin([(0, w["sky_bottom"], 0.0), (100, w["sky_bottom"], 0.5)])))

    sp = layer("nui", 2)   # nearer peaks
    c = tone("nui", 0.32, "#4f5668")
    line, peaks = jagged(r, 5, 870, 120, 300)
    sp.add(path(far_fill(line), fill=c))
    sp.add(*snowcap(line, peaks, mix(c, "#ffffff", 0.6), 60))

    sp = layer("nui", 3)   # storm band and a pine ridge
    c = tone("nui", 0.45, w["greens"][0])
    for x, y, rx in ((200, 420, 300), (900, 380, 360), (1600, 440, 320), (2250, 400, 260)):
        sp.add(*wrapx(lambda xx, y=y, rx=rx: path(ell(xx, y, rx, 50), fill="#3a4562", opacity=0.35), x, rx))
    line = ridge(940, [(3, 40, 0.5), (8, 14, 1.2)])
    sp.add(path(below(line), fill=c))
    for k in range(40):
        x = (k + r.uniform(0, 1)) * W / 40
        y = 940 + 40 * math.sin(2 * math.pi * 3 * x / W + 0.5) + 14 * math.sin(2 * math.pi * 8 * x / W + 1.2)
        h = r.uniform(70, 130)
        sp.add(*wrapx(lambda xx, y=y, h=h: pine(xx, y + 10, h, c), x, h * 0.3))

    sp = layer("nui", 4)   # rocky ridge with snow and pines
    c = tone("nui", 0.6, w["ground"])
    line, peaks = jagged(r, 7, 1060, 40, 140)
    sp.add(path(far_fill(line), fill=c))
    sp.add(*snowcap(line, peaks, "#dfe7f0", 34))
    pc = tone("nui", 0.62, w["greens"][0])
    for k in range(10):
        x = (k + r.uniform(0, 1)) * W / 10
        h = r.uniform(140, 220)
        sp.add(*wrapx(lambda xx, h=h: pine(xx, 1120, h, pc), x, h * 0.3))

    sp = layer("nui", 5)   # nearest boulders in snow
    c = tone("nui", 0.75, w["ground"])
    for k in range(7):
        x = (k + r.uniform(0.1, 0.9)) * W / 7
        rx = r.uniform(90, 170)
        sp.add(*wrapx(lambda xx, rx=rx: path(smooth([(xx - rx, 1200), (xx - rx * 0.9, 1110), (xx - rx * 0.4, 1050),
                                                     (xx + rx * 0.3, 1060), (xx + rx * 0.9, 1120), (xx + rx, 1200)],
                                                    t=0.7), fill=c), x, rx))
        sp.add(*wrapx(lambda xx, rx=rx: path(smooth([(xx - rx * 0.7, 1080), (xx - rx * 0.35, 1046), (xx + rx * 0.3, 1056),
                                                     (xx + rx * 0.7, 1085), (xx + rx * 0.2, 1076), (xx - rx * 0.2, 1082)],
                                                    t=0.7), fill="#e8eef5"), x, rx))
    sp.add(path(below(ridge(1150, [(5, 10, 0.2), (12, 6, 1.0)])), fill="#dfe7f0"))


# ------------------------------------------------------------------ serpent's lair

def pillar(x, base, h, wd, c, broken):
    top = base - h
    pts = [(x - wd / 2, base), (x - wd / 2, top + 20)]
    if broken:
        pts += [(x - wd * 0.2, top), (x + wd * 0.05, top + 26), (x + wd * 0.3, top + 8)]
    else:
        pts += [(x - wd * 0.7, top + 10), (x - wd * 0.7, top - 10), (x + wd * 0.7, top - 10), (x + wd * 0.7, top + 10)]
    pts += [(x + wd / 2, top + 20), (x + wd / 2, base)]
    return path(poly(pts), fill=c)


def boss():
    w = WORLDS["boss"]
    r = rng(53)

    def extras(sp):
        sp.add(soft(sp, 1500, 360, 520, 420, w["accent"], 0.35),
               circle(1500, 360, 130, fill="#e6d8ff", opacity=0.85),
               circle(1450, 330, 30, fill="#cbb6f0", opacity=0.6),
               circle(1545, 410, 18, fill="#cbb6f0", opacity=0.6))
        for _ in range(40):
            x, y = r.uniform(0, W), r.uniform(60, 900)
            sp.add(*wrapx(lambda xx, y=y: circle(xx, y, 2.2, fill="#ffb067", opacity=0.7), x, 3))
    sky("boss", extras)

    sp = layer("boss", 1)   # far ruined pillars
    c = tone("boss", 0.18, "#1b1026")
    for k in range(16):
        x = (k + r.uniform(0.1, 0.9)) * W / 16
        h, br = r.uniform(260, 520), r.random() < 0.5
        sp.add(*wrapx(lambda xx, h=h, br=br: pillar(xx, 900, h, 46, c, br), x, 40))
    sp.add(path(below(ridge(880, [(3, 26, 0.0), (7, 10, 1.0)])), fill=c))

    sp = layer("boss", 2)   # shrine ruins with a broken gate
    c = tone("boss", 0.34, w["ground"])
    sp.add(path(below(ridge(930, [(2, 30, 1.0), (6, 14, 0.2)])), fill=c))
    for x in (700, 1900):
        sp.add(*wrapx(lambda xx: broken_torii(xx, 940, c), x, 220))
    for k in range(7):
        x = (k + r.uniform(0.1, 0.9)) * W / 7
        h, br = r.uniform(300, 480), r.random() < 0.6
        sp.add(*wrapx(lambda xx, h=h, br=br: pillar(xx, 960, h, 70, c, br), x, 60))

    sp = layer("boss", 3)   # crags with ember cracks
    c = tone("boss", 0.5, w["ground"])
    line, peaks = jagged(r, 6, 1010, 60, 220)
    sp.add(path(far_fill(line), fill=c))
    for px, py in peaks:
        for dx in (-W, 0, W):
            x = px + dx
            if -100 < x < W + 100:
                crack = [(x, py + 30), (x - 14, py + 80), (x + 10, py + 130), (x - 6, py + 190)]
                sp.add(path(poly(crack, closed=False), stroke=w["ember"], stroke_width=7, opacity=0.35,
                            stroke_linecap="round"),
                       path(poly(crack, closed=False), stroke="#ffb067", stroke_width=2.5, stroke_linecap="round"))

    sp = layer("boss", 4)   # near pillars and spirit wisps
    c = tone("boss", 0.64, w["ground"])
    for k in range(5):
        x = (k + r.uniform(0.1, 0.9)) * W / 5
        h, br = r.uniform(380, 620), r.random() < 0.5
        sp.add(*wrapx(lambda xx, h=h, br=br: pillar(xx, 1200, h, 96, c, br), x, 80))
    for k in range(8):
        x, y = r.uniform(0, W), r.uniform(500, 950)
        sp.add(*wrapx(lambda xx, y=y: path(ell(xx, y, 40, 40), fill=sp.rad([(0, w["accent"], 0.55), (100, w["accent"], 0.0)])),
                      x, 44))
        sp.add(*wrapx(lambda xx, y=y: path(smooth([(xx, y - 36), (xx + 9, y - 8), (xx + 10, y + 6), (xx, y + 13),
                                                   (xx - 10, y + 6), (xx - 9, y - 8)], t=0.8),
                                           fill="#d9c6ff", opacity=0.75), x, 14))

    sp = layer("boss", 5)   # obsidian rocks with glowing cracks
    c = tone("boss", 0.8, w["ground"])
    sp.add(path(below(ridge(1110, [(4, 18, 0.1), (9, 10, 1.7)])), fill=c))
    for k in range(6):
        x = (k + r.uniform(0.1, 0.9)) * W / 6
        rx = r.uniform(80, 150)
        sp.add(*wrapx(lambda xx, rx=rx: path(poly([(xx - rx, 1200), (xx - rx * 0.7, 1060), (xx - rx * 0.1, 1000),
                                                   (xx + rx * 0.5, 1040), (xx + rx, 1200)]), fill=c), x, rx))
        sp.add(*wrapx(lambda xx, rx=rx: path(poly([(xx - rx * 0.1, 1010), (xx + rx * 0.1, 1080), (xx - rx * 0.05, 1140)],
                                                  closed=False), stroke=w["ember"], stroke_width=3), x, rx))
    sp.add(path(box(0, 1130, W, 70), fill=sp.lin([(0, w["ember"], 0.0), (100, w["ember"], 0.35)])))


def broken_torii(x, base, c):
    return "".join([
        path(poly([(x - 150, base), (x - 140, base - 320), (x - 118, base - 320), (x - 110, base)]), fill=c),
        path(poly([(x + 110, base), (x + 118, base - 210), (x + 132, base - 230), (x + 142, base - 200), (x + 150, base)]),
             fill=c),
        path(poly([(x - 200, base - 300), (x + 40, base - 340), (x + 44, base - 310), (x - 196, base - 272)]), fill=c),
        path(box(x - 170, base - 260, 120, 22), fill=c),
    ])


def build():
    truc()
    rung()
    nui()
    boss()
