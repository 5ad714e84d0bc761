#!/usr/bin/env python3
"""Writes the templates (assets/prefabs) and animator controllers (assets/anim)
of the enemies that are not foot soldiers: the two watchers (Sniper, BanTen),
the insects (Enemy_FlyA, Enemy_FlyingA), the bee (OngDan), the ground walker
(EnemyOnGround), and what the bomb thrower throws (BoomTrai/BoomPhai,
LuuDanTrai/LuuDanPhai). Standard library only:

    python3 tools/prefabs/ranged.py

A watcher's shot is instant, so its warning is what the player plays against:
its line is always drawn faintly, and from the trigger to the shot (WIND_UP
seconds) the line burns red and throbs while a glint flashes at the weapon.
The clip fires ReadyToFire at once and FireOneShot at the end of the wind-up;
the timings live here, beside the clips that show them.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import soldier  # noqa: E402
from build import dump  # noqa: E402
from rigkit import ASSETS, Rig  # noqa: E402
from soldier import P, keyed  # noqa: E402

ENEMY_LAYER = 11
PROJECTILE_LAYER = 12
TRAP_LAYER = 15
SORT = 35           # behind the ninja, like the soldiers
SEES = [8, 9, 10, 17, 20]  # Player, Ground, Wall, PlayerTransformed, Collector: a watcher sees through the disguise
WIND_UP = {"sniper": 0.8, "archer": 1.0}
LINE_FAINT = [1.0, 0.35, 0.3, 0.3]
LINE_HOT = [1.0, 0.15, 0.1, 0.95]


def write(rel, data):
    path = os.path.join(ASSETS, rel)
    text = dump(data) + "\n"
    with open(path, "w") as f:
        f.write(text)
    print(f"wrote assets/{rel}")


def obj(name, components=(), children=(), **fields):
    o = {"name": name}
    o.update(fields)
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def sprite(s, layer=SORT, order=0, **extra):
    c = {"class": "SpriteRenderer", "sprite": s, "sortingLayer": layer}
    if order:
        c["order"] = order
    c.update(extra)
    return c


def curve(path, prop, keys, interpolation=None):
    c = {"path": path, "property": prop, "keys": keys}
    if interpolation:
        c["interpolation"] = interpolation
    return c


def fountain(y):
    return obj("BloodFountain", [{
        "class": "ParticleEmitter", "playOnAwake": True, "looping": True, "emissionRate": 30, "maxParticles": 60,
        "startLifetime": [0.4, 0.8], "startSpeed": [1.5, 3.5], "direction": 90, "spread": 40,
        "startSize": [0.08, 0.18], "startColor": "#b3122aff", "colorOverLife": ["#ffffffff", "#ffffff00"],
        "gravityModifier": 0.6, "sprite": "fx/blood", "sortingLayer": 41}], active=False, position=[0, y])


def sound(name, clip, **extra):
    c = {"class": "AudioSource", "clip": clip}
    c.update(extra)
    return obj(name, [c])


# ------------------------------------------------------------------ watchers

def prefixed(clip, prefix):
    """A rig clip aimed at the figure below the watcher's own object."""
    for c in clip["curves"]:
        c["path"] = prefix + "/" + c["path"] if c["path"] else prefix
    return clip


def throb(t0, t1, beats):
    """The line's colour from faint to burning, throbbing `beats` times."""
    keys = [[0.0, LINE_FAINT], [t0, LINE_FAINT]]
    step = (t1 - t0) / beats
    for i in range(beats):
        a = t0 + i * step
        keys += [[round(a + step * 0.5, 3), LINE_HOT], [round(a + step * 0.85, 3), [1.0, 0.3, 0.2, 0.6]]]
    keys += [[round(t1 - 0.02, 3), LINE_HOT], [t1, [1, 1, 0.9, 1]], [round(t1 + 0.25, 3), LINE_FAINT]]
    return keys


