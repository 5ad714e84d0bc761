#!/usr/bin/env python3
"""Truc3, the swordsman lesson: a swordsman first met across a stake pit,
then on open ground behind stakes and spring spikes, barrels with money to
break, a high road over a swordsman (the second scroll) and, behind the
start under a low wall, a barrel that holds the third. Three checkpoints, the finish gate."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map  # noqa: E402
from levelkit import G, coins, line, arc, pit, soldier  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "Truc3.tmj")


def build():
    m = Map(252, 12, viewLeft=-24.0)
    m.point(-7, G, "NinjaStart")
    m.rect(-24, 0, -22, 12)                 # the world's left edge

    # The secret behind the start: under a low bamboo wall, a barrel that holds a scroll.
    m.rect(-13, G + 1.8, -12, 12)
    m.point(-18, G, "Barrel", name="ScrollBarrel", **{"ThungGo.loai": "Special", "ThungGo.spec": "Scroll"})
    coins(m, [(-15.5, G + 0.6), (-16.3, G + 1.2), (-15.5, G + 1.8), (-14.7, G + 1.2)])

    # The start: a barrel with money, then a row of stakes to jump.
    m.rect(-24, 0, 34, G)
    m.point(14, G, "Barrel", name="FirstBarrel")
    m.point(24, G, "SpikeTrap")
    coins(m, arc(20, 28, G + 0.8, 2.4, 5))

    # The first swordsman, across a stake pit: brought down from the edge.
    pit(m, 34, 38)
    m.rect(38, 0, 110, G)
    soldier(m, "LinhCamKiem", 43, patrol=(41.5, 45), pursuit=(40.5, 47), name="SwordAcrossPit")
    coins(m, arc(33, 39, G + 0.8, 2.0, 4))
    m.point(56, G + 0.8, "Scroll", layer="Pickups")   # the first scroll, on the path
    coins(m, line(50, 54, G + 0.6))
    m.point(62, G, "SpringSpikes")                   # spring spikes: keep running
    coins(m, line(59, 65, G + 0.6, step=1.5))
    m.point(69, G, "Checkpoint", layer="Objects")

    # A swordsman under a high road; the road holds the second scroll behind a barrel.
    m.rect(74, G, 77, G + 2.4)
    m.rect(80, G + 4.4, 98, G + 5.0)
    coins(m, arc(75.5, 81, G + 2.8, 2.6, 4))
    m.point(88, G + 5.0, "Barrel", name="RoadBarrel")
    coins(m, line(83, 86, G + 5.6) + line(90, 93, G + 5.6))
    m.point(96, G + 5.8, "Scroll", layer="Pickups")
    soldier(m, "LinhCamKiem", 88, patrol=(84, 92), pursuit=(79, 98), name="SwordUnderRoad")
    m.point(92.5, G, "SpikeTrap")
    coins(m, line(102, 106, G + 0.6))

    # Over a pit to two swordsmen behind spring spikes, barrels after them.
    pit(m, 110, 116)
    coins(m, arc(109, 117, G + 0.8, 2.4, 5))
    m.rect(116, 0, 162, G)
    m.point(120, G, "Checkpoint", layer="Objects")
    m.point(128, G, "SpringSpikes")
    soldier(m, "LinhCamKiem", 138, patrol=(135, 141), pursuit=(131, 146), name="SwordPairA")
    soldier(m, "LinhCamKiem", 145, patrol=(142, 148), pursuit=(136, 152), name="SwordPairB")
    m.point(153, G, "Barrel", name="PairBarrelA")
    m.point(154.2, G, "Barrel", name="PairBarrelB")
    m.point(158, G + 0.8, "MoneyBag", layer="Pickups")

    # A stake pit and the wall-jump shaft: in under the left wall, up to the barrel on the roof.
    pit(m, 162, 166)
    coins(m, arc(161, 167, G + 0.8, 2.2, 4))
    m.rect(166, 0, 252, G)
    m.point(170, G, "Checkpoint", layer="Objects")
    m.rect(178, G, 184, G + 1.2)            # a low step to hop, a money bag over it
    m.point(181, G + 3.6, "MoneyBagBig", layer="Pickups")
    coins(m, arc(175, 187, G + 1.8, 2.4, 6))

    # The last stretch to the finish gate.
    m.point(200, G, "SpikeTrap")
    coins(m, arc(196, 204, G + 0.8, 2.4, 5) + line(208, 220, G + 0.6))
    m.point(230, G, "Finish", layer="Objects")
    m.rect(246, 0, 252, 12)                 # the world's right edge
    return m


if __name__ == "__main__":
    if build().save(OUT):
        print("wrote", os.path.relpath(OUT))
