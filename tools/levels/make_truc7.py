#!/usr/bin/env python3
"""Truc7, chargers on long flats and the first insects: an insect hovering over
the first flat with a column of coins above it (come down on it), a charger on a
long open flat to bring down with shurikens before his spear reaches, an insect
to shoot over a stake pit, a high road of bamboo ledges with an insect
beside it, a pair of chargers on the longest flat with an insect above them.
Three scrolls: one on the path, one on the high road, one on a ledge above the
usual line of sight, reached off an insect's back. Four checkpoints and the
finish gate."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map  # noqa: E402
from levelkit import G, coins, line, arc, pit, soldier, prop  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "Truc7.tmj")


def insect(m, x, y, name):
    return m.point(x, y, "Enemy_FlyA", name=name, layer="Enemies")


def build():
    m = Map(288, 12, viewLeft=-14.0)
    m.point(-7, G, "NinjaStart")
    m.rect(-14, 0, -12, 12)                 # the world's left edge
    m.rect(-14, 0, 40, G)

    # The first insect, over open ground: the coins above it show where to come down.
    coins(m, line(2, 8, G + 0.6))
    insect(m, 24, G + 1.6, "FirstInsect")
    coins(m, [(24, G + 3.0), (24, G + 3.8), (24, G + 4.6)])
    coins(m, line(30, 36, G + 0.6))

    # A stake pit; a checkpoint on the far side.
    pit(m, 40, 44)
    coins(m, arc(39, 45, G + 0.8, 2.0, 4))
    m.rect(44, 0, 102, G)
    m.point(48, G, "Checkpoint", layer="Objects")

    # The first long flat: a charger walking most of it.
    soldier(m, "LinhGacKK", 72, patrol=(62, 82), pursuit=(54, 88), name="FlatCharger")
    coins(m, line(90, 96, G + 0.6))
    m.point(94, G + 0.8, "Scroll", layer="Pickups")    # the first scroll, on the path

    # Two insects over a stake pit: stomp one on the way over, or shoot them first.
    pit(m, 102, 110)
    insect(m, 106, G + 2.2, "PitInsectA")
    coins(m, arc(101, 111, G + 0.8, 3.0, 5))
    m.rect(110, 0, 288, G)
    m.point(116, G, "Checkpoint", layer="Objects")

    # The high road: bamboo ledges over the flat, the second scroll at its end, an insect
    # waiting beside the last ledge, to shoot from up there or to stomp from below.
    m.rect(122, G, 125, G + 2.2)
    m.rect(128, G + 4.0, 134, G + 4.6)
    m.rect(138, G + 5.2, 144, G + 5.8)
    coins(m, arc(123.5, 129, G + 2.6, 2.6, 3) + arc(133, 139, G + 5.0, 1.6, 3))
    m.point(142.5, G + 6.5, "Scroll", layer="Pickups")
    m.point(131, G + 5.0, "DiamondLoose", layer="Pickups")
    insect(m, 152, G + 8.0, "RoadInsect")
    m.point(160, G, "Jar", name="JarA")
    coins(m, line(164, 170, G + 0.6))
    m.point(174, G, "Checkpoint", layer="Objects")

    # The secret: an insect below a ledge above the usual line of sight; its back is the step up.
    insect(m, 184, G + 2.4, "StepInsect")
    coins(m, [(184, G + 3.8), (184, G + 4.6)])
    m.rect(190, G + 7.0, 197, G + 7.6)
    coins(m, [(191.5, G + 8.2), (192.5, G + 8.6), (193.5, G + 8.2), (192.5, G + 7.9)])
    m.point(195.5, G + 8.3, "Scroll", layer="Pickups")

    # The longest flat: two chargers and an insect above them.
    m.point(198, G, "Checkpoint", layer="Objects")
    soldier(m, "LinhGacKK", 216, patrol=(208, 226), pursuit=(204, 232), name="PairChargerA")
    soldier(m, "LinhGacKK", 222, patrol=(210, 228), pursuit=(204, 232), name="PairChargerB")
    insect(m, 236, G + 3.0, "LastInsect")
    m.point(242, G, "MoneyBagBig", layer="Pickups")
    coins(m, line(246, 254, G + 0.6))
    m.point(264, G, "Finish", layer="Objects")
    m.rect(282, 0, 288, 12)                 # the world's right edge

    # Scenery along the long stretches, lanterns flanking the finish.
    for p in (("Lantern", 0), ("Bamboo", 20), ("Fence", 52), ("Rock", 67), ("Banner", 99),
              ("Lantern", 118.5), ("Bamboo", 136), ("Shrine", 157.5), ("Rock", 177),
              ("Bamboo", 195), ("Banner", 211), ("Bamboo", 227.5), ("Banner", 240),
              ("Lantern", 260), ("Lantern", 268)):
        prop(m, *p)
    return m


if __name__ == "__main__":
    if build().save(OUT):
        print("wrote", os.path.relpath(OUT))
