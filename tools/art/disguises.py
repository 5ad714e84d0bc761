"""Disguise figures the ninja turns into (sprite name = shop item name)."""

from ninja import shaped
from palette import EYE, SCARF, WOOD, WOOD_DARK, WOOD_LIGHT, STEEL_DARK
from svg import (INK, Sprite, circle, darken, ell, ellipse, lighten, mix, ol, path,
                 poly, rrect, smooth)

BOTTOM = (0.5, 0.0)


def peeking_eyes(sp, cx, cy, s=1.0):
    """The ninja's eyes in a dark gap, so the player finds itself."""
    sp.add(path(ell(cx, cy, 11 * s, 5.5 * s), fill=INK),
           ellipse(cx - 4.5 * s, cy, 2.6 * s, 2.2 * s, fill=EYE),
           ellipse(cx + 4.5 * s, cy, 2.6 * s, 2.2 * s, fill=EYE))


def goccay():
    sp = Sprite("bienhinh_goccay", 120, 125, BOTTOM)
    bark, dk, lt = "#7a5634", "#553a22", "#a07650"
    body = smooth([(22, 118), (26, 70), (24, 40), (30, 30), (60, 26), (92, 30), (97, 42), (94, 72),
                   (100, 118), (112, 122), (60, 123), (8, 122)], t=0.8)
    lines = [path(smooth([(x, 44), (x + dx, 80), (x + dx * 0.5, 116)], closed=False),
                  stroke=dk, stroke_width=3, stroke_linecap="round")
             for x, dx in ((38, -3), (54, 2), (72, 4), (86, -2))]
    shaped(sp, body, bark, lines + [path(smooth([(30, 60), (32, 95)], closed=False), stroke=lt,
                                          stroke_width=3, stroke_linecap="round")])
    top = ell(61, 33, 33, 10)
    shaped(sp, top, "#d9b07a", [path(ell(61, 33, 22, 6.5), stroke="#b58a57", stroke_width=2),
                               path(ell(61, 33, 11, 3.2), stroke="#b58a57", stroke_width=2)])
    # a sprout with two leaves
    sp.add(path(smooth([(84, 30), (92, 14), (100, 8)], closed=False), stroke=INK, stroke_width=5,
                stroke_linecap="round"),
           path(smooth([(84, 30), (92, 14), (100, 8)], closed=False), stroke="#6b4a2a", stroke_width=2.5,
                stroke_linecap="round"))
    for d in (smooth([(92, 15), (104, 4), (116, 6), (106, 16)]), smooth([(90, 19), (80, 8), (72, 12), (80, 20)])):
        sp.add(path(d, fill="#6fae55", **ol(2.4)))
    # knot hole with the ninja peeking out
    sp.add(path(ell(60, 74, 15, 9), fill=dk, **ol(2.4)))
    peeking_eyes(sp, 60, 74, 0.95)
    return sp


def pumpkin(sp, cx, cy, rx, ry, body, dark, light, glow):
    lobes = [(cx - rx * 0.55, rx * 0.5), (cx + rx * 0.55, rx * 0.5), (cx, rx * 0.55)]
    stem = smooth([(cx - 3, cy - ry + 4), (cx - 2, cy - ry - 8), (cx + 6, cy - ry - 14), (cx + 8, cy - ry - 10),
                   (cx + 3, cy - ry - 4), (cx + 4, cy - ry + 4)])
    sp.add(path(stem, fill="#5b7a32", **ol(2.4)))
    for x, r in lobes:
        shaped(sp, ell(x, cy, r, ry), body if x == cx else dark,
               [path(smooth([(x - r * 0.4, cy - ry * 0.6), (x - r * 0.55, cy), (x - r * 0.4, cy + ry * 0.6)],
                            closed=False), stroke=light, stroke_width=2.5, stroke_linecap="round")])
    # carved, glowing face
    eye_l = poly([(cx - 17, cy - 2), (cx - 10, cy - 13), (cx - 4, cy - 2)])
    eye_r = poly([(cx + 4, cy - 2), (cx + 10, cy - 13), (cx + 17, cy - 2)])
    mouth = poly([(cx - 20, cy + 6), (cx - 12, cy + 10), (cx - 8, cy + 6), (cx - 3, cy + 11), (cx + 3, cy + 6),
                  (cx + 8, cy + 11), (cx + 13, cy + 6), (cx + 20, cy + 6), (cx + 12, cy + 18), (cx - 12, cy + 18)])
    for d in (eye_l, eye_r, mouth):
        sp.add(path(d, fill=glow, **ol(2)))


