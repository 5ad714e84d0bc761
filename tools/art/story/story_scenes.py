#!/usr/bin/env python3
"""Writes the two story scenes and their animations:

    assets/scenes/cot1.json, assets/anim/story_open.json   (the opening story)
    assets/scenes/cotend.json, assets/anim/story_end.json  (the ending story)

A story is a row of illustrated panels shown one after the other in a gold
frame, each with a caption below it. A panel is composed here from the game's
sprites (world backgrounds, the ninja rig, the serpent's head, body and tail,
pickups, effects) and the story pieces drawn by build_story.py. One animator
on the scene's "Story" object plays the whole story: it switches the panels
and captions, fades between them, moves what moves, and calls the story
controller's operations at their moments (the sounds and the end of the
opening, the music changes of the ending).

Usage: python3 tools/art/story/story_scenes.py
"""

import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))

INK = "#120e18"
CREAM = "#f3e6c8"
GOLD = "#f0d46a"

# The panel window, in world units, and where its centre sits (the camera
# shows 12 units of height centred on 0; the captions live below the window).
WIN_W, WIN_H = 17.6, 9.2
WIN_Y = 0.9
FADE = 0.7   # seconds of each fade to and from ink

# Sorting layers inside a panel.
L_BG, L_BACK, L_MID, L_FIG, L_FRONT, L_FX = -100, 0, 10, 40, 50, 55
L_FADE, L_MAT, L_FRAME = 80, 90, 91

with open(os.path.join(ROOT, "assets", "sprites", "rigs", "ninja.json"), encoding="utf-8") as f:
    NINJA_RIG = json.load(f)


# ------------------------------------------------------------------ objects

def sprite(name, spr, pos=(0, 0), scale=1.0, rot=0.0, layer=0, order=0, color=None, active=True, children=()):
    sx, sy = (scale, scale) if isinstance(scale, (int, float)) else scale
    renderer = {"class": "SpriteRenderer", "sprite": spr, "sortingLayer": layer}
    if order:
        renderer["order"] = order
    if color:
        renderer["color"] = color
    o = {"name": name, "position": [round(pos[0], 3), round(pos[1], 3)], "components": [renderer]}
    if rot:
        o["rotation"] = round(rot, 2)
    if (sx, sy) != (1, 1):
        o["scale"] = [round(sx, 3), round(sy, 3)]
    if not active:
        o["active"] = False
    if children:
        o["children"] = list(children)
    return o


def group(name, pos=(0, 0), children=(), active=True, scale=None):
    o = {"name": name, "position": [round(pos[0], 3), round(pos[1], 3)], "children": list(children)}
    if scale:
        o["scale"] = list(scale)
    if not active:
        o["active"] = False
    return o


def background(world, tint=None, dx=0.0):
    """The world's six parallax layers squeezed into the panel window."""
    return group("Background", (dx, 0), [
        sprite(f"Layer{i}", f"bg/{world}/layer{i}", scale=0.8, layer=L_BG + i, color=tint) for i in range(6)])


def ninja(name, pos, scale, pose=None, layer=L_FIG, color=None, facing=1, shuriken=False):
    """The ninja rig in a pose (joint angles in degrees, counter-clockwise)."""
    pose = pose or {}
    parts = {p["name"]: dict(p) for p in NINJA_RIG["parts"]}
    if shuriken:
        for a in NINJA_RIG["attachments"]:
            parts[a["name"]] = dict(a)
    kids = {n: [] for n in parts}
    roots = []
    for n, p in parts.items():
        (kids[p["parent"]] if p["parent"] else roots).append(n)

    def build(n):
        p = parts[n]
        return sprite(n, p["sprite"], p["position"], rot=pose.get(n, 0.0), layer=layer, order=p["order"],
                      color=color, children=[build(c) for c in kids[n]])
    return group(name, pos, [build(r) for r in roots], scale=[facing * scale, scale])


