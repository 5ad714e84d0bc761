#!/usr/bin/env python3
"""Truc1, the first bamboo level and the game's opening lesson: run, jump (its
help card stops the game at the first step, once), double jump, a gap over a spike pit, a moving platform, a wall-jump shaft,
coins and a money bag, three scrolls (one hidden behind the start) and two
checkpoints before the finish gate. About two minutes for a first-timer."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map, Ref  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "Truc1.tmj")
G = 2  # height of the ground's top


def coins(m, points):
    for x, y in points:
        m.point(x, y, "Coin", layer="Pickups")


def arc(x0, x1, y, rise, count):
    """Coins along a jump's arc."""
    out = []
    for i in range(count):
        t = i / (count - 1)
        out.append((x0 + (x1 - x0) * t, y + rise * 4 * t * (1 - t)))
    return out


def pit(m, x0, x1):
    """A gap's floor: a dark pit of bamboo stakes whose tips stand well above
    the bottom of the screen, deadly from just under the tips."""
    m.rect(x0, -2, x1, 1.0, "KillZone", layer="Objects")
    x = x0 + 1
    while x <= x1 - 0.9:
        m.point(x, 0, "SpikeRow", layer="Objects")
        x += 2


def build():
    m = Map(236, 12, viewLeft=-14.0)
    m.point(-7, G, "NinjaStart")  # the ninja walks in while the level fades in

    # The start, with a hidden ledge behind it: the first scroll rewards looking left.
    m.rect(-14, 0, 30, G)
    m.rect(-14, 0, -12, 12)                 # the world's left edge
    m.rect(-10, 5.5, -5, 6.2)               # a ledge above, reached by a double jump
    m.point(-7.5, 6.9, "Scroll", layer="Pickups")
    coins(m, [(10, 2.6), (12, 2.6), (14, 2.6), (16, 2.6)])

    # A low step to jump onto and down from.
    m.rect(20, G, 26, G + 1.2)
    coins(m, arc(18, 28, 3.4, 2.2, 5))

    # A gap over a spike pit.
    m.rect(36, 0, 60, G)
    pit(m, 30, 36)
    coins(m, arc(29, 37, 3.2, 2.5, 5))

    # A high ledge that needs the double jump; the second scroll waits on it.
    m.rect(46, G, 54, G + 4.2)
    m.point(50, G + 4.9, "Scroll", layer="Pickups")
    coins(m, [(47.5, 6.8), (52.5, 6.8)])
    m.point(58, G, "Checkpoint", layer="Objects")

    # A moving platform over a long gap.
    pit(m, 60, 78)
    far = m.point(74, 3.5, "Marker", name="PlatformEnd", layer="Objects")
    m.point(64, 3.5, "MovingPlatform", name="Ferry", layer="Objects",
            **{"MovingPlatform.MovePosition": Ref(far), "MovingPlatform.speed": 3.0})
    coins(m, [(66, 5), (68, 5.4), (70, 5.4), (72, 5)])
    m.rect(78, 0, 112, G)
    m.point(82, G, "Checkpoint", layer="Objects")

    # A run of small ledges: jumps and double jumps, a money bag on the high one.
    m.rect(88, G, 91, G + 1.5)
    m.rect(95, G, 98, G + 3)
    m.point(96.5, G + 5.4, "MoneyBagBig", layer="Pickups")  # at the top of a double jump
    m.rect(102, G, 105, G + 1.5)
    coins(m, arc(91, 95, 4.2, 1.5, 3) + arc(98, 102, 5.6, 1.2, 3))

    # The wall-jump shaft: in under the left wall, then up between the two walls.
    m.rect(112, 0, 117.5, G)
    m.rect(112, G + 2, 113, 9.4)            # left wall, with a way in beneath it
    m.rect(116.5, G, 117.5, 8.2)            # right wall, a little lower
    m.rect(117.5, 7.2, 138, 8.2)            # the upper road
    coins(m, [(114.8, 4.5), (114.8, 6), (114.8, 7.5)])
    m.point(121, 8.2, "Scroll", layer="Pickups")
    pit(m, 117.5, 138)
    m.rect(138, 0, 232, G)                  # down again to the last stretch
    m.point(142, G, "Checkpoint", layer="Objects")

    # The last stretch: a few hops, coins and the finish gate.
    m.rect(150, G, 154, G + 1.2)
    m.rect(160, G, 166, G + 2.4)
    coins(m, arc(146, 156, 3.6, 2.0, 5) + arc(156, 170, 5.0, 2.2, 6))
    coins(m, [(176 + 2 * i, 2.6) for i in range(6)])
    m.point(196, G, "Finish", layer="Objects")
    m.rect(230, 0, 236, 12)                 # the world's right edge

    # The jump button's card stops the game just before the low step, the first time.
    m.rect(15, G, 16, G + 8, "GuideJump", layer="Objects")
    return m


if __name__ == "__main__":
    if build().save(OUT):
        print("wrote", os.path.relpath(OUT))
