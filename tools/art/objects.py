"""Level objects: checkpoint, finish torii, portal, boss gate, containers and
their pieces, traps, hazards, platforms and the tutorial sign."""

import math

from disguises import barrel_shape
from ninja import shaped
from palette import (ELECTRIC, HAZARD, HAZARD_LIGHT, POISON, POISON_DARK, ROPE, SCARF,
                     SCARF_DARK, STEEL, STEEL_DARK, STEEL_LIGHT, WOOD, WOOD_DARK, WOOD_LIGHT,
                     WORLDS, CREAM)
from svg import (INK, Sprite, circle, darken, ell, ellipse, lighten, mix, ol, path,
                 poly, box, rect, rng, rrect, smooth, star_pts, rot, move)

BOTTOM = (0.5, 0.0)
PORCELAIN = "#eef2f5"
PORCELAIN_SHADE = "#c9d3dc"
COBALT = "#3a5fa0"


# ------------------------------------------------------------ course points

def checkpoint(raised):
    sp = Sprite("objects/checkpoint_up" if raised else "objects/checkpoint_down", 110, 200, (0.3, 0.0))
    sp.add(path(rrect(14, 186, 38, 12, 3), fill="#8f8a80", **ol()))
    sp.add(path(rrect(29, 14, 8, 174, 3), fill=WOOD, **ol()))
    sp.add(circle(33, 12, 6, fill="#d6a640", **ol(2.4)))
    if raised:
        cloth = smooth([(37, 22), (70, 18), (106, 28), (96, 46), (104, 64), (70, 58), (37, 62)], t=0.6)
        shaped(sp, cloth, SCARF, [circle(64, 40, 10, fill=CREAM),
                                  path(smooth([(40, 56), (70, 52), (98, 58)], closed=False), stroke=SCARF_DARK,
                                       stroke_width=3)])
        sp.add(circle(64, 40, 10, **ol(2)))
    else:  # furled low on the pole, faded
        cloth = smooth([(37, 140), (52, 138), (58, 150), (54, 176), (37, 180)], t=0.6)
        shaped(sp, cloth, "#8c6f72", [path(smooth([(40, 150), (52, 152)], closed=False), stroke="#6e5558",
                                           stroke_width=2.5)])
        sp.add(path(rrect(34, 152, 26, 6, 2), fill=ROPE, **ol(1.8)))


def torii():
    sp = Sprite("objects/torii", 320, 300, BOTTOM)
    red, red_dk = "#d0452c", "#9a2d1c"
    for x in (78, 242):
        sp.add(path(poly([(x - 12, 292), (x - 9, 60), (x + 9, 60), (x + 12, 292)]), fill=red, **ol()),
               path(poly([(x - 5, 70), (x - 6, 286)], closed=False), stroke="#e8775a", stroke_width=3),
               path(rrect(x - 18, 270, 36, 24, 3), fill="#2a2024", **ol()))
    sp.add(path(rrect(50, 96, 220, 18, 3), fill=red, **ol()))
    sp.add(path(rrect(148, 60, 24, 40, 2), fill=red_dk, **ol(2.4)))
    top = smooth([(6, 36), (60, 44), (160, 46), (260, 44), (314, 36), (306, 58), (160, 64), (14, 58)], t=0.5)
    sp.add(path(top, fill="#2a2024", **ol()))
    sp.add(path(smooth([(16, 54), (160, 60), (304, 54), (300, 68), (160, 74), (20, 68)], t=0.5), fill=red, **ol()))
    # a paper lantern hangs from the tie beam
    sp.add(path(poly([(160, 114), (160, 126)], closed=False), stroke=INK, stroke_width=2.5),
           path(ell(160, 150, 40, 44), fill=sp.rad([(0, "#ffb347", 0.45), (100, "#ffb347", 0.0)])),
           path(smooth([(146, 128), (174, 128), (180, 150), (174, 172), (146, 172), (140, 150)], t=0.8),
                fill="#ffcf7a", **ol(2.6)),
           path(box(147, 124, 26, 6), fill="#2a2024", **ol(2)),
           path(box(147, 171, 26, 6), fill="#2a2024", **ol(2)),
           path(poly([(160, 130), (160, 170)], closed=False), stroke="#e08a3a", stroke_width=2),
           path(smooth([(146, 140), (174, 140)], closed=False), stroke="#e08a3a", stroke_width=2),
           path(smooth([(146, 160), (174, 160)], closed=False), stroke="#e08a3a", stroke_width=2))