def watcher_clips(rig, kind, glint_path):
    n = f"watcher_{kind}"
    shot = WIND_UP[kind]
    if kind == "sniper":
        rest = P(uaf=40, laf=45, w=-85, uab=35, lab=75)
        aim = P(t=-4, h=2, uaf=84, laf=6, w=-90, uab=62, lab=60, ulf=14, ulb=-12)
        kick = P(aim, t=6, h=4, uaf=96, w=-98, x=-0.07)
    else:
        rest = P(uaf=10, laf=10, uab=10, lab=20)
        aim = P(t=-3, uaf=90, laf=0, w=-90, uab=88, lab=95, ulf=14, ulb=-12)
        kick = P(aim, uab=40, lab=30, t=-6, x=0.03)
    idle = soldier.idle(rig, f"{n}_idle", rest)
    ban = keyed(rig, f"{n}_ban", shot + 0.6, [
        (0.0, rest), (0.25, aim), (shot, aim), (shot + 0.07, kick), (shot + 0.35, aim), (shot + 0.6, rest)],
        events=[(0.0, "ReadyToFire"), (shot, "FireOneShot")])
    die = soldier.die(rig, f"{n}_die", rest, kind)
    out = {}
    for name, clip in ((f"{n}_idle", idle), (f"{n}_ban", ban), (f"{n}_die", die)):
        out[name] = prefixed(clip.to_json(), "Figure")
    out[f"{n}_idle"]["curves"] += [curve("SightLine", "color", [[0, LINE_FAINT]]),
                                   curve(glint_path, "scale", [[0, [0, 0]]])]
    glint = [[0, [0, 0]]]
    for i, t in enumerate((0.12, 0.38, shot - 0.22)):
        g = 1.3 + 0.3 * i  # big enough to catch the eye across the screen
        glint += [[round(t, 3), [g, g]], [round(t + 0.1, 3), [0.3, 0.3]]]
    glint += [[shot, [0, 0]]]
    out[f"{n}_ban"]["curves"] += [curve("SightLine", "color", throb(0.1, shot, 3)),
                                  curve(glint_path, "scale", glint),
                                  curve(glint_path, "rotation", [[0, 0], [shot, 180]])]
    out[f"{n}_die"]["curves"] += [curve(glint_path, "scale", [[0, [0, 0]]])]
    if kind == "archer":
        arrow = "Figure/" + rig.path("lower_arm_front") + "/Arrow"
        out[f"{n}_idle"]["curves"].append(curve(arrow, "active", [[0, False]]))
        out[f"{n}_ban"]["curves"].append(curve(arrow, "active", [[0, False], [0.2, True], [shot, False]]))
        out[f"{n}_die"]["curves"].append(curve(arrow, "active", [[0, False]]))
    control = {"parameters": [{"name": "ban", "type": "trigger"}, {"name": "die", "type": "trigger"}],
               "defaultState": "Idle", "clips": out,
               "states": [{"name": "Idle", "clip": f"{n}_idle", "transitions": [
                              {"to": "Ban", "conditions": [{"param": "ban"}], "duration": 0.05}]},
                          {"name": "Ban", "clip": f"{n}_ban", "transitions": [
                              {"to": "Idle", "exitTime": 1.0, "duration": 0.1}]},
                          {"name": "Die", "clip": f"{n}_die", "transitions": []}],
               "anyState": [{"to": "Die", "conditions": [{"param": "die"}], "duration": 0.05}]}
    return control


def figure(rig, skin, extras):
    tree = rig.tree("Figure", [], SORT, extras=extras)
    skins = soldier.rig_kinds(rig)[skin]

    def reskin(o):
        for c in o.get("components", []):
            if c.get("class") == "SpriteRenderer" and o["name"] in skins:
                c["sprite"] = skins[o["name"]]
        for child in o.get("children", []):
            reskin(child)
    reskin(tree)
    del tree["components"]
    return tree


def glint_obj(position):
    return obj("Glint", [sprite("fx/star", SORT, 40, color="#fff4d0ff")], position=position, scale=[0, 0])


def watcher(rig, cls, kind, about, fields, extras, sounds):
    glint_at = "Figure/" + rig.path("weapon") + "/Glint"
    control = watcher_clips(rig, kind, glint_at)
    write(f"anim/watcher_{kind}.json", control)
    children = [
        figure(rig, kind, extras),
        obj("StartPoint", position=[0, 1.0]),
        obj("EndPoint", position=[-6, 1.0]),
        obj("SightLine", [sprite("fx/sight_line", 34, 0, color="#ff594d4d")], scale=[1, 1.6]),
        obj("Voice", [{"class": "AudioSource", "clip": sounds["fireA"]}]),
        fountain(1.1),
    ]
    behaviour = {"class": cls, "startPoint": f"{cls}/StartPoint", "endPoint": f"{cls}/EndPoint",
                 "maxDistance": 14.0, "cooldown": 1.6, "audioS": f"{cls}/Voice", "layer": SEES,
                 "maufun": f"{cls}/BloodFountain", "sightLine": f"{cls}/SightLine", "figure": f"{cls}/Figure"}
    behaviour.update(sounds)
    behaviour.update(fields)
    write(f"prefabs/{cls}.json", obj(
        cls, tag="Enemy", layer=ENEMY_LAYER, _about=about,
        components=[{"class": "BoxCollider2D", "size": [0.6, 1.5], "offset": [0, 0.75]},
                    {"class": "Animator", "controller": f"watcher_{kind}"}, behaviour],
        children=children))


