"""Particle and effect sprites. Neutral ones are near-white so the
emitters can tint them; the rest carry their own colour."""

import math

from palette import (CHARM, CHARM_LIGHT, COIN, COIN_DARK, COIN_LIGHT, DIAMOND, DIAMOND_LIGHT,
                     ELECTRIC, HAZARD, HAZARD_LIGHT, POISON, POISON_DARK, CREAM,
                     STEEL, WOOD, WOOD_DARK, WOOD_LIGHT)
from pickups import coin_shape
from svg import (INK, Sprite, circle, ell, ol, path, poly, rrect, smooth, star_pts)


def soft_dot():
    sp = Sprite("fx/dot", 32, 32)
    sp.add(circle(16, 16, 16, fill=sp.rad([(0, "#ffffff", 1.0), (45, "#ffffff", 0.7), (100, "#ffffff", 0.0)])))


def spark():
    sp = Sprite("fx/spark", 48, 10)
    sp.add(path(smooth([(2, 5), (30, 2), (46, 5), (30, 8)], t=0.6), fill=sp.lin([(0, "#ffe08a", 0.0), (60, "#fff3c4"),
                                                                              (100, "#ffffff")], 0, 0, 100, 0)))


def drop(name, color, dark):
    sp = Sprite(name, 14, 20)
    d = smooth([(7, 1), (11, 9), (12.5, 14), (7, 19), (1.5, 14), (3, 9)], t=0.8)
    sp.add(path(d, fill=color), path(smooth([(4.5, 12), (5, 15)], closed=False), stroke="#ffffff", stroke_width=1.6,
                                     stroke_linecap="round", opacity=0.6),
           path(d, stroke=dark, stroke_width=1.2))


def puff(name, color, alpha, size):
    sp = Sprite(name, size, size)
    c = size / 2
    g = sp.rad([(0, color, alpha), (60, color, alpha * 0.6), (100, color, 0.0)])
    for dx, dy, r in ((0, 0.06, 0.34), (-0.16, 0.1, 0.22), (0.17, 0.08, 0.24), (0.04, -0.14, 0.24)):
        sp.add(path(ell(c + dx * size, c + dy * size, r * size, r * size), fill=g))


def chip(name, color, dark, pts):
    sp = Sprite(name, 16, 16)
    sp.add(path(poly(pts), fill=color, stroke=dark, stroke_width=1.4, stroke_linejoin="round"))


def coin_mini():
    sp = Sprite("fx/coin_mini", 24, 24)
    coin_shape(sp, 12, 12, 10, 1.8)


def sparkle():
    sp = Sprite("fx/star", 32, 32)
    sp.add(circle(16, 16, 10, fill=sp.rad([(0, DIAMOND_LIGHT, 0.8), (100, DIAMOND, 0.0)])),
           path(smooth(star_pts(16, 16, 4, 15, 2.4, -90), t=0.2), fill="#ffffff"))


def rays():
    sp = Sprite("fx/rays", 160, 160)
    for k in range(12):
        a = math.radians(k * 30)
        a0, a1 = a - math.radians(5), a + math.radians(5)
        sp.add(path(poly([(80, 80), (80 + 78 * math.cos(a0), 80 + 78 * math.sin(a0)),
                          (80 + 78 * math.cos(a1), 80 + 78 * math.sin(a1))]),
                    fill=sp.rad([(0, "#ffffff", 0.8), (100, "#ffffff", 0.0)], user=(80, 80, 78))))
    sp.add(circle(80, 80, 26, fill=sp.rad([(0, "#ffffff", 0.9), (100, "#ffffff", 0.0)])))


def ember():
    sp = Sprite("fx/ember", 14, 14)
    sp.add(circle(7, 7, 7, fill=sp.rad([(0, "#fff0b0"), (35, HAZARD_LIGHT), (100, HAZARD, 0.0)])))


def shield_ring():
    sp = Sprite("fx/shield_ring", 180, 180)
    sp.add(circle(90, 90, 88, fill=sp.rad([(0, CHARM, 0.0), (78, CHARM, 0.08), (92, CHARM_LIGHT, 0.45), (100, CHARM, 0.0)])))
    sp.add(circle(90, 90, 82, stroke=CHARM_LIGHT, stroke_width=5, opacity=0.85),
           circle(90, 90, 82, stroke="#ffffff", stroke_width=1.6, opacity=0.9))
    for k in range(6):  # faint hexagon facets
        a0, a1 = math.radians(k * 60 - 30), math.radians(k * 60 + 30)
        sp.add(path(poly([(90 + 76 * math.cos(a0), 90 + 76 * math.sin(a0)), (90 + 76 * math.cos(a1), 90 + 76 * math.sin(a1))],
                         closed=False), stroke="#ffffff", stroke_width=1.4, opacity=0.35))


def flash():
    sp = Sprite("fx/flash", 200, 200)
    sp.add(circle(100, 100, 100, fill=sp.rad([(0, "#ffffff", 1.0), (22, "#fff1b0", 0.95), (50, HAZARD_LIGHT, 0.7),
                                               (75, HAZARD, 0.35), (100, HAZARD, 0.0)])))


