"""Scenery props that break up long stretches of a level: a lantern, a shrine,
a fence, a rock and a banner in each world's materials (`props/<world>/<name>`),
plus a few that belong to one world only. Scenery: no outline, no hazard
colours, nothing flat-topped at a height the ninja jumps to."""

import math

from palette import PROPS, WORLDS
from svg import Sprite, box, darken, ell, lighten, mix, path, poly, rng, rrect, smooth, spline

BOTTOM = (0.5, 0.0)
TOP = (0.5, 1.0)
WORLD_NAMES = ("truc", "rung", "nui", "boss")


def toward_sky(world, c, t=0.18):
    """Props sit a little into the air: a step toward the horizon colour."""
    return mix(c, WORLDS[world]["sky_bottom"], t)


def blob(x, y, rx, ry, seed, n=9, wobble=0.18):
    """A soft irregular blob (moss, snow, a bush) as path data."""
    r = rng(seed)
    pts = []
    for k in range(n):
        a = 2 * math.pi * k / n
        f = 1 + r.uniform(-wobble, wobble)
        pts.append((x + rx * f * math.cos(a), y + ry * f * math.sin(a)))
    return smooth(pts, t=0.9)


def cap(world, c, x0, x1, y, depth, seed):
    """Snow or moss lying along a top edge from x0 to x1 at y, hanging down a little."""
    r = rng(seed)
    pts = [(x0 - 2, y + depth * 0.4)]
    n = max(3, int((x1 - x0) / 16))
    for k in range(n + 1):
        x = x0 + (x1 - x0) * k / n
        pts.append((x, y - depth * r.uniform(0.35, 0.6)))
    for k in range(n, -1, -1):
        x = x0 + (x1 - x0) * k / n
        pts.append((x, y + depth * r.uniform(0.2, 0.75)))
    return path(smooth(pts, t=0.7), fill=c)


def cover(c, outline, x0, x1, depth, seed):
    """Snow or moss lying over a rounded top: the outline's part between x0 and
    x1 (top points, left to right), with a soft uneven lower edge."""
    r = rng(seed)
    top = [pt for pt in spline(outline, 10) if x0 <= pt[0] <= x1]
    under = [(x, y + depth * r.uniform(0.5, 1.1)) for x, y in reversed(top[1:-1:3])]
    return path(smooth([(top[0][0], top[0][1] - 2)] + [(x, y - 3) for x, y in top[1:-1:2]]
                       + [(top[-1][0], top[-1][1] - 2)] + under, t=0.6), fill=c)


def dressing(world, sp, x0, x1, y, depth, seed):
    """The world's cover on a top edge: moss in the forest, snow on the mountain."""
    p = PROPS[world]
    if world == "rung":
        sp.add(cap(world, p["moss"], x0, x1, y, depth, seed))
    elif world == "nui":
        sp.add(cap(world, p["snow"], x0, x1, y, depth * 1.2, seed))


def tufts(world, sp, x0, x1, base, seed):
    """Grass or moss tufts round a prop's foot, so it stands in the ground."""
    p = PROPS[world]
    r = rng(seed)
    if world == "truc":
        colours = (p["grass"], p["grass_light"])
    elif world == "rung":
        colours = (p["moss"], p["moss_light"])
    elif world == "nui":
        sp.add(path(blob((x0 + x1) / 2, base - 2, (x1 - x0) / 2, 7, seed, wobble=0.1), fill=p["snow"]))
        return
    else:
        return
    x = x0
    while x < x1:
        h = r.uniform(10, 18)
        c = colours[r.random() < 0.4]
        sp.add(path(poly([(x - 5, base), (x - 2 + r.uniform(-3, 3), base - h), (x + 1, base - h * 0.4),
                          (x + 4 + r.uniform(-3, 3), base - h * 0.9), (x + 7, base)]), fill=c))
        x += r.uniform(8, 14)


# ------------------------------------------------------------------ lantern

LANTERN_W, LANTERN_H = 80, 170
LANTERN_LIGHT = (40, 75)  # the light box's middle, in px