def shrine_gate():
    """The second kind of level-end gate: a grey stone shrine gate with two
    lit lanterns, read at once as "not the usual torii"."""
    sp = Sprite("objects/gate_shrine", 320, 320, BOTTOM)
    stone, stone_dk = "#8a8f98", "#5c616b"
    for x in (70, 250):
        sp.add(path(poly([(x - 16, 312), (x - 12, 84), (x + 12, 84), (x + 16, 312)]), fill=stone, **ol()),
               path(rrect(x - 24, 290, 48, 24, 4), fill=stone_dk, **ol()),
               path(poly([(x - 6, 96), (x - 7, 300)], closed=False), stroke="#b4b9c2", stroke_width=3))
    sp.add(path(rrect(40, 112, 240, 20, 3), fill=stone, **ol()))
    top = smooth([(4, 60), (60, 66), (160, 70), (260, 66), (316, 60), (306, 86), (160, 92), (14, 86)], t=0.5)
    sp.add(path(top, fill=stone_dk, **ol()), path(rrect(136, 70, 48, 44, 4), fill="#2a2024", **ol(2.4)),
           circle(160, 92, 10, fill="#ffb347", **ol(2)))
    for x in (116, 204):   # hanging lanterns, lit
        sp.add(path(poly([(x, 132), (x, 146)], closed=False), stroke=INK, stroke_width=2.5),
               path(ell(x, 172, 34, 38), fill=sp.rad([(0, "#ffb347", 0.5), (100, "#ffb347", 0.0)])),
               path(rrect(x - 16, 148, 32, 46, 10), fill="#ff8a3d", **ol(2.6)),
               path(box(x - 12, 144, 24, 6), fill="#2a2024", **ol(2)),
               path(box(x - 12, 192, 24, 6), fill="#2a2024", **ol(2)))


def portal():
    sp = Sprite("objects/portal", 170, 230)
    sp.add(path(ell(85, 115, 84, 114), fill=sp.rad([(0, "#b388ff", 0.0), (70, "#7a5cff", 0.45), (100, "#7a5cff", 0.0)])))
    sp.add(path(ell(85, 115, 56, 86), fill=sp.rad([(0, "#ffffff", 0.95), (35, "#bfe6ff", 0.85), (80, "#6a4fd6", 0.9),
                                                     (100, "#3a2a8a", 1.0)]), **ol(3.5, "#2a1c5a")))
    for k in range(5):
        a = k * 72
        pts = [(85 + 46 * math.cos(math.radians(a + t * 9)) * (1 - t / 26),
                115 + 72 * math.sin(math.radians(a + t * 9)) * (1 - t / 26)) for t in range(0, 24, 3)]
        sp.add(path(smooth(pts, closed=False), stroke="#e6f4ff", stroke_width=3, stroke_linecap="round", opacity=0.7))
    sp = Sprite("objects/portal_swirl", 130, 130)
    for k in range(3):
        a = k * 120
        pts = [(65 + 60 * (1 - t / 30) * math.cos(math.radians(a + t * 11)),
                65 + 60 * (1 - t / 30) * math.sin(math.radians(a + t * 11))) for t in range(0, 28, 2)]
        sp.add(path(smooth(pts, closed=False), stroke="#ffffff", stroke_width=4, stroke_linecap="round", opacity=0.6))


def boss_gate(opened):
    sp = Sprite("objects/gate_boss_open" if opened else "objects/gate_boss_closed", 180, 310, BOTTOM)
    st, dk = "#3a2d44", "#231a2b"
    for x in (12, 140):
        shaped(sp, rrect(x, 30, 28, 276, 3), st, [path(poly([(x + 8, 40), (x + 8, 296)], closed=False),
                                                      stroke="#4d3d5a", stroke_width=3)])
        sp.add(path(poly([(x + 6, 120), (x + 18, 150), (x + 10, 190)], closed=False), stroke="#ff5e3a",
                    stroke_width=2.5, stroke_linecap="round"))
    sp.add(path(rrect(2, 8, 176, 30, 4), fill=dk, **ol()),
           circle(90, 22, 9, fill="#b388ff", **ol(2)))
    if opened:
        sp.add(path(rrect(42, 38, 96, 22, 2), fill="#5c4a3a", **ol()))
        for x in range(50, 136, 14):
            sp.add(path(poly([(x, 58), (x + 4, 72), (x + 8, 58)]), fill=STEEL, **ol(2)))
    else:
        sp.add(path(box(42, 38, 96, 268), fill="#5c4a3a", **ol()))
        for x in range(52, 136, 18):
            sp.add(path(rrect(x, 42, 8, 262, 3), fill=STEEL_DARK, **ol(1.8)))
        for y in (90, 200):
            sp.add(path(box(42, y, 96, 10), fill=STEEL, **ol(2)))
        for x in range(52, 136, 18):
            sp.add(path(poly([(x, 304), (x + 4, 296), (x + 8, 304)]), fill=HAZARD))


def boss_gate_parts():
    """The boss gate in two pieces for its animation: the frame, and the
    portcullis (pivot at its top edge) that the gate scales up to open."""
    sp = Sprite("objects/gate_boss_frame", 180, 310, BOTTOM)
    st, dk = "#3a2d44", "#231a2b"
    sp.add(path(box(42, 38, 96, 268), fill="#140e18", opacity=0.55))
    for x in (12, 140):
        shaped(sp, rrect(x, 30, 28, 276, 3), st, [path(poly([(x + 8, 40), (x + 8, 296)], closed=False),
                                                      stroke="#4d3d5a", stroke_width=3)])
        sp.add(path(poly([(x + 6, 120), (x + 18, 150), (x + 10, 190)], closed=False), stroke="#ff5e3a",
                    stroke_width=2.5, stroke_linecap="round"))
    sp.add(path(rrect(2, 8, 176, 30, 4), fill=dk, **ol()),
           circle(90, 22, 9, fill="#b388ff", **ol(2)))
    door = Sprite("objects/gate_boss_door", 96, 270, (0.5, 1.0))
    door.add(path(box(0, 0, 96, 268), fill="#5c4a3a", **ol()))
    for x in range(10, 94, 18):
        door.add(path(rrect(x, 4, 8, 262, 3), fill=STEEL_DARK, **ol(1.8)))
    for y in (52, 162):
        door.add(path(box(0, y, 96, 10), fill=STEEL, **ol(2)))
    for x in range(10, 94, 18):
        door.add(path(poly([(x, 268), (x + 4, 258), (x + 8, 268)]), fill=HAZARD))


