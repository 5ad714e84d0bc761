#!/usr/bin/env python3
"""Nui8, a denser mountain mix: a cage, two flame jets in a row and a bear
trap on the way in; sinking ground over spikes under a sniper's line; a
swordsman and a silent swordsman walking together; drop traps and a storm
cloud on the first terrace and an archer at the end of the second (the first
scroll); a high shelf with a silent swordsman on it (the second scroll); two
poison spouts taking turns, a lightning beam under a sniper's line, a hatch
in the cliff (the third scroll), an archer on the cliff top and the shrine
gate."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map, Ref  # noqa: E402
from levelkit import prop  # noqa: E402
from cliffkit import (G, coins, line, arc, pit, soldier, terrace, watcher, scroll, checkpoint,  # noqa: E402
                      bag, diamond, wall_hatch)

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "Nui8.tmj")
WIDTH = 412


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
    terrace(m, -14, 70, G)
    coins(m, line(4, 16, G + 0.6))

    # A cage to jump over, two flame jets to pass in their pause, a bear trap.
    m.point(24, G, "Cage")
    coins(m, arc(21, 27, G + 0.8, 2.0, 4))
    m.point(38, G, "FlameJet")
    m.point(46, G, "FlameJetTwin")
    m.point(58, G, "BearTrap")
    coins(m, arc(55, 61, G + 0.8, 2.0, 4))
    checkpoint(m, 64)

    # Sinking ground over a spike pit, a sniper's line falling across its
    # middle: keep moving.
    pit(m, 70, 88)
    sinking_bridge(m, 70, 9, "Sink")
    m.rect(82, G + 7.4, 90, G + 8)
    watcher(m, "Sniper", 88, G + 8, (-6, -7), "PitSniper")
    coins(m, line(72, 86, G + 0.6))
    terrace(m, 88, 140, G)

    # A swordsman and a silent swordsman walking one stretch: bring both down
    # from afar.
    soldier(m, "LinhCamKiem", 112, patrol=(108, 116), pursuit=(102, 122), name="Swordsman")
    soldier(m, "LinhDash", 122, patrol=(118, 126), pursuit=(110, 132), name="SilentSwordsman")
    m.point(130, G, "Jar", name="PairJar", **{"CaiLo.tienTo": True})
    checkpoint(m, 134)

    # The first terrace: two drop traps and a storm cloud.
    terrace(m, 140, 200, G + 1.5)
    coins(m, arc(137, 143, G + 0.8, 2.0, 4))
    m.point(152, G + 1.5, "DropTrap")
    m.point(160, G + 1.5, "DropTrap")
    m.point(176, G + 1.5 + 6.5, "StormCloud")
    coins(m, line(164, 172, G + 2.1))

    # The second terrace, watched by an archer from its end; the first scroll.
    terrace(m, 200, 266, G + 3)
    coins(m, arc(197, 203, G + 2.3, 2.0, 4))
    watcher(m, "BanTen", 259, G + 3, (-1, 0), "TerraceArcher")
    scroll(m, 250, G + 3.8)
    diamond(m, 259.5, G + 5.6)
    # The high road: a step ledge and a shelf over the terrace's start with a
    # silent swordsman on it; the second scroll at its end.
    m.rect(204, G + 5.6, 210, G + 6.2)
    m.rect(213, G + 7.6, 240, G + 8.2)
    soldier(m, "LinhDash", 232, patrol=(228, 236), pursuit=(224, 239.5), y=G + 8.2, name="ShelfSwordsman")
    scroll(m, 238.5, G + 9.0)
    bag(m, 236, G + 8.8, big=True)
    checkpoint(m, 263, G + 3)

    # Down to the valley floor: two poison spouts taking turns.
    terrace(m, 266, 272, G + 1.5)
    terrace(m, 272, 330, G)
    m.point(282, G, "PoisonSpout")
    m.point(290, G, "PoisonSpout", **{"CotPhunDocSole.PhunSau": True})
    # A lightning beam with a sniper's line falling just past it.
    m.point(304, G, "LightningBeam")
    m.rect(310, G + 7.4, 318, G + 8)
    watcher(m, "Sniper", 316, G + 8, (-6, -7), "BeamSniper")
    checkpoint(m, 320)

    # The cliff with a hatch at its foot: the third scroll in the hollow.
    coins(m, [(326.5, G + 2.2), (327.2, G + 2.8), (325.8, G + 2.8), (326.5, G + 3.4)])
    wall_hatch(m, 330, G, G + 2.2)
    m.rect(330, G + 2.2, 336, G + 3.5)
    terrace(m, 330, 336, G)
    scroll(m, 334, G + 0.8)
    bag(m, 332, G + 0.6)
    terrace(m, 336, 386, G + 3.5)
    coins(m, arc(324, 331, G + 3.0, 2.8, 5))
    # An archer at the cliff top's far end: stop beyond his reach.
    watcher(m, "BanTen", 378, G + 3.5, (-1, 0), "CliffArcher")
    diamond(m, 378.5, G + 6.1)

    terrace(m, 386, WIDTH, G)
    m.point(398, G, "Gate1", layer="Objects")
    m.rect(WIDTH - 2, 0, WIDTH, 20)              # the world's right edge

    # Scenery: lanterns either side of the finish, pines, rocks, fences, a shrine and
    # banners breaking up the long stretches, clear of every hazard, pickup and landing.
    prop(m, "Lantern", 2)
    prop(m, "Rock", 31)
    prop(m, "Shrine", 52)
    prop(m, "Pine", 95)
    prop(m, "Banner", 102)
    prop(m, "Pine", 145, G + 1.5)
    prop(m, "Lantern", 186, G + 1.5)
    prop(m, "Pine", 194, G + 1.5)
    prop(m, "Shrine", 228, G + 3)
    prop(m, "Fence", 276)
    prop(m, "Rock", 297)
    prop(m, "Pine", 344, G + 3.5)
    prop(m, "Banner", 360, G + 3.5)
    prop(m, "Lantern", 393.5)
    prop(m, "Lantern", 402.5)
    return m


if __name__ == "__main__":
    if build().save(OUT):
        print("wrote", os.path.relpath(OUT))
