"""Bosses: the serpent (head, body, tail, its spirit, orb and ground strike),
the splitting insect, the health-carrying dragon."""

import math

from enemies import EDGE, wings
from ninja import shaped
from palette import COIN, HAZARD, HAZARD_LIGHT
from svg import (INK, Sprite, circle, darken, ell, ellipse, lighten, mix, ol, path,
                 poly, ribbon, side, smooth, star_pts)

SCALE = "#5e2a52"
SCALE_DARK = "#3e1a38"
SCALE_LIGHT = "#8c4678"
BELLY = "#e2c486"
BELLY_DARK = "#b8955a"
EYE_GLOW = "#ff5e3a"
SPIRIT = "#b388ff"
SPIRIT_LIGHT = "#e6d8ff"


def serpent_head(open_jaw):
    name = "bosses/serpent/head_open" if open_jaw else "bosses/serpent/head_closed"
    sp = Sprite(name, 170, 120, (0.1, 0.45))
    # horns swept back
    for pts in ([(70, 36), (40, 14), (8, 8), (30, 24), (56, 44)], [(86, 34), (70, 8), (46, -0.0 + 2), (60, 22), (74, 40)]):
        sp.add(path(smooth(pts, t=0.8), fill="#d8c49a", **ol()))
    if open_jaw:
        jaw = smooth([(30, 72), (70, 74), (118, 92), (150, 112), (140, 116), (100, 108), (52, 100), (24, 88)], t=0.7)
        mouth = smooth([(60, 66), (120, 62), (156, 74), (150, 108), (104, 98), (62, 84)], t=0.7)
        sp.add(path(mouth, fill="#7a1a2a", **ol()))
        sp.add(path(smooth([(70, 76), (120, 74), (148, 82), (140, 100), (104, 92)], t=0.7), fill="#b3324a"))
        for x in (104, 122, 138):  # lower fangs
            sp.add(path(poly([(x - 5, 100 - (x - 100) * 0.25), (x, 84 - (x - 100) * 0.25),
                              (x + 5, 100 - (x - 100) * 0.25)]), fill="#f6efe0", **ol(2)))
        shaped(sp, jaw, SCALE, [path(smooth([(40, 92), (90, 100), (136, 110)], closed=False), stroke=BELLY,
                                     stroke_width=5, stroke_linecap="round")])
        upper = smooth([(16, 56), (40, 30), (90, 26), (140, 36), (166, 52), (160, 66), (124, 64), (80, 68),
                        (40, 76), (18, 72)], t=0.7)
        fang_y = 66
    else:
        upper = smooth([(16, 58), (40, 30), (90, 26), (140, 38), (166, 58), (160, 80), (120, 92), (70, 94),
                        (30, 88), (14, 74)], t=0.7)
        fang_y = 88
    for x in (112, 136):  # upper fangs
        sp.add(path(poly([(x - 5, fang_y - 4), (x + 1, fang_y + 14), (x + 5, fang_y - 4)]), fill="#f6efe0", **ol(2)))
    scales = [path(smooth([(x, 34 + (x - 40) * 0.02), (x + 10, 44), (x + 20, 36 + (x - 40) * 0.02)], closed=False),
                   stroke=SCALE_LIGHT, stroke_width=2.5, stroke_linecap="round") for x in (34, 58, 82)]
    brow = path(poly([(96, 40), (138, 44), (134, 52), (100, 50)]), fill=SCALE_DARK)
    eye = [path(smooth([(104, 50), (122, 46), (134, 52), (120, 58)]), fill=EYE_GLOW, **ol(2)),
           path(poly([(118, 47), (121, 57), (123, 47)]), fill=INK)]
    nostril = path(ell(156, 54, 3, 2), fill=INK)
    chin = [] if open_jaw else [path(smooth([(30, 80), (80, 86), (130, 84), (156, 72)], closed=False),
                                     stroke=BELLY, stroke_width=5, stroke_linecap="round")]
    shaped(sp, upper, SCALE, scales + [brow, *eye, nostril] + chin)
    # a spiny fin down the back of the head
    sp.add(path(smooth([(18, 58), (4, 44), (10, 64), (2, 76), (16, 74)], t=0.6), fill=EDGE, **ol(2.4)))
    return sp