def leap_stand():
    """A straw sparring dummy on a post, bound with rope: what the leap stand throws."""
    sp = Sprite("objects/leap_stand", 90, 160, BOTTOM)
    sp.add(path(rrect(14, 146, 62, 12, 3), fill=WOOD_DARK, **ol()))
    sp.add(path(rrect(40, 60, 10, 88, 3), fill=WOOD, **ol()))
    sp.add(path(rrect(4, 62, 82, 10, 3), fill=WOOD_LIGHT, **ol()))
    straw = smooth([(45, 12), (66, 20), (70, 60), (64, 112), (45, 120), (26, 112), (20, 60), (24, 20)], t=0.7)
    shaped(sp, straw, "#d9b45a", [path(smooth([(x, 24), (x + 2, 110)], closed=False), stroke="#b08a3a",
                                       stroke_width=2.5) for x in (32, 44, 56)])
    for y in (40, 88):
        sp.add(path(rrect(21, y, 48, 7, 3), fill=ROPE, **ol(1.8)))
    sp.add(circle(45, 64, 9, fill=SCARF, **ol(2)))


# ------------------------------------------------------------ containers

def jar_outline(cx, base, w, h):
    return smooth([(cx - w * 0.18, base - h), (cx + w * 0.18, base - h), (cx + w * 0.16, base - h * 0.88),
                   (cx + w * 0.45, base - h * 0.62), (cx + w * 0.42, base - h * 0.2), (cx + w * 0.26, base),
                   (cx - w * 0.26, base), (cx - w * 0.42, base - h * 0.2), (cx - w * 0.45, base - h * 0.62),
                   (cx - w * 0.16, base - h * 0.88)], t=0.7)


def jar():
    sp = Sprite("objects/jar", 74, 90, BOTTOM)
    d = jar_outline(37, 86, 72, 80)
    shaped(sp, d, PORCELAIN, [
        path(smooth([(12, 48), (37, 56), (62, 48), (58, 68), (37, 74), (16, 68)], t=0.7), fill=COBALT),
        path(smooth([(22, 56), (30, 50), (38, 58), (46, 50), (54, 58)], closed=False), stroke=PORCELAIN,
             stroke_width=2.5),
        path(smooth([(22, 30), (37, 36), (52, 30)], closed=False), stroke=COBALT, stroke_width=3),
        path(smooth([(58, 34), (62, 60), (54, 80)], closed=False), stroke=PORCELAIN_SHADE, stroke_width=5,
             stroke_linecap="round"),
        path(smooth([(16, 34), (13, 46)], closed=False), stroke="#ffffff", stroke_width=3.5, stroke_linecap="round")])
    sp.add(path(rrect(24, 4, 26, 7, 3), fill=PORCELAIN_SHADE, **ol(2.4)))


def shards(name, color, accent, pieces, seed):
    r = rng(seed)
    for i, pts in enumerate(pieces, 1):
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        x0, y0 = min(xs) - 4, min(ys) - 4
        w, h = max(xs) - x0 + 4, max(ys) - y0 + 4
        sp = Sprite(f"{name}_{i}", round(w), round(h))
        loc = [(x - x0, y - y0) for x, y in pts]
        inner = [(x * 0.6 + sum(p[0] for p in loc) / len(loc) * 0.4, y * 0.6 + sum(p[1] for p in loc) / len(loc) * 0.4)
                 for x, y in loc[: max(3, len(loc) - 1)]]
        shaped(sp, poly(loc), color, [path(poly(inner), fill=accent)], width=2.4)


def barrel():
    sp = Sprite("objects/barrel", 84, 96, BOTTOM)
    barrel_shape(sp, 42, 49, 36, 44)


def containers():
    jar()
    shards("objects/jar_piece", PORCELAIN, COBALT,
           [[(0, 0), (22, 4), (18, 20), (4, 24)], [(0, 6), (16, 0), (28, 10), (14, 22)],
            [(0, 0), (14, 2), (18, 14), (2, 12)]], 1)
    barrel()
    shards("objects/barrel_piece", WOOD, WOOD_DARK,
           [[(0, 0), (10, 0), (12, 44), (2, 44)], [(0, 2), (9, 0), (12, 30), (3, 32)],
            [(0, 0), (26, 2), (26, 9), (0, 8)]], 2)


# ------------------------------------------------------------ traps

def teeth(sp, x0, x1, y, h, n, up=True, fill=STEEL_LIGHT, outline=2):
    step = (x1 - x0) / n
    for i in range(n):
        a = x0 + i * step
        tip = (a + step / 2, y - h if up else y + h)
        sp.add(path(poly([(a, y), tip, (a + step, y)]), fill=fill, **ol(outline)))
        k = 0.35
        sp.add(path(poly([(tip[0] - step * 0.16, tip[1] + (h * k if up else -h * k)), tip,
                          (tip[0] + step * 0.16, tip[1] + (h * k if up else -h * k))]), fill=HAZARD))


