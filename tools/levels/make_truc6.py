#!/usr/bin/env python3
"""Truc6, the bear-trap lesson: a first trap alone on open ground (it only
holds the ninja), a shield charm whose glow snaps a whole row of them, a spear
guard with a trap in front of him, then the checkpoint card where the last free
flag stands before a long stretch with none: a stake pit with a trap at its far
side, a swordsman, a charger behind two traps with a charm before them and a
guard pair with a trap between them. Three scrolls: one on the path, one on a
high road over the first guard, one on a ledge above the usual line of sight
over a bamboo pillar. The finish gate at the end."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map  # noqa: E402
from levelkit import G, coins, line, arc, pit, soldier, prop  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "Truc6.tmj")


def trap(m, x, name=""):
    return m.point(x, G, "BearTrap", name=name, layer="Objects")


def build():
    m = Map(272, 12, viewLeft=-14.0)
    m.point(-7, G, "NinjaStart")
    m.rect(-14, 0, -12, 12)                 # the world's left edge

    # The start and a first bear trap alone on open ground: caught, the ninja is only held.
    m.rect(-14, 0, 34, G)
    coins(m, line(4, 14, G + 0.6))
    trap(m, 22, "FirstTrap")
    coins(m, arc(19, 25, G + 0.8, 1.8, 4))
    coins(m, line(28, 32, G + 0.6))
    pit(m, 34, 38)
    coins(m, arc(33, 39, G + 0.8, 2.0, 4))
    m.rect(38, 0, 124, G)
    m.point(44, G, "Checkpoint", layer="Objects")

    # A shield charm, then a row of traps too long to hop: its glow snaps them all.
    m.rect(48, G, 49, G + 8, "GuideShield", layer="Objects")
    m.point(52, G + 0.9, "ShieldCharm", layer="Pickups")
    for i, x in enumerate((58, 59.5, 61, 62.5, 64)):
        trap(m, x, "RowTrap%d" % i)
    coins(m, line(57, 65, G + 0.6))
    m.point(69, G + 0.8, "Scroll", layer="Pickups")   # the first scroll, on the path

    # A spear guard with a trap in front of him: stand behind the trap and throw. A high
    # road over him, off a step, holds the second scroll and comes down past his reach.
    m.rect(72, G, 75, G + 2.4)
    m.rect(76.5, G + 4.4, 96, G + 5.0)
    coins(m, arc(69.5, 74, G + 2.8, 2.6, 3) + arc(74, 79, G + 5.4, 1.2, 3) + line(81, 91, G + 5.6))
    m.point(94, G + 5.7, "Scroll", layer="Pickups")
    m.point(92.5, G + 5.8, "DiamondLoose", layer="Pickups")
    trap(m, 78.5, "GuardTrap")
    soldier(m, "LinhGacKG", 86, patrol=(82, 90), pursuit=(79.5, 94), name="TrapGuard")
    m.point(101, G, "Jar", name="JarA")
    m.point(102, G, "Jar", name="JarB")
    coins(m, line(104, 110, G + 0.6))
    m.point(112, G, "Checkpoint", layer="Objects")

    # The last free flag: from here to the gate there is none. The checkpoint card.
    m.rect(116, G, 117, G + 8, "GuideCheck", layer="Objects")

    # A stake pit with a trap beyond its far edge.
    pit(m, 124, 129)
    m.rect(129, 0, 272, G)
    coins(m, arc(123, 130, G + 0.8, 2.2, 4))
    trap(m, 133, "PitTrap")
    coins(m, arc(131.5, 134.5, G + 0.8, 1.4, 3))

    # A swordsman walking over two traps; bring him down from outside his reach.
    trap(m, 142, "SwordTrapA")
    soldier(m, "LinhCamKiem", 147, patrol=(143, 151), pursuit=(139, 155), name="Swordsman")
    trap(m, 152, "SwordTrapB")

    # A money bag on a low step and a safe flat to buy a checkpoint on.
    m.rect(157, G, 161, G + 1.2)
    m.point(159, G + 1.9, "MoneyBagBig", layer="Pickups")
    coins(m, line(163, 167, G + 0.6))

    # A charm, two traps and a charger behind them: the glow takes the traps and his
    # spear; a dash takes him.
    m.point(170, G + 0.9, "ShieldCharm", layer="Pickups", name="ChargerCharm")
    trap(m, 174, "ChargerTrapA")
    trap(m, 176, "ChargerTrapB")
    soldier(m, "LinhGacKK", 184, patrol=(179, 189), pursuit=(174.5, 193), name="Charger")

    # The secret: a bamboo pillar, and above the usual line of sight a ledge with the
    # third scroll, a cluster of coins under it.
    m.rect(200, G, 203, G + 2.6)
    m.rect(205, G + 6.6, 210, G + 7.2)
    coins(m, [(204.2, G + 5.0), (204.8, G + 5.6), (203.6, G + 5.6), (204.2, G + 6.2)])
    m.point(208, G + 7.9, "Scroll", layer="Pickups")
    coins(m, line(212, 216, G + 0.6))

    # A guard pair with a trap between them; a last trap before the gate.
    soldier(m, "LinhGacKG", 224, patrol=(221, 226), pursuit=(219, 228), name="PairGuardA")
    trap(m, 229.5, "PairTrap")
    soldier(m, "LinhGacKG", 235, patrol=(232, 238), pursuit=(230.5, 240), name="PairGuardB")
    m.point(242, G, "MoneyBag", layer="Pickups")
    trap(m, 246, "LastTrap")
    coins(m, arc(244, 248, G + 0.8, 1.4, 3))
    m.point(254, G, "Finish", layer="Objects")
    m.rect(266, 0, 272, 12)                 # the world's right edge

    # Scenery along the long stretches, lanterns flanking the finish.
    for p in (("Lantern", 2), ("Bamboo", 16.5), ("Banner", 41), ("Bamboo", 54.5), ("Shrine", 81),
              ("Rock", 98), ("Bamboo", 120.5), ("Banner", 137.5), ("Rock", 154.5), ("Fence", 189),
              ("Shrine", 219.5), ("Rock", 239), ("Lantern", 250), ("Lantern", 258),
              ("Bamboo", 262)):
        prop(m, *p)
    return m


if __name__ == "__main__":
    if build().save(OUT):
        print("wrote", os.path.relpath(OUT))
