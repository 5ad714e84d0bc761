#!/usr/bin/env python3
"""Nui10, the densest mountain mix so far, in falling snow: a cage, a drop
trap and twin flame jets in a row; a silent swordsman and an archer on the
first terrace; sinking ground under a storm cloud and a sniper's line; a
bear trap, a beam and a flame jet one after another and an insect; a high
shelf with a silent swordsman (the second scroll) over a terrace with a
guard and an archer (the first scroll); poison spouts, a flame jet under a
storm cloud, a hatch in the last cliff (the third scroll), a sniper on the
cliff top and the portal torii."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map, Ref  # noqa: E402
from levelkit import prop  # noqa: E402
from cliffkit import (G, coins, line, arc, pit, soldier, terrace, watcher, snow, scroll,  # noqa: E402
                      checkpoint, bag, diamond, wall_hatch)

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "Nui10.tmj")
WIDTH = 432


def sinking_bridge(m, x0, count, name):
    """Pieces of sinking ground side by side, each sinking to a marker below the pit."""
    for i in range(count):
        x = x0 + 1 + 2 * i
        end = m.point(x, -3, "Marker", name="%s%d_end" % (name, i), layer="Markers")
        m.point(x, G, "SinkingGround", name="%s%d" % (name, i), **{"DatTut.EndPos": Ref(end)})


def build():
    m = Map(WIDTH, 20, viewLeft=-14.0)
    m.point(-7, G, "NinjaStart")
    m.rect(-14, 0, -12, 20)                      # the world's left edge
    snow(m, 0)
    terrace(m, -14, 56, G)
    coins(m, line(4, 12, G + 0.6))

    # A cage, a drop trap and twin flame jets one after another.
    m.point(18, G, "Cage")
    coins(m, arc(15, 21, G + 0.8, 2.0, 4))
    m.point(28, G, "DropTrap")
    m.point(40, G, "FlameJetTwin")
    checkpoint(m, 50)

    # The first terrace: a silent swordsman, then an archer at its end.
    terrace(m, 56, 120, G + 1.5)
    coins(m, arc(53, 59, G + 0.8, 2.0, 4))
    soldier(m, "LinhDash", 82, patrol=(78, 86), pursuit=(72, 92), y=G + 1.5, name="TerraceSwordsman")
    watcher(m, "BanTen", 114, G + 1.5, (-1, 0), "TerraceArcher")
    diamond(m, 114.5, G + 4.1)
    bag(m, 100, G + 2.1)

    # Sinking ground over spikes, a storm cloud and a sniper's line over it.
    pit(m, 120, 140)
    sinking_bridge(m, 120, 10, "Sink")
    m.point(126, G + 6.5, "StormCloud")
    m.rect(132, G + 7.4, 140, G + 8)
    watcher(m, "Sniper", 138, G + 8, (-6, -7), "PitSniper")
    coins(m, line(122, 138, G + 0.6))
    terrace(m, 140, 206, G)

    # A bear trap, a lightning beam and a flame jet one after another, then an insect.
    m.point(148, G, "BearTrap")
    m.point(160, G, "LightningBeam")
    m.point(174, G, "FlameJet")
    m.point(196, G + 1.2, "Enemy_FlyA", layer="Enemies")
    checkpoint(m, 200)

    # A terrace with a guard and an archer at its end (the first scroll past
    # him), and a high shelf over it with a silent swordsman; the second scroll
    # at the shelf's end.
    terrace(m, 206, 296, G + 1.5)
    coins(m, arc(203, 209, G + 0.8, 2.0, 4))
    soldier(m, "LinhGacKG", 236, patrol=(232, 240), pursuit=(226, 246), y=G + 1.5, name="TerraceGuard")
    watcher(m, "BanTen", 280, G + 1.5, (-1, 0), "TerraceArcher2")
    scroll(m, 286, G + 2.3)
    diamond(m, 280.5, G + 4.1)
    m.rect(210, G + 4.1, 216, G + 4.7)
    m.rect(219, G + 6.1, 258, G + 6.7)
    soldier(m, "LinhDash", 246, patrol=(242, 250), pursuit=(236, 257.5), y=G + 6.7, name="ShelfSwordsman")
    scroll(m, 256.5, G + 7.5)
    bag(m, 252, G + 7.3, big=True)
    checkpoint(m, 292, G + 1.5)

    # Down to the valley floor: poison spouts taking turns, a flame jet under a storm cloud.
    terrace(m, 296, 356, G)
    m.point(306, G, "PoisonSpout")
    m.point(314, G, "PoisonSpout", **{"CotPhunDocSole.PhunSau": True})
    m.point(330, G + 6.5, "StormCloud")
    m.point(335, G, "FlameJet")
    checkpoint(m, 344)

    # The last cliff with a hatch at its foot: the third scroll in the hollow.
    coins(m, [(352.5, G + 2.2), (353.2, G + 2.8), (351.8, G + 2.8), (352.5, G + 3.4)])
    wall_hatch(m, 356, G, G + 2.2)
    m.rect(356, G + 2.2, 362, G + 3.5)
    terrace(m, 356, 362, G)
    scroll(m, 360, G + 0.8)
    bag(m, 358, G + 0.6)
    terrace(m, 362, 412, G + 3.5)
    coins(m, arc(350, 357, G + 3.0, 2.8, 5))
    # A sniper at the cliff top's far end: stop beyond his reach.
    watcher(m, "Sniper", 404, G + 3.5, (-1, 0), "CliffSniper")
    diamond(m, 404.5, G + 6.1)

    terrace(m, 412, WIDTH, G)
    m.point(422, G, "GatePortal", layer="Objects")
    m.rect(WIDTH - 2, 0, WIDTH, 20)              # the world's right edge

    # Scenery along the long stretches, lanterns flanking the gate.
    for p in (("Lantern", 2), ("Pine", 32), ("Rock", 61.5, G + 1.5), ("Banner", 109, G + 1.5),
              ("Lantern", 144), ("Pine", 163.5), ("Shrine", 191), ("Rock", 218, G + 1.5),
              ("Fence", 268, G + 1.5), ("Pine", 289, G + 1.5), ("Banner", 318), ("Pine", 341),
              ("Fence", 368, G + 3.5), ("Rock", 393, G + 3.5), ("Lantern", 418), ("Lantern", 426)):
        prop(m, *p)
    return m


if __name__ == "__main__":
    if build().save(OUT):
        print("wrote", os.path.relpath(OUT))