def lantern(world):
    """A stone lantern (wood and paper in the grove): base, shaft, light box, roof."""
    p = PROPS[world]
    sp = Sprite(f"props/{world}/lantern", LANTERN_W, LANTERN_H, BOTTOM)
    stone = toward_sky(world, p["wood"] if world == "truc" else p["stone"])
    dark = toward_sky(world, p["wood_dark"] if world == "truc" else p["stone_dark"])
    light = p["glow"]  # the window; the template's glow sits on it (1.05 units up)
    sp.add(path(rrect(12, 152, 56, 18, 4), fill=dark))
    sp.add(path(poly([(30, 153), (32, 100), (48, 100), (50, 153)]), fill=stone))
    sp.add(path(rrect(16, 90, 48, 12, 3), fill=dark))
    sp.add(path(box(22, 58, 36, 34), fill=stone))
    sp.add(path(box(29, 63, 22, 24), fill=lighten(light, 0.35)))
    if world == "truc":  # paper panes on a lacquered frame
        sp.add(path(box(39, 63, 2, 24), fill=p["lacquer"]), path(box(29, 74, 22, 2), fill=p["lacquer"]))
    elif world == "boss":  # a spirit flame, not a fire: violet and still
        sp.add(path(smooth([(40, 84), (33, 76), (40, 64), (47, 76)], t=0.8), fill=p["emblem"]))
    roof = smooth([(2, 62), (14, 56), (30, 44), (40, 38), (50, 44), (66, 56), (78, 62), (60, 60), (20, 60)], t=0.5)
    sp.add(path(roof, fill=toward_sky(world, p["roof"])))
    sp.add(path(ell(40, 33, 6, 6), fill=dark), path(box(38, 24, 4, 8), fill=dark))
    dressing(world, sp, 14, 66, 50, 9, 3)
    dressing(world, sp, 14, 66, 152, 6, 4)
    if world == "boss":
        sp.add(path(smooth([(20, 156), (30, 162), (26, 168)], closed=False), stroke=p["ember"], stroke_width=2))
    tufts(world, sp, 8, 72, 170, 11)
    return sp


def glow():
    """A soft white glow; a template tints it with its world's light."""
    sp = Sprite("props/glow", 120, 120)
    sp.add(path(ell(60, 60, 60, 60), fill=sp.rad([(0, "#ffffff", 0.85), (35, "#ffffff", 0.35), (100, "#ffffff", 0.0)])))


# ------------------------------------------------------------------ shrine

def shrine(world):
    """A small wayside shrine on a plinth, paper streamers at its eaves."""
    p = PROPS[world]
    sp = Sprite(f"props/{world}/shrine", 170, 165, BOTTOM)
    stone, dark = toward_sky(world, p["stone"]), toward_sky(world, p["stone_dark"])
    pillar = toward_sky(world, p["lacquer"])
    sp.add(path(rrect(16, 140, 138, 25, 4), fill=dark), path(rrect(28, 130, 114, 14, 3), fill=stone))
    sp.add(path(box(42, 72, 86, 60), fill=toward_sky(world, p["wood"])))
    door = darken(toward_sky(world, p["roof"]), 0.25)
    sp.add(path(box(60, 84, 50, 48), fill=door))
    if world == "boss":
        sp.add(path(ell(85, 112, 16, 16), fill=sp.rad([(0, p["glow"], 0.8), (100, p["glow"], 0.0)])),
               path(smooth([(85, 120), (80, 112), (85, 100), (90, 112)], t=0.8), fill=p["emblem"]))
        sp.add(path(poly([(48, 80), (56, 98), (50, 114)], closed=False), stroke=p["ember"], stroke_width=2))
    else:
        sp.add(path(box(84, 84, 2, 48), fill=darken(door, 0.3)),
               path(ell(85, 116, 9, 9), fill=toward_sky(world, p["paper"], 0.3)))
    for x in (42, 120):
        sp.add(path(box(x, 70, 8, 62), fill=pillar))
    roof = smooth([(2, 80), (20, 70), (50, 50), (85, 40), (120, 50), (150, 70), (168, 80), (130, 76), (40, 76)], t=0.5)
    sp.add(path(roof, fill=toward_sky(world, p["roof"])))
    sp.add(path(rrect(66, 32, 38, 10, 3), fill=darken(toward_sky(world, p["roof"]), 0.2)))
    # zigzag paper streamers
    for x in (56, 114):
        zig = [(x, 76), (x + 6, 84), (x, 90), (x + 6, 98), (x, 104)]
        sp.add(path(poly(zig, closed=False), stroke=p["paper"], stroke_width=4, stroke_linejoin="round"))
    dressing(world, sp, 24, 146, 62, 12, 5)
    dressing(world, sp, 20, 150, 142, 7, 6)
    tufts(world, sp, 10, 160, 165, 12)
    return sp


# ------------------------------------------------------------------ fence

