#!/usr/bin/env python3
"""Nui2, storm clouds. The first cloud strikes the roof of a rock shelter the
ninja walks under; then clouds over open ground, a bear trap under a cloud, a
charger across a chasm, a high road of ledges under a cloud (the second scroll),
rock islands over a chasm each under its cloud, a barrel on a ledge above the
usual line of sight (the third scroll) and two guards walking under clouds
before the gate. Every cloud on the mountain strikes on the same beat."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map  # noqa: E402
from levelkit import coins, line, arc, soldier, prop  # noqa: E402
from mountainkit import G, snow, chasm, cloud, beam  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "Nui2.tmj")


def build():
    m = Map(335, 14, viewLeft=-14.0)
    m.point(-7, G, "NinjaStart")
    m.rect(-14, 0, -12, 14)                 # the world's left edge
    snow(m)

    # The start, and the first cloud: its bolt strikes the roof of a rock shelter.
    m.rect(-14, 0, 118, G)
    coins(m, line(8, 20, G + 0.6))
    m.rect(27, G + 2.6, 37, G + 3.2)
    cloud(m, 32, ground=G + 3.2, name="ShelterCloud")
    coins(m, line(28, 36, G + 0.6))
    m.point(48, G + 0.8, "Scroll", layer="Pickups")   # the first scroll, on the path
    m.point(54, G, "Checkpoint", layer="Objects")

    # Two clouds over open ground: pass under each between bolts.
    cloud(m, 66, name="OpenCloudA")
    coins(m, line(70, 74, G + 0.6))
    cloud(m, 78, name="OpenCloudB")

    # A bear trap under a cloud: jump it between bolts.
    cloud(m, 92, name="TrapCloud")
    m.point(92, G, "BearTrap", name="CloudBearTrap")
    coins(m, arc(89, 95, G + 0.8, 2.0, 4))

    # A charger across a chasm: he runs to the edge and no further; bring him down.
    chasm(m, 118, 122)
    coins(m, arc(117, 123, G + 0.8, 1.8, 4))
    m.rect(122, 0, 200, G)
    soldier(m, "LinhGacKK", 130, patrol=(126, 134), pursuit=(123, 138), name="Charger")
    m.point(140, G, "Jar", name="ChargerJar", **{"CaiLo.tienTo": True})
    m.point(146, G, "Checkpoint", layer="Objects")

    # A high road of ledges, a cloud over its top: the second scroll.
    m.rect(152, G, 155, G + 2.2)
    m.rect(157, G + 4.2, 162, G + 4.8)
    m.rect(164, G + 6.4, 180, G + 7.0)
    cloud(m, 172, ground=G + 7.0, name="RoadCloud")
    coins(m, arc(153.5, 158, G + 2.6, 2.2, 3) + arc(160, 165, G + 5.2, 2.2, 3))
    m.point(168, G + 7.6, "MoneyBag", layer="Pickups")
    m.point(178, G + 7.8, "Scroll", layer="Pickups")
    # The road below, under the same cloud's beat.
    cloud(m, 186, name="LowCloud")
    coins(m, line(166, 180, G + 0.6))

    # Rock islands over a chasm, a cloud over each.
    chasm(m, 200, 231)
    for i, x0 in enumerate((204, 213, 222)):
        m.rect(x0, 0, x0 + 5, G)
        cloud(m, x0 + 2.5, name="IslandCloud%d" % i)
        coins(m, arc(x0 - 4.5, x0 + 1, G + 0.8, 2.2, 4))
    coins(m, arc(226.5, 233, G + 0.8, 2.2, 4))
    m.rect(231, 0, 335, G)
    m.point(236, G, "Checkpoint", layer="Objects")

    # The secret: a barrel in the middle of a ledge above the usual line of sight (its scroll
    # lands on the ledge whichever way it flies), a cluster of coins under it.
    m.rect(246, G, 249, G + 2.6)
    m.rect(252, G + 5.8, 258, G + 6.4)
    coins(m, [(250.5, G + 4.2), (251.2, G + 4.8), (250.0, G + 4.8), (250.6, G + 5.4)])
    m.point(255.2, G + 6.4, "Barrel", name="ScrollBarrel", **{"ThungGo.loai": "Special", "ThungGo.spec": "Scroll"})

    # Two guards walking under clouds, a beam behind them.
    cloud(m, 272, name="GuardCloudA")
    soldier(m, "LinhGacKG", 276, patrol=(271, 281), pursuit=(266, 285), name="GuardA")
    cloud(m, 282, name="GuardCloudB")
    soldier(m, "LinhCamKiem", 280, patrol=(274, 284), pursuit=(266, 287), name="GuardB")
    m.point(288, G + 0.8, "DiamondLoose", layer="Pickups")
    beam(m, 296, name="LastBeam")

    # The last stretch to the gate.
    coins(m, line(302, 310, G + 0.6))
    m.point(318, G, "Gate", layer="Objects")
    m.rect(329, 0, 335, 14)                 # the world's right edge

    # Scenery: lanterns either side of the finish, pines, rocks, fences, a shrine and
    # banners breaking up the long stretches, clear of every hazard, pickup and landing.
    prop(m, "Lantern", 2)
    prop(m, "Pine", 22)
    prop(m, "Rock", 42)
    prop(m, "Shrine", 60)
    prop(m, "Fence", 84)
    prop(m, "Pine", 104)
    prop(m, "Rock", 112)
    prop(m, "Banner", 143)
    prop(m, "Pine", 194)
    prop(m, "Lantern", 241)
    prop(m, "Rock", 262)
    prop(m, "Pine", 300)
    prop(m, "Lantern", 314.5)
    prop(m, "Lantern", 321.5)
    prop(m, "Fence", 326)
    return m


if __name__ == "__main__":
    if build().save(OUT):
        print("wrote", os.path.relpath(OUT))