def flame():
    sp = Sprite("fx/flame", 50, 100, (0.5, 0.05))
    outer = smooth([(25, 2), (36, 30), (46, 60), (42, 84), (25, 97), (8, 84), (4, 60), (14, 30)], t=0.8)
    inner = smooth([(25, 36), (33, 60), (32, 80), (25, 90), (18, 80), (17, 60)], t=0.8)
    sp.add(path(outer, fill=sp.lin([(0, HAZARD, 0.0), (40, HAZARD, 0.9), (100, "#ff8a3a")])),
           path(inner, fill=sp.lin([(0, "#fff3b0", 0.0), (50, "#ffe08a"), (100, "#ffffff")])))


def bolt():
    sp = Sprite("fx/bolt", 60, 400, (0.5, 1.0))
    pts = [(30, 0), (18, 60), (38, 120), (14, 190), (36, 250), (20, 320), (34, 400)]
    sp.add(path(poly(pts, closed=False), stroke=ELECTRIC, stroke_width=16, stroke_linejoin="round", opacity=0.35),
           path(poly(pts, closed=False), stroke="#7ab8ff", stroke_width=8, stroke_linejoin="round"),
           path(poly(pts, closed=False), stroke="#ffffff", stroke_width=3.5, stroke_linejoin="round"))


def thunder():
    """The portal gate's thunder: a forked strike from the sky, 9 units tall,
    with a pale glow where it lands."""
    sp = Sprite("fx/thunder", 240, 900, (0.5, 0.0))
    main = [(120, 0), (96, 130), (140, 260), (88, 400), (132, 540), (100, 680), (124, 820), (118, 900)]
    fork = [(140, 260), (190, 340), (176, 430), (214, 520)]
    fork2 = [(88, 400), (40, 470), (54, 560)]
    sp.add(path(ell(120, 880, 110, 30), fill=sp.rad([(0, "#ffffff", 0.8), (40, ELECTRIC, 0.5), (100, ELECTRIC, 0.0)])))
    for pts, w in ((main, 1.0), (fork, 0.6), (fork2, 0.5)):
        sp.add(path(poly(pts, closed=False), stroke=ELECTRIC, stroke_width=30 * w, stroke_linejoin="round", opacity=0.3),
               path(poly(pts, closed=False), stroke="#7ab8ff", stroke_width=14 * w, stroke_linejoin="round"),
               path(poly(pts, closed=False), stroke="#ffffff", stroke_width=6 * w, stroke_linejoin="round"))


def hit():
    sp = Sprite("fx/hit", 64, 64)
    sp.add(path(poly(star_pts(32, 32, 8, 30, 10, -90)), fill="#ffffff", opacity=0.9),
           path(poly(star_pts(32, 32, 8, 18, 7, -68)), fill="#fff3b0"))


def weather():
    sp = Sprite("fx/leaf", 20, 12)
    sp.add(path(smooth([(1, 6), (8, 1), (19, 5), (10, 11)], t=0.8), fill="#8cc56b"),
           path(poly([(2, 6), (18, 5.5)], closed=False), stroke="#4f9a52", stroke_width=1.2))
    sp = Sprite("fx/snow", 14, 14)
    sp.add(circle(7, 7, 6.5, fill=sp.rad([(0, "#ffffff"), (60, "#ffffff", 0.9), (100, "#e8eef5", 0.0)])))
    sp = Sprite("fx/rain", 6, 40)
    sp.add(path(rrect(1, 0, 4, 40, 2), fill=sp.lin([(0, "#dfe9f5", 0.0), (100, "#dfe9f5", 0.8)])))
    sp = Sprite("fx/firefly", 20, 20)
    sp.add(circle(10, 10, 10, fill=sp.rad([(0, "#f6ffc8"), (30, "#e8ff8a", 0.8), (100, "#e8ff8a", 0.0)])))


def sight_line():
    """A watcher's line of fire: 1 unit long from its pivot on the left, white
    so the renderer tints it (faint while it watches, red in the wind-up)."""
    sp = Sprite("fx/sight_line", 100, 12, (0.0, 0.5))
    sp.add(path(poly([(0, 0), (100, 0), (100, 12), (0, 12)]),
                fill=sp.lin([(0, "#ffffff", 0.0), (50, "#ffffff", 0.55), (100, "#ffffff", 0.0)], 0, 0, 0, 100)),
           path(poly([(0, 4.4), (100, 4.4), (100, 7.6), (0, 7.6)]), fill="#ffffff"))  # a core of 3 px at 720p


def build():
    sight_line()
    soft_dot()
    spark()
    drop("fx/blood", "#c81d2e", "#7a0f1a")
    drop("fx/drop_green", POISON, POISON_DARK)
    puff("fx/dust", "#d9c8a8", 0.8, 50)
    puff("fx/smoke", "#8a8590", 0.75, 64)
    chip("fx/chip_stone", "#8f8a80", "#55524b", [(2, 6), (8, 1), (14, 5), (12, 13), (4, 14)])
    chip("fx/chip_wood", WOOD_LIGHT, WOOD_DARK, [(1, 5), (14, 2), (15, 7), (3, 12)])
    chip("fx/shard", "#eef2f5", "#3a5fa0", [(2, 2), (14, 5), (8, 14)])
    coin_mini()
    sparkle()
    rays()
    ember()
    shield_ring()
    flash()
    flame()
    bolt()
    thunder()
    hit()
    weather()
