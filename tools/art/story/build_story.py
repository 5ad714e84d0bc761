#!/usr/bin/env python3
"""Draws the story scenes' own art into assets/sprites/story/.

The opening and ending stories are panels composed in their scene files from
the game's sprites (backgrounds, the ninja rig, the serpent, pickups) and the
pieces drawn here: the panel frame and the ink that masks around it, soft
glows, the mountain with its shrine, the shrine up close, the dawn sun and
the ground ridges the figures stand on.

Usage: python3 tools/art/story/build_story.py
Uses the sprite kit of tools/art (svg.py, palette.py); standard library only.
Every sprite's pivot is its centre, so nothing goes into sprites.json.
"""

import math
import os
import re
import sys
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

import svg  # noqa: E402
from palette import CREAM, SEAL, UI_GOLD, UI_GOLD_LIGHT, WORLDS  # noqa: E402
from svg import box, circle, ell, path, poly, rect, smooth, sprite  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
OUT = os.path.join(ROOT, "assets", "sprites", "story")

# The panel window the frame surrounds, in px (100 px = 1 unit).
WIN_W, WIN_H = 1760, 920
INK = "#120e18"


# ------------------------------------------------------------------ plain pieces

def white():
    """A white square: tinted and scaled, it is the masking ink and the fades."""
    sprite("story/white", 100, 100).add(rect(0, 0, 100, 100, fill="#ffffff"))


def glow():
    """A soft round light, white at the centre; tint it."""
    sp = sprite("story/glow", 400, 400)
    sp.add(circle(200, 200, 200, fill=sp.rad([(0, "#ffffff", 0.9), (35, "#ffffff", 0.45), (100, "#ffffff", 0.0)])))


def mist():
    """A long soft band of haze; tint it."""
    sp = sprite("story/mist", 2400, 240)
    sp.add(path(smooth([(0, 120), (400, 60), (900, 90), (1400, 40), (1900, 80), (2400, 60), (2400, 180),
                        (1800, 200), (1200, 170), (600, 210), (0, 180)], t=0.7),
                fill=sp.lin([(0, "#ffffff", 0.0), (45, "#ffffff", 0.55), (100, "#ffffff", 0.0)])))


def frame():
    """The gold rim around a panel, with small corner diamonds."""
    m = 16
    w, h = WIN_W + 2 * m, WIN_H + 2 * m
    sp = sprite("story/frame", w, h)
    sp.add(rect(m - 5, m - 5, WIN_W + 10, WIN_H + 10, fill="none", stroke=UI_GOLD, stroke_width=6, rx=6))
    sp.add(rect(m + 7, m + 7, WIN_W - 14, WIN_H - 14, fill="none", stroke=UI_GOLD_LIGHT, stroke_width=2,
                opacity=0.7, rx=3))
    for cx, cy in ((m, m), (w - m, m), (m, h - m), (w - m, h - m)):
        sp.add(path(poly([(cx, cy - 14), (cx + 14, cy), (cx, cy + 14), (cx - 14, cy)]), fill=UI_GOLD_LIGHT,
                    stroke=UI_GOLD, stroke_width=2))


def sun():
    """The dawn sun: a warm disc, paler at its heart."""
    sp = sprite("story/sun", 300, 300)
    sp.add(circle(150, 150, 146, fill=sp.rad([(0, "#fffbe8"), (55, "#ffe7a8"), (100, "#ffb347")])))


# ------------------------------------------------------------------ the shrine

def roof(x, y, wd, h, c, c_light):
    """A curved temple roof centred on x with its eaves at y."""
    pts = [(x - wd / 2 - 30, y + 8), (x - wd * 0.34, y - h * 0.45), (x - wd * 0.2, y - h), (x + wd * 0.2, y - h),
           (x + wd * 0.34, y - h * 0.45), (x + wd / 2 + 30, y + 8), (x + wd / 2 - 10, y - 4), (x - wd / 2 + 10, y - 4)]
    return [path(smooth(pts, t=0.45), fill=c),
            path(smooth([(x - wd / 2 - 26, y + 4), (x - wd * 0.3, y - h * 0.3), (x + wd * 0.3, y - h * 0.3),
                         (x + wd / 2 + 26, y + 4)], closed=False, t=0.5), stroke=c_light, stroke_width=4,
                 opacity=0.8)]