def watchers():
    rig = Rig("soldier")
    weapon = rig.path("weapon")
    watcher(rig, "Sniper", "sniper",
            "Sniper: a marksman standing where it is put, watching the line from StartPoint toward EndPoint (point "
            "Sniper.endPoint at a Marker in a map; only its direction counts) for maxDistance units. Anything "
            "tagged Player on the line, disguised or not, sets off its wind-up (the line burns red, a glint at "
            "the scope) and then an instant shot along the line: the ninja dies unless it has left the line, "
            "dashes or holds its shield. It shoots again cooldown seconds after each shot. Any shuriken, dash or "
            "blast kills it; it is not counted as a kill.",
            {"GunHead": "Sniper/Figure/" + weapon + "/GunHead"},
            {"weapon": [obj("GunHead", position=[1.0, 0.02]), glint_obj([0.55, 0.07])]},
            {"fireA": "enemy_gun_shot", "readyA": "enemy_gun_reload", "dieA": "fx_blood_2"})
    watcher(rig, "BanTen", "archer",
            "BanTen: an archer, the same watcher as the Sniper with a slower draw; its arrow kills the ninja on "
            "its line through shield and dash. Only an ordinary shuriken kills it (no kill counted).",
            {"muiTen": "BanTen/Figure/" + rig.path("lower_arm_front") + "/Arrow"},
            {"weapon": [glint_obj([0.18, 0.0])],
             "lower_arm_front": [obj("Arrow", [sprite("enemies/archer/arrow", SORT, 15)], position=[0.0, 0.05],
                                     rotation=-90, active=False)]},
            {"fireA": "enemy_arrow_release", "readyA": "enemy_bow_draw", "dieA": "fx_blood_1"})


# --------------------------------------------------------------- the fliers

def flap(root, period, frames=4):
    """The two wing frames in turn, `frames` changes a clip."""
    up, down = [], []
    for i in range(frames):
        t = round(i * period / frames, 4)
        up.append([t, i % 2 == 0])
        down.append([t, i % 2 == 1])
    return [curve(f"{root}WingUp", "active", up), curve(f"{root}WingDown", "active", down)]


def insect_controller(name, awake_param, root, tint):
    """Asleep: slow wings and a lazy hover; awake: a blur of wings and a
    quicker bob; dead: squashed flat, darkened, fading."""
    base = [1, 1, 1, 1] if tint is None else tint
    dark = [base[0] * 0.45, base[1] * 0.45, base[2] * 0.45, 1]
    gone = dark[:3] + [0]
    body = f"{root}Body"
    bob = root.rstrip("/") or ""
    sleep = {"loop": True, "length": 1.6, "curves": flap(root, 1.6, 4) + [
        curve(bob, "position.y", [[0, 0], [0.8, -0.06], [1.6, 0]]), curve(body, "color", [[0, base]]),
        curve(bob, "scale.y", [[0, 1]]), curve(f"{root}Buzz", "active", [[0, False]])]}
    awake = {"loop": True, "length": 0.32, "curves": flap(root, 0.32, 8) + [
        curve(bob, "position.y", [[0, 0], [0.16, 0.07], [0.32, 0]]), curve(body, "color", [[0, base]]),
        curve(bob, "scale.y", [[0, 1]]), curve(f"{root}Buzz", "active", [[0, True]])]}
    dead = {"length": 0.6, "curves": [
        curve(f"{root}WingUp", "active", [[0, False]]), curve(f"{root}WingDown", "active", [[0, True]]),
        curve(bob, "scale.y", [[0, 1.0], [0.08, 0.45], [0.6, 0.5]]), curve(bob, "position.y", [[0, 0], [0.6, -0.15]]),
        curve(body, "color", [[0, base], [0.1, dark], [0.6, gone]]),
        curve(f"{root}WingDown", "color", [[0, [1, 1, 1, 1]], [0.6, [1, 1, 1, 0]]]),
        curve(f"{root}Buzz", "active", [[0, False]])]}
    params = [{"name": awake_param, "type": "bool"}, {"name": "Dead", "type": "bool"}]
    return {"parameters": params, "defaultState": "Asleep", "clips": {
                f"{name}_asleep": sleep, f"{name}_awake": awake, f"{name}_dead": dead},
            "states": [
                {"name": "Asleep", "clip": f"{name}_asleep", "transitions": [
                    {"to": "Awake", "conditions": [{"param": awake_param}], "duration": 0.05}]},
                {"name": "Awake", "clip": f"{name}_awake", "transitions": [
                    {"to": "Asleep", "conditions": [{"param": awake_param, "op": "False"}], "duration": 0.1}]},
                {"name": "Dead", "clip": f"{name}_dead", "transitions": []}],
            "anyState": [{"to": "Dead", "conditions": [{"param": "Dead"}], "duration": 0.02}]}


