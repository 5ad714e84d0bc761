#!/usr/bin/env python3
"""Rung5, the sinking ground: cracked ground that sinks a moment after the ninja
lands on it. The first pieces lie over a shallow hollow and only settle into it;
then chains of them over pools of poison: one to run across, one broken by a
gap, one with a spout at its far end to wait for on a stone, a sinking bridge on
the high road (the second scroll), a chain with an armoured insect over it
and a last long chain with bees behind. The third scroll is on a ledge above the
usual line of sight. Three checkpoints, the finish gate."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map  # noqa: E402
from levelkit import G, coins, line, arc, prop  # noqa: E402
from forestkit import bee, insect, poison_pit, sinking, spout  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "Rung5.tmj")


def chain(m, x0, count, name, y=G, depth=5.0):
    """count pieces of sinking ground side by side from x0; returns the x past the last."""
    for i in range(count):
        sinking(m, x0 + 1 + 2 * i, "%s%d" % (name, i), y=y, depth=depth)
    return x0 + 2 * count


def build():
    m = Map(320, 14, viewLeft=-14.0)
    m.point(-7, G, "NinjaStart")
    m.rect(-14, 0, -12, 14)                 # the world's left edge
    m.rect(-14, 0, 30, G)
    coins(m, line(6, 24, G + 0.6))

    # The first pieces lie over a shallow hollow: they only settle into it.
    m.rect(30, 0, 36, G - 1.6)
    chain(m, 30, 3, "HollowGround", depth=1.5)
    coins(m, line(31, 35, G + 0.6))
    m.rect(36, 0, 44, G)

    # A chain over poison: run across without stopping.
    poison_pit(m, 44, 52)
    chain(m, 44, 4, "FirstChain")
    coins(m, line(45, 51, G + 0.6))
    m.rect(52, 0, 64, G)
    m.point(58, G + 0.8, "Scroll", layer="Pickups")

    # A chain broken by a gap: jump it.
    poison_pit(m, 64, 78)
    chain(m, 64, 2, "GapChainA")
    coins(m, arc(67.5, 72.5, G + 0.8, 1.8, 5))
    chain(m, 72, 3, "GapChainB")
    m.rect(78, 0, 90, G)
    m.point(84, G, "Checkpoint", layer="Objects")

    # A chain to a stone in the pool, a spout on the far stone: wait on the near stone.
    poison_pit(m, 90, 116)
    chain(m, 90, 3, "StoneChainA")
    m.rect(96, 0, 99, G)
    chain(m, 99, 3, "StoneChainB")
    m.rect(105, 0, 108, G)
    spout(m, 106.5, "StoneSpout")
    chain(m, 108, 4, "StoneChainC")
    m.rect(116, 0, 140, G)

    # The high road: a sinking bridge up from the step, the second scroll at its end.
    m.rect(120, G, 123, G + 2.4)
    chain(m, 124, 6, "HighBridge", y=G + 5.0, depth=3.0)
    m.rect(136, G + 4.4, 141, G + 5.0)
    coins(m, arc(121.5, 126, G + 2.8, 2.6, 4) + line(127, 135, G + 5.6))
    m.point(140, G + 5.8, "Scroll", layer="Pickups")
    m.point(138, G + 5.7, "MoneyBag", layer="Pickups")
    m.point(146, G, "Checkpoint", layer="Objects")
    m.rect(140, 0, 150, G)

    # A chain with an armoured insect over it: stomp it on the way.
    poison_pit(m, 150, 164)
    chain(m, 150, 7, "InsectChain")
    insect(m, 160, G + 2.0, "ChainInsect")
    m.rect(164, 0, 196, G)

    # The secret: a ledge above the usual line of sight, a cluster of coins under it.
    m.rect(182, G, 185, G + 2.6)
    m.rect(188, G + 5.6, 194, G + 6.2)
    coins(m, [(186.5, G + 4.2), (187.2, G + 4.8), (186.0, G + 4.8), (186.6, G + 5.4)])
    m.point(192, G + 7.0, "Scroll", layer="Pickups")
    m.point(190, G + 6.9, "DiamondLoose", layer="Pickups")
    m.point(198, G, "Checkpoint", layer="Objects")

    # Two spouts, then the last long chain with bees behind.
    spout(m, 202, "LastSpoutA")
    spout(m, 208, "LastSpoutB", late=True)
    m.rect(196, 0, 220, G)
    bee(m, 218, G + 5.5, "ChainBeeA")
    bee(m, 222, G + 6.0, "ChainBeeB")
    poison_pit(m, 220, 246)
    chain(m, 220, 5, "LongChainA")
    coins(m, arc(229.5, 234.5, G + 0.8, 1.8, 5))
    chain(m, 234, 6, "LongChainB")
    m.rect(246, 0, 314, G)
    coins(m, line(250, 290, G + 0.6, step=4))
    m.point(300, G, "Finish", layer="Objects")
    m.rect(314, 0, 320, 14)                 # the world's right edge

    # Scenery along the long stretches, lanterns flanking the gate.
    for name, x in (("Lantern", 3), ("Mushrooms", 20), ("Rock", 40), ("Fence", 61), ("Banner", 87),
                    ("Shrine", 143), ("Mushrooms", 170), ("Rock", 178), ("Fence", 214), ("Banner", 255),
                    ("Shrine", 270), ("Mushrooms", 284), ("Rock", 291), ("Lantern", 296), ("Lantern", 304)):
        prop(m, name, x)
    return m


if __name__ == "__main__":
    if build().save(OUT):
        print("wrote", os.path.relpath(OUT))
