"""Interface: panels, touch discs and their icons, HUD counters, bars,
world cards, level buttons, shop slots and upgrade nodes."""

import math

from ninja import shuriken_shape
from pickups import coin_shape
from palette import (CHARM, CHARM_LIGHT, COIN, COIN_DARK, COIN_LIGHT, CREAM, DIAMOND,
                     DIAMOND_DARK, DIAMOND_LIGHT, EYE, HEALTH, NINJA, NINJA_LIGHT, SCARF,
                     SCARF_DARK, SEAL, STEEL, UI_GOLD, UI_GOLD_LIGHT, UI_ICON, UI_INK, WOOD,
                     WOOD_DARK, WORLDS)
from svg import (INK, Sprite, box, circle, darken, ell, lighten, mix, ol, path, poly,
                 rrect, smooth, star_pts)

ICON = UI_ICON


# ------------------------------------------------------------ panels

def panel(name, w, h, r=30, rim=3.0):
    sp = Sprite(name, w, h)
    sp.add(path(rrect(rim / 2 + 1, rim / 2 + 1, w - rim - 2, h - rim - 2, r), fill=UI_INK, fill_opacity=0.9,
                stroke=UI_GOLD, stroke_width=rim),
           path(rrect(rim + 5, rim + 5, w - 2 * rim - 10, h - 2 * rim - 10, max(4, r - 6)), stroke="#ffffff",
                stroke_width=1.2, opacity=0.08))
    return sp


def panels():
    panel("ui/panel", 120, 120, 30)            # 9-slice: 30 px (0.3 unit) borders
    panel("ui/panel_small", 400, 300, 34)
    panel("ui/panel_medium", 800, 500, 40)
    panel("ui/panel_large", 1200, 800, 44)
    sp = Sprite("ui/ribbon", 600, 120)          # a title banner for boards
    for s in (-1, 1):
        x = 300 + s * 250
        sp.add(path(poly([(x, 30), (x + s * 46, 34), (x + s * 30, 62), (x + s * 46, 92), (x, 90)]), fill=SCARF_DARK,
                    **ol(2.5)))
    sp.add(path(smooth([(40, 20), (300, 6), (560, 20), (560, 96), (300, 84), (40, 96)], t=0.4), fill=SCARF,
                stroke=UI_GOLD, stroke_width=3, stroke_linejoin="round"),
           path(smooth([(60, 28), (300, 16), (540, 28)], closed=False), stroke="#f0566a", stroke_width=3))


def discs():
    # The play controls sit over every world's scenery, from the bamboo grove's
    # pale dusk to the lair's near-black: a light body keeps the dark icon
    # readable on dark ground, and a thin ink ring outlines it on light ground.
    sp = Sprite("ui/button_disc", 150, 150)
    sp.add(circle(75, 75, 71, fill="#ffffff", fill_opacity=0.7, stroke=INK, stroke_width=4, stroke_opacity=0.55),
           circle(75, 75, 67.5, stroke="#ffffff", stroke_width=3, stroke_opacity=0.9),
           path(smooth([(30, 52), (48, 28), (78, 18)], closed=False), stroke="#ffffff", stroke_width=5,
                stroke_linecap="round", opacity=0.6))
    sp = Sprite("ui/button_disc_pressed", 150, 150)
    sp.add(circle(75, 75, 72, fill="#ffffff", fill_opacity=0.62, stroke="#ffffff", stroke_width=4, stroke_opacity=0.95),
           circle(75, 75, 62, stroke=UI_GOLD_LIGHT, stroke_width=3, opacity=0.8))


# ------------------------------------------------------------ icons (100 x 100, dark)

def icon(name):
    return Sprite(f"ui/icon_{name}", 100, 100)


def filled(d):
    return path(d, fill=ICON, stroke=ICON, stroke_width=2, stroke_linejoin="round")


