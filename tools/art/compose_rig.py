#!/usr/bin/env python3
"""Assembles a rig from assets/sprites/rigs/<name>.json into one preview SVG.

Draws the neutral pose and a few test poses side by side (joint rotations
in degrees, counter-clockwise), the way the engine is expected to place
the parts: world(part) = world(parent) * translate(position) * rotate(angle),
each sprite drawn with its pivot on the part's joint.

Usage: python3 tools/art/compose_rig.py ninja /tmp/ninja_rig.svg
"""

import json
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SPRITES = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "sprites"))
SCALE = 100.0  # px per unit in the preview

POSES = {
    "ninja": {
        "neutral": {},
        "run": {"torso": -8, "head": 6, "upper_arm_front": 55, "lower_arm_front": 60,
                "upper_arm_back": -50, "lower_arm_back": 40, "upper_leg_front": 45,
                "lower_leg_front": -50, "upper_leg_back": -35, "lower_leg_back": -60,
                "scarf_1": 10, "scarf_2": 12},
        "jump": {"upper_arm_front": 150, "lower_arm_front": 10, "upper_arm_back": -140,
                 "upper_leg_front": 70, "lower_leg_front": -100, "upper_leg_back": 20,
                 "lower_leg_back": -80, "scarf_1": -25, "scarf_2": -15},
        "throw": {"upper_arm_front": 95, "lower_arm_front": 5, "upper_arm_back": -30,
                  "torso": -5, "upper_leg_front": 20, "upper_leg_back": -20,
                  "_attach": ["shuriken_hand"]},
    },
    "soldier": {
        "neutral": {},
        "walk": {"upper_leg_front": 30, "lower_leg_front": -25, "upper_leg_back": -25,
                 "lower_leg_back": -30, "upper_arm_back": -25, "upper_arm_front": 20,
                 "lower_arm_front": 30},
        "attack": {"torso": -10, "upper_arm_front": 80, "lower_arm_front": 10,
                   "weapon": -60, "upper_leg_front": 35, "upper_leg_back": -30},
    },
}


def mat_mul(a, b):
    return [a[0] * b[0] + a[2] * b[1], a[1] * b[0] + a[3] * b[1],
            a[0] * b[2] + a[2] * b[3], a[1] * b[2] + a[3] * b[3],
            a[0] * b[4] + a[2] * b[5] + a[4], a[1] * b[4] + a[3] * b[5] + a[5]]


def translate(x, y):
    return [1, 0, 0, 1, x, y]


def rotate(deg):
    a = math.radians(deg)
    return [math.cos(a), math.sin(a), -math.sin(a), math.cos(a), 0, 0]


def load_sprite(name):
    with open(os.path.join(SPRITES, name + ".svg"), encoding="utf-8") as f:
        text = f.read()
    w = float(re.search(r'width="([\d.]+)"', text).group(1))
    h = float(re.search(r'height="([\d.]+)"', text).group(1))
    body = re.sub(r"^.*?<svg[^>]*>", "", text, flags=re.S)
    body = body.replace("</svg>", "")
    return w, h, body


def compose(rig, pivots, pose, skin, ox, oy):
    parts = {p["name"]: p for p in rig["parts"]}
    for a in rig.get("attachments", []):
        if a["name"] in pose.get("_attach", []):
            parts[a["name"]] = a
    world = {}

    def wm(name):
        if name in world:
            return world[name]
        p = parts[name]
        base = wm(p["parent"]) if p["parent"] else [1, 0, 0, 1, 0, 0]
        m = mat_mul(base, mat_mul(translate(*p["position"]), rotate(pose.get(name, 0))))
        world[name] = m
        return m

    out = []
    for p in sorted(parts.values(), key=lambda p: p["order"]):
        sprite = skin.get(p["name"], p["sprite"])
        if not sprite:
            continue
        w, h, body = load_sprite(sprite)
        px, py = pivots.get(sprite, {}).get("pivot", [0.5, 0.5])
        local = [1 / 100, 0, 0, -1 / 100, -px * w / 100, (1 - py) * h / 100]
        screen = [SCALE, 0, 0, -SCALE, ox, oy]
        m = mat_mul(screen, mat_mul(wm(p["name"]), local))
        mt = ",".join(f"{v:.5f}" for v in m)
        out.append(f'<g transform="matrix({mt})">{body}</g>')
        jx, jy = wm(p["name"])[4:6]
        out.append(f'<circle cx="{ox + jx * SCALE:.1f}" cy="{oy - jy * SCALE:.1f}" r="1.5" '
                   f'fill="#ff00ff" opacity="0.8"/>')
    return out


def main():
    name, dest = sys.argv[1], sys.argv[2]
    with open(os.path.join(SPRITES, "rigs", name + ".json"), encoding="utf-8") as f:
        rig = json.load(f)
    with open(os.path.join(SPRITES, "sprites.json"), encoding="utf-8") as f:
        pivots = json.load(f)
    poses = POSES.get(name, {"neutral": {}})
    skins = [("", {})]
    for kind, sk in rig.get("kinds", {}).items():
        skins.append((kind, sk))
    cell_w, cell_h = 260, 240
    items = []
    rows = len(skins)
    for r, (kind, skin) in enumerate(skins):
        for c, (pname, pose) in enumerate(poses.items()):
            ox, oy = 130 + c * cell_w, 200 + r * cell_h
            items.append(f'<rect x="{ox - 125}" y="{oy}" width="250" height="3" fill="#6b5a48"/>')
            items += compose(rig, pivots, pose, skin, ox, oy)
    w, h = cell_w * len(poses), cell_h * rows
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
           f'viewBox="0 0 {w} {h}"><rect width="{w}" height="{h}" fill="#fbe3c4"/>'
           + "".join(items) + "</svg>\n")
    with open(dest, "w", encoding="utf-8") as f:
        f.write(svg)


if __name__ == "__main__":
    main()
