"""Pickups: coin, money bags, diamond, scroll, soul, shield charm, health,
the shuriken item, and the glint laid over them."""

from ninja import shaped, shuriken_shape
from palette import (CHARM, CHARM_LIGHT, COIN, COIN_DARK, COIN_LIGHT, CREAM, DIAMOND,
                     DIAMOND_DARK, DIAMOND_LIGHT, HEALTH, ROPE, SEAL, SOUL, SOUL_LIGHT,
                     STEEL, STEEL_DARK, STEEL_LIGHT, WOOD, WOOD_DARK)
from svg import (INK, Sprite, circle, darken, ell, lighten, ol, path, poly, rrect,
                 smooth, star_pts)


def coin_shape(sp, cx, cy, r, width=3.0):
    sp.add(circle(cx, cy, r, fill=COIN_DARK, **ol(width)))
    sp.add(circle(cx - r * 0.06, cy - r * 0.06, r * 0.86, fill=COIN))
    sp.add(path(smooth([(cx - r * 0.62, cy + r * 0.1), (cx - r * 0.5, cy - r * 0.45), (cx - r * 0.1, cy - r * 0.65)],
                       closed=False), stroke=COIN_LIGHT, stroke_width=max(1.5, r * 0.13), stroke_linecap="round"))
    h = r * 0.27
    sp.add(path(rrect(cx - h, cy - h, 2 * h, 2 * h, h * 0.2), fill=darken(COIN_DARK, 0.2),
                stroke=COIN_DARK, stroke_width=max(1.0, width * 0.6)))


def coin():
    sp = Sprite("pickups/coin", 56, 56)
    coin_shape(sp, 28, 28, 24)


def bag(name, w, h):
    sp = Sprite(name, w, h, (0.5, 0.08))
    cx = w / 2
    body = smooth([(cx - w * 0.16, h * 0.3), (cx + w * 0.16, h * 0.3), (cx + w * 0.4, h * 0.58), (cx + w * 0.42, h * 0.84),
                   (cx, h * 0.95), (cx - w * 0.42, h * 0.84), (cx - w * 0.4, h * 0.58)], t=0.8)
    neck = smooth([(cx - w * 0.2, h * 0.08), (cx - w * 0.05, h * 0.2), (cx + w * 0.05, h * 0.2), (cx + w * 0.2, h * 0.08),
                   (cx + w * 0.12, h * 0.3), (cx - w * 0.12, h * 0.3)], t=0.6)
    sp.add(path(neck, fill="#b0703c", **ol()))
    shaped(sp, body, "#c8894a", [path(smooth([(cx - w * 0.3, h * 0.55), (cx - w * 0.32, h * 0.78)], closed=False),
                                      stroke="#e3ae72", stroke_width=3, stroke_linecap="round")])
    sp.add(path(rrect(cx - w * 0.2, h * 0.27, w * 0.4, h * 0.07, 2), fill=ROPE, **ol(2)))
    coin_shape(sp, cx + w * 0.04, h * 0.66, w * 0.17, 2.2)
    if h > 70:  # the big bag spills coins
        coin_shape(sp, cx + w * 0.36, h * 0.86, w * 0.12, 2.2)
        coin_shape(sp, cx - w * 0.34, h * 0.9, w * 0.1, 2.2)


def diamond():
    sp = Sprite("pickups/diamond", 56, 56)
    outline = [(16, 10), (40, 10), (52, 22), (28, 52), (4, 22)]
    sp.add(path(poly(outline), fill=DIAMOND))
    sp.add(path(poly([(16, 10), (40, 10), (34, 22), (22, 22)]), fill=DIAMOND_LIGHT),
           path(poly([(4, 22), (22, 22), (28, 52)]), fill=lighten(DIAMOND, 0.25)),
           path(poly([(34, 22), (52, 22), (28, 52)]), fill=DIAMOND_DARK),
           path(poly([(40, 10), (52, 22), (34, 22)]), fill=darken(DIAMOND, 0.12)),
           path(poly([(4, 22), (52, 22)], closed=False), stroke=DIAMOND_DARK, stroke_width=1.6),
           path(poly(outline), **ol()))