def line(pts, w=9, closed=False):
    return path(poly(pts, closed), stroke=ICON, stroke_width=w, stroke_linecap="round", stroke_linejoin="round")


def arc(cx, cy, r, a0, a1, w=9):
    x0, y0 = cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0))
    x1, y1 = cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1))
    large = 1 if (a1 - a0) % 360 > 180 else 0
    return path(f"M{x0:.1f},{y0:.1f} A{r},{r} 0 {large} 1 {x1:.1f},{y1:.1f}", stroke=ICON, stroke_width=w,
                stroke_linecap="round")


def speaker(sp):
    sp.add(filled(poly([(16, 40), (32, 40), (50, 24), (50, 76), (32, 60), (16, 60)])))


def note(sp):
    sp.add(filled(ell(34, 72, 12, 9)), filled(ell(70, 64, 12, 9)),
           line([(45, 72), (45, 24), (81, 16), (81, 64)], 7),
           filled(poly([(45, 24), (81, 16), (81, 30), (45, 38)])))


def icons():
    sp = icon("arrow_left")
    sp.add(filled(poly([(18, 50), (52, 18), (52, 36), (84, 36), (84, 64), (52, 64), (52, 82)])))
    sp = icon("arrow_right")
    sp.add(filled(poly([(82, 50), (48, 18), (48, 36), (16, 36), (16, 64), (48, 64), (48, 82)])))
    sp = icon("jump")
    sp.add(filled(poly([(50, 12), (82, 46), (62, 46), (62, 68), (38, 68), (38, 46), (18, 46)])),
           line([(26, 84), (74, 84)], 8))
    sp = icon("shuriken")
    shuriken_shape(sp, 50, 50, 40, ICON, "#ffffff", lighten(ICON, 0.25), hole=False, width=2)
    sp.add(circle(50, 50, 7, fill="#ffffff", fill_opacity=0.6))
    sp = icon("dash")
    sp.add(filled(poly([(44, 22), (86, 50), (44, 78), (54, 50)])),
           line([(14, 34), (40, 34)], 7), line([(8, 50), (44, 50)], 7), line([(14, 66), (40, 66)], 7))
    sp = icon("transform")   # a leaf turning: the disguise
    sp.add(filled(smooth([(20, 80), (24, 44), (50, 20), (84, 16), (80, 50), (56, 76)], t=0.8)),
           path(smooth([(22, 80), (46, 54), (70, 32)], closed=False), stroke="#ffffff", stroke_width=4,
                stroke_linecap="round", opacity=0.7),
           line([(20, 80), (12, 90)], 6))
    sp = icon("shield")
    sp.add(filled(smooth([(50, 10), (82, 22), (80, 52), (50, 90), (20, 52), (18, 22)], t=0.5)),
           path(smooth([(50, 24), (70, 31), (68, 52), (50, 76)], closed=False), stroke="#ffffff", stroke_width=4,
                stroke_linecap="round", opacity=0.55))
    sp = icon("check")       # the checkpoint flag
    sp.add(line([(28, 88), (28, 12)], 8),
           filled(smooth([(32, 14), (56, 10), (82, 20), (74, 34), (82, 48), (56, 44), (32, 48)], t=0.4)))
    sp = icon("pause")
    sp.add(filled(rrect(24, 18, 18, 64, 4)), filled(rrect(58, 18, 18, 64, 4)))
    sp = icon("play")
    sp.add(filled(smooth([(28, 14), (84, 50), (28, 86)], t=0.15)))
    sp = icon("restart")
    sp.add(arc(50, 52, 30, -60, 230, 10), filled(poly([(56, 6), (78, 26), (50, 34)])))
    sp = icon("next")
    sp.add(filled(poly([(14, 18), (50, 50), (14, 82)])), filled(poly([(46, 18), (82, 50), (46, 82)])),
           filled(rrect(80, 18, 10, 64, 2)))
    sp = icon("home")
    sp.add(filled(poly([(50, 12), (90, 48), (78, 48), (78, 86), (58, 86), (58, 62), (42, 62), (42, 86), (22, 86),
                        (22, 48), (10, 48)])))
    sp = icon("back")
    sp.add(arc(52, 56, 28, -90, 90, 10), line([(52, 28), (26, 28)], 10), filled(poly([(12, 28), (34, 10), (34, 46)])))
    sp = icon("settings")
    pts = []
    for k in range(16):
        a = math.radians(k * 22.5)
        r = 42 if k % 2 == 0 else 32
        pts.append((50 + r * math.cos(a), 50 + r * math.sin(a)))
    sp.add(path(poly(pts), fill=ICON, stroke=ICON, stroke_width=6, stroke_linejoin="round"),
           circle(50, 50, 14, fill="#ffffff", fill_opacity=0.85))
    sp = icon("music_on")
    note(sp)
    sp = icon("music_off")
    note(sp)
    sp.add(line([(12, 12), (88, 88)], 9))
    sp = icon("sound_on")
    speaker(sp)
    sp.add(arc(50, 50, 16, -50, 50, 7), arc(50, 50, 30, -50, 50, 7))
    sp = icon("sound_off")
    speaker(sp)
    sp.add(line([(62, 36), (86, 64)], 8), line([(86, 36), (62, 64)], 8))
    sp = icon("lock")
    sp.add(arc(50, 44, 20, 180, 360, 10), line([(30, 44), (30, 50)], 10), line([(70, 44), (70, 50)], 10),
           filled(rrect(18, 46, 64, 44, 8)), circle(50, 64, 7, fill="#ffffff", fill_opacity=0.8),
           path(box(47, 66, 6, 12), fill="#ffffff", fill_opacity=0.8))