def beartrap():
    sp = Sprite("objects/beartrap_open", 120, 44, BOTTOM)
    # A dark iron base plate and a red glow under it: the jaws read on pale snow as well as on dark ground.
    sp.add(path(ell(60, 37, 58, 8), fill=sp.rad([(0, HAZARD, 0.7), (100, HAZARD, 0.0)])))
    sp.add(path(rrect(4, 34, 112, 8, 4), fill=INK))
    sp.add(path(rrect(8, 35, 104, 5, 2.5), fill=STEEL_DARK))
    for x0, x1 in ((6, 52), (68, 114)):
        teeth(sp, x0 + 3, x1 - 3, 30, 14, 4, fill=STEEL, outline=3)
        sp.add(path(smooth([(x0, 36), (x0 + (x1 - x0) / 2, 28), (x1, 36)], closed=False), stroke=INK, stroke_width=8,
                    stroke_linecap="round"),
               path(smooth([(x0, 36), (x0 + (x1 - x0) / 2, 28), (x1, 36)], closed=False), stroke=STEEL_DARK,
                    stroke_width=4, stroke_linecap="round"))
    sp.add(path(ell(60, 36, 12, 5), fill="#c94a2a", **ol(2.4)), circle(60, 36, 3, fill=HAZARD_LIGHT))
    sp = Sprite("objects/beartrap_closed", 96, 62, BOTTOM)
    for s in (-1, 1):
        sp.add(path(smooth([(48 - s * 34, 56), (48 - s * 22, 22), (48 - s * 4, 8)], closed=False), stroke=INK,
                    stroke_width=9, stroke_linecap="round"),
               path(smooth([(48 - s * 34, 56), (48 - s * 22, 22), (48 - s * 4, 8)], closed=False), stroke=STEEL_DARK,
                    stroke_width=5, stroke_linecap="round"))
    for i, y in enumerate((16, 26, 36, 46)):
        x = 48 - 24 + i * 2 + (y - 16) * -0.15
        sp.add(path(poly([(48 - 14 + i * 1.5, y), (48 + 2, y + 4), (48 - 14 + i * 1.5, y + 8)]), fill=STEEL_LIGHT, **ol(1.8)),
               path(poly([(48 + 14 - i * 1.5, y + 4), (48 - 2, y + 8), (48 + 14 - i * 1.5, y + 12)]), fill=STEEL_LIGHT,
                    **ol(1.8)))
    sp.add(path(ell(48, 56, 14, 5), fill="#c94a2a", **ol(2.4)))


def cage():
    sp = Sprite("objects/cage", 150, 190, BOTTOM)
    for x in range(22, 132, 18):
        sp.add(path(rrect(x, 24, 7, 156, 3), fill=WOOD, **ol(2.2)))
    for y in (16, 96, 176):
        sp.add(path(rrect(8, y, 134, 12, 4), fill=WOOD_DARK, **ol(2.6)))
    for x in (10, 132):
        sp.add(path(rrect(x, 16, 8, 172, 3), fill=STEEL_DARK, **ol(2.4)))
    sp.add(path(smooth([(60, 16), (75, 2), (90, 16)], closed=False), stroke=INK, stroke_width=6),
           path(smooth([(60, 16), (75, 2), (90, 16)], closed=False), stroke=STEEL, stroke_width=3))
    for x in range(14, 140, 18):  # sharpened bottom ends: the deadly edge
        sp.add(path(poly([(x, 188), (x + 4, 182), (x + 8, 188)]), fill=HAZARD))


def spikes():
    sp = Sprite("objects/spikes", 100, 40, BOTTOM)
    sp.add(path(box(0, 30, 100, 10), fill=STEEL_DARK))
    sp.add(path(poly([(0, 30), (100, 30)], closed=False), **ol(2.4)))
    for i in range(5):
        x = i * 20
        sp.add(path(poly([(x + 1, 32), (x + 10, 3), (x + 19, 32)]), fill=STEEL_LIGHT, **ol(2.4)),
               path(poly([(x + 10, 3), (x + 19, 32), (x + 12, 32)]), fill=STEEL),
               path(poly([(x + 7, 13), (x + 10, 3), (x + 13, 13)]), fill=HAZARD))


def spike_pit():
    sp = Sprite("objects/spike_pit", 200, 80, (0.5, 0.0))
    sp.add(path(box(0, 10, 200, 70), fill=sp.lin([(0, "#1a1420"), (100, "#3a1a18")])))
    sp.add(path(box(0, 50, 200, 30), fill=sp.lin([(0, HAZARD, 0.0), (100, HAZARD, 0.5)])))
    for i in range(10):
        x = i * 20
        sp.add(path(poly([(x + 1, 78), (x + 10, 32), (x + 19, 78)]), fill=STEEL, **ol(2.4)),
               path(poly([(x + 7, 44), (x + 10, 32), (x + 13, 44)]), fill=HAZARD))
    sp.add(path(box(0, 6, 200, 6), fill="#2a1f2a"))


