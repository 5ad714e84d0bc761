#!/usr/bin/env python3
"""Rung1, the bees: a single bee met head on and brought down with a shuriken, two
bees in the canopy that wake as the ninja runs under them and are left behind,
a guard with a bee at his back, a high road over a stake pit (the second scroll),
then a shield charm before the hive: with the shield up the ninja runs through
the swarm and on over two pits, leaving the bees behind. The third scroll is on
a ledge above the usual line of sight. A swordsman and two more canopy bees
guard the way to the finish gate. Three checkpoints."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map  # noqa: E402
from levelkit import G, coins, line, arc, pit, soldier  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "Rung1.tmj")


def bee(m, x, y, name):
    return m.point(x, y, "OngDan", name=name, layer="Enemies")


def build():
    m = Map(280, 14, viewLeft=-14.0)
    m.point(-7, G, "NinjaStart")
    m.rect(-14, 0, -12, 14)                 # the world's left edge

    # The start, then a single bee flying in at chest height: one shuriken.
    m.rect(-14, 0, 44, G)
    coins(m, line(6, 18, G + 0.6))
    bee(m, 36, G + 1.0, "FirstBee")
    coins(m, line(30, 40, G + 0.6))

    # A stake pit, the first scroll on the path.
    pit(m, 44, 48)
    coins(m, arc(43, 49, G + 0.8, 1.8, 5))
    m.rect(48, 0, 112, G)
    m.point(56, G + 0.8, "Scroll", layer="Pickups")

    # Two bees high in the canopy wake as the ninja runs under them: keep running,
    # over the bear trap, and they fall behind.
    bee(m, 68, G + 6.0, "CanopyBeeA")
    bee(m, 72, G + 6.6, "CanopyBeeB")
    coins(m, line(62, 72, G + 0.6))
    m.point(80, G, "BearTrap", layer="Objects")
    coins(m, arc(78, 82, G + 0.8, 1.8, 4))
    m.point(90, G, "Checkpoint", layer="Objects")

    # A guard with a bee behind him; a jar at his back.
    soldier(m, "LinhGacKG", 102, patrol=(99, 105), pursuit=(95, 108), name="Guard")
    bee(m, 109, G + 1.2, "GuardBee")
    m.point(110, G, "Jar", name="GuardJar")

    # The high road over a stake pit: the second scroll and a money bag.
    m.rect(112, 0, 120, G)
    m.rect(114, G, 117, G + 2.4)
    pit(m, 122, 128)
    m.rect(120, 0, 122, G)
    m.rect(120, G + 4.4, 132, G + 5.0)
    coins(m, arc(115.5, 121, G + 2.8, 2.6, 4) + line(123, 127, G + 5.6))
    m.point(130, G + 5.8, "Scroll", layer="Pickups")
    m.point(125, G + 0.9, "MoneyBag", layer="Pickups")
    coins(m, arc(121, 129, G + 0.8, 2.4, 5))
    m.rect(128, 0, 176, G)
    m.point(140, G, "Checkpoint", layer="Objects")

    # The shield charm before the hive: five bees around the path. Shield up, run
    # through and keep running.
    m.point(150, G + 0.9, "ShieldCharm", layer="Pickups")
    for i, (x, y) in enumerate(((160, 1.2), (162.5, 2.6), (164, 0.9), (166.5, 2.2), (169, 1.3))):
        bee(m, x, G + y, "HiveBee%d" % i)
    coins(m, line(156, 172, G + 0.6))
    m.point(165, G + 3.6, "DiamondLoose", layer="Pickups")
    pit(m, 176, 180)
    coins(m, arc(175, 181, G + 0.8, 1.8, 5))
    m.rect(180, 0, 188, G)
    pit(m, 188, 192)
    coins(m, arc(187, 193, G + 0.8, 1.8, 5))
    m.rect(192, 0, 274, G)

    # The secret: a ledge above the usual line of sight, a cluster of coins under it.
    m.rect(204, G, 207, G + 2.6)
    m.rect(210, G + 5.6, 216, G + 6.2)
    coins(m, [(208.5, G + 4.2), (209.2, G + 4.8), (208.0, G + 4.8), (208.6, G + 5.4)])
    m.point(214, G + 7.0, "Scroll", layer="Pickups")
    m.point(212, G + 6.9, "MoneyBagBig", layer="Pickups")
    m.point(222, G, "Checkpoint", layer="Objects")

    # A swordsman to bring down from afar, then two bees in the canopy over the last
    # stretch: run for the gate.
    soldier(m, "LinhCamKiem", 240, patrol=(236, 244), pursuit=(231, 248), name="Swordsman")
    bee(m, 246, G + 6.0, "LastBeeA")
    bee(m, 250, G + 6.6, "LastBeeB")
    coins(m, line(252, 260, G + 0.6))
    m.point(270, G, "Finish", layer="Objects")
    m.rect(274, 0, 280, 14)                 # the world's right edge
    return m


if __name__ == "__main__":
    if build().save(OUT):
        print("wrote", os.path.relpath(OUT))
