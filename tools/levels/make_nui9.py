#!/usr/bin/env python3
"""Nui9, the mountain mix thickening, in falling snow: a bear trap just before
a lightning beam, a flame jet under a storm cloud, a charger in front of a
terrace sniper (the first scroll past him), sinking ground over spikes with a
storm cloud above it, two drop traps and twin flame jets, a high shelf with a
sniper (the second scroll) over a terrace with a silent swordsman and an
archer, poison spouts and a beam under a sniper's line, a barrel on a hidden
ledge (the third scroll), an archer on the last cliff and the finish."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map, Ref  # noqa: E402
from levelkit import prop  # noqa: E402
from cliffkit import (G, coins, line, arc, pit, soldier, terrace, watcher, snow, scroll,  # noqa: E402
                      checkpoint, bag, diamond, scroll_barrel)

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "Nui9.tmj")
WIDTH = 422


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
    terrace(m, -14, 66, G)
    coins(m, line(4, 14, G + 0.6))

    # A bear trap right before a lightning beam: jump it, then wait for the discharge.
    m.point(20, G, "BearTrap")
    coins(m, arc(17, 23, G + 0.8, 2.0, 4))
    m.point(32, G, "LightningBeam")
    # A flame jet under a storm cloud.
    m.point(50, G + 6.5, "StormCloud")
    m.point(54, G, "FlameJet")

    # The first terrace: a charger in front, a sniper at its end.
    terrace(m, 66, 140, G + 1.5)
    coins(m, arc(63, 69, G + 0.8, 2.0, 4))
    soldier(m, "LinhGacKK", 96, patrol=(92, 100), pursuit=(88, 104), y=G + 1.5, name="TerraceCharger")
    watcher(m, "Sniper", 124, G + 1.5, (-1, 0), "TerraceSniper")
    scroll(m, 133, G + 2.3)                      # the first scroll, on the path
    diamond(m, 124.5, G + 4.1)
    checkpoint(m, 134, G + 1.5)

    # Sinking ground over spikes with a storm cloud above its middle: wait
    # for a bolt, then across without stopping.
    pit(m, 140, 156)
    sinking_bridge(m, 140, 8, "Sink")
    m.point(148, G + 6.5, "StormCloud")
    coins(m, line(142, 154, G + 0.6))
    terrace(m, 156, 200, G)

    # Two drop traps, then twin flame jets.
    m.point(166, G, "DropTrap")
    m.point(172, G, "DropTrap")
    m.point(186, G, "FlameJetTwin")
    checkpoint(m, 196)

    # A terrace walked by a silent swordsman and watched by an archer from
    # its end; a high shelf over it with a sniper, the second scroll past him.
    terrace(m, 200, 284, G + 1.5)
    coins(m, arc(197, 203, G + 0.8, 2.0, 4))
    soldier(m, "LinhDash", 226, patrol=(222, 230), pursuit=(216, 236), y=G + 1.5, name="TerraceSwordsman")
    watcher(m, "BanTen", 272, G + 1.5, (-1, 0), "TerraceArcher")
    diamond(m, 272.5, G + 4.1)
    m.rect(204, G + 4.1, 210, G + 4.7)
    m.rect(213, G + 6.1, 252, G + 6.7)
    watcher(m, "Sniper", 246, G + 6.7, (-1, 0), "ShelfSniper")
    scroll(m, 250.5, G + 7.5)
    bag(m, 246.5, G + 9.3, big=True)
    checkpoint(m, 280, G + 1.5)

    # Down to the valley floor: poison spouts taking turns, a beam under a sniper's line.
    terrace(m, 284, 346, G)
    m.point(294, G, "PoisonSpout")
    m.point(302, G, "PoisonSpout", **{"CotPhunDocSole.PhunSau": True})
    m.point(318, G, "LightningBeam")
    m.rect(324, G + 7.4, 332, G + 8)
    watcher(m, "Sniper", 330, G + 8, (-6, -7), "BeamSniper")
    checkpoint(m, 338)

    # The secret: a barrel on a ledge above the usual line of sight.
    m.rect(346, G, 349, G + 1.5)
    m.rect(350.5, G + 4.5, 356, G + 5.1)
    coins(m, [(349.0, G + 5.6), (349.7, G + 6.2), (348.4, G + 6.2), (349.1, G + 6.8)])
    scroll_barrel(m, 354.5, G + 5.1, "ScrollBarrel")
    terrace(m, 349, 362, G)

    # The last cliff, an archer at its end: stop beyond his reach.
    terrace(m, 362, 402, G + 1.5)
    coins(m, arc(359, 365, G + 0.8, 2.0, 4))
    watcher(m, "BanTen", 396, G + 1.5, (-1, 0), "CliffArcher")
    bag(m, 396.5, G + 4.1)
    terrace(m, 402, WIDTH, G)
    m.point(412, G, "Finish", layer="Objects")
    m.rect(WIDTH - 2, 0, WIDTH, 20)              # the world's right edge

    # Scenery: lanterns either side of the finish, pines, rocks, fences, a shrine and
    # banners breaking up the long stretches, clear of every hazard, pickup and landing.
    prop(m, "Lantern", 2)
    prop(m, "Rock", 40)
    prop(m, "Pine", 60)
    prop(m, "Shrine", 76, G + 1.5)
    prop(m, "Pine", 112, G + 1.5)
    prop(m, "Banner", 118, G + 1.5)
    prop(m, "Pine", 160)
    prop(m, "Pine", 208, G + 1.5)
    prop(m, "Shrine", 262, G + 1.5)
    prop(m, "Fence", 288)
    prop(m, "Rock", 310)
    prop(m, "Pine", 368, G + 1.5)
    prop(m, "Banner", 380, G + 1.5)
    prop(m, "Lantern", 408.5)
    prop(m, "Lantern", 415.5)
    return m


if __name__ == "__main__":
    if build().save(OUT):
        print("wrote", os.path.relpath(OUT))