def serpent(name, points, scale, head="bosses/serpent/head_open", layer_of=None, tint_of=None, head_tilt=0.0):
    """The serpent along a line of points from the tail tip to the neck: the
    tail, body segments, then the head facing on along the line."""
    layer_of = layer_of or (lambda i, n: L_MID)
    tint_of = tint_of or (lambda i, n: None)
    n = len(points)
    out = []

    def angle(a, b):
        return math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))

    # The tail's tip and the head point along the line; a part pointing left is
    # mirrored rather than turned over, so the spikes stay on the back.
    a = angle(points[1], points[0])
    flip = math.cos(math.radians(a)) > 0
    out.append(sprite("Tail", "bosses/serpent/tail", points[1], scale=(-scale if flip else scale, scale),
                      rot=a if flip else a - 180, layer=layer_of(0, n), order=0, color=tint_of(0, n)))
    for i in range(1, n - 1):
        out.append(sprite(f"Body{i}", "bosses/serpent/body", points[i], scale=scale,
                          rot=angle(points[i - 1], points[i + 1]), layer=layer_of(i, n), order=i,
                          color=tint_of(i, n)))
    rot, mirrored = head_pose(points, head_tilt)
    out.append(sprite("Head", head, points[-2], scale=(-scale if mirrored else scale, scale), rot=rot,
                      layer=layer_of(n - 1, n), order=n, color=tint_of(n - 1, n)))
    return group(name, (0, 0), out)


def head_pose(points, tilt=0.0):
    """The head's rotation along the end of the line, and whether it is mirrored (facing left)."""
    a, b = points[-3], points[-1]
    ang = math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))
    if math.cos(math.radians(ang)) < 0:
        return ang - 180 - tilt, True
    return ang + tilt, False


def chain(path_fn, count):
    """`count` points along a parametric curve t in [0, 1], evenly spaced by length."""
    fine = [path_fn(k / 400) for k in range(401)]
    lengths = [0.0]
    for a, b in zip(fine, fine[1:]):
        lengths.append(lengths[-1] + math.dist(a, b))
    total = lengths[-1]
    out, j = [], 0
    for k in range(count):
        target = total * k / (count - 1)
        while j < len(lengths) - 2 and lengths[j + 1] < target:
            j += 1
        f = (target - lengths[j]) / max(1e-9, lengths[j + 1] - lengths[j])
        out.append((fine[j][0] + (fine[j + 1][0] - fine[j][0]) * f, fine[j][1] + (fine[j + 1][1] - fine[j][1]) * f))
    return out


def frame_pieces():
    """The ink around the window, the fade over it and the gold rim."""
    big = 40.0
    half_w, half_h = WIN_W / 2, WIN_H / 2
    return [
        sprite("Fade", "story/white", (0, WIN_Y), (WIN_W + 0.2, WIN_H + 0.2), layer=L_FADE, color=INK),
        group("Mat", (0, 0), [
            sprite("Top", "story/white", (0, WIN_Y + half_h + big / 2), (big * 2, big), layer=L_MAT, color=INK),
            sprite("Bottom", "story/white", (0, WIN_Y - half_h - big / 2), (big * 2, big), layer=L_MAT, color=INK),
            sprite("Left", "story/white", (-half_w - big / 2, WIN_Y), (big, WIN_H), layer=L_MAT, color=INK),
            sprite("Right", "story/white", (half_w + big / 2, WIN_Y), (big, WIN_H), layer=L_MAT, color=INK),
        ]),
        sprite("Frame", "story/frame", (0, WIN_Y), layer=L_FRAME),
    ]


# ------------------------------------------------------------------ interface

