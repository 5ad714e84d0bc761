#!/usr/bin/env python3
"""Nui6, the watchers on the cliffs: a sniper and then an archer on ledges
whose lines slant across the path (run through them: the shot comes after
the ninja has left the line); a sniper and an archer at the far ends of two
terraces, brought down from beyond their reach; a spike gap with a high road
over it (the second scroll past an archer), a sniper's ledge over the
landing, a guard, two lines crossing over one stretch, a hatch in the cliff
with the third scroll behind it and a last sniper before the finish."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map  # noqa: E402
from levelkit import prop  # noqa: E402
from cliffkit import (G, coins, line, arc, pit, soldier, terrace, watcher, scroll, checkpoint,  # noqa: E402
                      bag, diamond, wall_hatch)

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "Nui6.tmj")
WIDTH = 392


def build():
    m = Map(WIDTH, 20, viewLeft=-14.0)
    m.point(-7, G, "NinjaStart")
    m.rect(-14, 0, -12, 20)                      # the world's left edge
    terrace(m, -14, 70, G)
    coins(m, line(6, 20, G + 0.6))

    # Two ledges, a sniper and then an archer on them, their lines slanting down
    # across the path: keep running and the shot comes too late.
    m.rect(30, 7.4, 38, 8)
    watcher(m, "Sniper", 36, 8, (-6, -6.5), "LedgeSniper")
    m.rect(48, 7.4, 56, 8)
    watcher(m, "BanTen", 54, 8, (-6, -6.5), "LedgeArcher")
    coins(m, line(25, 57, G + 0.6, step=2.5))
    checkpoint(m, 64)

    # Two terraces, each watched along its length from its far end: stop
    # beyond the line's reach and throw.
    terrace(m, 70, 118, G + 1.5)
    coins(m, arc(67, 73, G + 0.8, 2.0, 4) + line(76, 94, G + 2.1))
    watcher(m, "Sniper", 114, G + 1.5, (-1, 0), "TerraceSniper")
    bag(m, 110, G + 2.1)
    terrace(m, 118, 168, G + 3)
    coins(m, arc(115, 121, G + 2.3, 2.0, 4) + line(124, 136, G + 3.6))
    watcher(m, "BanTen", 156, G + 3, (-1, 0), "TerraceArcher")
    scroll(m, 150, G + 3.8)                      # the first scroll, on the path
    diamond(m, 156.5, G + 5.6)
    checkpoint(m, 162, G + 3)

    # A spike gap. Low road: a double jump across. High road: up two ledges to
    # a long shelf watched by an archer at its far end; the second scroll lies
    # past him.
    pit(m, 168, 176)
    coins(m, arc(167, 177, G + 3.8, 3.0, 6))
    terrace(m, 176, 252, G + 3)
    m.rect(160, G + 5.6, 168, G + 6.2)
    m.rect(171, G + 7.6, 198, G + 8.2)
    coins(m, arc(160, 164, G + 4.0, 3.0, 4) + arc(166, 171, G + 6.6, 2.0, 3))
    watcher(m, "BanTen", 196, G + 8.2, (-1, 0), "ShelfArcher")
    scroll(m, 192, G + 9.0)
    bag(m, 196.5, G + 8.8, big=True)
    # A sniper's ledge over the landing, both roads pass under its line.
    m.rect(206, G + 8.4, 214, G + 9)
    watcher(m, "Sniper", 212, G + 9, (-6, -6.5), "LandingSniper")
    coins(m, line(200, 214, G + 3.6))
    checkpoint(m, 222, G + 3)

    # A spear guard on the terrace: bring him down.
    soldier(m, "LinhGacKG", 240, patrol=(236, 244), pursuit=(230, 249), y=G + 3, name="TerraceGuard")
    m.point(247, G + 3, "Jar", name="GuardJar")

    # Down to the valley floor, where two lines cross: an archer looking down
    # the way ahead, a sniper looking back. Run through both.
    terrace(m, 252, 258, G + 1.5)
    terrace(m, 258, 306, G)
    m.rect(262, G + 7.4, 268, G + 8)
    watcher(m, "BanTen", 263, G + 8, (6, -6), "CrossArcher")
    m.rect(276, G + 7.4, 282, G + 8)
    watcher(m, "Sniper", 281, G + 8, (-6, -6), "CrossSniper")
    coins(m, line(260, 286, G + 0.6, step=2.5))

    # The cliff with a hatch at its foot: two shurikens open it, the third
    # scroll is in the hollow behind. Then up onto the cliff with a double jump.
    checkpoint(m, 290)
    coins(m, [(296.5, G + 2.2), (297.2, G + 2.8), (295.8, G + 2.8), (296.5, G + 3.4)])
    wall_hatch(m, 300, G, G + 2.2)
    m.rect(300, G + 2.2, 306, G + 3.5)
    scroll(m, 304, G + 0.8)
    bag(m, 302, G + 0.6)
    terrace(m, 306, 350, G + 3.5)
    coins(m, arc(294, 301, G + 3.0, 2.8, 5) + line(310, 330, G + 4.1))

    # The last sniper, on the valley floor before the finish: down, stop and throw.
    terrace(m, 350, WIDTH, G)
    watcher(m, "Sniper", 374, G, (-1, 0), "LastSniper")
    diamond(m, 374.5, G + 2.6)
    m.point(384, G, "Finish", layer="Objects")
    m.rect(WIDTH - 2, 0, WIDTH, 20)              # the world's right edge

    # Scenery along the long stretches, lanterns flanking the finish.
    for p in (("Lantern", 3), ("Pine", 22.5), ("Rock", 57.5), ("Banner", 97, G + 1.5),
              ("Pine", 107.5, G + 1.5), ("Shrine", 144.5, G + 3), ("Fence", 185, G + 3),
              ("Pine", 216.5, G + 3), ("Banner", 256, G + 1.5), ("Lantern", 287),
              ("Pine", 333, G + 3.5), ("Fence", 356.5), ("Lantern", 380), ("Lantern", 387.5)):
        prop(m, *p)
    return m


if __name__ == "__main__":
    if build().save(OUT):
        print("wrote", os.path.relpath(OUT))
