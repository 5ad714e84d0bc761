#!/usr/bin/env python3
"""Truc12, a mix of swordsmen, snipers and moving platforms over stakes: a
swordsman on the first flat, a bridge platform over a stake pit into a
sniper's line (bring him down from the near bank), a swordsman behind stakes,
a high road with a sniper at its far end (the second scroll), a chain of two
bridge platforms over a long pit to a swordsman standing in a second sniper's
line, two swordsmen walking together and a last bridge under a sniper's eye
before the shrine gate. The third scroll is in a barrel on a ledge above the
usual line of sight. Three checkpoints."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map, Ref  # noqa: E402
from levelkit import G, coins, line, arc, pit, soldier, ferry, prop  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "Truc12.tmj")


def sniper(m, x, y, reach, name):
    """A sniper at (x, y) watching left along his chest line; reach: where the marker sits."""
    end = m.point(x - reach, y + 1.0, "Marker", name=name + "_endPoint", layer="Markers")
    return m.point(x, y, "Sniper", name=name, layer="Enemies", **{"Sniper.endPoint": Ref(end)})


def bridge(m, x0, x1, name, speed=3.0):
    """A platform level with the banks, so the ninja walks on and off it and throws from it."""
    return ferry(m, x0, x1, G, name, speed)


def build():
    m = Map(350, 12, viewLeft=-14.0)
    m.point(-7, G, "NinjaStart")
    m.rect(-14, 0, -12, 12)                 # the world's left edge

    # The start: a swordsman to bring down from afar, a barrel behind him.
    m.rect(-14, 0, 40, G)
    coins(m, line(8, 14, G + 0.6))
    soldier(m, "LinhCamKiem", 26, patrol=(23, 29), pursuit=(19, 33), name="FirstSword")
    m.point(36, G, "Barrel", name="FirstBarrel")

    # A bridge over a stake pit into a sniper's line: bring him down from the near bank.
    pit(m, 40, 62)
    bridge(m, 41.6, 60.4, "BridgeA")
    coins(m, line(44, 58, G + 0.8, step=3.5))
    m.rect(62, 0, 134, G)
    sniper(m, 70, G, 6, "BankSniper")
    m.point(78, G + 0.8, "Scroll", layer="Pickups")   # the first scroll, on the path

    # A swordsman behind stakes.
    m.point(84, G, "SpikeTrap")
    coins(m, arc(80.5, 87.5, G + 0.8, 2.2, 5))
    soldier(m, "LinhCamKiem", 96, patrol=(93, 99), pursuit=(89, 103), name="StakeSword")
    m.point(104, G, "Checkpoint", layer="Objects")

    # A high road with a sniper at its far end; the second scroll just short of him.
    m.rect(108, G, 111, G + 2.4)
    m.rect(113, G + 4.4, 134, G + 5.0)
    coins(m, arc(109.5, 114, G + 2.8, 2.6, 4))
    m.point(131.5, G + 5.8, "Scroll", layer="Pickups")
    sniper(m, 133.3, G + 5.0, 6, "RoadSniper")
    soldier(m, "LinhCamKiem", 124, patrol=(119, 129), pursuit=(113, 134), name="SwordUnderRoad")
    m.rect(134, 0, 140, G)

    # A chain of two bridges over a long pit to a swordsman in a second sniper's line.
    pit(m, 140, 176)
    bridge(m, 141.6, 156.8, "BridgeB")
    bridge(m, 174.4, 159.2, "BridgeC")      # starts at its far end, so it meets the first
    coins(m, line(144, 156, G + 0.8, step=4) + line(161, 173, G + 0.8, step=4))
    m.rect(176, 0, 236, G)
    soldier(m, "LinhCamKiem", 184, patrol=(181, 187), pursuit=(177, 190), name="LandingSword")
    sniper(m, 194, G, 6, "LandingSniper")
    m.point(202, G, "Checkpoint", layer="Objects")

    # The secret: a step, then a ledge above the usual line of sight with a barrel on it.
    m.rect(211, G, 215, G + 2.4)
    m.rect(218, G + 5.6, 223, G + 6.2)
    coins(m, [(216.5, G + 4.2), (217.2, G + 4.8), (216.0, G + 4.8), (216.6, G + 5.4)])
    m.point(221.5, G + 6.2, "Barrel", name="ScrollBarrel", **{"ThungGo.loai": "Special", "ThungGo.spec": "Scroll"})

    # Over a stake pit to two swordsmen walking together.
    pit(m, 236, 242)
    coins(m, arc(235, 243, G + 0.8, 2.4, 5))
    m.rect(242, 0, 292, G)
    soldier(m, "LinhCamKiem", 262, patrol=(259, 265), pursuit=(252, 270), name="PairSwordA")
    soldier(m, "LinhCamKiem", 270, patrol=(267, 273), pursuit=(262, 278), name="PairSwordB")
    m.point(276, G, "Barrel", name="PairBarrel")
    m.point(284, G, "Checkpoint", layer="Objects")

    # A last bridge under a sniper's eye, then the shrine gate.
    pit(m, 292, 312)
    bridge(m, 293.6, 310.4, "BridgeD")
    m.rect(312, 0, 350, G)
    sniper(m, 320, G, 6, "GateSniper")
    coins(m, line(324, 330, G + 0.6))
    m.point(336, G, "Gate1", layer="Objects")
    m.rect(344, 0, 350, 12)                 # the world's right edge

    # Scenery along the long stretches, lanterns flanking the gate.
    for p in (("Lantern", 3), ("Bamboo", 33.5), ("Rock", 65), ("Banner", 91), ("Lantern", 118),
              ("Shrine", 137), ("Rock", 178.5), ("Bamboo", 198), ("Shrine", 217),
              ("Banner", 232.5), ("Bamboo", 255), ("Banner", 289.5), ("Rock", 314.5),
              ("Lantern", 332), ("Lantern", 340)):
        prop(m, *p)
    return m


if __name__ == "__main__":
    if build().save(OUT):
        print("wrote", os.path.relpath(OUT))