def fence(world):
    """A low fence, three units long; posts with flat or rounded tops, never points."""
    p = PROPS[world]
    sp = Sprite(f"props/{world}/fence", 300, 100, BOTTOM)
    r = rng(21)
    if world == "truc":
        post, rail, node = WORLDS["truc"]["greens"][1], WORLDS["truc"]["greens"][2], WORLDS["truc"]["greens"][0]
        post, rail = toward_sky(world, post), toward_sky(world, rail)
    else:
        post, rail = toward_sky(world, p["wood"]), toward_sky(world, p["wood_dark"])
        node = darken(post, 0.2)
        if world == "boss":
            post, rail = toward_sky(world, p["stone"], 0.3), toward_sky(world, p["stone_dark"], 0.3)
    rails = (44, 70) if world != "nui" else (50,)
    for y in rails:
        if world == "boss" and y == 44:  # the upper rail lies broken
            sp.add(path(poly([(10, y), (150, y + 4), (150, y + 11), (10, y + 8)]), fill=rail))
            continue
        if world == "nui":  # a rope slung between posts
            for x in range(20, 280, 65):
                sp.add(path(smooth([(x, y), (x + 32, y + 10), (x + 65, y)], closed=False),
                            stroke=toward_sky(world, "#c9a66b"), stroke_width=4))
            continue
        sp.add(path(rrect(6, y, 288, 8, 3), fill=rail))
    for k, x in enumerate(range(20, 300, 65)):
        top = 22 + r.uniform(-4, 6)
        if world == "boss" and k == 3:
            top = 58  # a post snapped low
        sp.add(path(rrect(x - 7, top, 14, 100 - top, 5), fill=post))
        if world == "truc":
            sp.add(path(box(x - 8, top + 30, 16, 3), fill=node),
                   path(ell(x, top + 2, 6, 2.5), fill=lighten(post, 0.3)))
            for y in rails:
                sp.add(path(box(x - 8, y + 1, 16, 5), fill=toward_sky(world, "#c9a66b")))
        if world == "boss" and k % 2 == 0:
            sp.add(path(poly([(x - 2, top + 14), (x + 3, top + 26), (x - 1, top + 38)], closed=False),
                        stroke=p["ember"], stroke_width=2))
        if world == "nui":
            sp.add(cap(world, p["snow"], x - 9, x + 9, top + 1, 8, 30 + k))
        if world == "rung" and k % 2 == 1:
            sp.add(cap(world, p["moss"], x - 9, x + 9, top + 2, 7, 30 + k))
    if world == "rung":  # a vine along the upper rail
        sp.add(path(smooth([(8, 46), (60, 56), (120, 44), (190, 58), (292, 46)], closed=False),
                    stroke=p["moss_light"], stroke_width=3))
    tufts(world, sp, 4, 296, 100, 13)
    return sp


# ------------------------------------------------------------------ rock

def rock(world):
    """A rounded boulder half sunk in the ground."""
    p = PROPS[world]
    sp = Sprite(f"props/{world}/rock", 150, 90, BOTTOM)
    base = toward_sky(world, WORLDS[world]["rock"] if world != "boss" else p["stone"])
    outline = [(6, 90), (14, 52), (40, 24), (78, 14), (112, 26), (138, 50), (146, 90)]
    shape = smooth(outline, t=0.7)
    sp.add(path(shape, fill=sp.lin([(0, lighten(base, 0.12)), (100, darken(base, 0.15))])))
    sp.add(path(smooth([(36, 40), (62, 26), (90, 24)], closed=False), stroke=lighten(base, 0.25), stroke_width=5,
                stroke_linecap="round"))
    sp.add(path(smooth([(96, 40), (106, 58), (100, 80)], closed=False), stroke=darken(base, 0.2), stroke_width=3))
    if world == "rung":
        sp.add(cover(p["moss"], outline, 22, 124, 16, 7))
        for x, s in ((112, 1.0), (124, 0.7)):  # little pale toadstools, no glow
            sp.add(path(box(x - 2, 90 - 16 * s, 4, 16 * s), fill="#c9d8b0"),
                   path(smooth([(x - 9 * s, 90 - 14 * s), (x, 90 - 24 * s), (x + 9 * s, 90 - 14 * s)], t=0.8),
                        fill="#b9a27a"))
    elif world == "nui":
        sp.add(cover(p["snow"], outline, 16, 132, 18, 7))
    elif world == "boss":
        sp.add(path(poly([(50, 50), (62, 64), (58, 82)], closed=False), stroke=p["ember"], stroke_width=2.5),
               path(poly([(62, 64), (76, 70)], closed=False), stroke=p["ember"], stroke_width=2))
    tufts(world, sp, 0, 150, 90, 14)
    return sp


