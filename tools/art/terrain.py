"""Ground tiles per world: fill, top edge, wall side, platform and its end cap.

All tiles are one unit wide. fill and wall tile in both directions with
each other; top is the fill tile plus 0.2 units of grass, moss, snow or
embers standing up above the cell (its pivot is the centre of the 1x1
cell, not of the image); wall has its exposed face on the right.
"""

import math

from palette import WORLDS
from svg import (Sprite, box, circle, darken, ell, lighten, mix, path, poly, rng,
                 smooth)

T = 100      # tile size, px
OVER = 20    # grass standing above the top tile's cell


def wrap(fn, x, y, r, w=T, h=T, ymin=None):
    """Draws fn at (x, y) and at its copies across the tile's edges."""
    out = []
    for dx in (-w, 0, w):
        for dy in (-h, 0, h):
            if ymin is not None and y + dy - r < ymin:
                continue
            if -r <= x + dx <= w + r and -r <= y + dy <= h + r:
                out.append(fn(x + dx, y + dy))
    return out


def fill_items(world, oy=0.0):
    """The fill pattern's shapes, drawn oy px lower."""
    w = WORLDS[world]
    r = rng(sum(map(ord, world)))
    items = [path(box(0, 0, T, T), fill=w["ground"])]
    if world == "nui":
        # angular strata in cold grey
        for y in (22, 58, 86):
            pts = [(x, y + 5 * math.sin(2 * math.pi * x / T * 2 + y)) for x in range(0, T + 1, 10)]
            items.append(path(poly(pts + [(T, y + 7), (0, y + 7)]), fill=w["ground_dark"], opacity=0.55))
        for _ in range(5):
            x, y, s = r.uniform(0, T), r.uniform(0, T), r.uniform(5, 10)
            items += wrap(lambda a, b, s=s: path(poly([(a - s, b), (a, b - s * 0.7), (a + s, b + 1), (a, b + s * 0.5)]),
                                                   fill=w["ground_light"], opacity=0.7), x, y, s + 2,
                          ymin=-3 if oy else None)
    else:
        for _ in range(7):
            x, y, s = r.uniform(0, T), r.uniform(0, T), r.uniform(3, 8)
            c = w["ground_dark"] if r.random() < 0.6 else w["ground_light"]
            items += wrap(lambda a, b, s=s, c=c: path(ell(a, b, s, s * 0.7), fill=c), x, y, s + 1,
                          ymin=-3 if oy else None)
        if world == "rung":  # short roots inside the cell
            for (x0, y0, L, ph) in ((10, 30, 50, 0.0), (44, 74, 46, 1.5)):
                pts = [(x0 + t, y0 + 5 * math.sin(t / 9 + ph)) for t in range(0, L + 1, 6)]
                items.append(path(smooth(pts, closed=False), stroke="#6a5238", stroke_width=3, stroke_linecap="round"))
                items.append(path(smooth([pts[len(pts) // 2], (pts[len(pts) // 2][0] + 6, pts[len(pts) // 2][1] + 10)],
                                         closed=False), stroke="#6a5238", stroke_width=2, stroke_linecap="round"))
        if world == "boss":  # a few glowing cracks inside the cell
            for pts in ([(12, 20), (24, 30), (20, 42), (34, 52)], [(60, 66), (70, 60), (82, 72), (90, 68)],
                        [(58, 14), (64, 24)]):
                items.append(path(poly(pts, closed=False), stroke=w["ember"], stroke_width=5, opacity=0.3,
                                  stroke_linecap="round", stroke_linejoin="round"))
                items.append(path(poly(pts, closed=False), stroke="#ffb067", stroke_width=1.6, opacity=0.85,
                                  stroke_linecap="round", stroke_linejoin="round"))
    if oy:
        return [f'<g transform="translate(0,{oy})">' + "".join(items) + "</g>"]
    return items


def fill(world):
    sp = Sprite(f"terrain/{world}/fill", T, T)
    sp.add(fill_items(world))


def top(world):
    w = WORLDS[world]
    sp = Sprite(f"terrain/{world}/top", T, T + OVER, (0.5, 0.5 * T / (T + OVER)))
    sp.add(fill_items(world, OVER))
    y0 = OVER
    # a band under the surface, wavy lower edge (period = tile width)
    lower = [(x, y0 + 16 + 4 * math.sin(2 * math.pi * x / T * 2)) for x in range(0, T + 1, 5)]
    band = [(0, y0 - 2)] + [(T, y0 - 2)] + list(reversed(lower))
    sp.add(path(poly(band), fill=w["top_dark"]))
    lower2 = [(x, y0 + 10 + 3 * math.sin(2 * math.pi * x / T * 3 + 1)) for x in range(0, T + 1, 5)]
    sp.add(path(poly([(0, y0 - 2), (T, y0 - 2)] + list(reversed(lower2))), fill=w["top"]))
    if world in ("truc", "rung"):
        # tufts and blades above the surface
        for i, x in enumerate(range(4, T, 12)):
            h = 10 + 6 * ((i * 7) % 3)
            c = w["top_light"] if i % 2 else w["top"]
            sp.add(path(poly([(x - 5, y0 + 2), (x + 1, y0 - h), (x + 5, y0 + 2)]), fill=c))
        if world == "rung":
            for x in (22, 70):
                sp.add(path(ell(x, y0 - 3, 9, 6), fill=w["top_light"]))
    elif world == "nui":
        drift = [(x, y0 - 6 - 5 * math.sin(2 * math.pi * x / T) - 2 * math.sin(4 * math.pi * x / T + 1))
                 for x in range(0, T + 1, 5)]
        sp.add(path(poly(drift + [(T, y0 + 8), (0, y0 + 8)]), fill=w["top"]))
        sp.add(path(poly(drift, closed=False), stroke="#ffffff", stroke_width=3))
        for x in (18, 56, 84):
            sp.add(path(poly([(x - 3, y0 + 10), (x, y0 + 20), (x + 3, y0 + 10)]), fill="#dbe6f2"))
    else:
        # a dark crust over a line of embers, a few spirit crystals standing up
        sp.add(path(box(0, y0 + 4, T, 5), fill=w["ember"], opacity=0.85))
        sp.add(path(poly([(0, y0 + 6), (T, y0 + 6)], closed=False), stroke="#ffb067", stroke_width=1.5))
        for x, h in ((14, 12), (48, 18), (80, 10)):
            sp.add(path(poly([(x - 6, y0 + 2), (x - 1, y0 - h), (x + 5, y0 + 2)]), fill="#3a2748"))
            sp.add(path(poly([(x - 1, y0 - h), (x + 5, y0 + 2), (x + 1, y0 + 2)]), fill="#b388ff", opacity=0.6))


def wall(world):
    w = WORLDS[world]
    sp = Sprite(f"terrain/{world}/wall", T, T)
    sp.add(fill_items(world))
    # the exposed face on the right: a darker lip with vertical streaks
    face = [(72 + 4 * math.sin(2 * math.pi * y / T * 2), y) for y in range(0, T + 1, 5)]
    sp.add(path(poly(face + [(T, T), (T, 0)]), fill=darken(w["ground"], 0.25)))
    edge = [(92 + 2 * math.sin(2 * math.pi * y / T + 1), y) for y in range(0, T + 1, 5)]
    sp.add(path(poly(edge + [(T, T), (T, 0)]), fill=lighten(w["ground"], 0.12)))
    for y in (12, 46, 78):
        sp.add(path(poly([(80, y), (86, y + 14)], closed=False), stroke=darken(w["ground"], 0.45), stroke_width=2.5))
    if world == "rung":
        for y in (20, 70):
            sp.add(path(smooth([(T, y), (94, y + 8), (96, y + 20)], closed=False), stroke=w["top"], stroke_width=4,
                        stroke_linecap="round"))
    if world == "nui":
        for y in (30, 80):
            sp.add(path(ell(96, y, 4, 6), fill=w["top"]))
    if world == "boss":
        sp.add(path(poly(edge, closed=False), stroke=w["ember"], stroke_width=2, opacity=0.7))


def platform(world):
    w = WORLDS[world]
    H, y0 = 50, 10   # image height; the walkable surface is y0 px below the top
    for end in (False, True):
        name = f"terrain/{world}/platform_end" if end else f"terrain/{world}/platform"
        sp = Sprite(name, T, H, (0.5, (H - y0) / H))
        under = [(x, y0 + 30 + 5 * math.sin(2 * math.pi * x / T * 2)) for x in range(0, T + 1, 5)]
        if end:   # the right end rounds off
            body = smooth([(0, y0 - 3), (78, y0 - 3), (94, y0 + 3), (98, y0 + 14), (90, y0 + 27), (72, y0 + 34),
                           (40, y0 + 33), (0, y0 + 30)], t=0.8)
            shade = smooth([(0, y0 + 16), (80, y0 + 16), (92, y0 + 20), (84, y0 + 28), (66, y0 + 33), (40, y0 + 32),
                            (0, y0 + 30)], t=0.8)
            band = smooth([(0, y0 - 4), (80, y0 - 4), (95, y0 + 2), (96, y0 + 8), (82, y0 + 10), (0, y0 + 10)], t=0.6)
            band2 = smooth([(0, y0 + 5), (88, y0 + 5), (96, y0 + 7), (82, y0 + 11), (0, y0 + 11)], t=0.6)
            sp.add(path(body, fill=w["ground"]), path(shade, fill=darken(w["ground"], 0.18)),
                   path(band, fill=w["top"]), path(band2, fill=w["top_dark"]))
            xmax = 84
        else:
            sp.add(path(poly([(0, y0)] + [(T, y0)] + list(reversed(under))), fill=w["ground"]),
                   path(poly([(0, y0 + 16), (T, y0 + 16)] + list(reversed(under))), fill=darken(w["ground"], 0.18)),
                   path(box(0, y0 - 4, T, 14), fill=w["top"]),
                   path(box(0, y0 + 5, T, 6), fill=w["top_dark"]))
            xmax = T
        if world in ("truc", "rung"):
            for i, x in enumerate(range(6, xmax, 14)):
                sp.add(path(poly([(x - 4, y0 - 2), (x + 1, y0 - 10 + (i % 2) * 3), (x + 4, y0 - 2)]), fill=w["top_light"]))
        elif world == "nui":
            sp.add(path(poly([(0, y0 - 3), (xmax - 4, y0 - 3)], closed=False), stroke="#ffffff", stroke_width=2.5,
                        stroke_linecap="round"))
        else:
            sp.add(path(poly([(0, y0 + 2), (xmax, y0 + 2)], closed=False), stroke=w["ember"], stroke_width=2.5,
                        stroke_linecap="round"))


def build():
    for world in WORLDS:
        fill(world)
        top(world)
        wall(world)
        platform(world)