# ------------------------------------------------------------ HUD counters (coloured)

def hud():
    sp = Sprite("ui/icon_coin", 80, 80)
    coin_shape(sp, 40, 40, 34)
    sp = Sprite("ui/icon_diamond", 80, 80)
    o = [(22, 16), (58, 16), (74, 32), (40, 70), (6, 32)]
    sp.add(path(poly(o), fill=DIAMOND), path(poly([(22, 16), (58, 16), (50, 32), (30, 32)]), fill=DIAMOND_LIGHT),
           path(poly([(50, 32), (74, 32), (40, 70)]), fill=DIAMOND_DARK),
           path(poly([(6, 32), (30, 32), (40, 70)]), fill=lighten(DIAMOND, 0.25)), path(poly(o), **ol()))
    sp = Sprite("ui/icon_lives", 80, 80)
    head = smooth([(40, 8), (62, 14), (72, 36), (66, 60), (44, 72), (22, 68), (10, 48), (14, 24)])
    sp.add(path(head, fill=NINJA),
           path(smooth([(16, 40), (40, 34), (68, 38), (68, 50), (40, 48), (14, 52)], t=0.6), fill=EYE),
           path(ell(36, 43, 5, 4), fill=INK), path(ell(56, 43, 5, 4), fill=INK),
           path(smooth([(20, 26), (30, 16), (42, 13)], closed=False), stroke=NINJA_LIGHT, stroke_width=4,
                stroke_linecap="round"),
           path(head, **ol()),
           path(smooth([(18, 64), (40, 74), (62, 66), (64, 76), (40, 80), (16, 74)], t=0.6), fill=SCARF, **ol(2.4)))
    for state in ("empty", "filled"):
        sp = Sprite(f"ui/icon_scroll_{state}", 90, 70)
        if state == "empty":
            sp.add(path(rrect(6, 10, 78, 50, 10), fill="#000000", fill_opacity=0.35, stroke=UI_GOLD, stroke_width=2.5,
                        stroke_dasharray=None),
                   path(rrect(24, 22, 42, 26, 4), stroke=UI_GOLD, stroke_width=2.5, opacity=0.5))
        else:
            sp.add(path(rrect(6, 12, 12, 46, 5), fill=WOOD, **ol()), path(rrect(72, 12, 12, 46, 5), fill=WOOD, **ol()),
                   path(box(16, 16, 58, 38), fill=CREAM, **ol()),
                   path(poly([(26, 26), (52, 26)], closed=False), stroke="#c9b48e", stroke_width=3),
                   path(poly([(26, 36), (48, 36)], closed=False), stroke="#c9b48e", stroke_width=3),
                   path(rrect(50, 6, 8, 58, 2), fill=SEAL, **ol(2.2)), circle(62, 42, 9, fill=SEAL, **ol(2.2)))
        sp = Sprite(f"ui/icon_star_{state}", 80, 80)
        st = poly(star_pts(40, 42, 5, 36, 16, -90))
        if state == "empty":
            sp.add(path(st, fill="#000000", fill_opacity=0.35, stroke=UI_GOLD, stroke_width=3, stroke_linejoin="round"))
        else:
            sp.add(path(st, fill=COIN), path(poly(star_pts(38, 38, 5, 18, 8, -90)), fill=COIN_LIGHT, opacity=0.6),
                   path(st, **ol()))