# ------------------------------------------------------------------ banner

BANNER_POLE_H = 300
BANNER_HANG = (22, 40)  # where the cloth hangs from the crossbar, px from the pole sprite's top-left


def banner(world):
    """A tall pole with a crossbar (`banner_pole`) and the cloth hanging from it (`banner_cloth`, pivot at its top)."""
    p = PROPS[world]
    sp = Sprite(f"props/{world}/banner_pole", 90, BANNER_POLE_H, (10 / 90, 0.0))
    pole = toward_sky(world, p["wood_dark"] if world != "boss" else p["stone"])
    sp.add(path(rrect(6, 28, 8, BANNER_POLE_H - 28, 3), fill=pole))
    sp.add(path(rrect(4, 34, 82, 7, 3), fill=pole))
    sp.add(path(ell(10, 24, 7, 7), fill=toward_sky(world, p["lacquer"])))
    if world == "nui":
        sp.add(cap(world, p["snow"], 2, 88, 34, 6, 8))
    sp.add(path(rrect(0, BANNER_POLE_H - 14, 20, 14, 4), fill=darken(pole, 0.2)))

    cl = Sprite(f"props/{world}/banner_cloth", 64, 170, TOP)
    cloth, dark = toward_sky(world, p["cloth"], 0.12), toward_sky(world, p["cloth_dark"], 0.12)
    if world in ("rung", "boss"):  # worn ragged at the foot
        outline = [(2, 0), (62, 0), (62, 150), (54, 166), (46, 152), (36, 170), (26, 150), (14, 162), (2, 146)]
    else:
        outline = [(2, 0), (62, 0), (62, 170), (32, 156), (2, 170)]
    cl.add(path(poly(outline), fill=cloth))
    cl.add(path(box(2, 0, 60, 12), fill=dark), path(box(2, 0, 6, 150), fill=dark))
    cx, cy = 34, 62
    if world == "truc":  # a cream disc with a bamboo leaf
        cl.add(path(ell(cx, cy, 17, 17), fill=p["emblem"]),
               path(smooth([(cx - 10, cy + 8), (cx, cy - 12), (cx + 8, cy - 10), (cx + 2, cy + 4)], t=0.7), fill=cloth))
    elif world == "rung":  # a pale leaf
        cl.add(path(smooth([(cx, cy - 20), (cx + 12, cy), (cx, cy + 20), (cx - 12, cy)], t=0.8), fill=p["emblem"]),
               path(poly([(cx, cy - 14), (cx, cy + 16)], closed=False), stroke=cloth, stroke_width=2))
    elif world == "nui":  # three peaks
        cl.add(path(poly([(cx - 18, cy + 12), (cx - 6, cy - 10), (cx, cy), (cx + 8, cy - 16), (cx + 20, cy + 12)]),
                    fill=p["emblem"]))
    else:  # the serpent's eye
        cl.add(path(smooth([(cx - 18, cy), (cx, cy - 10), (cx + 18, cy), (cx, cy + 10)], t=0.6), fill=p["emblem"]),
               path(ell(cx, cy, 3, 8), fill=dark))
    for y in (104, 122):
        cl.add(path(box(14, y, 40, 3), fill=lighten(cloth, 0.2)))
    return sp, cl


# ------------------------------------------------------------------ one world's own

def bamboo():
    """Grove: a clump of young bamboo, three stalks with leaf sprays (sways from its foot)."""
    greens = [toward_sky("truc", c, 0.15) for c in WORLDS["truc"]["greens"]]
    sp = Sprite("props/truc/bamboo", 170, 380, BOTTOM)
    for x, top, w, c, lean in ((56, 30, 17, greens[0], -14), (86, 4, 20, greens[1], 6), (114, 64, 15, greens[2], 18)):
        sp.add(path(poly([(x - w / 2, 380), (x - w / 2 + lean, top), (x + w / 2 + lean, top), (x + w / 2, 380)]),
                    fill=c))
        for y in range(330, top + 20, -70):
            f = (380 - y) / (380 - top)
            sp.add(path(box(x + lean * f - w / 2 - 1, y, w + 2, 4), fill=darken(c, 0.25)))
        for k, (y, side) in enumerate(((top + 30, 1), (top + 80, -1))):
            f = (380 - y) / (380 - top)
            xx = x + lean * f
            for j in range(3):
                a = math.radians(90 - side * (40 + j * 22))
                L = 44 + 10 * j
                tip = (xx + L * math.cos(a), y + L * math.sin(a) * 0.5 + 8)
                mid = ((xx + tip[0]) / 2, (y + tip[1]) / 2)
                sp.add(path(smooth([(xx, y), (mid[0], mid[1] - 5), tip, (mid[0], mid[1] + 5)], t=0.7),
                            fill=greens[(k + j) % 3]))
    tufts("truc", sp, 36, 136, 380, 15)
    return sp