def serpent_segment():
    sp = Sprite("bosses/serpent/body", 96, 86)
    d = ell(48, 43, 42, 38)
    scales = []
    for row, y in enumerate((22, 36, 50)):
        for k in range(4 - (row % 2)):
            x = 20 + k * 18 + (row % 2) * 9
            scales.append(path(smooth([(x - 8, y), (x, y + 8), (x + 8, y)], closed=False), stroke=SCALE_LIGHT,
                               stroke_width=2.5, stroke_linecap="round"))
    belly = smooth([(14, 60), (48, 70), (82, 60), (76, 74), (48, 80), (20, 74)], t=0.7)
    shaped(sp, d, SCALE, scales + [path(belly, fill=BELLY),
                                    path(smooth([(30, 70), (30, 77)], closed=False), stroke=BELLY_DARK, stroke_width=2),
                                    path(smooth([(48, 72), (48, 80)], closed=False), stroke=BELLY_DARK, stroke_width=2),
                                    path(smooth([(66, 70), (66, 77)], closed=False), stroke=BELLY_DARK, stroke_width=2)])
    # dorsal spike
    sp.add(path(poly([(38, 8), (48, -0.0 + 1), (58, 8)]), fill=EDGE, **ol(2)))
    return sp


def serpent_tail():
    sp = Sprite("bosses/serpent/tail", 150, 80, (0.9, 0.5))
    spine = [(140, 40), (100, 42), (60, 36), (26, 26), (6, 14)]
    w = lambda t: 70 * (1 - t) ** 0.8 + 4  # noqa: E731
    body = poly(ribbon(spine, w))
    shaped(sp, body, SCALE, [path(poly(ribbon([(140, 62), (100, 62), (60, 52), (30, 38)], (12, 3))), fill=BELLY),
                             path(smooth(side(spine, w, 0.3)[4:-6], closed=False), stroke=SCALE_LIGHT,
                                  stroke_width=2.5, stroke_dasharray=None)])
    for x, y in ((110, 8), (80, 12), (52, 12)):
        sp.add(path(poly([(x - 7, y + 6), (x, y - 6), (x + 7, y + 6)]), fill=EDGE, **ol(2)))
    return sp


def serpent_spirit():
    sp = Sprite("bosses/serpent/spirit", 170, 110)
    glow = sp.rad([(0, SPIRIT, 0.5), (100, SPIRIT, 0.0)])
    sp.add(path(ell(85, 55, 84, 54), fill=glow))
    spine = [(14, 70), (44, 84), (80, 66), (110, 46), (134, 44)]
    w = lambda t: 8 + 30 * math.sin(math.pi * min(1.0, t * 1.15)) ** 0.7  # noqa: E731
    body = poly(ribbon(spine, w))
    sp.add(path(body, fill=SPIRIT, fill_opacity=0.75, stroke="#5b3a9a", stroke_width=2.5, stroke_linejoin="round"))
    sp.add(path(smooth(side(spine, w, 0.25), closed=False), stroke=SPIRIT_LIGHT, stroke_width=3,
                stroke_linecap="round", opacity=0.8))
    head = smooth([(118, 46), (132, 28), (156, 30), (168, 44), (156, 58), (132, 60)], t=0.8)
    sp.add(path(head, fill=SPIRIT, fill_opacity=0.85, stroke="#5b3a9a", stroke_width=2.5, stroke_linejoin="round"),
           path(smooth([(140, 38), (150, 35), (156, 40), (146, 43)]), fill="#ffffff"),
           path(smooth([(126, 30), (110, 14), (96, 10), (112, 24)]), fill=SPIRIT, fill_opacity=0.7))
    # trailing wisps
    for y, s in ((70, 1.0), (84, 0.7)):
        sp.add(path(smooth([(16, y), (6, y - 6 * s), (0, y + 2)], closed=False), stroke=SPIRIT_LIGHT,
                    stroke_width=3, stroke_linecap="round", opacity=0.6))
    return sp


