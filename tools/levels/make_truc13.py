#!/usr/bin/env python3
"""Truc13, chargers and insects on two roads: after a first charger the way
splits into a lower road of chargers and an upper road of insects (the second
scroll at its end); over a stake pit it splits again, chargers on the upper
road this time and insects below, with a ledge above the upper road holding
the third scroll. A charger and a swarm over a last pit before the finish.
Three checkpoints."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map  # noqa: E402
from levelkit import G, coins, line, arc, pit, soldier, prop  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "Truc13.tmj")

ROAD = G + 4.4  # the upper roads' top


def insect(m, x, y, name):
    return m.point(x, y, "Enemy_FlyA", name=name, layer="Enemies")


def build():
    m = Map(365, 14, viewLeft=-14.0)
    m.point(-7, G, "NinjaStart")
    m.rect(-14, 0, -12, 14)                 # the world's left edge

    # The start: a charger to bring down before he sees the ninja, an insect to stomp.
    m.rect(-14, 0, 166, G)
    coins(m, line(8, 14, G + 0.6))
    soldier(m, "LinhGacKK", 30, patrol=(27, 33), pursuit=(22, 38), name="FirstCharger")
    m.point(43, G + 0.8, "Scroll", layer="Pickups")   # the first scroll, on the path
    insect(m, 52, G + 1.0, "FirstInsect")
    coins(m, [(52, G + 2.2), (52, G + 3.0)])
    m.point(58, G, "Checkpoint", layer="Objects")

    # The first split: chargers below, insects on the upper road, the second scroll at its end.
    m.rect(64, G, 67, G + 2.4)
    m.rect(69, ROAD - 0.6, 156, ROAD)
    coins(m, arc(65.5, 70, G + 2.8, 2.6, 4))
    for i, x in enumerate((86, 106, 126, 144)):
        insect(m, x, ROAD + 1.0, "RoadInsect%d" % i)
        coins(m, line(x - 8, x - 5, ROAD + 0.6, step=1.5))
    m.point(154, ROAD + 0.8, "Scroll", layer="Pickups")
    soldier(m, "LinhGacKK", 90, patrol=(84, 96), pursuit=(76, 102), name="LowCharger0")
    soldier(m, "LinhGacKK", 124, patrol=(118, 130), pursuit=(108, 138), name="LowCharger1")
    m.point(146, G + 0.8, "MoneyBag", layer="Pickups")
    m.point(162, G, "Checkpoint", layer="Objects")

    # The second split, over a stake pit: chargers on the upper road, insects below.
    pit(m, 166, 172)
    coins(m, arc(165, 173, G + 0.8, 2.4, 5))
    m.rect(172, 0, 365, G)
    m.rect(180, G, 183, G + 2.4)
    m.rect(185, ROAD - 0.6, 272, ROAD)
    coins(m, arc(181.5, 186, G + 2.8, 2.6, 4))
    soldier(m, "LinhGacKK", 201, patrol=(198, 204), pursuit=(186, 212), y=ROAD, name="RoadCharger0")
    soldier(m, "LinhGacKK", 244, patrol=(241, 248), pursuit=(229, 262), y=ROAD, name="RoadCharger1")
    coins(m, line(218, 224, ROAD + 0.6))
    for i, x in enumerate((200, 222, 246)):
        insect(m, x, G + 1.0, "LowInsect%d" % i)
    m.point(262, G + 0.8, "MoneyBagBig", layer="Pickups")

    # The secret: a ledge above the upper road, above the usual line of sight.
    m.rect(232, ROAD + 3.4, 237, ROAD + 4.0)
    coins(m, [(230.5, ROAD + 1.6), (231.2, ROAD + 2.2), (230.0, ROAD + 2.2), (230.6, ROAD + 2.8)])
    m.point(235.5, ROAD + 4.6, "Scroll", layer="Pickups")
    m.point(280, G, "Checkpoint", layer="Objects")

    # A charger and a swarm over a last pit, then the finish.
    soldier(m, "LinhGacKK", 300, patrol=(296, 304), pursuit=(290, 308), name="LastCharger")
    pit(m, 312, 318)
    coins(m, arc(311, 319, G + 0.8, 2.4, 5))
    m.rect(318, 0, 365, G)
    for i, x in enumerate((324, 329, 334)):
        insect(m, x, G + 1.0, "SwarmInsect%d" % i)
    coins(m, line(338, 344, G + 0.6))
    m.point(350, G, "Finish", layer="Objects")
    m.rect(359, 0, 365, 14)                 # the world's right edge

    # Scenery along the long stretches, lanterns flanking the finish.
    for p in (("Lantern", 3), ("Bamboo", 24.5), ("Rock", 46), ("Shrine", 85), ("Lantern", 120.5),
              ("Rock", 140), ("Banner", 158), ("Bamboo", 175.5), ("Rock", 196), ("Shrine", 217.5),
              ("Fence", 238.5), ("Rock", 259), ("Banner", 283), ("Bamboo", 304), ("Lantern", 346),
              ("Lantern", 354)):
        prop(m, *p)
    return m


if __name__ == "__main__":
    if build().save(OUT):
        print("wrote", os.path.relpath(OUT))
