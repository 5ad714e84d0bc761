#!/usr/bin/env python3
"""Regenerates every sprite SVG, assets/sprites/sprites.json and the rig files.

Usage: python3 tools/art/build.py
"""

import importlib
import json
import os
import re
import sys
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True  # keep tools/art free of __pycache__
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import rig  # noqa: E402
import svg  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT = os.path.join(ROOT, "assets", "sprites")

MODULES = ["ninja", "disguises", "enemies", "bosses", "pickups", "objects",
           "terrain", "backgrounds", "props", "fx", "ui", "menu", "story.build_story"]


# Sprites rasterised coarser than they are drawn: backgrounds and story washes
# are soft gradients, a flat fill needs hardly any pixels at all.
DETAIL = [("bg/", 0.5), ("story/white", 0.02), ("story/glow", 0.25), ("story/mist", 0.5),
          ("story/ridge_", 0.5), ("story/sun", 0.5)]

FORBIDDEN = ("<use", "<text", "<filter", "<mask", "<clipPath", "<image", "<pattern")


def check(sprites):
    """Guards the rules the in-game SVG rasteriser needs."""
    bad = []
    for s in sprites:
        text = s.svg()
        for tag in FORBIDDEN:
            if tag in text:
                bad.append(f"{s.name}: uses {tag}>")
        for m in re.finditer(r"<(linear|radial)Gradient([^>]*)>", text):
            head = m.group(2)
            if "userSpaceOnUse" in head:
                continue
            for v in re.findall(r'\b(?:x1|y1|x2|y2|cx|cy|r|fx|fy)="([^"]*)"', head):
                if not v.endswith("%"):
                    bad.append(f"{s.name}: gradient coordinate {v!r} not in percent")
        for v in re.findall(r'<stop offset="([^"]*)"', text):
            if not v.endswith("%"):
                bad.append(f"{s.name}: gradient stop {v!r} not in percent")
        px, py = s.pivot
        if not (0 <= px <= 1 and 0 <= py <= 1):
            bad.append(f"{s.name}: pivot {s.pivot} outside the sprite")
    names = {s.name for s in sprites}
    for r in rig.rigs():
        data = r.data()
        for p in data["parts"] + data.get("attachments", []):
            if p["sprite"] and p["sprite"] not in names:
                bad.append(f"rig {r.name}: part {p['name']} uses missing sprite {p['sprite']}")
        for kind, skin in data.get("kinds", {}).items():
            for part, spr in skin.items():
                if spr and spr not in names:
                    bad.append(f"rig {r.name}: kind {kind} uses missing sprite {spr}")
    if bad:
        sys.exit("\n".join(bad))


def main():
    for m in MODULES:
        importlib.import_module(m).build()

    sprites = svg.registry()
    names = [s.name for s in sprites]
    dup = {n for n in names if names.count(n) > 1}
    if dup:
        sys.exit(f"duplicate sprite names: {sorted(dup)}")

    written = set()
    for s in sprites:
        try:
            ET.fromstring(s.svg())
        except ET.ParseError as e:
            sys.exit(f"{s.name}: malformed SVG: {e}")
        path = os.path.join(OUT, s.name + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(s.svg())
        written.add(os.path.normpath(path))

    # drop sprites an older run made that no script draws any more
    for d, _, files in os.walk(OUT):
        for fn in files:
            p = os.path.normpath(os.path.join(d, fn))
            if fn.endswith(".svg") and p not in written:
                os.remove(p)
                print("removed stale", os.path.relpath(p, ROOT))

    check(sprites)

    pivots = {}
    for s in sorted(sprites, key=lambda s: s.name):
        px, py = s.pivot
        entry = {}
        if abs(px - 0.5) > 1e-4 or abs(py - 0.5) > 1e-4:
            entry["pivot"] = [round(px, 4), round(py, 4)]
        # Soft, screen-filling art is rasterised below the resolution it is
        # drawn at: no one sees the difference, memory does.
        for prefix, detail in DETAIL:
            if s.name.startswith(prefix):
                entry["detail"] = detail
                break
        if entry:
            pivots[s.name] = entry
    with open(os.path.join(OUT, "sprites.json"), "w", encoding="utf-8") as f:
        rows = [f"  {json.dumps(k)}: {json.dumps(v)}" for k, v in sorted(pivots.items())]
        f.write("{\n" + ",\n".join(rows) + "\n}\n")

    os.makedirs(os.path.join(OUT, "rigs"), exist_ok=True)
    for r in rig.rigs():
        with open(os.path.join(OUT, "rigs", r.name + ".json"), "w", encoding="utf-8") as f:
            f.write(r.dumps())

    print(f"{len(sprites)} sprites, {len(pivots)} pivots, {len(rig.rigs())} rigs -> "
          f"{os.path.relpath(OUT, ROOT)}")


if __name__ == "__main__":
    main()
