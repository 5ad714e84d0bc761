#!/usr/bin/env python3
"""Truc8, the riflemen: a first rifleman beyond a low wall that stops his shot
(over it while he is far off, and two shurikens before he comes near enough to
fire), one on a mesa who cannot see the ninja at its foot (up behind him while
he walks away), a flat of riflemen with a wall to hide behind before each and a
bear trap and a spear guard among them, then a rifleman on raised ground and
another beyond a last wall. Three scrolls: one on the path, one on a high road
over the mesa, one in a barrel on a ledge above the usual line of sight. Three
checkpoints; the last stretch, with the barrel ledge and the raised rifleman,
has none, so the paid checkpoint is offered. The finish gate."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map  # noqa: E402
from levelkit import G, coins, line, arc, pit, soldier, prop  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "Truc8.tmj")
COVER = 1.2  # a low wall: above a rifleman's line of sight and shot


def cover(m, x):
    return m.rect(x, G, x + 0.8, G + COVER)


def build():
    m = Map(302, 12, viewLeft=-14.0)
    m.point(-7, G, "NinjaStart")
    m.rect(-14, 0, -12, 12)                 # the world's left edge
    m.rect(-14, 0, 44, G)
    coins(m, line(2, 12, G + 0.6))

    # The first rifleman: behind the low wall his shot cannot reach the ninja; over it
    # while he is far, and two shurikens before he comes near enough to fire.
    cover(m, 18)
    coins(m, arc(17, 21, G + 1.8, 1.0, 3))
    soldier(m, "LinhGacSung", 34, patrol=(31, 38), pursuit=(14, 42), name="WallRifleman")
    pit(m, 44, 48)
    coins(m, arc(43, 49, G + 0.8, 2.0, 4))
    m.rect(48, 0, 300, G)
    m.point(52, G, "Checkpoint", layer="Objects")

    # A mesa with a rifleman on top: at its foot he cannot see the ninja; up behind him
    # while he walks away. A high road above holds the second scroll.
    m.rect(62, G, 84, G + 2.2)
    soldier(m, "LinhGacSung", 73, y=G + 2.2, patrol=(68, 79), pursuit=(63, 83.5), name="MesaRifleman")
    m.rect(70, G + 6.4, 82, G + 7.0)
    coins(m, arc(64, 71, G + 5.0, 2.4, 4) + line(73, 79, G + 7.6))
    m.point(81, G + 7.7, "Scroll", layer="Pickups")
    m.point(76, G + 7.6, "DiamondLoose", layer="Pickups")
    coins(m, arc(83, 88, G + 2.8, 1.2, 3))
    m.point(92, G + 0.8, "Scroll", layer="Pickups")   # the first scroll, on the path
    m.point(104, G, "Checkpoint", layer="Objects")

    # A flat of riflemen, a low wall before each, a bear trap before the second, a
    # spear guard behind them.
    cover(m, 112)
    soldier(m, "LinhGacSung", 130, patrol=(126, 134), pursuit=(108, 138), name="FlatRiflemanA")
    coins(m, line(136, 140, G + 0.6))
    m.point(142.5, G, "BearTrap", name="FlatTrap", layer="Objects")
    cover(m, 145)
    soldier(m, "LinhGacSung", 160, patrol=(157, 163), pursuit=(141, 166), name="FlatRiflemanB")
    soldier(m, "LinhGacKG", 170, patrol=(168, 173), pursuit=(166.5, 175), name="FlatGuard")
    m.point(177, G, "Jar", name="FlatJar")
    m.point(182, G, "Checkpoint", layer="Objects")

    # The secret: a barrel on a ledge above the usual line of sight, off a step.
    m.rect(190, G, 193, G + 2.6)
    m.rect(196, G + 5.6, 201, G + 6.2)
    coins(m, [(194.5, G + 4.2), (195.2, G + 4.8), (194.0, G + 4.8), (194.6, G + 5.4)])
    m.point(199.5, G + 6.2, "Barrel", name="ScrollBarrel", **{"ThungGo.loai": "Special", "ThungGo.spec": "Scroll"})

    # Raised ground with a rifleman on it: up behind him while he walks away. One more
    # beyond a last wall.
    m.rect(212, G, 230, G + 2.2)
    soldier(m, "LinhGacSung", 222, y=G + 2.2, patrol=(218, 227), pursuit=(213, 229.5), name="RaisedRifleman")
    coins(m, line(232, 236, G + 0.6))
    cover(m, 240)
    soldier(m, "LinhGacSung", 257, patrol=(254, 260), pursuit=(236, 263), name="LastRifleman")
    m.point(264, G, "MoneyBagBig", layer="Pickups")
    coins(m, line(266, 274, G + 0.6))
    m.point(284, G, "Finish", layer="Objects")
    m.rect(296, 0, 302, 12)                 # the world's right edge

    # Scenery along the long stretches, lanterns flanking the finish.
    for p in (("Lantern", 0), ("Bamboo", 29.5), ("Fence", 59), ("Banner", 94), ("Bamboo", 125),
              ("Shrine", 148), ("Rock", 174.5), ("Bamboo", 188), ("Banner", 210), ("Bamboo", 245),
              ("Rock", 261.5), ("Lantern", 280), ("Lantern", 288)):
        prop(m, *p)
    return m


if __name__ == "__main__":
    if build().save(OUT):
        print("wrote", os.path.relpath(OUT))