def wings_and_body(art, tint, buzz):
    color = {} if tint is None else {"color": "#%02x%02x%02xff" % tuple(int(c * 255) for c in tint[:3])}
    return [obj("WingDown", [sprite(f"enemies/{art}/wing_2", SORT, 1)], active=False),
            obj("Body", [sprite(f"enemies/{art}/body", SORT, 2, **color)]),
            obj("WingUp", [sprite(f"enemies/{art}/wing_1", SORT, 3)]),
            sound("Buzz", buzz, loop=True, playOnAwake=True, volume=0.5)]


def trail():
    return obj("Trail", [{
        "class": "ParticleEmitter", "playOnAwake": True, "looping": True, "emissionRate": 0, "maxParticles": 30,
        "startLifetime": [0.3, 0.6], "startSpeed": [0.1, 0.4], "direction": 270, "spread": 180,
        "startSize": [0.06, 0.12], "startColor": "#e8ff8aa0", "colorOverLife": ["#ffffffff", "#ffffff00"],
        "gravityModifier": 0.0, "sprite": "fx/dot", "sortingLayer": 34}], position=[-0.2, 0])


def insect(cls, awake, speed, tint, about):
    write(f"prefabs/{cls}.json", obj(
        cls, tag="Enemy", layer=ENEMY_LAYER, _about=about,
        components=[{"class": "Rigidbody2D", "mass": 0.5, "gravityScale": 0, "freezeRotation": True,
                     "canSleep": False},
                    {"class": "CircleCollider2D", "radius": 0.36, "friction": 0},
                    {"class": cls, "speed": speed, "AwakeDistance": awake, "AnimatorController": f"{cls}/Sprite",
                     "MySpriteOBJ": f"{cls}/Sprite", "ParticleTrail": f"{cls}/Trail",
                     "EnemyDiesAudio": f"{cls}/Squash"}],
        children=[obj("Sprite", [{"class": "Animator", "controller": "insect_" + cls.lower()}],
                      children=wings_and_body("fly", tint, "enemy_insect_buzz")),
                  trail(), sound("Squash", "enemy_insect_squash")]))
    write(f"anim/insect_{cls.lower()}.json", insect_controller(cls.lower(), "Awake", "", tint))


def fliers():
    insect("Enemy_FlyA", 13.0, 2.6, None,
           "Enemy_FlyA: an insect asleep until the ninja comes within AwakeDistance, then it flies straight at it "
           "(and stops where it is when the ninja gets away). Landing on it from above squashes it and bounces "
           "the ninja up; touching it from the side or below poisons the ninja. A shuriken kills it too.")
    insect("Enemy_FlyingA", 10.0, 2.2, [1.0, 0.55, 0.5, 1.0],
           "Enemy_FlyingA: the armoured red insect. It wakes nearer than Enemy_FlyA and only a stomp kills it: "
           "shurikens, dashes and blasts pass it by.")
    write("prefabs/OngDan.json", obj(
        "OngDan", tag="Ong", layer=ENEMY_LAYER,
        _about="OngDan: a bee that chases the ninja within AwakeDistance and stings it on touch (poison, unless "
               "the shield is up); it survives its sting. Any shuriken, dash or blast kills it, with green blood.",
        components=[{"class": "Rigidbody2D", "mass": 0.2, "gravityScale": 0, "freezeRotation": True,
                     "canSleep": False},
                    {"class": "CircleCollider2D", "radius": 0.28, "isTrigger": True},
                    {"class": "Animator", "controller": "bee"},
                    {"class": "OngDan", "speed": 3.2, "AwakeDistance": 10.0, "EnemyDiesAudio": "OngDan/Squash"}],
        children=[obj("Art", children=wings_and_body("bee", None, "enemy_bee_buzz")),
                  sound("Squash", "enemy_insect_squash")]))
    bee = insect_controller("bee", "Attack", "Art/", None)
    # The sting: the abdomen jabs forward now and then while it chases.
    bee["clips"]["bee_awake"]["curves"].append(curve("Art/Body", "rotation", [[0, 0], [0.16, -8], [0.32, 0]]))
    write("anim/bee.json", bee)