def ui_rect(amin, amax, pos, size, pivot=None):
    r = {"class": "UiRect", "anchorMin": list(amin), "anchorMax": list(amax), "position": list(pos),
         "size": list(size)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


def ui_text(text, size, color=CREAM, bold=True, wrap=False):
    t = {"class": "UiText", "text": text, "fontSize": size, "bold": bold, "color": color}
    if wrap:
        t["wrap"] = True
    return t


def caption(name, text):
    """A caption in the band under the window (207 reference pixels high)."""
    return {"name": name, "active": False, "components": [
        ui_rect((0.5, 0), (0.5, 0), (0, 104), (1360, 150)), ui_text(text, 44, wrap=True)]}


def ui_button(name, label, amin, pos, size, target, operation, active=True):
    o = {"name": name, "components": [
        ui_rect(amin, amin, pos, size), {"class": "UiImage", "sprite": "ui/panel", "slice": 30},
        {"class": "UiButton", "colorOn": "#ffffff", "colorOff": "#dcdcdc",
         "onClick": [{"target": target, "operation": operation}]}],
        "children": [{"name": "Label", "components": [ui_rect((0, 0), (1, 1), (0, 0), (0, 0)), ui_text(label, 42)]}]}
    if not active:
        o["active"] = False
    return o


def loading_panel():
    return {"name": "Loading", "active": False, "components": [
        ui_rect((0, 0), (1, 1), (0, 0), (0, 0)), {"class": "UiImage", "color": INK, "blocksTouches": True}],
        "children": [{"name": "Text", "components": [ui_rect((0.5, 0.5), (0.5, 0.5), (0, 0), (800, 100)),
                                                     ui_text("Loading...", 60)]}]}


# ------------------------------------------------------------------ timeline

class Timeline:
    """Curves and events of the one story clip, built panel by panel."""

    def __init__(self):
        self.curves = []
        self.events = []
        self.length = 0.0

    def curve(self, path, prop, keys, stepped=False):
        c = {"path": path, "property": prop, "keys": [[round(t, 3), v] for t, v in keys]}
        if stepped:
            c["interpolation"] = "stepped"
        self.curves.append(c)

    def event(self, t, operation, arg=None):
        e = {"time": round(t, 3), "operation": operation}
        if isinstance(arg, int):
            e["int"] = arg
        self.events.append(e)

    def shown(self, path, t0, t1, first=False):
        """Active from t0 to t1 (for good when t1 is None)."""
        keys = [] if first else [(0, False)]
        keys.append((t0, True))
        if t1 is not None:
            keys.append((t1, False))
        self.curve(path, "active", keys)

    def fades(self, cuts, end=None, hold_black=False):
        """Ink fades in after every cut and out before the next one."""
        keys = []
        for i, t in enumerate(cuts):
            keys += [(t, 1.0), (t + FADE, 0.0)]
            nxt = cuts[i + 1] if i + 1 < len(cuts) else end
            if nxt is not None:
                keys += [(nxt - FADE, 0.0)]
        if end is not None and hold_black:
            keys.append((end, 1.0))
        self.curve("Fade", "color.a", keys)

    def controller(self):
        clip = {"loop": False, "length": self.length, "curves": self.curves, "events": self.events}
        return {"defaultState": "Story", "states": [{"name": "Story", "clip": clip}]}


def ken_burns(tl, panel, t0, t1, s0=1.0, s1=1.06, d0=(0, 0), d1=(0, 0)):
    tl.curve(panel, "scale", [(t0, [s0, s0]), (t1, [s1, s1])])
    tl.curve(panel, "position", [(t0, [d0[0], WIN_Y + d0[1]]), (t1, [d1[0], WIN_Y + d1[1]])])


# ------------------------------------------------------------------ poses

STAND = {"torso": 2, "head": -4, "upper_arm_front": 12, "lower_arm_front": 18, "upper_arm_back": -10,
         "lower_arm_back": 14, "upper_leg_front": 6, "lower_leg_front": -4, "upper_leg_back": -6,
         "lower_leg_back": -2, "scarf_1": -12, "scarf_2": -8}
READY = {"torso": -6, "head": 4, "upper_arm_front": 96, "lower_arm_front": 12, "upper_arm_back": -40,
         "lower_arm_back": 30, "upper_leg_front": 28, "lower_leg_front": -34, "upper_leg_back": -26,
         "lower_leg_back": -12, "scarf_1": 6, "scarf_2": 10}
LEAP = {"torso": -14, "upper_arm_front": 150, "lower_arm_front": 10, "upper_arm_back": -140,
        "upper_leg_front": 70, "lower_leg_front": -100, "upper_leg_back": 20, "lower_leg_back": -80,
        "scarf_1": -25, "scarf_2": -15}
# a hand over the eyes against the low sun
LOOK = {"torso": 0, "head": 6, "upper_arm_front": 160, "lower_arm_front": 20, "upper_arm_back": -18,
        "lower_arm_back": 20, "upper_leg_front": 10, "upper_leg_back": -10, "scarf_1": -20, "scarf_2": -10}


def scarf_wave(tl, path, t0, t1, a=(-18, 4), b=(-6, 18), period=1.2):
    """The scarf flutters: its two segments swing out of step."""
    k1, k2 = [], []
    t = t0
    i = 0
    while t <= t1 + 1e-6:
        k1.append((t, a[i % 2]))
        k2.append((t, b[i % 2]))
        t += period / 2
        i += 1
    tl.curve(path + "/torso/scarf_1", "rotation", k1)
    tl.curve(path + "/torso/scarf_1/scarf_2", "rotation", k2)


def drift(tl, path, t0, t1, p0, p1, prop="position"):
    tl.curve(path, prop, [(t0, list(p0)), (t1, list(p1))])


# ------------------------------------------------------------------ the opening

def opening():
    tl = Timeline()
    cut = [0.0, 6.0, 12.0, 18.0, 24.0]
    end = 30.0
    tl.length = end
    panels = []

    # 1. The grove at dusk: the young ninja on a bank among the bamboo.
    t0, t1 = cut[0], cut[1]
    leaves = [sprite(f"Leaf{k}", "fx/leaf", (-9 + k * 1.3, 4 - k * 0.9), 3.0, rot=k * 40, layer=L_FX,
                     color="#8cc56b") for k in range(5)]
    panels.append(group("P1", (0, WIN_Y), [
        background("truc"),
        sprite("Mist", "story/mist", (0, -1.6), (0.9, 1.2), layer=L_BACK, color="#fff4dcaa"),
        sprite("Bank", "story/ridge_truc", (0, -4.1), 0.8, layer=L_MID),
        ninja("Ninja", (-2.4, -3.85), 2.1, STAND),
        group("Leaves", (0, 0), leaves),
    ]))
    ken_burns(tl, "Panels/P1", t0, t1, 1.0, 1.06, (0, 0), (0.4, 0.1))
    scarf_wave(tl, "Panels/P1/Ninja", t0, t1)
    for k in range(5):
        x0, y0 = -9 + k * 1.3, 4 - k * 0.9
        drift(tl, f"Panels/P1/Leaves/Leaf{k}", t0, t1, (x0, y0), (x0 + 9 + k, y0 - 3.5))
        tl.curve(f"Panels/P1/Leaves/Leaf{k}", "rotation", [(t0, k * 40), (t1, k * 40 + 540)])
    tl.event(0.3, "PlayS", 0)

    # 2. Storm over the mountain: the serpent coils around the shrine.
    t0, t1 = cut[1], cut[2]
    storm_tint = "#7d6f9a"

    turns = 1.2

    def coil(t):
        # from the foot of the mountain round its flanks (in front, behind, in front
        # again), narrowing with the slope up to below the shrine
        y = -4.4 + 5.0 * t
        r = 3.9 * (1 - 0.66 * t)
        a = 2 * math.pi * turns * t - math.pi / 2
        return (0.5 + r * math.sin(a), y + 0.45 * math.cos(a))
    count = 40
    pts = chain(coil, count)
    front = [math.cos(2 * math.pi * turns * (k / (count - 1)) - math.pi / 2) > -0.1 for k in range(count)]
    # the neck rears up beside the shrine and the head looms over it
    tip = pts[-1]
    head_pts = pts + [(tip[0] - 0.7, tip[1] + 0.8), (tip[0] - 0.8, tip[1] + 1.7), (tip[0] - 0.1, tip[1] + 2.4)]
    front += [True, True, True]
    panels.append(group("P2", (0, WIN_Y), [
        group("Background", (0, 0), [
            sprite("Layer0", "bg/nui/layer0", scale=0.8, layer=L_BG, color="#5d5078"),
            sprite("Layer1", "bg/nui/layer1", scale=0.8, layer=L_BG + 1, color=storm_tint),
            sprite("Layer2", "bg/nui/layer2", scale=0.8, layer=L_BG + 2, color=storm_tint)]),
        sprite("Aura", "story/glow", (0.5, 1.6), 2.2, layer=L_BACK - 5, color="#b388ffcc"),
        sprite("Mountain", "story/mountain", (0.5, -1.15), 0.95, layer=L_BACK, color="#b8b0cc"),
        serpent("Serpent", head_pts, 1.35,
                layer_of=lambda i, n: L_MID if (i >= len(front) or front[i]) else L_BACK - 2,
                tint_of=lambda i, n: None if (i >= len(front) or front[i]) else "#8a7a9a", head_tilt=-45),
        group("Clouds", (0, 0), [
            sprite(f"Cloud{k}", "objects/storm_cloud", (-7 + k * 4.6, 3.9 - (k % 2) * 0.5), 1.6, layer=L_BACK + 1,
                   color="#4a4468") for k in range(4)]),
        sprite("Bolt", "fx/bolt", (-4.2, 4.6), (1.4, 1.5), rot=8, layer=L_FX, active=False),
        sprite("Flash", "story/white", (0, 0), (WIN_W, WIN_H), layer=L_FX + 1, color="#e6dcff00"),
    ], active=False))
    ken_burns(tl, "Panels/P2", t0, t1, 1.08, 1.0, (0, -0.3), (0, 0))
    tl.curve("Panels/P2/Bolt", "active", [(0, False), (6.5, True), (6.75, False), (8.8, True), (9.0, False)])
    tl.curve("Panels/P2/Flash", "color.a", [(6.45, 0.0), (6.5, 0.55), (6.9, 0.0), (8.75, 0.0), (8.8, 0.45),
                                            (9.2, 0.0)])
    tl.curve("Panels/P2/Aura", "scale", [(t0, [2.0, 2.0]), (9.0, [2.6, 2.6]), (t1, [2.2, 2.2])])
    head_rot = head_pose(head_pts, -45)[0]
    tl.curve("Panels/P2/Serpent/Head", "rotation", [(t0, head_rot), (9.0, head_rot + 12), (t1, head_rot + 4)])
    tl.event(6.5, "PlayS", 2)
    tl.event(8.8, "PlayS", 2)

    # 3. The lair: the serpent's head looms, the three scrolls drift off into the dark.
    t0, t1 = cut[2], cut[3]
    neck = chain(lambda t: (-11 + 6.6 * t, -3.6 + 3.4 * t + 0.8 * math.sin(t * 3)), 9)
    neck += [(neck[-1][0] + 0.8, neck[-1][1] + 0.2)]
    scrolls = [sprite(f"Scroll{k}", "pickups/scroll", (2.6 + k * 1.9, -1.2 + (k % 2) * 1.4), 2.4, rot=-8 + k * 10,
                      layer=L_FIG, children=[]) for k in range(3)]
    panels.append(group("P3", (0, WIN_Y), [
        background("boss"),
        sprite("Aura", "story/glow", (4.4, -0.2), 2.6, layer=L_BACK, color="#b388ffaa"),
        serpent("Serpent", neck, 2.6, layer_of=lambda i, n: L_MID),
        group("Scrolls", (0, 0), scrolls),
        sprite("Spirit", "bosses/serpent/spirit", (5.6, 1.8), 2.0, layer=L_FX, color="#ffffffbb"),
    ], active=False))
    ken_burns(tl, "Panels/P3", t0, t1, 1.0, 1.07, (0, 0), (-0.5, 0))
    for k in range(3):
        x0, y0 = 2.6 + k * 1.9, -1.2 + (k % 2) * 1.4
        drift(tl, f"Panels/P3/Scrolls/Scroll{k}", t0, t1, (x0, y0), (x0 + 1.6 + k * 0.4, y0 + 2.2 - k * 0.3))
        tl.curve(f"Panels/P3/Scrolls/Scroll{k}", "color.a", [(t0, 1.0), (15.0, 1.0), (t1 - 0.3, 0.35)])
    drift(tl, "Panels/P3/Spirit", t0, t1, (5.6, 1.8), (7.4, 3.2))
    tl.curve("Panels/P3/Serpent/Head", "sprite", [(t0, "bosses/serpent/head_closed"),
                                                  (12.9, "bosses/serpent/head_open")])
    tl.event(12.9, "PlayS", 3)

    # 4. Night in the grove: the ninja readies a shuriken, the far peak glows violet.
    t0, t1 = cut[3], cut[4]
    panels.append(group("P4", (0, WIN_Y), [
        background("truc", tint="#6f6a96"),
        sprite("Aura", "story/glow", (5.6, 0.4), 1.3, layer=L_BG + 3, color="#b388ffcc"),
        sprite("Mountain", "story/mountain", (5.6, -1.5), 0.42, layer=L_BG + 3, color="#6a6690"),
        sprite("Bank", "story/ridge_truc", (0, -4.6), 0.8, layer=L_MID, color="#7a7098"),
        ninja("Ninja", (-2.8, -4.4), 3.4, READY, shuriken=True),
        sprite("Glint", "pickups/glint", (-0.2, 0.8), 2.5, layer=L_FX, active=False),
    ], active=False))
    ken_burns(tl, "Panels/P4", t0, t1, 1.0, 1.05, (0.3, 0), (0, 0))
    scarf_wave(tl, "Panels/P4/Ninja", t0, t1, a=(2, 14), b=(6, 22), period=0.9)
    tl.curve("Panels/P4/Ninja/torso/upper_arm_front", "rotation", [(t0, 60), (20.2, 60), (20.5, 100), (t1, 96)])
    tl.curve("Panels/P4/Glint", "active", [(0, False), (20.5, True), (21.1, False)])
    tl.curve("Panels/P4/Glint", "scale", [(20.5, [1.0, 1.0]), (20.8, [3.0, 3.0]), (21.1, [1.0, 1.0])])
    tl.event(18.4, "PlayS", 1)
    tl.event(20.5, "PlayS", 4)

    # 5. The journey: the ninja leaps across the grove toward the far mountain.
    t0, t1 = cut[4], end
    panels.append(group("P5", (0, WIN_Y), [
        background("truc"),
        sprite("Aura", "story/glow", (6.0, 1.4), 1.1, layer=L_BG + 2, color="#b388ff99"),
        sprite("Mountain", "story/mountain", (6.0, -0.2), 0.4, layer=L_BG + 2, color="#c9a9b8"),
        sprite("Bank", "story/ridge_truc", (0, -4.1), 0.8, layer=L_MID),
        ninja("Ninja", (-7.0, -3.0), 1.9, LEAP),
    ], active=False))
    ken_burns(tl, "Panels/P5", t0, t1, 1.0, 1.04, (0, 0), (-0.3, 0))
    arc = [(t0 + k * 0.5, [-7.5 + k * 1.25, -3.2 + 4.2 * math.sin(math.pi * k / 10)]) for k in range(11)]
    tl.curve("Panels/P5/Ninja", "position", arc)
    tl.curve("Panels/P5/Ninja/torso", "rotation", [(t0, -14), (t0 + 5, -30)])
    tl.event(24.3, "PlayS", 5)
    tl.event(27.0, "PlayS", 7)

    for i, p in enumerate(panels):
        tl.shown(f"Panels/{p['name']}", cut[i], cut[i + 1] if i + 1 < len(cut) else None, first=(i == 0))
    captions = ["A young ninja trained in the bamboo grove.",
                "Then a serpent spirit took the mountain shrine.",
                "It stole the sacred scrolls. Darkness fell.",
                "One young ninja swore to bring them home.",
                "Grove, forest, mountain: the journey begins."]
    for i in range(len(captions)):
        a = cut[i] + FADE
        b = (cut[i + 1] if i + 1 < len(cut) else end) - 0.3
        tl.curve(f"UI/C{i + 1}", "active", [(0, False), (a, True), (b, False)])
    tl.fades(cut, end, hold_black=True)
    tl.event(end, "FinishStoryAnimation")

    sounds = ["story_gong", "story_thunder", "story_impact", "story_sword_clash", "story_whoosh", "story_wind"]
    scene = {
        "_about": "The opening story (written by tools/art/story/story_scenes.py): five panels played by the "
                  "animator story_open; its events play the story sounds and its last one loads the first "
                  "bamboo level. The skip button appears after 5 seconds.",
        "objects": [
            {"name": "Main Camera", "tag": "Cam", "position": [0, 0, -10],
             "components": [{"class": "Camera", "viewHeight": 12, "backgroundColor": INK}]},
            {"name": "Story", "components": [
                {"class": "Animator", "controller": "story_open"},
                dict({"class": "CotTruyen", "loadingPanel": "Story/UI/Loading"},
                     **{f"sound{i + 1}": f"Story/Sounds/S{i + 1}" for i in range(6)})],
             "children": [
                 group("Panels", (0, 0), panels),
                 *frame_pieces(),
                 {"name": "Music", "components": [{"class": "AudioSource", "clip": "music_story_open", "music": True,
                                                   "loop": True, "playOnAwake": True}]},
                 {"name": "Sounds", "children": [
                     {"name": f"S{i + 1}", "components": [{"class": "AudioSource", "clip": s}]}
                     for i, s in enumerate(sounds)]},
                 {"name": "UI", "components": [
                     {"class": "Canvas", "referenceResolution": [1920, 1080], "sortOrder": 0},
                     {"class": "ScriptSkipAnim", "SkipBtn": "Story/UI/Skip", "loadingPanel": "Story/UI/Loading"}],
                  "children": [caption(f"C{i + 1}", c) for i, c in enumerate(captions)] + [
                      ui_button("Skip", "Skip", (1, 0), (-170, 104), (240, 96), "Story/UI", "FinishStoryAnimation"),
                      loading_panel()]},
             ]},
        ]}
    return scene, tl.controller()


# ------------------------------------------------------------------ the ending

def ending():
    tl = Timeline()
    cut = [0.0, 6.0, 12.0, 18.0]
    end = 26.0
    tl.length = end
    panels = []

    # 1. The lair: the serpent lies still, the ninja stands over it.
    t0, t1 = cut[0], cut[1]
    body = chain(lambda t: (-7.5 + 11.5 * t, -3.35 + 0.25 * math.sin(t * 9)), 16)
    body += [(body[-1][0] + 0.9, body[-1][1] - 0.15)]
    embers = [sprite(f"Ember{k}", "fx/ember", (-6 + k * 2.4, -3 + (k % 3) * 0.4), 2.5, layer=L_FX,
                     color="#ff5e3a") for k in range(6)]
    panels.append(group("P1", (0, WIN_Y), [
        background("boss"),
        sprite("Bank", "story/ridge_boss", (0, -4.6), 0.8, layer=L_BACK),
        serpent("Serpent", body, 1.5, head="bosses/serpent/head_closed", head_tilt=-8,
                tint_of=lambda i, n: "#b8a8c0"),
        ninja("Ninja", (6.3, -3.55), 2.1, STAND, facing=-1),
        group("Embers", (0, 0), embers),
    ], active=False))
    ken_burns(tl, "Panels/P1", t0, t1, 1.06, 1.0, (0, 0), (0, 0))
    scarf_wave(tl, "Panels/P1/Ninja", t0, t1, period=1.6)
    for k in range(6):
        x0, y0 = -6 + k * 2.4, -3 + (k % 3) * 0.4
        drift(tl, f"Panels/P1/Embers/Ember{k}", t0, t1, (x0, y0), (x0 + 0.6, y0 + 4 + k * 0.3))
        tl.curve(f"Panels/P1/Embers/Ember{k}", "color.a", [(t0, 1.0), (t1, 0.0)])

    # 2. The serpent's spirit rises and fades under the moon.
    t0, t1 = cut[1], cut[2]
    panels.append(group("P2", (0, WIN_Y), [
        background("boss", tint="#c0b0d0"),
        sprite("Aura", "story/glow", (0, -0.5), 3.0, layer=L_BACK, color="#b388ffcc"),
        sprite("Spirit", "bosses/serpent/spirit", (-1.0, -2.0), 3.2, rot=20, layer=L_FIG),
        sprite("Spirit2", "bosses/serpent/spirit", (2.0, -3.0), 2.0, rot=35, layer=L_FIG, color="#ffffffaa"),
    ], active=False))
    ken_burns(tl, "Panels/P2", t0, t1, 1.0, 1.05, (0, 0), (0, -0.2))
    drift(tl, "Panels/P2/Spirit", t0, t1, (-1.0, -2.0), (1.0, 3.0))
    drift(tl, "Panels/P2/Spirit2", t0, t1, (2.0, -3.0), (4.2, 2.0))
    tl.curve("Panels/P2/Spirit", "color.a", [(t0, 1.0), (9.0, 0.9), (t1 - 0.8, 0.0)])
    tl.curve("Panels/P2/Spirit2", "color.a", [(t0, 0.7), (t1 - 1.5, 0.0)])
    tl.curve("Panels/P2/Aura", "color.a", [(t0, 0.8), (t1, 0.0)])
    tl.curve("Panels/P2/Aura", "position", [(t0, [0, -0.5]), (t1, [1.5, 2.5])])
    tl.event(6.0, "ChangeTheme")

    # 3. The shrine on the mountain: the three scrolls rest on the altar again.
    t0, t1 = cut[2], cut[3]
    altar_y = -1.2 + 3.2 - 4.3   # the altar's top in the shrine sprite (px 430 of 640), placed at -1.2
    panels.append(group("P3", (0, WIN_Y), [
        background("nui"),
        sprite("Rays", "fx/rays", (0, altar_y + 0.4), 5.5, layer=L_BACK + 1, color="#fff1c0aa"),
        sprite("Shrine", "story/shrine", (0, -1.2), 1.0, layer=L_BACK),
        sprite("Glow", "story/glow", (0, altar_y + 0.3), 1.4, layer=L_MID, color="#ffd46acc"),
        group("Scrolls", (0, 0), [
            sprite(f"Scroll{k}", "pickups/scroll", ((k - 1) * 0.75, altar_y + 0.28 + (k % 2) * 0.06), 1.0,
                   layer=L_FIG) for k in range(3)]),
    ], active=False))
    ken_burns(tl, "Panels/P3", t0, t1, 1.0, 1.12, (0, 0), (0, 0.6))
    tl.curve("Panels/P3/Rays", "rotation", [(t0, 0), (t1, 40)])
    tl.curve("Panels/P3/Glow", "scale", [(t0, [0.6, 0.6]), (14.0, [1.8, 1.8]), (t1, [1.5, 1.5])])
    for k in range(3):
        x = (k - 1) * 0.75
        y = altar_y + 0.28 + (k % 2) * 0.06
        tl.curve(f"Panels/P3/Scrolls/Scroll{k}", "position", [(t0, [x, y + 2.2]), (13.2 + k * 0.3, [x, y])])

    # 4. Dawn over the grove, the ninja on the bank (and it stays for the last words).
    t0, t1 = cut[3], end
    panels.append(group("P4", (0, WIN_Y), [
        background("truc", tint="#ffe6d0"),
        sprite("Halo", "story/glow", (2.8, -2.5), 3.2, layer=L_BG + 1, color="#ffd08aee"),
        sprite("Sun", "story/sun", (2.8, -2.5), 1.4, layer=L_BG + 1),
        sprite("Bank", "story/ridge_truc", (0, -4.1), 0.8, layer=L_MID),
        ninja("Ninja", (-3.0, -3.85), 2.1, LOOK),
    ], active=False))
    ken_burns(tl, "Panels/P4", t0, t1, 1.05, 1.0, (0, 0), (0, 0))
    tl.curve("Panels/P4/Sun", "position", [(t0, [2.8, -3.6]), (t0 + 6, [2.8, 1.2])])
    tl.curve("Panels/P4/Halo", "position", [(t0, [2.8, -3.6]), (t0 + 6, [2.8, 1.2])])
    scarf_wave(tl, "Panels/P4/Ninja", t0, t1)
    tl.event(18.0, "ChangeTheme2")

    for i, p in enumerate(panels):
        tl.shown(f"Panels/{p['name']}", cut[i], cut[i + 1] if i + 1 < len(cut) else None, first=(i == 0))
    captions = ["On the mountain top, the serpent fell.",
                "Its spirit faded into the night.",
                "The sacred scrolls came home to the shrine.",
                "And dawn rose over the bamboo grove.",
                "The end.\nThank you for playing!"]
    times = [(c + FADE, n - 0.3) for c, n in zip(cut, cut[1:])] + [(cut[3] + FADE, 23.5), (24.0, None)]
    for i, (a, b) in enumerate(times):
        keys = [(0, False), (a, True)] + ([(b, False)] if b is not None else [])
        tl.curve(f"UI/C{i + 1}", "active", keys)
    tl.curve("UI/Buttons", "active", [(0, False), (24.0, True)])
    tl.fades(cut)

    scene = {
        "_about": "The ending story (written by tools/art/story/story_scenes.py): four panels played by the "
                  "animator story_end, whose events change the music; its two buttons go back to the main menu "
                  "or lock all levels again first.",
        "objects": [
            {"name": "Main Camera", "tag": "Cam", "position": [0, 0, -10],
             "components": [{"class": "Camera", "viewHeight": 12, "backgroundColor": INK}]},
            {"name": "Story", "components": [
                {"class": "Animator", "controller": "story_end"},
                {"class": "CotTruyenEnd", "themeAudioSource": "Story/Music", "theme2": "music_story_end_2",
                 "theme3": "music_story_end_3", "loadingPanel": "Story/UI/Loading"}],
             "children": [
                 group("Panels", (0, 0), panels),
                 *frame_pieces(),
                 {"name": "Music", "components": [{"class": "AudioSource", "clip": "music_story_end", "music": True,
                                                   "loop": True, "playOnAwake": True}]},
                 {"name": "UI", "components": [{"class": "Canvas", "referenceResolution": [1920, 1080]}],
                  "children": [caption(f"C{i + 1}", c) for i, c in enumerate(captions[:-1])] + [
                      {"name": "C5", "active": False, "components": [
                          ui_rect((0.5, 1), (0.5, 1), (0, -210), (1400, 200)), ui_text(captions[-1], 76, INK)]},
                      {"name": "Buttons", "active": False, "components": [
                          ui_rect((0, 0), (1, 1), (0, 0), (0, 0))], "children": [
                          ui_button("BackToMain", "Back to main", (0.5, 0), (-290, 104), (500, 110), "Story",
                                    "BackToMain"),
                          ui_button("ResetAllLevels", "Reset all levels", (0.5, 0), (290, 104), (500, 110),
                                    "Story", "ResetAllLevels")]},
                      loading_panel()]},
             ]},
        ]}
    return scene, tl.controller()


# ------------------------------------------------------------------ write

def write(rel, data):
    p = os.path.join(ROOT, "assets", rel)
    with open(p, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1)
        f.write("\n")
    print("wrote", os.path.relpath(p, ROOT))


def main():
    scene, anim = opening()
    write("scenes/cot1.json", scene)
    write("anim/story_open.json", anim)
    scene, anim = ending()
    write("scenes/cotend.json", scene)
    write("anim/story_end.json", anim)


if __name__ == "__main__":
    main()
