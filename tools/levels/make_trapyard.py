#!/usr/bin/env python3
"""The trap sandbox "TrapYard": every trap and container of the game in a row
on flat ground, each with a safe way past it, then the loose pickups."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map, Ref  # noqa: E402
from make_truc1 import pit  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "TrapYard.tmj")
GROUND = 2


def build():
    m = Map(220, 14, viewLeft=-14.0)
    m.point(-8, GROUND, "NinjaStart")
    m.rect(-14, 0, -12, 14)  # the world's edges
    m.rect(214, 0, 216, 14)
    m.point(2, GROUND, "Checkpoint", layer="Objects")

    # Spring spikes: keep running across the plate.
    m.rect(-14, 0, 21, GROUND)
    m.point(10, GROUND, "SpringSpikes")
    # A drop block over a pit: step under it, let it fall into the pit, then jump.
    m.point(22.5, GROUND, "DropTrap")
    pit(m, 21, 25)
    m.rect(25, 0, 118, GROUND)
    # A saw at head height: walk under it, don't jump.
    m.point(33, GROUND + 2.35, "BladeSaw")
    # A single flame jet and a twin jet: pass while they rest.
    m.point(44, GROUND, "FlameJet")
    m.point(56, GROUND, "FlameJetTwin")
    # A lightning beam between two posts: pass between discharges, or jump it.
    m.point(70, GROUND, "LightningBeam")
    # A storm cloud: pass between bolts.
    m.point(84, GROUND + 6.5, "StormCloud")
    # A bear trap: jump over it.
    m.point(95, GROUND, "BearTrap")
    # A cage: jump over its spot, or take the charm above and walk through with the shield up.
    m.rect(101, GROUND + 3, 105, GROUND + 3.4)
    m.point(103, GROUND + 4.2, "ShieldCharm", layer="Pickups")
    m.point(110, GROUND, "Cage")
    m.point(114, GROUND, "Checkpoint", layer="Objects")
    # A poison pillar in a pit: ride the platform, which covers its mouth as it passes.
    far = m.point(126.5, GROUND, "Marker", name="PlatformEnd")
    m.point(119.5, GROUND, "MovingPlatform", name="Platform", **{"MovingPlatform.MovePosition": Ref(far)})
    m.point(123, -0.3, "PoisonPillar")
    pit(m, 118, 128)
    m.rect(128, 0, 145, GROUND)
    # Two poison spouts taking turns: pass each while it rests.
    m.point(134, GROUND, "PoisonSpout")
    m.point(139, GROUND, "PoisonSpout", **{"CotPhunDocSole.PhunSau": True})
    # Sinking ground over a pit: keep moving.
    for i, x in enumerate((146, 148, 150, 152)):
        end = m.point(x, -3, "Marker", name="Sunk%d" % i)
        m.point(x, GROUND, "SinkingGround", **{"DatTut.EndPos": Ref(end)})
    pit(m, 145, 153)
    m.rect(153, 0, 216, GROUND)
    m.point(157, GROUND, "Checkpoint", layer="Objects")
    # A hatch in a wall: two shurikens open it.
    m.rect(162.7, GROUND + 1.9, 163.3, 14)
    hatch = m.point(163, GROUND + 0.95, "Hatch")
    hatch["rotation"] = 90
    # One container of each kind.
    m.point(168, GROUND, "Jar", name="JarSmallBag")
    m.point(170, GROUND, "Jar", name="JarBigBag", **{"CaiLo.tienTo": True})
    m.point(172, GROUND, "Barrel", name="BarrelBonus",
            **{"ThungGo.loai": "Bonus", "ThungGo.bonus": ["ShieldCharmDrop", "SoulDrop", "Diamond"]})
    m.point(174, GROUND, "Jar", name="JarShuriken", **{"CaiLo.loai": "PhiTieu", "CaiLo.phiTieu": "ShurikenItemDrop"})
    m.point(176, GROUND, "Barrel", name="BarrelScroll", **{"ThungGo.loai": "Special", "ThungGo.spec": "Scroll"})
    # Every loose pickup.
    for i, kind in enumerate(("Coin", "Coin", "Coin", "MoneyBag", "MoneyBagBig", "DiamondLoose", "Scroll",
                              "Scroll", "Soul", "SoulProp", "ShieldCharm", "CucMau")):
        m.point(182 + i * 1.5, GROUND + 0.6, kind, layer="Pickups")
    m.point(204, GROUND, "Finish", layer="Objects")
    return m


if __name__ == "__main__":
    build().save(OUT)
    print("wrote", os.path.relpath(OUT))