# Each world's stakes: (front body, front shade, back body, back shade, marks): the grove's bamboo with its
# nodes, the forest's split branches with bark notches, the mountain's iron spears bound with rope, the lair's
# obsidian shards with ember cracks. Every kind is pale against the dark pit with red tips.
STAKES = {
    "truc": ("#e3d3a0", "#b9a574", "#8f8262", "#6d6248", "nodes"),
    "rung": ("#b08a5e", "#7a5a3c", "#6e5638", "#4f3d29", "bark"),
    "nui": (STEEL_LIGHT, STEEL, STEEL, STEEL_DARK, "bound"),
    "boss": ("#8a6a96", "#5a3a5e", "#5a4266", "#3a2742", "embers"),
}


def stake_pit(world):
    """The floor of a gap, two units wide: a dark pit with sharpened stakes
    standing up in it, the bright tips well clear of the screen's bottom edge
    and of anything green behind, so the gap reads as deadly in every world."""
    H = 190
    front, front_shade, back, back_shade, marks = STAKES[world]
    sp = Sprite(f"objects/stake_pit_{world}", 200, H, (0.5, 0.0))
    sp.add(path(box(0, 0, 200, H), fill=sp.lin([(0, "#120e18", 0.0), (14, "#120e18", 0.85), (100, "#0c0910", 1.0)])))
    sp.add(path(box(0, 40, 200, 70), fill=sp.lin([(0, HAZARD, 0.0), (55, HAZARD, 0.28), (100, HAZARD, 0.0)])))

    def mark(x, y, w):
        if marks == "nodes":      # bamboo nodes
            sp.add(path(poly([(x - w / 2, y), (x + w / 2, y)], closed=False), stroke=INK, stroke_width=2.2,
                        opacity=0.8))
        elif marks == "bark":     # a notch in the bark
            sp.add(path(poly([(x - w / 2 + 2, y - 4), (x + 1, y + 2), (x - w / 2 + 3, y + 8)], closed=False),
                        stroke=INK, stroke_width=2, opacity=0.7))
        elif marks == "bound":    # a rope binding
            sp.add(path(box(x - w / 2, y - 3, w, 6), fill=ROPE, **ol(1.6)))
        else:                     # a glowing crack
            sp.add(path(poly([(x - w / 4, y - 8), (x + 2, y), (x - 1, y + 10)], closed=False),
                        stroke="#ff5e3a", stroke_width=2.2, stroke_linecap="round"))

    def stake(x, tip, w, body, shade):
        top = H - tip
        sp.add(path(poly([(x - w / 2, H + 2), (x - w / 2, top + 16), (x, top), (x + w / 2, top + 16), (x + w / 2, H + 2)]),
                    fill=body, **ol(2.4)),
               path(poly([(x + 1, top + 4), (x + w / 2 - 1, top + 16), (x + w / 2 - 1, H + 2), (x + 1, H + 2)]),
                    fill=shade),
               path(poly([(x - w / 2 + 2, top + 13), (x, top + 1), (x + w / 2 - 2, top + 13)]), fill=HAZARD),
               path(poly([(x - w / 2 + 2, top + 12), (x, top + 10), (x + w / 2 - 2, top + 12)], closed=False),
                    stroke=INK, stroke_width=2))
        for y in range(int(top) + 40, H - 10, 38):
            mark(x, y, w)

    r = rng(7)
    for k in range(6):                      # the back row, dimmer and shorter
        stake(25 + k * 30 + r.uniform(-3, 3), r.uniform(86, 104), 11, back, back_shade)
    for k in range(7):                      # the front row; whole stakes only, the strip tiles
        stake(10 + k * 30 + r.uniform(-2, 2), r.uniform(108, 132), 13, front, front_shade)


def poison_pool():
    sp = Sprite("objects/poison_pool", 200, 50, (0.5, 0.0))
    surf = "M0,14 " + " ".join(f"Q{x + 12.5},{8 if (x // 25) % 2 else 20} {x + 25},14" for x in range(0, 200, 25))
    body = surf + " L200,50 L0,50 Z"
    sp.add(path(body, fill=sp.lin([(0, POISON), (45, POISON_DARK), (100, "#23420f")])))
    sp.add(path(surf, stroke="#d8ff9a", stroke_width=3, stroke_linecap="round"))
    sp.add(path(surf, **ol(2.4)))
    for x, y, r in ((30, 28, 4), (74, 34, 3), (122, 26, 5), (166, 36, 3), (98, 40, 2.5)):
        sp.add(circle(x, y, r, fill="#c7f58a", **ol(1.6)))
    sp = Sprite("objects/poison_glow", 200, 60, (0.5, 0.0))
    sp.add(path(ell(100, 60, 100, 56), fill=sp.rad([(0, POISON, 0.45), (100, POISON, 0.0)])))


