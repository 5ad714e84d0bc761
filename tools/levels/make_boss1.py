#!/usr/bin/env python3
"""The serpent's lair "Boss1": a short approach over a ruined step with the
three scrolls, the boss checkpoint that shuts the shrine gate behind the
ninja, the wake-up area, and the arena where the serpent waits. The arena
floor is at height 0, where the serpent's ground strike rises."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map, Ref  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "Boss1.tmj")
ARENA_L, ARENA_R = 46, 96
BOSS_X = 74


def build():
    m = Map(100, 16, viewLeft=-6.0, viewRight=100.0)
    m.point(2, 0, "NinjaStart")
    m.rect(-6, -4, 100, 0)                  # the floor, its top at 0
    m.rect(-6, 0, -4, 16)                   # the world's edges
    m.rect(98, 0, 100, 16)
    # The approach: three scrolls, one on a ruined step.
    m.point(10, 0.8, "Scroll", layer="Pickups")
    m.rect(18, 0, 24, 1.6)
    m.point(21, 2.4, "Scroll", layer="Pickups")
    m.point(30, 0.8, "Scroll", layer="Pickups")
    # The checkpoint before the arena shuts the gate behind the ninja.
    wall = m.point(ARENA_L - 4, 0, "ArenaWall", layer="Objects")
    m.point(ARENA_L - 1, 0, "CheckPointBoss", layer="Objects", **{"CheckPointBoss.bossPlatform": Ref(wall)})
    # The serpent and its stretches.
    refs = {}
    for field, x in (("boderInL", BOSS_X - 10), ("boderInR", BOSS_X + 10),
                     ("boderOutL", ARENA_L + 1), ("boderOutR", ARENA_R)):
        refs["OrochiBoss." + field] = Ref(m.point(x, 0, "Marker", name="Orochi_" + field, layer="Markers"))
    boss = m.point(BOSS_X, 0, "Orochi", name="Orochi", layer="Enemies", **refs)
    m.rect(ARENA_L + 8, 0, ARENA_L + 9, 6, "TriggerActive", layer="Objects",
           **{"TriggerActive.activeOBJ": ["Orochi#%d" % boss["id"]]})
    return m


if __name__ == "__main__":
    build().save(OUT)
    print("wrote", os.path.relpath(OUT))
