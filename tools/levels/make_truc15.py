#!/usr/bin/env python3
"""Truc15, the bamboo finale: a run over what the grove has taught (stake
pits, insects hovering at head height to shoot, a spear guard, a high road,
a swordsman, a hidden ledge) to the great insect's arena. The boss checkpoint
at its mouth shuts the way back; the wake-up area just inside raises the gate
on the far side, which stays shut until the great insect and the four fliers
it bursts into are all gone. Coins over the insect's hover show the stomp.
Beyond the arena, the torii whose portal lights up. Three scrolls: on the
path, on the high road, and in a barrel on a ledge above the usual line of
sight. Three checkpoints."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map, Ref  # noqa: E402
from levelkit import G, coins, line, arc, pit, soldier  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "Truc15.tmj")
ARENA_L, ARENA_R = 306, 372
BOSS_X = 352


def insect(m, x, y, name):
    """An insect hovering at head height: a shuriken from afar brings it down."""
    return m.point(x, y, "Enemy_FlyA", name=name, layer="Enemies")


def build():
    m = Map(400, 14, viewLeft=-14.0)
    m.point(-7, G, "NinjaStart")
    m.rect(-14, 0, -12, 14)                 # the world's left edge

    # The start, and a first stake pit.
    m.rect(-14, 0, 30, G)
    coins(m, line(6, 24, G + 0.6))
    pit(m, 30, 34)
    coins(m, arc(29, 35, G + 0.8, 1.8, 4))
    m.rect(34, 0, 112, G)

    # Two insects hovering at head height over the path, one after the other.
    insect(m, 54, G + 1.0, "InsectA")
    coins(m, line(40, 46, G + 0.6))
    m.point(60, G + 0.8, "Scroll", layer="Pickups")   # the first scroll, on the path
    insect(m, 70, G + 1.0, "InsectB")

    # A spear guard in front of a jar; the first checkpoint behind him.
    soldier(m, "LinhGacKG", 84, patrol=(80, 88), pursuit=(76, 92), name="Guard")
    m.point(91, G, "Jar", name="GuardJar")
    m.point(96, G, "Checkpoint", layer="Objects")

    # A step, then a high road over a long pit: the second scroll.
    m.rect(104, G, 107, G + 2.4)
    m.rect(110, G + 4.4, 124, G + 5.0)
    coins(m, arc(105.5, 111, G + 2.8, 2.6, 4) + line(113, 121, G + 5.6))
    m.point(122.5, G + 5.8, "Scroll", layer="Pickups")
    pit(m, 112, 122)
    coins(m, arc(110, 124, G + 0.8, 2.0, 6))
    m.rect(122, 0, 134, G)
    pit(m, 134, 139)
    coins(m, arc(133, 140, G + 0.8, 2.0, 4))
    m.rect(139, 0, 400, G)                  # one piece on to the end: no seam to trip on

    # A swordsman: bring him down from afar. A money bag behind him.
    soldier(m, "LinhCamKiem", 158, patrol=(154, 162), pursuit=(150, 166), name="Sword")
    m.point(170, G + 0.8, "MoneyBag", layer="Pickups")
    m.point(180, G, "Checkpoint", layer="Objects")

    # Two more insects and the secret ledge: a barrel above the usual line of
    # sight, a cluster of coins under it.
    insect(m, 198, G + 1.0, "InsectC")
    insect(m, 212, G + 1.0, "InsectD")
    coins(m, line(200, 210, G + 0.6))
    m.rect(230, G, 233, G + 2.6)
    m.rect(236, G + 5.6, 241, G + 6.2)
    coins(m, [(234.5, G + 4.2), (235.2, G + 4.8), (234.0, G + 4.8), (234.6, G + 5.4)])
    m.point(239.5, G + 6.2, "Barrel", name="ScrollBarrel", **{"ThungGo.loai": "Special", "ThungGo.spec": "Scroll"})
    m.point(246, G, "Jar", name="LedgeJar")
    soldier(m, "LinhGacKG", 266, patrol=(262, 270), pursuit=(258, 276), name="LastGuard")
    coins(m, line(280, 296, G + 0.6))

    # The arena. Its checkpoint shuts the way back; the wake-up area just inside
    # raises the far gate, which opens once nothing of the great insect is left.
    back = m.point(ARENA_L - 3, G, "ArenaWall", name="ArenaBack", layer="Objects")
    m.point(ARENA_L, G, "CheckPointBoss", name="ArenaCheckpoint", layer="Objects",
            **{"CheckPointBoss.bossPlatform": Ref(back)})
    exit_wall = m.point(ARENA_R, G, "ArenaWall", name="ArenaExit", layer="Objects")
    lock = m.point((ARENA_L + ARENA_R) / 2, G + 2, "ArenaLock", name="ArenaLock", layer="Objects",
                   **{"ArenaLock.walls": ["ArenaExit#%d" % exit_wall["id"]], "ArenaLock.radius": 32.0})
    m.rect(ARENA_L + 8, G, ARENA_L + 9, G + 8, "TriggerActive", layer="Objects",
           **{"TriggerActive.activeOBJ": ["ArenaLock#%d" % lock["id"]]})
    m.point(BOSS_X, G + 1.6, "Enemy_FlyBoss", name="GreatInsect", layer="Enemies")
    coins(m, arc(BOSS_X - 1.6, BOSS_X + 1.6, G + 3.4, 0.8, 3))

    # Out of the arena to the torii whose portal lights up.
    coins(m, line(376, 382, G + 0.6))
    m.point(388, G, "GatePortal", layer="Objects")
    m.rect(396, 0, 400, 14)                 # the world's right edge
    return m


if __name__ == "__main__":
    if build().save(OUT):
        print("wrote", os.path.relpath(OUT))