def poison_spout():
    sp = Sprite("objects/poison_spout", 80, 170, BOTTOM)
    st, dk = "#6f7a6a", "#4a5347"
    shaped(sp, rrect(14, 40, 52, 126, 4), st, [path(poly([(24, 50), (24, 158)], closed=False), stroke="#8d9888",
                                                     stroke_width=3),
                                               path(smooth([(40, 44), (44, 80), (40, 120)], closed=False),
                                                    stroke=POISON_DARK, stroke_width=7, stroke_linecap="round"),
                                               path(smooth([(40, 44), (44, 70)], closed=False), stroke=POISON,
                                                    stroke_width=3.5, stroke_linecap="round")])
    sp.add(path(rrect(6, 26, 68, 18, 4), fill=dk, **ol()))
    sp.add(path(ell(40, 30, 18, 7), fill=sp.rad([(0, "#e4ff9a"), (100, POISON)]), **ol(2.4)))
    sp.add(path(rrect(4, 160, 72, 10, 3), fill=dk, **ol()))
    sp = Sprite("objects/poison_stream", 40, 200)  # tiles vertically
    sp.add(path(box(8, 0, 24, 200), fill=sp.lin([(0, POISON), (50, "#b8f46a"), (100, POISON)], 0, 0, 100, 0),
                opacity=0.9))
    for y in range(0, 200, 40):
        sp.add(path(poly([(14, y + 6), (16, y + 26)], closed=False), stroke="#eaffc0", stroke_width=3,
                    stroke_linecap="round", opacity=0.8))
    sp.add(path(poly([(8, 0), (8, 200)], closed=False), **ol(2.4)), path(poly([(32, 0), (32, 200)], closed=False), **ol(2.4)))


def electric():
    sp = Sprite("objects/electric_post", 56, 130, BOTTOM)
    sp.add(path(rrect(10, 116, 36, 12, 3), fill=STEEL_DARK, **ol()))
    shaped(sp, rrect(20, 30, 16, 88, 3), STEEL, [])
    for y in range(40, 110, 10):
        sp.add(path(rrect(15, y, 26, 6, 3), fill="#c9883a", **ol(1.8)))
    sp.add(circle(28, 20, 20, fill=sp.rad([(0, "#ffffff", 0.9), (50, ELECTRIC, 0.6), (100, ELECTRIC, 0.0)])))
    sp.add(circle(28, 20, 9, fill=ELECTRIC, **ol(2.4)), circle(25, 17, 3, fill="#ffffff"))
    sp = Sprite("objects/electric_beam", 100, 40)  # tiles horizontally
    sp.add(path(box(0, 8, 100, 24), fill=sp.lin([(0, ELECTRIC, 0.0), (50, ELECTRIC, 0.55), (100, ELECTRIC, 0.0)])))
    bolt = [(0, 20), (14, 12), (26, 26), (40, 10), (52, 24), (66, 14), (78, 28), (90, 16), (100, 20)]
    sp.add(path(poly(bolt, closed=False), stroke="#7ab8ff", stroke_width=7, stroke_linejoin="round", stroke_linecap="round"),
           path(poly(bolt, closed=False), stroke="#ffffff", stroke_width=3, stroke_linejoin="round", stroke_linecap="round"))


def storm_cloud():
    sp = Sprite("objects/storm_cloud", 300, 130)
    sp.add(path(ell(150, 100, 120, 30), fill=sp.rad([(0, ELECTRIC, 0.5), (100, ELECTRIC, 0.0)])))
    d = smooth([(20, 92), (18, 66), (50, 46), (84, 26), (130, 18), (170, 30), (210, 24), (250, 42), (282, 64),
                (280, 92), (240, 104), (200, 96), (160, 108), (120, 98), (80, 108), (44, 100)], t=0.9)
    shaped(sp, d, "#4a5270", [path(smooth([(60, 52), (100, 36), (140, 30)], closed=False), stroke="#6b7594",
                                   stroke_width=5, stroke_linecap="round"),
                              path(smooth([(40, 88), (120, 86), (200, 84), (262, 86)], closed=False), stroke="#363c55",
                                   stroke_width=7, stroke_linecap="round")])


def flame_nozzle():
    sp = Sprite("objects/flame_nozzle", 70, 60, BOTTOM)
    sp.add(path(rrect(6, 44, 58, 14, 3), fill=STEEL_DARK, **ol()))
    shaped(sp, poly([(16, 46), (22, 12), (48, 12), (54, 46)]), STEEL, [path(box(20, 24, 30, 5), fill=STEEL_DARK)])
    sp.add(path(rrect(14, 4, 42, 12, 3), fill="#3a3036", **ol()))
    sp.add(path(ell(35, 8, 14, 3.5), fill=sp.rad([(0, HAZARD_LIGHT), (100, HAZARD)])))


def falling_block(world):
    w = WORLDS[world]
    sp = Sprite(f"objects/falling_block_{world}", 200, 70)
    d = rrect(3, 3, 194, 64, 8)
    cracks = [path(poly([(60, 4), (70, 28), (62, 44), (74, 66)], closed=False), stroke=w["ground_dark"], stroke_width=3),
              path(poly([(140, 4), (132, 30), (146, 48)], closed=False), stroke=w["ground_dark"], stroke_width=3),
              path(box(4, 4, 192, 14), fill=w["top"]),
              path(poly([(10, 24), (190, 24)], closed=False), stroke=w["ground_light"], stroke_width=3)]
    if world == "boss":
        cracks += [path(poly([(60, 20), (70, 28), (62, 44), (74, 66)], closed=False), stroke=w["ember"], stroke_width=2.5)]
    shaped(sp, d, w["ground"], cracks)


