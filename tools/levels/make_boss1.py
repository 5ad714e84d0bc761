#!/usr/bin/env python3
"""The serpent's lair "Boss1": a short approach through the shrine's ruins
with the three scrolls (one on the path, one on the broken upper walk, one on
a beam above the usual line of sight, reached by a double jump from the walk's
end), a checkpoint, then the boss checkpoint that shuts the shrine gate behind
the ninja and brings up the serpent's bar, the wake-up area and the arena where
the serpent waits. The arena is flat and closed: the serpent's ground strike
rises at height 0, so the floor's top is at 0 and the view shows two units of
ground below it, as the other worlds do."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map, Ref  # noqa: E402
from levelkit import coins, line, arc  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "Boss1.tmj")
ARENA_L, ARENA_R = 54, 90
BOSS_X = 80


def build():
    m = Map(94, 16, viewLeft=-6.0, viewRight=ARENA_R + 1.0, viewBottom=-2.0)
    m.point(-3, 0, "NinjaStart")
    m.rect(-6, -4, ARENA_R + 2, 0)          # the floor, its top at 0
    m.rect(-6, 0, -4, 16)                   # the world's edges
    m.rect(ARENA_R, 0, ARENA_R + 2, 16)

    # The approach: a ruined step up to the broken upper walk (the second scroll and a bag).
    coins(m, line(6, 10, 0.6))
    m.rect(13, 0, 16, 1.6)
    coins(m, arc(11, 14.5, 0.8, 2.2, 4) + arc(15.5, 19.5, 2.4, 2.6, 4))
    m.rect(19, 3.6, 27, 4.2)
    coins(m, line(20, 24, 4.8))
    m.point(26, 5.0, "Scroll", layer="Pickups")
    # Below the walk, the ground road: a jar with money.
    m.point(31, 0, "Jar", name="GroundJar")
    coins(m, line(18, 28, 0.6))
    # The secret: a beam above the view's top edge, reached with a double jump from the
    # walk's end; coins along the jump show the way up.
    coins(m, [(29.5, 6.8), (31.0, 7.6), (32.4, 8.9)])
    m.rect(34.5, 8.7, 39.5, 9.3)
    m.point(36.6, 10.5, "Diamond", layer="Pickups")
    m.point(38.6, 9.9, "Scroll", layer="Pickups")
    # Both roads meet again: the checkpoint, a jar in the way and the first scroll on the path.
    m.point(47, 0, "Checkpoint", layer="Objects")
    coins(m, line(40, 46, 0.6))
    m.point(49, 0.8, "Scroll", layer="Pickups")
    m.point(51, 0, "Jar", name="PathJar", **{"CaiLo.tienTo": True})

    # The boss checkpoint shuts the shrine gate behind the ninja and brings up the bar.
    wall = m.point(ARENA_L - 0.5, 0, "ArenaWall", layer="Objects")
    refs = {}
    for field, x in (("boderInL", BOSS_X - 6), ("boderInR", BOSS_X + 6),
                     ("boderOutL", ARENA_L), ("boderOutR", ARENA_R)):
        refs["OrochiBoss." + field] = Ref(m.point(x, 0, "Marker", name="Orochi_" + field, layer="Markers"))
    boss = m.point(BOSS_X, 0, "Orochi", name="Orochi", layer="Enemies", **refs)
    bar = "Orochi#%d/HealthBar/Frame" % boss["id"]
    m.point(ARENA_L + 1.5, 0, "CheckPointBoss", layer="Objects",
            **{"CheckPointBoss.bossPlatform": Ref(wall), "CheckPointBoss.mauBoss": bar})
    m.rect(ARENA_L + 5, 0, ARENA_L + 6, 6, "TriggerActive", layer="Objects",
           **{"TriggerActive.activeOBJ": ["Orochi#%d" % boss["id"]]})
    return m


if __name__ == "__main__":
    build().save(OUT)
    print("wrote", os.path.relpath(OUT))