def bingo():
    sp = Sprite("bienhinh_bingo", 120, 155, BOTTOM)
    # a ragged straw cloak on a pole body
    sp.add(path(poly([(58, 150), (58, 60), (64, 60), (64, 150)]), fill=WOOD_DARK, **ol(2.4)))
    cloak = smooth([(30, 66), (92, 66), (104, 110), (96, 128), (86, 120), (78, 132), (66, 122), (56, 134),
                    (46, 122), (36, 130), (26, 118), (18, 110)], t=0.7)
    shaped(sp, cloak, "#b8934e", [path(smooth([(40, 72), (36, 110)], closed=False), stroke="#8a6a33", stroke_width=3),
                                  path(smooth([(61, 72), (61, 118)], closed=False), stroke="#8a6a33", stroke_width=3),
                                  path(smooth([(82, 72), (88, 112)], closed=False), stroke="#8a6a33", stroke_width=3),
                                  path(poly([(28, 80), (94, 80), (95, 88), (27, 88)]), fill=SCARF)])
    # straw arms out to the sides
    for pts in ([(30, 74), (12, 82), (4, 92)], [(92, 74), (108, 82), (116, 92)]):
        sp.add(path(smooth(pts, closed=False), stroke=INK, stroke_width=7, stroke_linecap="round"),
               path(smooth(pts, closed=False), stroke="#d9bb74", stroke_width=3.5, stroke_linecap="round"))
    pumpkin(sp, 60, 42, 34, 26, "#f28c28", "#d46d16", "#ffb35e", "#ffe27a")
    return sp


def bingo2():
    sp = Sprite("bienhinh_bingo2", 120, 160, BOTTOM)
    robe = smooth([(36, 70), (84, 70), (98, 124), (108, 154), (60, 157), (12, 154), (22, 124)], t=0.6)
    shaped(sp, robe, "#5a3f7a", [path(smooth([(60, 76), (60, 150)], closed=False), stroke="#3f2b58", stroke_width=3),
                                 path(smooth([(40, 96), (30, 150)], closed=False), stroke="#7657a0", stroke_width=2.5),
                                 path(poly([(34, 76), (86, 76), (88, 86), (32, 86)]), fill="#c9a227")])
    pumpkin(sp, 60, 54, 32, 24, "#e4efe4", "#bcd1c2", "#ffffff", "#9dffb0")
    # a floppy pointed hat
    hat = smooth([(22, 36), (98, 36), (84, 26), (70, 8), (54, 2), (60, 14), (44, 26)], t=0.6)
    shaped(sp, hat, "#3f2b58", [path(poly([(40, 31), (84, 31), (82, 26), (44, 26)]), fill="#c9a227")])
    sp.add(path(ell(60, 36, 42, 5), fill="#2f2044", **ol(2.4)))
    return sp


def khomtruc():
    sp = Sprite("bienhinh_khomtruc", 130, 155, BOTTOM)
    greens = ("#2f6b3a", "#4f9a52", "#8cc56b")
    stalks = [(34, 40, 0), (52, 14, 1), (70, 6, 1), (88, 22, 0), (104, 48, 2)]
    for x, top, g in stalks:
        c = greens[g]
        sp.add(path(rrect(x - 6, top, 12, 150 - top, 5), fill=c, **ol(2.6)))
        y = top + 26
        while y < 146:
            sp.add(path(poly([(x - 6, y), (x + 6, y)], closed=False), stroke=darken(c, 0.35), stroke_width=3))
            y += 26
        sp.add(path(poly([(x - 2, top + 6), (x - 2, 144)], closed=False), stroke=lighten(c, 0.3), stroke_width=2))
    leaves = [(40, 40, -1), (58, 20, 1), (76, 12, -1), (94, 30, 1), (30, 70, -1), (110, 60, 1), (64, 54, 1)]
    for x, y, s in leaves:
        d = smooth([(x, y), (x + s * 14, y - 8), (x + s * 30, y - 4), (x + s * 14, y + 2)], t=0.8)
        sp.add(path(d, fill=greens[2] if s > 0 else greens[1], **ol(2.2)))
    sp.add(path(smooth([(14, 152), (30, 138), (60, 140), (96, 136), (118, 152)]), fill="#3f6b33", **ol(2.6)))
    return sp