def hatch(cracked):
    sp = Sprite("objects/hatch_cracked" if cracked else "objects/hatch", 180, 34)
    d = rrect(3, 3, 174, 28, 4)
    planks = [path(poly([(x, 4), (x, 30)], closed=False), stroke=WOOD_DARK, stroke_width=2.5) for x in (46, 90, 134)]
    bands = [path(box(x, 4, 10, 26), fill=STEEL_DARK) for x in (20, 150)]
    extra = []
    if cracked:
        extra = [path(poly([(80, 4), (92, 14), (84, 20), (98, 30)], closed=False), stroke=INK, stroke_width=3),
                 path(poly([(92, 14), (106, 10)], closed=False), stroke=INK, stroke_width=2.5)]
    shaped(sp, d, WOOD, planks + bands + extra + [path(poly([(8, 8), (172, 8)], closed=False), stroke=WOOD_LIGHT,
                                                        stroke_width=2.5)])


def saw():
    sp = Sprite("objects/saw", 120, 120)
    pts = []
    n = 16
    for i in range(n):
        a0 = math.radians(i * 360 / n)
        a1 = math.radians((i + 0.7) * 360 / n)
        pts += [(60 + 44 * math.cos(a0), 60 + 44 * math.sin(a0)), (60 + 57 * math.cos(a1), 60 + 57 * math.sin(a1))]
    sp.add(path(poly(pts), fill=HAZARD, **ol()))
    sp.add(circle(60, 60, 45, fill=STEEL_LIGHT, **ol(2.4)),
           circle(60, 60, 34, fill=STEEL), circle(60, 60, 12, fill=STEEL_DARK, **ol(2.4)),
           path(smooth([(30, 44), (40, 32), (54, 26)], closed=False), stroke="#ffffff", stroke_width=4,
                stroke_linecap="round"))


def rock():
    sp = Sprite("objects/rock_drop", 96, 86)
    d = smooth([(14, 56), (20, 24), (46, 8), (76, 14), (90, 40), (84, 70), (52, 82), (22, 76)], t=0.7)
    shaped(sp, d, "#7b756c", [path(smooth([(26, 30), (44, 18), (62, 18)], closed=False), stroke="#a39d92",
                                   stroke_width=4, stroke_linecap="round"),
                              path(smooth([(40, 72), (70, 62), (82, 46)], closed=False), stroke="#57524b", stroke_width=5,
                                   stroke_linecap="round"),
                              path(poly([(50, 36), (60, 48), (54, 58)], closed=False), stroke="#57524b", stroke_width=2.5)])


def sign():
    sp = Sprite("objects/sign", 130, 130, BOTTOM)
    sp.add(path(rrect(58, 60, 14, 68, 3), fill=WOOD_DARK, **ol()))
    board = rrect(6, 8, 118, 62, 6)
    shaped(sp, board, WOOD_LIGHT, [path(poly([(8, 30), (122, 30)], closed=False), stroke=WOOD, stroke_width=2.5),
                                  path(poly([(8, 50), (122, 50)], closed=False), stroke=WOOD, stroke_width=2.5),
                                  circle(18, 19, 3, fill=WOOD_DARK), circle(112, 19, 3, fill=WOOD_DARK),
                                  # a painted scroll mark: "read me"
                                  path(rrect(50, 28, 30, 20, 3), fill=CREAM, stroke=WOOD_DARK, stroke_width=2),
                                  path(box(74, 26, 5, 24), fill=SCARF)])
    sp.add(path(smooth([(40, 128), (65, 120), (90, 128)]), fill="#5f8a4a"))


def platforms():
    looks = {
        "truc": ("#b9a55a", "#8a7a38", "#e0cf85"),   # lashed bamboo poles
        "rung": ("#6e5236", "#4b3a2a", "#8c6c4a"),   # mossy log
        "nui": (WOOD, WOOD_DARK, WOOD_LIGHT),         # bridge planks on ropes
        "boss": ("#3a2a44", "#22182b", "#5a4266"),   # obsidian slab
    }
    for world, (c, dk, lt) in looks.items():
        sp = Sprite(f"objects/platform_{world}", 240, 44)
        d = rrect(3, 4, 234, 34, 8)
        det = []
        if world == "truc":
            det += [path(poly([(6, y), (234, y)], closed=False), stroke=dk, stroke_width=2) for y in (15, 27)]
            det += [path(box(x, 5, 8, 32), fill=ROPE) for x in (30, 116, 202)]
            det += [path(poly([(x, 5), (x, 37)], closed=False), stroke=dk, stroke_width=3) for x in (70, 160)]
        elif world == "rung":
            det += [path(smooth([(8, 22), (80, 18), (160, 24), (232, 20)], closed=False), stroke=dk, stroke_width=3)]
            det += [path(smooth([(4, 8), (40, 4), (90, 10), (140, 4), (200, 8), (236, 6), (236, 14), (4, 14)]), fill="#3e6b3f")]
            det += [path(ell(200, 26, 10, 6), stroke=dk, stroke_width=2.5)]
        elif world == "nui":
            det += [path(poly([(x, 5), (x, 37)], closed=False), stroke=dk, stroke_width=3) for x in range(40, 240, 40)]
            det += [path(box(4, 4, 232, 8), fill="#e8eef5")]
            det += [path(poly([(4, 30), (236, 30)], closed=False), stroke=ROPE, stroke_width=3)]
        else:
            det += [path(poly([(40, 6), (56, 20), (50, 36)], closed=False), stroke="#ff5e3a", stroke_width=2.5),
                    path(poly([(170, 6), (160, 22), (176, 36)], closed=False), stroke="#ff5e3a", stroke_width=2.5),
                    path(poly([(8, 10), (232, 10)], closed=False), stroke=lt, stroke_width=2.5)]
        shaped(sp, d, c, det)