def bars():
    sp = Sprite("ui/bar_frame", 400, 44, (0.0, 0.5))
    sp.add(path(rrect(2, 2, 396, 40, 20), fill=UI_INK, fill_opacity=0.9, stroke=UI_GOLD, stroke_width=3),
           path(rrect(8, 8, 384, 28, 14), fill="#000000", fill_opacity=0.35))
    for name, c in (("ui/bar_fill", COIN), ("ui/bar_fill_health", HEALTH), ("ui/bar_fill_spirit", "#b388ff")):
        sp = Sprite(name, 384, 28, (0.0, 0.5))   # sits 8 px inside the frame; scale x from the left
        sp.add(path(rrect(0, 0, 384, 28, 14), fill=sp.lin([(0, lighten(c, 0.35)), (55, c), (100, darken(c, 0.25))])),
               path(rrect(10, 4, 364, 7, 3.5), fill="#ffffff", opacity=0.35))


# ------------------------------------------------------------ menus

def card(world, motif):
    w = WORLDS[world]
    sp = Sprite(f"ui/card_{world}", 360, 480)
    sp.add(path(rrect(4, 4, 352, 472, 28), fill=sp.lin([(0, w["sky_top"]), (70, w["sky_bottom"])])))
    motif(sp, w)
    # a dark band at the bottom for the world's title, drawn at run time
    sp.add(path(smooth([(4, 380), (180, 368), (356, 380), (356, 448), (340, 476), (20, 476), (4, 448)], t=0.3),
                fill=UI_INK, fill_opacity=0.9))
    sp.add(path(rrect(4, 4, 352, 472, 28), stroke=UI_GOLD, stroke_width=6),
           path(rrect(14, 14, 332, 452, 20), stroke="#ffffff", stroke_width=1.5, opacity=0.25))


def motif_truc(sp, w):
    sp.add(circle(240, 170, 60, fill="#fff1d2", opacity=0.9))
    sp.add(path(poly([(4, 300), (80, 250), (170, 280), (260, 230), (356, 270), (356, 400), (4, 400)]),
                fill=mix(w["sky_bottom"], "#b77a6a", 0.3)))
    for x, wd, c in ((50, 18, w["greens"][1]), (100, 14, w["greens"][2]), (290, 22, w["greens"][0]), (320, 14, w["greens"][1])):
        sp.add(path(box(x, 20, wd, 380), fill=c))
        for y in range(80, 380, 70):
            sp.add(path(box(x - 2, y, wd + 4, 5), fill=darken(c, 0.25)))
    sp.add(path(smooth([(150, 220), (176, 220), (184, 244), (176, 268), (150, 268), (142, 244)], t=0.8), fill=w["accent"]))