def shrine_small(x, base, s):
    """The mountain-top shrine, seen from far: two roofs on red pillars."""
    out = []
    dark, light = "#2a1e2c", "#5a4658"
    out.append(path(box(x - 70 * s, base - 14 * s, 140 * s, 14 * s), fill="#5b5560"))
    for px in (-48, -16, 16, 48):
        out.append(path(box(x + (px - 5) * s, base - 64 * s, 10 * s, 50 * s), fill="#b8322f"))
    out += roof(x, base - 62 * s, 120 * s, 30 * s, dark, light)
    out.append(path(box(x - 36 * s, base - 100 * s, 72 * s, 22 * s), fill="#b8322f"))
    out += roof(x, base - 98 * s, 80 * s, 26 * s, dark, light)
    out.append(path(box(x - 3 * s, base - 150 * s, 6 * s, 30 * s), fill=UI_GOLD))
    return out


def mountain():
    """A steep snowy peak with the shrine on top and a stair winding up."""
    w = WORLDS["nui"]
    W, H = 1000, 820
    sp = sprite("story/mountain", W, H)
    top = (500, 150)
    body = [(0, H), (120, 640), (230, 520), (330, 360), (420, 230), top, (580, 230), (660, 330), (760, 480),
            (880, 620), (W, H)]
    sp.add(path(poly(body), fill=sp.lin([(0, "#8a919d"), (60, w["ground"]), (100, w["ground_dark"])])))
    # the shaded flank
    sp.add(path(poly([top, (580, 230), (660, 330), (760, 480), (880, 620), (W, H), (620, H), (560, 600),
                      (540, 380)]), fill="#3f4552", opacity=0.45))
    # snow cap
    snow = [(372, 300), (420, 230), top, (580, 230), (640, 300), (600, 320), (560, 290), (520, 330), (480, 292),
            (440, 322)]
    sp.add(path(smooth(snow, t=0.35), fill="#e8eef5"))
    sp.add(path(smooth([top, (580, 230), (640, 300), (600, 320), (560, 290), (540, 250)], t=0.35), fill="#b9c6d6"))
    # the stair
    stair = [(470, 800), (360, 700), (560, 600), (430, 500), (540, 400), (470, 300), (500, 190)]
    sp.add(path(smooth(stair, closed=False, t=0.6), stroke="#c9bfae", stroke_width=6, stroke_dasharray="10 8",
                opacity=0.7))
    sp.add(*shrine_small(500, 196, 1.0))


def shrine():
    """The shrine up close: a stone terrace, red pillars, two roofs, an
    altar in the middle where the scrolls rest, and two lanterns."""
    W, H = 900, 640
    sp = sprite("story/shrine", W, H)
    dark, light = "#2a1e2c", "#6a5468"
    red, red_dark = "#c23a33", "#8a2623"
    # terrace and steps
    sp.add(path(box(40, 560, 820, 80), fill="#6b6570"))
    sp.add(path(box(80, 540, 740, 24), fill="#8a8490"))
    for k in range(3):
        sp.add(path(box(330 - k * 20, 564 + k * 26, 240 + k * 40, 26), fill="#9a94a0" if k % 2 else "#857f8c"))
    # the hall
    sp.add(path(box(150, 300, 600, 240), fill="#3a2c30"))
    sp.add(path(box(170, 320, 560, 220), fill=sp.lin([(0, "#5a3a34"), (100, "#2e2024")])))
    for px in (150, 290, 590, 730):
        sp.add(path(box(px - 14, 290, 28, 254), fill=red), path(box(px - 14, 290, 8, 254), fill=red_dark))
    sp.add(path(box(130, 282, 640, 22), fill=red_dark))
    # the altar
    sp.add(path(box(360, 440, 180, 100), fill="#4a3236"), path(box(346, 430, 208, 16), fill="#6a4a44"))
    sp.add(path(box(370, 470, 160, 6), fill=UI_GOLD, opacity=0.8))
    # roofs
    sp.add(*roof(450, 290, 700, 90, dark, light))
    sp.add(path(box(280, 150, 340, 60), fill=red), path(box(280, 150, 340, 12), fill=red_dark))
    sp.add(*roof(450, 160, 420, 80, dark, light))
    sp.add(path(box(444, 40, 12, 48), fill=UI_GOLD), circle(450, 40, 12, fill=UI_GOLD_LIGHT))
    # rope and paper streamers over the door
    sp.add(path(smooth([(200, 318), (450, 350), (700, 318)], closed=False, t=0.8), stroke="#d8c08a",
                stroke_width=8))
    for x in (280, 360, 450, 540, 620):
        y = 318 + 32 * math.sin(math.pi * (x - 200) / 500)
        sp.add(path(poly([(x - 8, y), (x + 8, y), (x + 4, y + 26), (x + 10, y + 44), (x - 6, y + 44),
                          (x - 2, y + 26)]), fill=CREAM))
    # lanterns on the terrace
    for x in (70, 830):
        sp.add(path(box(x - 10, 470, 20, 90), fill="#7b7583"))
        sp.add(path(box(x - 34, 420, 68, 54), fill="#8a8490"), path(box(x - 22, 432, 44, 30), fill="#ffcf7a"))
        sp.add(path(poly([(x - 44, 424), (x, 392), (x + 44, 424)]), fill="#6b6570"))