def trap_plate():
    """The slotted plate the spring spikes hide under: its red slits say where they come up."""
    sp = Sprite("objects/trap_plate", 180, 26, BOTTOM)
    sp.add(path(rrect(3, 6, 174, 17, 4), fill=STEEL_DARK, **ol()))
    sp.add(path(poly([(8, 10), (172, 10)], closed=False), stroke=STEEL, stroke_width=2.5))
    for i in range(7):
        x = 14 + i * 23
        sp.add(path(rrect(x, 13, 14, 5, 2), fill="#2a1a1c"), path(rrect(x + 3, 14, 8, 3, 1.5), fill=HAZARD))


def warn_glow():
    """A soft warm glow drawn over a trap's deadly part while it winds up."""
    sp = Sprite("objects/warn_glow", 120, 120)
    sp.add(path(ell(60, 60, 58, 58), fill=sp.rad([(0, "#ffffff", 0.95), (30, HAZARD_LIGHT, 0.8), (65, HAZARD, 0.35),
                                                    (100, HAZARD, 0.0)])))
    sp = Sprite("objects/warn_glow_electric", 120, 120)
    sp.add(path(ell(60, 60, 58, 58), fill=sp.rad([(0, "#ffffff", 0.95), (35, ELECTRIC, 0.75), (70, "#7ab8ff", 0.3),
                                                    (100, "#7ab8ff", 0.0)])))


def flame_jet():
    """A tongue of fire from a nozzle, pointing up; the lethal part of a flame jet."""
    sp = Sprite("objects/flame_jet", 90, 260, BOTTOM)
    sp.add(path(ell(45, 120, 44, 130), fill=sp.rad([(0, HAZARD_LIGHT, 0.6), (100, HAZARD, 0.0)])))
    outer = smooth([(45, 258), (30, 200), (14, 130), (20, 60), (30, 14), (45, 2), (60, 14), (70, 60), (76, 130),
                    (60, 200)], t=0.8)
    sp.add(path(outer, fill=sp.lin([(0, "#ffe27a"), (35, HAZARD_LIGHT), (100, HAZARD)], 0, 100, 0, 0), **ol(2.6)))
    inner = smooth([(45, 200), (36, 140), (32, 70), (38, 24), (45, 14), (52, 24), (58, 70), (54, 140)], t=0.8)
    sp.add(path(inner, fill="#fff6c8", opacity=0.9))


def cage_spearman():
    """The guard waiting in a cage: a squat soldier with a red-tipped spear held back."""
    sp = Sprite("objects/cage_spearman", 90, 130, BOTTOM)
    armour, armour_dk = "#5d6b7a", "#3e4854"
    for x in (30, 52):  # legs
        sp.add(path(rrect(x, 92, 12, 36, 4), fill=armour_dk, **ol(2.4)))
    shaped(sp, rrect(22, 48, 46, 50, 10), armour, [path(box(24, 70, 42, 6), fill=WOOD_DARK)])
    sp.add(circle(45, 34, 17, fill="#e0b48a", **ol()))
    sp.add(path(smooth([(24, 34), (28, 14), (45, 6), (62, 14), (66, 34), (45, 28)], t=0.7), fill="#8b3a2a", **ol()))
    sp.add(path(rrect(36, 34, 20, 4, 2), fill=INK))
    sp.add(path(rrect(58, 60, 22, 11, 5), fill=armour, **ol(2.2)))  # arm along the spear
    sp = Sprite("objects/cage_spear", 160, 20, (0.3, 0.5))
    sp.add(path(rrect(0, 7, 130, 6, 3), fill=WOOD, **ol(2.2)))
    sp.add(path(poly([(126, 2), (160, 10), (126, 18)]), fill=STEEL_LIGHT, **ol(2.4)),
           path(poly([(140, 6), (160, 10), (140, 14)]), fill=HAZARD))


def build():
    checkpoint(False)
    checkpoint(True)
    torii()
    shrine_gate()
    portal()
    boss_gate(False)
    boss_gate(True)
    boss_gate_parts()
    leap_stand()
    containers()
    beartrap()
    cage()
    spikes()
    spike_pit()
    for w in WORLDS:
        stake_pit(w)
    poison_pool()
    poison_spout()
    electric()
    storm_cloud()
    flame_nozzle()
    for w in WORLDS:
        falling_block(w)
    hatch(False)
    hatch(True)
    saw()
    rock()
    sign()
    platforms()
    trap_plate()
    warn_glow()
    flame_jet()
    cage_spearman()