def motif_rung(sp, w):
    for x, wd in ((40, 70), (250, 90)):
        sp.add(path(box(x, 4, wd, 400), fill=mix(w["sky_bottom"], w["ground"], 0.45)))
    sp.add(path(poly([(4, 330), (120, 300), (240, 320), (356, 300), (356, 400), (4, 400)]), fill=w["greens"][1]))
    sp.add(path(poly([(120, 4), (200, 4), (300, 400), (170, 400)]), fill="#d8f0d0", opacity=0.2))
    for x, y in ((150, 200), (200, 260), (110, 280), (230, 160)):
        sp.add(circle(x, y, 12, fill=sp.rad([(0, w["accent"], 0.9), (100, w["accent"], 0.0)])), circle(x, y, 3, fill="#f6ffc8"))


def motif_nui(sp, w):
    sp.add(path(poly([(4, 320), (110, 130), (170, 220), (240, 100), (356, 300), (356, 400), (4, 400)]),
                fill=mix(w["sky_bottom"], w["ground"], 0.5)))
    sp.add(path(poly([(110, 130), (140, 180), (122, 172), (104, 186), (86, 172)]), fill="#e8eef5"),
           path(poly([(240, 100), (280, 168), (254, 158), (236, 176), (214, 150)]), fill="#e8eef5"))
    sp.add(path(poly([(200, 20), (180, 90), (204, 90), (186, 160)], closed=False), stroke=w["accent"], stroke_width=6,
                stroke_linejoin="round"))
    sp.add(path(smooth([(4, 340), (180, 320), (356, 340), (356, 400), (4, 400)], t=0.5), fill="#e8eef5"))


def motif_boss(sp, w):
    sp.add(circle(180, 150, 90, fill=sp.rad([(0, w["accent"], 0.6), (100, w["accent"], 0.0)])),
           circle(180, 150, 46, fill="#e6d8ff", opacity=0.9))
    for x, h in ((40, 200), (100, 150), (260, 220), (320, 170)):
        sp.add(path(box(x - 16, 400 - h, 32, h), fill=mix(w["sky_bottom"], w["ground"], 0.5)))
    sp.add(path(poly([(4, 360), (356, 350), (356, 400), (4, 400)]), fill=w["ground"]),
           path(poly([(60, 356), (80, 380), (70, 400)], closed=False), stroke=w["ember"], stroke_width=3),
           path(poly([(250, 352), (240, 376), (256, 400)], closed=False), stroke=w["ember"], stroke_width=3))