def walker():
    write("prefabs/EnemyOnGround.json", obj(
        "EnemyOnGround", tag="Trap", layer=TRAP_LAYER,
        _about="EnemyOnGround: a spiny beetle shuttling between where it is put and MovePosition (a child 6 units "
               "right, or point EnemyOnGround.MovePosition at a Marker in a map), turning at each end. Its spines "
               "are tagged Trap: touching it kills the ninja. Nothing kills it; jump over it.",
        components=[{"class": "Rigidbody2D", "bodyType": "Kinematic", "freezeRotation": True, "canSleep": False},
                    {"class": "BoxCollider2D", "size": [0.95, 0.55], "offset": [0, 0.3]},
                    {"class": "EnemyOnGround", "speed": 1.6, "MovePosition": "EnemyOnGround/MovePosition"}],
        children=[obj("Art", [{"class": "Animator", "controller": "walker"}], children=[
                      obj("Legs1", [sprite("enemies/walker/legs_1", SORT, 1)]),
                      obj("Legs2", [sprite("enemies/walker/legs_2", SORT, 1)], active=False),
                      obj("Body", [sprite("enemies/walker/body", SORT, 2)])]),
                  obj("MovePosition", position=[6, 0])]))
    write("anim/walker.json", {"parameters": [], "defaultState": "Walk", "clips": {"walker_walk": {
        "loop": True, "length": 0.5, "curves": [
            curve("Legs1", "active", [[0, True], [0.25, False]]), curve("Legs2", "active", [[0, False], [0.25, True]]),
            curve("Body", "position.y", [[0, 0], [0.125, 0.025], [0.25, 0], [0.375, 0.025], [0.5, 0]])]}},
        "states": [{"name": "Walk", "clip": "walker_walk", "transitions": []}], "anyState": []})


# ------------------------------------------------------------- explosives

def fuse_sparks():
    return obj("Fuse", [{
        "class": "ParticleEmitter", "playOnAwake": True, "looping": True, "emissionRate": 40, "maxParticles": 30,
        "startLifetime": [0.1, 0.25], "startSpeed": [0.8, 2.0], "direction": 90, "spread": 120,
        "startSize": [0.04, 0.09], "startColor": "#ffd27aff", "colorOverLife": ["#ffffffff", "#ff5e3a00"],
        "gravityModifier": 0.3, "sprite": "fx/spark", "sortingLayer": 43}], position=[0.15, 0.21])


def explosives():
    for side, scale, word in (("Trai", 0.09091, "left: it flies with an eleventh"),
                              ("Phai", 0.11111, "right: it flies with a ninth")):
        write(f"prefabs/Boom{side}.json", obj(
            f"Boom{side}", layer=PROJECTILE_LAYER,
            _about=f"A bomb thrown to the {word} of the world's gravity (as its thrower aims it), bounces and rolls "
                   "with its fuse fizzing, and after timeExplor seconds sends Exp to every collider within "
                   "ExplorRadius.",
            components=[{"class": "Rigidbody2D", "mass": 0.5, "gravityScale": scale, "angularDrag": 2.0,
                         "continuous": True},
                        {"class": "CircleCollider2D", "radius": 0.18, "bounciness": 0.15, "friction": 1.0},
                        sprite("enemies/bomb", 42),
                        {"class": "Boom", "ExplorRadius": 2.6, "timeExplor": 3.2}],
            children=[fuse_sparks()]))
        write(f"prefabs/LuuDan{side}.json", obj(
            f"LuuDan{side}", layer=PROJECTILE_LAYER,
            _about=f"A grenade thrown to the {word} of the world's gravity (as its thrower aims it). It blows up "
                   "on the first thing it touches, or 5 s after it was thrown, sending Exp to every collider "
                   "within ExplorRadius.",
            components=[{"class": "Rigidbody2D", "mass": 0.4, "gravityScale": scale, "angularDrag": 1.0,
                         "continuous": True},
                        {"class": "CircleCollider2D", "radius": 0.15, "friction": 0.5},
                        sprite("enemies/grenade", 42),
                        {"class": "LuuDan", "ExplorRadius": 3.0}],
            children=[obj("Blink", [sprite("fx/dot", 43, 0, color="#ff5e3aff")], position=[0.0, 0.15],
                          scale=[0.3, 0.3])]))


def build():
    watchers()
    fliers()
    walker()
    explosives()


if __name__ == "__main__":
    build()