def serpent_magic():
    sp = Sprite("bosses/serpent/orb", 80, 80)
    sp.add(circle(40, 40, 39, fill=sp.rad([(0, SPIRIT, 0.9), (55, "#6a3fc0", 0.6), (100, "#6a3fc0", 0.0)])),
           circle(40, 40, 20, fill=sp.rad([(0, "#3a1a5a"), (80, "#140a22"), (100, "#140a22")]), **ol(2.4)),
           path(smooth([(30, 32), (36, 27), (44, 27)], closed=False), stroke=SPIRIT_LIGHT, stroke_width=3,
                stroke_linecap="round"))
    sp = Sprite("bosses/serpent/strike", 100, 260, (0.5, 0.0))
    sp.add(path(ell(50, 252, 48, 8), fill=sp.rad([(0, SPIRIT, 0.8), (100, SPIRIT, 0.0)])))
    outer = smooth([(28, 258), (20, 180), (34, 110), (44, 40), (50, 4), (58, 46), (68, 112), (82, 180), (74, 258)], t=0.7)
    inner = smooth([(40, 256), (36, 180), (44, 110), (50, 40), (56, 110), (64, 180), (60, 256)], t=0.7)
    sp.add(path(outer, fill=sp.lin([(0, SPIRIT, 0.0), (35, "#7b4fd6", 0.75), (100, "#3a1a6a", 0.95)])),
           path(inner, fill=sp.lin([(0, "#ffffff", 0.0), (40, SPIRIT_LIGHT, 0.9), (100, SPIRIT, 0.9)])))
    for x, y in ((16, 236), (86, 230), (10, 250), (92, 252)):
        sp.add(path(poly([(x - 6, y + 10), (x, y - 14), (x + 6, y + 10)]), fill="#2a1c33", **ol(2)))


def flyboss():
    W, H = 190, 160
    for frame, up in (("wing_1", True), ("wing_2", False)):
        sp = Sprite(f"bosses/flyboss/{frame}", W, H)
        sp.add(*wings(sp, 92, 78, up, 72, "#e6d8ff", 0.7))
    sp = Sprite("bosses/flyboss/body", W, H)
    abdomen = smooth([(86, 80), (60, 70), (26, 80), (12, 100), (26, 112), (60, 102)], t=0.9)
    sp.add(path(poly([(18, 100), (0, 112), (20, 108)]), fill=EDGE, **ol(2.4)))
    shaped(sp, abdomen, "#5a3a5e", [path(smooth([(x, 74 + (60 - x) * 0.1), (x + 4, 104)], closed=False),
                                         stroke="#f2b632", stroke_width=6) for x in (34, 52, 70)])
    for lx in (86, 100, 114):
        sp.add(path(smooth([(lx, 94), (lx + 6, 112), (lx - 2, 128)], closed=False), stroke=INK, stroke_width=4,
                    stroke_linecap="round"))
    shaped(sp, ell(102, 82, 24, 20), "#6b4a74", [path(smooth([(90, 70), (108, 66)], closed=False), stroke="#9a78a6",
                                                      stroke_width=3, stroke_linecap="round")])
    shaped(sp, ell(136, 76, 22, 20), "#4a2f52", [circle(144, 72, 9, fill="#ff5e3a", **ol(2)),
                                                  circle(147, 69, 3, fill="#ffe0c8"),
                                                  circle(130, 80, 5, fill="#ff5e3a", **ol(1.6))])
    # a spiked crown marks the big one
    for x, h in ((124, 16), (136, 22), (148, 16)):
        sp.add(path(poly([(x - 5, 60), (x, 60 - h), (x + 5, 60)]), fill="#f2b632", **ol(2)))
    sp.add(path(smooth([(150, 92), (164, 100), (172, 94)], closed=False), stroke=INK, stroke_width=3.5),
           path(smooth([(150, 88), (166, 84), (176, 88)], closed=False), stroke=INK, stroke_width=3.5))