def menus():
    card("truc", motif_truc)
    card("rung", motif_rung)
    card("nui", motif_nui)
    card("boss", motif_boss)
    sp = Sprite("ui/card_shade", 360, 480)   # laid over a locked world's card, with icon_lock
    sp.add(path(rrect(4, 4, 352, 472, 28), fill=UI_INK, fill_opacity=0.72))

    # level buttons: the number is drawn by the font in the middle
    def plaque(name, lit, stars):
        sp = Sprite(name, 120, 130, (0.5, 0.5385))
        body = COIN if lit else "#6e6878"
        sp.add(path(rrect(8, 8, 104, 104, 30), fill=UI_INK, fill_opacity=0.9, stroke=UI_GOLD if lit else "#8a8494",
                    stroke_width=4),
               path(rrect(18, 18, 84, 84, 22), stroke=body, stroke_width=3, opacity=0.7))
        if stars is not None:
            for k in range(3):
                x = 30 + k * 30
                st = poly(star_pts(x, 116, 5, 13, 6, -90))
                if k < stars:
                    sp.add(path(st, fill=COIN, stroke=INK, stroke_width=2, stroke_linejoin="round"))
                else:
                    sp.add(path(st, fill="#000000", fill_opacity=0.4, stroke=UI_GOLD, stroke_width=1.6,
                                stroke_linejoin="round"))
        return sp
    sp = plaque("ui/level_locked", False, None)
    sp.add(path(rrect(38, 54, 44, 34, 6), fill="#8a8494", **ol(2.4)),
           path("M46,56 V46 A14,14 0 0 1 74,46 V56", stroke="#8a8494", stroke_width=7, stroke_linecap="round"),
           circle(60, 70, 5, fill=UI_INK))
    plaque("ui/level_open", True, 0)
    plaque("ui/level_star1", True, 1)
    plaque("ui/level_star2", True, 2)
    plaque("ui/level_star3", True, 3)

    # shop slots and upgrade-tree nodes
    sp = Sprite("ui/slot", 200, 240)
    sp.add(path(rrect(3, 3, 194, 234, 22), fill=UI_INK, fill_opacity=0.9, stroke=UI_GOLD, stroke_width=3),
           path(rrect(16, 16, 168, 160, 14), fill="#ffffff", fill_opacity=0.06))
    sp = Sprite("ui/slot_selected", 200, 240)
    sp.add(path(rrect(3, 3, 194, 234, 22), fill=UI_INK, fill_opacity=0.9, stroke=UI_GOLD_LIGHT, stroke_width=6),
           path(rrect(16, 16, 168, 160, 14), fill=UI_GOLD, fill_opacity=0.18),
           path(rrect(10, 10, 180, 220, 18), stroke="#ffffff", stroke_width=1.5, opacity=0.4))
    for state in ("off", "on"):
        sp = Sprite(f"ui/node_{state}", 90, 90)
        if state == "on":
            sp.add(circle(45, 45, 44, fill=sp.rad([(0, COIN_LIGHT, 0.5), (100, COIN, 0.0)])),
                   circle(45, 45, 32, fill=COIN, **ol()),
                   path(poly(star_pts(45, 46, 5, 20, 9, -90)), fill=COIN_LIGHT, stroke=COIN_DARK, stroke_width=2,
                        stroke_linejoin="round"))
        else:
            sp.add(circle(45, 45, 32, fill=UI_INK, fill_opacity=0.9, stroke="#8a8494", stroke_width=4),
                   path(poly(star_pts(45, 46, 5, 20, 9, -90)), stroke="#8a8494", stroke_width=2.5,
                        stroke_linejoin="round"))
    sp = Sprite("ui/node_link", 60, 12, (0.0, 0.5))
    sp.add(path(rrect(0, 2, 60, 8, 4), fill=UI_GOLD, opacity=0.8))


# ------------------------------------------------------------ tutorial cards

def guides():
    # A key cap the card's key names sit on (9-slice: 24 px borders), and a wide one.
    for name, w in (("ui/keycap", 96), ("ui/keycap_wide", 240)):
        sp = Sprite(name, w, 96)
        sp.add(path(rrect(3, 10, w - 6, 82, 18), fill="#0c0a10", fill_opacity=0.85),
               path(rrect(3, 3, w - 6, 80, 18), fill=CREAM, stroke=INK, stroke_width=3),
               path(rrect(12, 9, w - 24, 56, 12), fill="#ffffff", opacity=0.45))
    # The wall jump: two walls, and the ninja's path zigzagging up between them.
    sp = Sprite("ui/guide_walljump", 200, 200)
    for x in (18, 150):
        sp.add(path(rrect(x, 8, 32, 184, 6), fill="#5a4632", **ol()),
               path(box(x + 6, 20, 6, 160), fill="#7a6248", opacity=0.7))
    zig = [(100, 184), (60, 150), (140, 104), (60, 58), (128, 18)]
    sp.add(path(poly(zig, closed=False), stroke=ICON, stroke_width=10, stroke_linecap="round",
                stroke_linejoin="round", stroke_dasharray="1 18"),
           path(poly([(116, 12), (140, 14), (128, 36)]), fill=SCARF, **ol(2.4)))
    for x, y in zig[1:4]:
        sp.add(circle(x, y, 9, fill=SCARF, **ol(2.4)))


def build():
    guides()
    panels()
    discs()
    icons()
    hud()
    bars()
    menus()
