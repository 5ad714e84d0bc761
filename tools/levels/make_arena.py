#!/usr/bin/env python3
"""The boss sandbox "Arena": the smaller bosses and arena pieces one after
another along one yard. First the dragon's trigger and the dragon carrying its
health drop (bring it down with a jumping shuriken); then the boss gate with
its wake-up area just past it (it opens as the ninja comes, and shuts behind
it once the ninja is through); the leap stand (T throws the straw dummy toward
its target) beside a dressed guard figure; and at the far end the great
insect that bursts into four fliers when stomped, under a hovering dragon."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Ref  # noqa: E402
from tiled import Map  # noqa: E402
from levelkit import G, coins, line  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "Arena.tmj")


def build():
    m = Map(130, 14)
    m.point(4, G, "NinjaStart")
    m.rect(0, 0, 130, G)
    m.rect(0, G, 2, 14)                     # the yard's walls
    m.rect(128, G, 130, 14)

    # The dragon: let in by its trigger, it flies in from the right at jump height.
    dragon = m.point(34, G + 2.8, "HPFlyDrogon", name="Dragon", layer="Enemies")
    m.rect(12, G, 13, G + 6, "HPFly", layer="Objects", **{"HPFly.Dragon": Ref(dragon)})
    coins(m, line(16, 24, G + 0.6))

    # The boss gate, and past it the area that wakes it: it shuts behind the ninja.
    gate = m.point(50, G, "CongBoss", name="BossGate", layer="Objects")
    m.rect(56, G, 57, G + 6, "TriggerActive", layer="Objects",
           **{"TriggerActive.activeOBJ": ["BossGate#%d" % gate["id"]]})

    # The leap stand and a dressed guard beside it.
    m.point(64, G, "Chimera", name="ShieldGuard", layer="Objects")
    m.point(70, G, "LeapStand", name="LeapStand", layer="Objects")

    # The great insect at the far end, a dragon hovering over the yard's end.
    m.point(104, G + 1.4, "Enemy_FlyBoss", name="FlyBoss", layer="Enemies")
    m.point(120, G + 7.0, "BossDragon", name="SkyDragon", layer="Objects")
    return m


if __name__ == "__main__":
    if build().save(OUT):
        print("wrote", os.path.relpath(OUT))
