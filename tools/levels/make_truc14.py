#!/usr/bin/env python3
"""Truc14, the hardest bamboo run: everything the grove has taught, packed
close. A guard and a rifleman behind bear traps; a bridge over stakes into a
sniper's line with a swordsman on the far bank; a cage before a charger pair
to pass in disguise; a high road of insects with a rifleman at its end (the
second scroll); a guard pair to dash through; a chain of bridges to a
swordsman under a sniper; a shield charm before a field of jaws and cages.
The third scroll is on a ledge above the usual line of sight. Four
checkpoints, the thunder portal at the end."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map, Ref  # noqa: E402
from levelkit import G, coins, line, arc, pit, soldier, ferry, prop  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "Truc14.tmj")

ROAD = G + 4.4  # the high road's top


def sniper(m, x, y, reach, name):
    end = m.point(x - reach, y + 1.0, "Marker", name=name + "_endPoint", layer="Markers")
    return m.point(x, y, "Sniper", name=name, layer="Enemies", **{"Sniper.endPoint": Ref(end)})


def bridge(m, x0, x1, name, speed=3.0):
    return ferry(m, x0, x1, G, name, speed)


def insect(m, x, y, name):
    return m.point(x, y, "Enemy_FlyA", name=name, layer="Enemies")


def build():
    m = Map(380, 14, viewLeft=-14.0)
    m.point(-7, G, "NinjaStart")
    m.rect(-14, 0, -12, 14)                 # the world's left edge

    # A guard and a rifleman walking behind bear traps.
    m.rect(-14, 0, 60, G)
    coins(m, line(6, 12, G + 0.6))
    m.point(16, G, "BearTrap")
    coins(m, arc(13, 19, G + 0.8, 1.8, 4))
    soldier(m, "LinhGacKG", 30, patrol=(27, 33), pursuit=(22, 37), name="FirstGuard")
    soldier(m, "LinhGacSung", 44, patrol=(41, 47), pursuit=(33, 52), name="FirstRifleman")
    m.point(38, G, "BearTrap")
    coins(m, arc(35, 41, G + 0.8, 1.8, 4))
    m.point(52, G + 0.8, "Scroll", layer="Pickups")   # the first scroll, on the path
    m.point(56, G, "Checkpoint", layer="Objects")

    # A bridge over stakes into a sniper's line, a swordsman on the far bank.
    pit(m, 60, 80)
    bridge(m, 78.4, 61.6, "BridgeA")     # starts at the far bank
    m.rect(80, 0, 160, G)
    soldier(m, "LinhCamKiem", 88, patrol=(85, 91), pursuit=(81, 95), name="BankSword")
    sniper(m, 98, G, 6, "BankSniper")

    # A cage on the path, then two chargers to pass in disguise.
    m.point(108, G, "Cage", name="FirstCage")
    coins(m, arc(105, 111, G + 0.8, 1.8, 4))
    soldier(m, "LinhGacKK", 122, patrol=(119, 127), pursuit=(115, 131), name="ChargerPairA")
    soldier(m, "LinhGacKK", 125, patrol=(121, 129), pursuit=(115, 131), name="ChargerPairB")
    coins(m, line(134, 138, G + 0.6))
    m.point(142, G, "Checkpoint", layer="Objects")

    # The high road of insects, a rifleman at its end: the second scroll behind him.
    m.rect(154, G, 157, G + 2.4)
    m.rect(159, ROAD - 0.6, 200, ROAD)
    coins(m, arc(155.5, 160, G + 2.8, 2.6, 4))
    insect(m, 176, ROAD + 1.0, "RoadInsectA")
    insect(m, 186, ROAD + 1.0, "RoadInsectB")
    soldier(m, "LinhGacSung", 196, patrol=(193, 198), pursuit=(183, 200), y=ROAD, name="RoadRifleman")
    m.point(198.5, ROAD + 0.8, "Scroll", layer="Pickups")
    m.rect(160, 0, 206, G)
    soldier(m, "LinhGacKG", 180, patrol=(174, 186), pursuit=(166, 194), name="GuardUnderRoad")

    # Two guards and a jar to dash through.
    m.rect(206, 0, 250, G)
    soldier(m, "LinhGacKG", 222, patrol=(219, 225), pursuit=(213, 230), name="DashGuardA")
    m.point(224, G, "Jar", name="DashJar", **{"CaiLo.tienTo": True})
    soldier(m, "LinhGacKG", 226, patrol=(223, 228), pursuit=(215, 232), name="DashGuardB")
    m.point(240, G, "Checkpoint", layer="Objects")

    # A chain of two bridges over a long pit to a swordsman in a sniper's line.
    pit(m, 250, 282)
    bridge(m, 251.6, 265.6, "BridgeB")
    bridge(m, 280.4, 266.4, "BridgeC")
    coins(m, line(254, 264, G + 0.8, step=3.5) + line(269, 279, G + 0.8, step=3.5))
    m.rect(282, 0, 380, G)
    soldier(m, "LinhCamKiem", 290, patrol=(287, 293), pursuit=(283, 296), name="LandingSword")
    sniper(m, 300, G, 6, "LandingSniper")
    m.point(310, G, "Checkpoint", layer="Objects")

    # The secret: a step, then a ledge above the usual line of sight with the scroll.
    m.rect(314, G, 318, G + 2.4)
    m.rect(321, G + 5.6, 326, G + 6.2)
    coins(m, [(319.5, G + 4.2), (320.2, G + 4.8), (319.0, G + 4.8), (319.6, G + 5.4)])
    m.point(324.5, G + 6.8, "Scroll", layer="Pickups")

    # A shield charm before a field of jaws and a cage, insects over it.
    m.point(332, G + 0.8, "ShieldCharm", layer="Pickups")
    for x in (336, 339, 342):
        m.point(x, G, "BearTrap")
    m.point(346, G, "Cage", name="LastCage")
    insect(m, 350, G + 1.0, "FieldInsect")
    coins(m, line(334, 348, G + 0.6, step=1.5))
    m.point(362, G, "ThunderPortal", layer="Objects")
    m.rect(374, 0, 380, 14)                 # the world's right edge

    # Scenery along the long stretches, lanterns flanking the portal.
    for p in (("Lantern", 3), ("Bamboo", 25.5), ("Rock", 48), ("Banner", 82), ("Shrine", 118),
              ("Rock", 147.5), ("Fence", 175), ("Bamboo", 202), ("Banner", 218), ("Bamboo", 243),
              ("Rock", 284.5), ("Lantern", 305), ("Shrine", 326), ("Lantern", 358),
              ("Lantern", 366)):
        prop(m, *p)
    return m


if __name__ == "__main__":
    if build().save(OUT):
        print("wrote", os.path.relpath(OUT))