# ------------------------------------------------------------------ ground

def ridge(name, world, seed, crack=None):
    """A foreground bank the figures stand on, its top near the sprite's middle."""
    w = WORLDS[world]
    r = svg.rng(seed)
    W, H = 2400, 360
    sp = sprite(name, W, H)
    pts = [(x, 150 + 26 * math.sin(2 * math.pi * x / W * 2 + 0.6) + 12 * math.sin(2 * math.pi * x / W * 5 + 1.1))
           for x in range(0, W + 1, 40)]
    sp.add(path(poly(pts + [(W, H), (0, H)]), fill=sp.lin([(0, w["ground_light"]), (35, w["ground"]),
                                                              (100, w["ground_dark"])])))
    if crack:
        for k in range(9):
            x = 120 + k * 260 + r.uniform(-40, 40)
            y = 190 + r.uniform(0, 60)
            sp.add(path(poly([(x, y), (x + 30, y + 40), (x + 10, y + 80), (x + 40, y + 130)], closed=False),
                        stroke=crack, stroke_width=5, opacity=0.85))
        return
    for k in range(160):
        x = k * W / 160 + r.uniform(0, 12)
        y = 150 + 26 * math.sin(2 * math.pi * x / W * 2 + 0.6) + 12 * math.sin(2 * math.pi * x / W * 5 + 1.1)
        h = r.uniform(18, 46)
        sp.add(path(poly([(x - 7, y + 8), (x + 2, y - h), (x + 7, y + 8)]), fill=w["greens"][k % 2 + 1]))


# ------------------------------------------------------------------ build

def build():
    white()
    glow()
    mist()
    frame()
    sun()
    mountain()
    shrine()
    ridge("story/ridge_truc", "truc", 5)
    ridge("story/ridge_boss", "boss", 9, crack=WORLDS["boss"]["ember"])


FORBIDDEN = ("<use", "<text", "<filter", "<mask", "<clipPath", "<image", "<pattern")


def main():
    build()
    sprites = [s for s in svg.registry() if s.name.startswith("story/")]
    written = set()
    os.makedirs(OUT, exist_ok=True)
    for s in sprites:
        text = s.svg()
        ET.fromstring(text)
        bad = [t for t in FORBIDDEN if t in text] + re.findall(r'<stop offset="([^"]*[^%"])"', text)
        if bad:
            sys.exit(f"{s.name}: not drawable in game: {bad}")
        p = os.path.join(OUT, s.name[len("story/"):] + ".svg")
        with open(p, "w", encoding="utf-8") as f:
            f.write(text)
        written.add(os.path.normpath(p))
    for fn in os.listdir(OUT):
        p = os.path.normpath(os.path.join(OUT, fn))
        if fn.endswith(".svg") and p not in written:
            os.remove(p)
            print("removed stale", os.path.relpath(p, ROOT))
    print(f"{len(sprites)} story sprites -> {os.path.relpath(OUT, ROOT)}")


if __name__ == "__main__":
    main()
