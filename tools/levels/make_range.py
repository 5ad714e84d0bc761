#!/usr/bin/env python3
"""The ranged and flying enemies' sandbox "Range": one flat stretch per kind,
walled off low enough to jump over and far enough from the next that only one
is awake at a time, then a bomb throwers' stretch with jars and a guard in the
blasts' reach."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Map, Ref  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "Range.tmj")

STRETCH = 40  # more than any wake-up distance
KINDS = ["Sniper", "BanTen", "Enemy_FlyA", "Enemy_FlyingA", "OngDan", "EnemyOnGround"]


def enemy(m, cls, x):
    if cls in ("Sniper", "BanTen"):
        # Facing left down the stretch, its line at chest height.
        end = m.point(x - 6, 3.0, "Marker", name=f"{cls}_endPoint", layer="Markers")
        return m.point(x, 2, cls, name=cls, layer="Enemies", **{f"{cls}.endPoint": Ref(end)})
    if cls == "EnemyOnGround":
        end = m.point(x + 7, 2, "Marker", name="EnemyOnGround_end", layer="Markers")
        return m.point(x - 3, 2, cls, name=cls, layer="Enemies", **{"EnemyOnGround.MovePosition": Ref(end)})
    return m.point(x, 3.4, cls, name=cls, layer="Enemies")


def thrower(m, x, name, bomb):
    far = m.point(x - 20, 2, "Marker", name=f"{name}_outL", layer="Markers")
    return m.point(x, 2, "LinhNemBom", name=name, layer="Enemies",
                   **{"LinhNemBom.outL": Ref(far), "LinhNemBom.quaBomTrai": bomb + "Trai",
                      "LinhNemBom.quaBomPhai": bomb + "Phai"})


def build():
    length = 20 + STRETCH * (len(KINDS) + 2) + 20
    m = Map(length, 14, viewLeft=-10.0)
    m.point(2, 2, "NinjaStart")
    m.rect(-10, 0, length, 2)
    m.rect(-10, 0, -8, 14)  # the world's edges
    m.rect(length, 0, length + 2, 14)
    m.point(8, 2, "Checkpoint", layer="Objects")
    for i, cls in enumerate(KINDS):
        x0 = 20 + STRETCH * i
        m.rect(x0, 2, x0 + 0.6, 3.2)  # a low wall before each stretch
        m.point(x0 + 4, 2, "Checkpoint", layer="Objects")
        enemy(m, cls, x0 + 26)
    # The throwers: one lobs grenades, the next bombs, each with a jar and a
    # guard standing in its blasts' reach.
    for j, (bomb, name) in enumerate((("LuuDan", "LinhNemBom_LuuDan"), ("Boom", "LinhNemBom_Boom"))):
        x0 = 20 + STRETCH * (len(KINDS) + j)
        m.rect(x0, 2, x0 + 0.6, 3.2)
        m.point(x0 + 4, 2, "Checkpoint", layer="Objects")
        m.point(x0 + 14, 2, "Jar", name=f"Jar_{bomb}", layer="Objects")
        guard = x0 + 16.5
        refs = {f"LinhGacKG.{f}": Ref(m.point(guard + dx, 2, "Marker", name=f"Guard_{bomb}_{f}", layer="Markers"))
                for f, dx in (("boderInL", -1), ("boderInR", 1), ("boderOutL", -2), ("boderOutR", 2))}
        m.point(guard, 2, "LinhGacKG", name=f"LinhGacKG_{bomb}", layer="Enemies", **refs)
        thrower(m, x0 + 30, name, bomb)
    m.point(length - 8, 2, "Finish", layer="Objects")
    return m


if __name__ == "__main__":
    build().save(OUT)
    print("wrote", os.path.relpath(OUT))