def mushrooms():
    """Forest: three pale mushrooms with firefly-yellow gills (their glow pulses)."""
    p = PROPS["rung"]
    sp = Sprite("props/rung/mushrooms", 100, 80, BOTTOM)
    for x, s in ((30, 0.8), (56, 1.15), (78, 0.65)):
        stem = toward_sky("rung", "#d8e2c0", 0.1)
        sp.add(path(poly([(x - 4 * s, 80), (x - 3 * s, 80 - 40 * s), (x + 3 * s, 80 - 40 * s), (x + 4 * s, 80)]),
                    fill=stem))
        capd = smooth([(x - 22 * s, 80 - 36 * s), (x - 14 * s, 80 - 52 * s), (x, 80 - 58 * s),
                       (x + 14 * s, 80 - 52 * s), (x + 22 * s, 80 - 36 * s)], t=0.8)
        sp.add(path(capd, fill=toward_sky("rung", "#a89a7a", 0.1)))
        sp.add(path(rrect(x - 18 * s, 80 - 38 * s, 36 * s, 4 * s, 2 * s), fill=p["glow"]))
        sp.add(path(ell(x - 6 * s, 80 - 48 * s, 4 * s, 3 * s), fill=lighten("#a89a7a", 0.4)))
    tufts("rung", sp, 14, 92, 80, 16)
    return sp


def pine():
    """Mountain: a small wind-bent pine under snow."""
    p = PROPS["nui"]
    sp = Sprite("props/nui/pine", 150, 240, BOTTOM)
    needles = toward_sky("nui", WORLDS["nui"]["greens"][0], 0.1)
    trunk = toward_sky("nui", p["wood_dark"])
    sp.add(path(poly([(70, 240), (72, 150), (80, 150), (82, 240)]), fill=trunk))
    for k, (y, half) in enumerate(((70, 36), (120, 52), (170, 66))):
        apex, left, right = (76, y - 60), (76 - half, y + 14), (76 + half, y + 14)
        sp.add(path(smooth([apex, right, (76, y + 6), left], t=0.3), fill=needles))
        # snow on the tier's upper slopes, lower on the windward side
        f0, f1 = 0.55, 0.4
        lo_l = (apex[0] + (left[0] - apex[0]) * f0, apex[1] + (left[1] - apex[1]) * f0)
        lo_r = (apex[0] + (right[0] - apex[0]) * f1, apex[1] + (right[1] - apex[1]) * f1)
        sp.add(path(smooth([apex, lo_r, ((lo_r[0] + 76) / 2, lo_r[1] - 6), (76, (lo_l[1] + lo_r[1]) / 2 - 2),
                            ((lo_l[0] + 76) / 2, lo_l[1] - 4), lo_l], t=0.35), fill=p["snow"]))
    sp.add(path(blob(76, 236, 40, 6, 44, wobble=0.1), fill=p["snow"]))
    return sp


def pillar():
    """Lair: a broken shrine pillar, its top sheared off at a slant (no ledge to land on)."""
    p = PROPS["boss"]
    sp = Sprite("props/boss/pillar", 110, 250, BOTTOM)
    stone, dark = toward_sky("boss", p["stone"], 0.22), toward_sky("boss", p["stone_dark"], 0.22)
    sp.add(path(rrect(8, 226, 94, 24, 4), fill=dark))
    sp.add(path(poly([(22, 228), (22, 60), (40, 30), (52, 52), (66, 14), (88, 48), (88, 228)]), fill=stone))
    for x in (36, 56, 74):
        sp.add(path(box(x, 60, 4, 166), fill=dark))
    sp.add(path(rrect(16, 196, 78, 12, 3), fill=dark))
    sp.add(path(poly([(30, 120), (44, 140), (38, 170), (50, 188)], closed=False), stroke=p["ember"], stroke_width=2.5))
    # rubble at its foot
    for x, y, rx in ((10, 244, 10), (100, 246, 8)):
        sp.add(path(blob(x, y, rx, rx * 0.6, int(x)), fill=dark))
    return sp


def build():
    glow()
    for w in WORLD_NAMES:
        lantern(w)
        shrine(w)
        fence(w)
        rock(w)
        banner(w)
    bamboo()
    mushrooms()
    pine()
    pillar()