def denda():
    sp = Sprite("bienhinh_denda", 110, 145, BOTTOM)
    st, dk, lt = "#9a968c", "#6e6a62", "#c2bdb1"
    parts = [
        (rrect(26, 128, 58, 14, 3), st),            # base
        (rrect(44, 86, 22, 44, 3), st),             # post
        (rrect(20, 76, 70, 12, 3), st),             # firebox ledge
        (rrect(28, 44, 54, 34, 4), st),             # firebox
    ]
    for d, c in parts:
        shaped(sp, d, c, [])
    sp.add(path(rrect(40, 50, 30, 22, 3), fill=sp.rad([(0, "#fff1c2"), (60, "#ffb347"), (100, "#d9772a")]), **ol(2)),
           path(poly([(55, 50), (55, 72)], closed=False), stroke=dk, stroke_width=3))
    roof = smooth([(6, 46), (30, 30), (55, 18), (80, 30), (104, 46), (80, 42), (30, 42)], t=0.5)
    shaped(sp, roof, st, [path(smooth([(20, 40), (55, 24), (90, 40)], closed=False), stroke=lt, stroke_width=2.5)])
    shaped(sp, ell(55, 14, 8, 8), st, [])
    sp.add(path(smooth([(30, 132), (80, 132)], closed=False), stroke=dk, stroke_width=2),
           path(smooth([(48, 94), (48, 124)], closed=False), stroke=lt, stroke_width=2.5))
    # a patch of moss
    sp.add(path(smooth([(26, 128), (36, 122), (50, 126), (44, 131)]), fill="#6f9a4a"))
    return sp


def thunggo():
    sp = Sprite("bienhinh_thunggo", 100, 115, BOTTOM)
    barrel_shape(sp, 50, 58, 40, 52)
    return sp


def barrel_shape(sp, cx, cy, rx, ry):
    body = smooth([(cx - rx * 0.82, cy - ry), (cx + rx * 0.82, cy - ry), (cx + rx, cy - ry * 0.5),
                   (cx + rx, cy + ry * 0.5), (cx + rx * 0.82, cy + ry), (cx - rx * 0.82, cy + ry),
                   (cx - rx, cy + ry * 0.5), (cx - rx, cy - ry * 0.5)], t=0.6)
    staves = [path(smooth([(cx + k * rx * 0.8, cy - ry + 2), (cx + k * rx * 0.98, cy), (cx + k * rx * 0.8, cy + ry - 2)],
                          closed=False), stroke=WOOD_DARK, stroke_width=2.2) for k in (-0.62, -0.2, 0.2, 0.62)]
    hoops = [path(poly([(cx - rx * (0.9 if abs(y) > 0.5 else 1.0), cy + y * ry - 3),
                        (cx + rx * (0.9 if abs(y) > 0.5 else 1.0), cy + y * ry - 3),
                        (cx + rx * (0.9 if abs(y) > 0.5 else 1.0), cy + y * ry + 3),
                        (cx - rx * (0.9 if abs(y) > 0.5 else 1.0), cy + y * ry + 3)]), fill=STEEL_DARK)
             for y in (-0.68, 0.0, 0.68)]
    shaped(sp, body, WOOD, staves + hoops + [path(smooth([(cx - rx * 0.55, cy - ry * 0.5), (cx - rx * 0.62, cy + ry * 0.4)],
                                                        closed=False), stroke=WOOD_LIGHT, stroke_width=3,
                                                 stroke_linecap="round")])
    sp.add(path(ell(cx, cy - ry + 1, rx * 0.8, 5), fill=WOOD_LIGHT, **ol(2.2)))


def nguoituyet():
    sp = Sprite("bienhinh_nguoituyet", 120, 135, BOTTOM)
    rock, dk = "#7d8594", "#5a6170"
    low = smooth([(10, 128), (14, 96), (36, 78), (84, 78), (108, 98), (110, 128), (60, 132)], t=0.8)
    up = smooth([(30, 80), (30, 52), (48, 38), (76, 40), (92, 56), (90, 82)], t=0.8)
    shaped(sp, low, rock, [path(smooth([(30, 108), (52, 100), (80, 112)], closed=False), stroke=dk, stroke_width=3)])
    shaped(sp, up, rock, [path(smooth([(46, 60), (66, 56)], closed=False), stroke=dk, stroke_width=2.5)])
    snow = smooth([(24, 52), (38, 30), (62, 22), (88, 32), (98, 52), (86, 48), (78, 56), (68, 48), (54, 54),
                   (44, 46), (34, 54)], t=0.8)
    sp.add(path(snow, fill="#e8eef5", **ol(2.6)))
    sp.add(path(smooth([(14, 98), (34, 80), (60, 76), (88, 82), (106, 98), (92, 94), (80, 100), (64, 92),
                        (48, 98), (32, 92)], t=0.8), fill="#e8eef5", **ol(2.4)))
    # pebble eyes and a twig, as a child might leave them
    sp.add(circle(52, 64, 3.5, fill="#2e3038"), circle(72, 64, 3.5, fill="#2e3038"),
           path(smooth([(88, 68), (104, 60), (112, 50)], closed=False), stroke=INK, stroke_width=5, stroke_linecap="round"),
           path(smooth([(88, 68), (104, 60), (112, 50)], closed=False), stroke="#6b4a2a", stroke_width=2.5,
                stroke_linecap="round"))
    return sp