def dragon(frame, phase):
    W, H = 380, 150
    sp = Sprite(f"bosses/dragon/body_{frame}", W, H)
    jade, jade_dk, jade_lt, mane = "#3fa37a", "#25704f", "#7fd3a5", "#f08a3a"
    spine = []
    for i in range(9):
        x = 30 + i * 34
        y = 78 + 26 * math.sin(i * 0.9 + phase)
        spine.append((x, y))
    spine.reverse()  # head on the right, body runs left to the tail
    w = lambda t: 10 + 40 * math.sin(math.pi * (0.12 + 0.88 * (1 - t)) / 1.05) ** 0.6 * (1 - 0.8 * t)  # noqa: E731
    body = poly(ribbon(spine, w))
    belly = side(spine, w, -0.55)
    # legs with claws; the front pair holds what it carries
    for i in (2, 6):
        x, y = spine[i]
        sp.add(path(smooth([(x, y + 10), (x + 6, y + 30), (x + 14, y + 40)], closed=False), stroke=INK,
                    stroke_width=11, stroke_linecap="round"),
               path(smooth([(x, y + 10), (x + 6, y + 30), (x + 14, y + 40)], closed=False), stroke=jade_dk,
                    stroke_width=6, stroke_linecap="round"))
        for k in (-5, 0, 5):
            sp.add(path(poly([(x + 12 + k, y + 40), (x + 16 + k * 1.4, y + 48)], closed=False), stroke=INK,
                        stroke_width=3, stroke_linecap="round"))
    # mane along the back
    for i in range(1, 7):
        x, y = spine[i]
        sp.add(path(smooth([(x - 10, y - 10), (x + 2, y - 30), (x + 10, y - 12)], t=0.9), fill=mane, **ol(2.2)))
    shaped(sp, body, jade, [path(smooth(belly, closed=False), stroke="#e8d9a0", stroke_width=8, stroke_linecap="round"),
                            path(smooth(side(spine, w, 0.45)[4:-4], closed=False), stroke=jade_lt, stroke_width=3,
                                 stroke_linecap="round")])
    # tail tuft
    tx, ty = spine[-1]
    sp.add(path(smooth([(tx + 4, ty), (tx - 20, ty - 14), (tx - 34, ty + 4), (tx - 18, ty + 10)], t=0.8), fill=mane, **ol(2.4)))
    # head
    hx, hy = spine[0]
    head = smooth([(hx - 14, hy - 18), (hx + 14, hy - 22), (hx + 40, hy - 10), (hx + 44, hy + 4), (hx + 20, hy + 16),
                   (hx - 12, hy + 14)], t=0.8)
    sp.add(path(smooth([(hx - 6, hy - 18), (hx - 24, hy - 40), (hx - 8, hy - 32), (hx + 4, hy - 20)]), fill="#e8d9a0", **ol(2.2)))
    shaped(sp, head, jade, [circle(hx + 18, hy - 8, 4.5, fill="#ffd24a", **ol(1.6)),
                            path(smooth([(hx + 26, hy + 8), (hx + 40, hy + 6)], closed=False), stroke=INK, stroke_width=2)])
    sp.add(path(smooth([(hx + 40, hy), (hx + 60, hy + 8), (hx + 72, hy - 2)], closed=False), stroke=mane, stroke_width=3,
                stroke_linecap="round"),
           path(smooth([(hx + 38, hy - 8), (hx + 58, hy - 20), (hx + 70, hy - 14)], closed=False), stroke=mane,
                stroke_width=3, stroke_linecap="round"))
    return sp


def build():
    serpent_head(False)
    serpent_head(True)
    serpent_segment()
    serpent_tail()
    serpent_spirit()
    serpent_magic()
    flyboss()
    dragon(1, 0.0)
    dragon(2, 1.6)
