#!/usr/bin/env python3
"""Rung4, the poison pillars: pillars standing in pits gush poison over both
sides, and the gush stops while something covers a pillar's mouth. The first
pillar has a plank lying over it and only overflows; the next is crossed on a
ferry that covers it as it passes; then a long ferry over two pillars, a high
road over a guard (the second scroll), a ferry awaited at the road's end,
pillars between spouts, and a long ride over three pillars on one ferry. The third scroll is on a ledge above the usual line of sight.
Three checkpoints, the finish gate."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map  # noqa: E402
from levelkit import G, coins, line, arc, pit, prop, soldier  # noqa: E402
from forestkit import ferry, pillar, spout, insect  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "Rung4.tmj")


def build():
    m = Map(310, 14, viewLeft=-14.0)
    m.point(-7, G, "NinjaStart")
    m.rect(-14, 0, -12, 14)                 # the world's left edge
    m.rect(-14, 0, 30, G)
    coins(m, line(6, 24, G + 0.6))

    # The first pillar, with a plank lying over its mouth: the poison only overflows.
    pit(m, 30, 38)
    pillar(m, 34, "PlankPillar")
    m.rect(32.5, G - 0.4, 35.5, G)
    coins(m, arc(29, 33, G + 0.8, 1.6, 4) + arc(35, 39, G + 0.8, 1.6, 4))
    m.rect(38, 0, 46, G)

    # The next pillar has no plank: wait at the edge, ride the ferry over it while it
    # covers the mouth.
    pit(m, 46, 56)
    pillar(m, 51, "FerryPillar")
    ferry(m, 47.5, 54.5, G, "FirstFerry")
    coins(m, line(48, 54, G + 0.7))
    m.rect(56, 0, 64, G)
    m.point(60, G + 0.8, "Scroll", layer="Pickups")

    # A long ferry over two pillars.
    pit(m, 64, 82)
    pillar(m, 69, "TwinPillarA")
    pillar(m, 76, "TwinPillarB")
    ferry(m, 65.5, 80.5, G, "LongFerry", speed=3.5)
    m.rect(82, 0, 110, G)
    m.point(85, G, "Checkpoint", layer="Objects")

    # The high road over a guard: the second scroll at its end.
    soldier(m, "LinhGacKG", 100, patrol=(97, 103), pursuit=(93, 106), name="Guard")
    m.rect(88, G, 91, G + 2.4)
    m.rect(94, G + 4.4, 106, G + 5.0)
    coins(m, arc(89.5, 95, G + 2.8, 2.6, 4) + line(97, 103, G + 5.6))
    m.point(105, G + 5.8, "Scroll", layer="Pickups")
    m.point(107, G, "Jar", name="GuardJar")

    # A ferry to wait for on the high road's far end.
    pit(m, 110, 120)
    pillar(m, 115, "BeePillar")
    ferry(m, 111.5, 118.5, G, "BeeFerry")
    m.rect(120, 0, 150, G)
    m.point(128, G, "Checkpoint", layer="Objects")

    # Spouts either side of a pillar's pit.
    spout(m, 136, "PitSpoutA")
    pit(m, 150, 160)
    pillar(m, 155, "SpoutPillar")
    ferry(m, 151.5, 158.5, G, "SpoutFerry")
    m.rect(160, 0, 180, G)
    spout(m, 166, "PitSpoutB", late=True)
    coins(m, line(168, 176, G + 0.6))

    # The long ride: one ferry over three pillars; stand still in its middle.
    pit(m, 180, 204)
    pillar(m, 187, "RowPillarA")
    pillar(m, 193, "RowPillarB")
    pillar(m, 199, "RowPillarC")
    ferry(m, 181.5, 202.5, G, "RowFerry", speed=3.5)
    m.rect(204, 0, 304, G)
    m.point(208, G, "Checkpoint", layer="Objects")

    # The secret: a ledge above the usual line of sight, a cluster of coins under it.
    m.rect(220, G, 223, G + 2.6)
    m.rect(226, G + 5.6, 232, G + 6.2)
    coins(m, [(224.5, G + 4.2), (225.2, G + 4.8), (224.0, G + 4.8), (224.6, G + 5.4)])
    m.point(230, G + 7.0, "Scroll", layer="Pickups")
    m.point(228, G + 6.9, "DiamondLoose", layer="Pickups")

    # The last stretch: an insect and a swordsman before the finish.
    insect(m, 246, G + 1.2, "LastInsect", cls="Enemy_FlyA")
    soldier(m, "LinhCamKiem", 264, patrol=(260, 268), pursuit=(255, 272), name="Swordsman")
    m.point(270, G + 0.9, "MoneyBag", layer="Pickups")
    coins(m, line(274, 284, G + 0.6))
    m.point(292, G, "Finish", layer="Objects")
    m.rect(304, 0, 310, 14)                 # the world's right edge

    # Scenery along the long stretches, lanterns flanking the gate.
    for name, x in (("Lantern", 3), ("Mushrooms", 18), ("Rock", 41), ("Fence", 58), ("Banner", 83),
                    ("Shrine", 124), ("Mushrooms", 146), ("Rock", 172), ("Fence", 212), ("Banner", 240),
                    ("Mushrooms", 256), ("Lantern", 288), ("Lantern", 296)):
        prop(m, name, x)
    return m


if __name__ == "__main__":
    if build().save(OUT):
        print("wrote", os.path.relpath(OUT))