def tuongda():
    sp = Sprite("bienhinh_tuongda", 100, 145, BOTTOM)
    st, dk, lt = "#a29d92", "#777266", "#c9c4b8"
    sp.add(path(rrect(14, 124, 72, 18, 4), fill=dk, **ol(2.6)))
    body = smooth([(28, 126), (24, 90), (34, 62), (66, 62), (76, 90), (72, 126)], t=0.7)
    shaped(sp, body, st, [path(smooth([(50, 70), (50, 120)], closed=False), stroke=dk, stroke_width=2.5),
                          path(smooth([(32, 96), (36, 120)], closed=False), stroke=lt, stroke_width=2.5)])
    bib = smooth([(30, 64), (70, 64), (66, 84), (50, 92), (34, 84)], t=0.7)
    shaped(sp, bib, SCARF, [path(smooth([(36, 70), (64, 70)], closed=False), stroke="#9c1a30", stroke_width=2.5)])
    head = ell(50, 42, 21, 23)
    shaped(sp, head, st, [path(smooth([(38, 44), (44, 46)], closed=False), stroke=dk, stroke_width=2.5,
                                   stroke_linecap="round"),
                          path(smooth([(56, 46), (62, 44)], closed=False), stroke=dk, stroke_width=2.5,
                               stroke_linecap="round"),
                          path(smooth([(46, 54), (50, 56), (54, 54)], closed=False), stroke=dk, stroke_width=2),
                          path(smooth([(36, 30), (44, 23)], closed=False), stroke=lt, stroke_width=3,
                               stroke_linecap="round")])
    # folded hands
    shaped(sp, ell(50, 100, 9, 7), lt, [])
    return sp


def denlong():
    """The lair's spirit lantern: obsidian with ember cracks and a violet flame."""
    sp = Sprite("bienhinh_denlong", 110, 150, BOTTOM)
    obs, dk, ember, spirit = "#22182b", "#150f1b", "#ff5e3a", "#b388ff"
    shaped(sp, rrect(22, 132, 66, 16, 4), obs, [])
    shaped(sp, rrect(44, 92, 22, 42, 3), obs, [path(smooth([(50, 98), (56, 112), (52, 128)], closed=False),
                                                   stroke=ember, stroke_width=2.5, stroke_linecap="round")])
    shaped(sp, rrect(16, 82, 78, 12, 4), obs, [])
    shaped(sp, rrect(24, 46, 62, 38, 5), obs, [])
    sp.add(path(rrect(36, 52, 38, 26, 4), fill=sp.rad([(0, "#f3e6ff"), (55, spirit), (100, "#5a2f8f")]), **ol(2)))
    sp.add(path(smooth([(55, 76), (46, 66), (52, 58), (55, 50), (60, 60), (64, 68)]), fill="#e2d2ff", opacity=0.9))
    roof = smooth([(4, 48), (28, 30), (55, 16), (82, 30), (106, 48), (80, 44), (30, 44)], t=0.5)
    shaped(sp, roof, obs, [path(smooth([(18, 42), (55, 22), (92, 42)], closed=False), stroke=ember, stroke_width=2,
                                opacity=0.8)])
    shaped(sp, ell(55, 12, 8, 8), dk, [])
    sp.add(circle(55, 12, 3, fill=ember))
    # ember cracks on the base, and the ninja's eyes in the dark behind the flame
    sp.add(path(smooth([(30, 140), (40, 136), (48, 142)], closed=False), stroke=ember, stroke_width=2.2,
                stroke_linecap="round"))
    peeking_eyes(sp, 55, 112, 0.7)
    return sp


def build():
    denlong()
    goccay()
    bingo()
    bingo2()
    khomtruc()
    denda()
    thunggo()
    nguoituyet()
    tuongda()