def scroll():
    sp = Sprite("pickups/scroll", 76, 56)
    sp.add(path(rrect(4, 8, 10, 40, 4), fill=WOOD, **ol()),
           path(rrect(62, 8, 10, 40, 4), fill=WOOD, **ol()))
    paper = poly([(12, 12), (64, 12), (64, 44), (12, 44)])
    shaped(sp, paper, CREAM, [path(poly([(20, 20), (46, 20)], closed=False), stroke="#c9b48e", stroke_width=2.5),
                             path(poly([(20, 27), (42, 27)], closed=False), stroke="#c9b48e", stroke_width=2.5),
                             path(poly([(20, 34), (38, 34)], closed=False), stroke="#c9b48e", stroke_width=2.5)])
    sp.add(path(rrect(40, 3, 7, 50, 2), fill=SEAL, **ol(2.2)))
    sp.add(path(smooth([(44, 30), (50, 25), (58, 27), (60, 35), (55, 42), (46, 41)], t=0.8), fill=SEAL, **ol(2.2)),
           circle(52, 34, 4, stroke="#f3b0a0", stroke_width=1.8))


def soul():
    sp = Sprite("pickups/soul", 60, 70, (0.5, 0.4))
    sp.add(circle(30, 42, 28, fill=sp.rad([(0, SOUL, 0.55), (100, SOUL, 0.0)])))
    flame = smooth([(30, 4), (40, 22), (50, 40), (46, 56), (30, 64), (14, 56), (10, 40), (20, 26), (24, 14)], t=0.8)
    shaped(sp, flame, SOUL, [path(smooth([(30, 26), (38, 40), (36, 52), (30, 56), (22, 50), (24, 38)]), fill=SOUL_LIGHT),
                             path(ell(26, 44, 3, 4), fill="#4a2d8a"), path(ell(35, 44, 3, 4), fill="#4a2d8a")])


def charm():
    sp = Sprite("pickups/shield_charm", 50, 70)
    sp.add(path(smooth([(25, 14), (18, 4), (14, 10), (22, 16)], t=0.8), fill=SEAL, **ol(2)),
           path(smooth([(25, 14), (32, 4), (36, 10), (28, 16)], t=0.8), fill=SEAL, **ol(2)))
    body = smooth([(12, 20), (38, 20), (42, 36), (42, 58), (36, 66), (14, 66), (8, 58), (8, 36)], t=0.6)
    shaped(sp, body, CHARM, [path(rrect(12, 21, 26, 7, 2), fill=lighten(CHARM, 0.3)),
                             path(smooth([(25, 34), (34, 38), (32, 52), (25, 58), (18, 52), (16, 38)], t=0.7),
                                  fill=CHARM_LIGHT, stroke="#6fa3c4", stroke_width=2),
                             path(smooth([(12, 44), (13, 60)], closed=False), stroke=CHARM_LIGHT, stroke_width=2.5,
                                  stroke_linecap="round")])
    sp.add(circle(25, 20, 4, fill=SEAL, **ol(1.8)))


def health():
    sp = Sprite("pickups/health", 60, 58)
    heart = smooth([(30, 16), (40, 6), (54, 10), (56, 26), (44, 42), (30, 54), (16, 42), (4, 26), (6, 10), (20, 6)], t=0.8)
    shaped(sp, heart, HEALTH, [path(smooth([(12, 16), (18, 11), (24, 14)], closed=False), stroke="#ffb1bb",
                                        stroke_width=3.5, stroke_linecap="round"),
                               path(smooth([(30, 20), (40, 30), (30, 44), (20, 30)], t=0.6), fill="#f6717f")])
    sp.add(path(smooth([(30, 16), (36, 4), (48, 2), (42, 12)], t=0.8), fill="#5fa34a", **ol(2)))


def shuriken_item():
    sp = Sprite("pickups/shuriken_item", 60, 60)
    sp.add(circle(30, 30, 28, fill=sp.rad([(0, COIN_LIGHT, 0.6), (100, COIN, 0.0)])))
    shuriken_shape(sp, 30, 30, 20, STEEL, STEEL_DARK, STEEL_LIGHT)


def glint():
    sp = Sprite("pickups/glint", 30, 30)
    sp.add(path(smooth(star_pts(15, 15, 4, 14, 2.6, -90), t=0.25), fill="#ffffff"),
           circle(15, 15, 3, fill="#ffffff"))


def build():
    coin()
    bag("pickups/bag_small", 60, 64)
    bag("pickups/bag_big", 80, 84)
    diamond()
    scroll()
    soul()
    charm()
    health()
    shuriken_item()
    glint()
