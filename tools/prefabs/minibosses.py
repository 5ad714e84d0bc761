#!/usr/bin/env python3
"""Writes the templates (assets/prefabs) and animator controllers (assets/anim)
of the smaller bosses and arena pieces: the great insect that bursts into a
brood (Enemy_FlyBoss, FlyBossBrood), the dragon carrying a health drop
(HPFlyDrogon) and its trigger (HPFly), the boss gate (CongBoss), the leap
test stand (LeapStand, class jumpboss), a dressed guard figure (Chimera) and
a hovering dragon figure (BossDragon). Standard library only:

    python3 tools/prefabs/minibosses.py

The brood appears at the corners of a 4 x 4 square around the ninja, so it is
slow, waits the insects' first 0.5 s wake test before it moves, and dies to a
shuriken as well as to a stomp: the ninja has time to see it and answer.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from ranged import (ENEMY_LAYER, SORT, curve, insect_controller, obj, sound, sprite, trail,  # noqa: E402
                    write)
from rigkit import Rig  # noqa: E402

TRIGGER_LAYER = 16
WALL_LAYER = 10
CORPSE_LAYER = 19  # meets only the ground and walls: the ninja walks through the dummy
BOSS_TINT = [1.0, 1.0, 1.0, 1.0]
BROOD_TINT = [0.85, 0.7, 1.0, 1.0]
GATE_OPEN, GATE_CLOSE = 0.6, 0.35  # seconds the portcullis takes to rise and to drop
DOOR_OPEN_SCALE = 0.1              # what is left of the portcullis showing when it is up


def hexcolor(tint):
    return "#%02x%02x%02xff" % tuple(int(c * 255) for c in tint[:3])


def insect_body(art, tint, buzz, scale=1.0):
    color = {} if tint == [1.0, 1.0, 1.0, 1.0] else {"color": hexcolor(tint)}
    return [obj("WingDown", [sprite(f"{art}/wing_2", SORT, 1)], active=False, scale=[scale, scale]),
            obj("Body", [sprite(f"{art}/body", SORT, 2, **color)], scale=[scale, scale]),
            obj("WingUp", [sprite(f"{art}/wing_1", SORT, 3)], scale=[scale, scale]),
            sound("Buzz", buzz, loop=True, playOnAwake=True, volume=0.6)]


def insect_template(name, cls, fields, radius, art, tint, scale, about, mass=0.5):
    behaviour = {"class": cls, "AnimatorController": f"{name}/Sprite", "MySpriteOBJ": f"{name}/Sprite",
                 "ParticleTrail": f"{name}/Trail", "EnemyDiesAudio": f"{name}/Squash"}
    behaviour.update(fields)
    controller = "insect_" + name.lower()
    write(f"prefabs/{name}.json", obj(
        name, tag="Enemy", layer=ENEMY_LAYER, _about=about,
        components=[{"class": "Rigidbody2D", "mass": mass, "gravityScale": 0, "freezeRotation": True,
                     "canSleep": False},
                    {"class": "CircleCollider2D", "radius": radius, "friction": 0},
                    behaviour],
        children=[obj("Sprite", [{"class": "Animator", "controller": controller}],
                      children=insect_body(art, tint, "enemy_insect_buzz", scale)),
                  trail(), sound("Squash", "enemy_insect_squash")]))
    write(f"anim/{controller}.json", insect_controller(name.lower(), "Awake", "", tint))


def fliers():
    insect_template(
        "Enemy_FlyBoss", "Enemy_FlyBoss",
        {"speed": 1.7, "AwakeDistance": 13.0, "EnemyChildrent": "FlyBossBrood"}, 0.78, "bosses/flyboss",
        BOSS_TINT, 1.3,
        "Enemy_FlyBoss: the great crowned insect. Asleep until the ninja comes within AwakeDistance, then it "
        "flies straight at it. Shurikens, dashes and blasts pass it by; touching it from the side or below "
        "poisons the ninja. Landing on it from above bursts it: one kill, and four of EnemyChildrent "
        "(FlyBossBrood) appear at the corners of a 4 x 4 square around the ninja.", mass=1.5)
    insect_template(
        "FlyBossBrood", "Enemy_FlyA", {"speed": 1.5, "AwakeDistance": 20.0}, 0.3, "enemies/fly",
        BROOD_TINT, 0.85,
        "FlyBossBrood: the small violet flier the great insect bursts into. It waits for its first wake test "
        "(0.5 s), then drifts slowly at the ninja, and keeps after it across an arena (it wakes within 20 units); "
        "a shuriken or a stomp kills it.")


def dragon():
    flap = {"loop": True, "length": 0.6, "curves": [
        curve("Art", "sprite", [[0, "bosses/dragon/body_1"], [0.3, "bosses/dragon/body_2"]]),
        curve("Art", "position.y", [[0, 0], [0.3, 0.12], [0.6, 0]]),
        curve("Chin", "rotation", [[0, -6], [0.3, 6], [0.6, -6]])]}
    write("anim/dragon_fly.json", {"parameters": [], "defaultState": "Fly", "clips": {"dragon_fly": flap},
                                   "states": [{"name": "Fly", "clip": "dragon_fly", "transitions": []}],
                                   "anyState": []})

    def figure(name):
        return [obj("Art", [sprite("bosses/dragon/body_1", SORT, 2)], scale=[-1, 1]),
                obj("Chin", [sprite("pickups/health", SORT, 3)], position=[-0.58, -0.5], scale=[0.9, 0.9]),
                obj("Pos", position=[-0.58, -0.6]),
                sound("Wings", "boss_dragon_wings", loop=True, playOnAwake=True, volume=0.5),
                sound("Roar", "boss_dragon_roar", playOnAwake=True, volume=0.8)]

    write("prefabs/HPFlyDrogon.json", obj(
        "HPFlyDrogon", tag="Enemy", layer=ENEMY_LAYER,
        _about="HPFlyDrogon: a jade dragon that flies left across the level at flySpeed carrying a health drop. "
               "Place it shown, a screen or so to the right of where the ninja will meet it: it hides itself at "
               "once, and an HPFly trigger (HPFly.Dragon pointing at it) lets it in. The first shuriken or dash "
               "that reaches it drops the CucMau from Pos; it then climbs away out of reach. It is removed "
               "once it is 25 units behind the ninja.",
        components=[{"class": "Rigidbody2D", "bodyType": "Kinematic", "freezeRotation": True, "canSleep": False},
                    {"class": "BoxCollider2D", "size": [3.2, 1.2], "offset": [0.1, -0.1], "isTrigger": True},
                    {"class": "Animator", "controller": "dragon_fly"},
                    {"class": "HPFlyDrogon", "flySpeed": 4.0, "CucMau": "CucMau", "Pos": "HPFlyDrogon/Pos",
                     "Chin": "HPFlyDrogon/Chin"}],
        children=figure("HPFlyDrogon")))
    write("prefabs/HPFly.json", obj(
        "HPFly", layer=TRIGGER_LAYER,
        _about="The dragon trigger: the ninja entering it lets the dragon in (HPFly.Dragon: a HPFlyDrogon of the "
               "map), once. Draw it as a rectangle.",
        components=[{"class": "BoxCollider2D", "size": [1, 6], "isTrigger": True}, {"class": "HPFly"}]))
    write("prefabs/BossDragon.json", obj(
        "BossDragon", layer=0,
        _about="BossDragon: a jade dragon figure hovering where it is put, scenery for a boss's lair; nothing "
               "touches it.",
        components=[{"class": "Animator", "controller": "dragon_fly"}, {"class": "BossDragon"}],
        children=[obj("Art", [sprite("bosses/dragon/body_1", 12, 2)], scale=[-1, 1]),
                  obj("Chin", active=False)]))


def gate():
    door = "Door"
    up = [[0, [1, DOOR_OPEN_SCALE]]]
    down = [[0, [1, 1]]]
    clips = {
        "gate_shut": {"loop": False, "length": 0.1, "curves": [
            curve(door, "scale", down), curve("Solid", "active", [[0, True]])]},
        "gate_opening": {"length": GATE_OPEN, "curves": [
            curve(door, "scale", [[0, [1, 1]], [0.12, [1.03, 0.97]], [GATE_OPEN, [1, DOOR_OPEN_SCALE]]]),
            curve("Solid", "active", [[0, True], [GATE_OPEN * 0.5, False]]),
            curve("Rumble", "active", [[0, True]])]},
        "gate_open": {"loop": True, "length": 1.2, "curves": [
            curve(door, "scale", up), curve("Solid", "active", [[0, False]]), curve("Rumble", "active", [[0, False]]),
            curve("Warn", "color.a", [[0, 0]])]},
        "gate_closing": {"length": GATE_CLOSE + 0.1, "curves": [
            curve(door, "scale", [[0, [1, DOOR_OPEN_SCALE]], [GATE_CLOSE, [1, 1]], [GATE_CLOSE + 0.05, [1.04, 0.96]],
                                  [GATE_CLOSE + 0.1, [1, 1]]]),
            curve("Solid", "active", [[0, False], [GATE_CLOSE * 0.6, True]]),
            curve("Rumble", "active", [[0, True]])],
            "events": [{"time": GATE_CLOSE + 0.1, "operation": "Closed"}]},
        "gate_latch": {"length": 0.3, "curves": [
            curve(door, "scale", [[0, [1, 1]], [0.1, [1.03, 0.97]], [0.3, [1, 1]]]),
            curve("Solid", "active", [[0, True]]), curve("Rumble", "active", [[0, True]])],
            "events": [{"time": 0.3, "operation": "Closed"}]},
    }
    # While it waits for the fight the gate is armed: its crystal glows.
    for name in ("gate_shut", "gate_latch"):
        clips[name]["curves"].append(curve("Warn", "color.a", [[0, 0.9]]))
    for name in ("gate_opening", "gate_closing"):
        clips[name]["curves"].append(curve("Warn", "color.a", [[0, 0.4]]))
    opened = [{"to": "Closing", "conditions": [{"param": "Close"}], "duration": 0.0}]
    control = {
        "parameters": [{"name": "Open", "type": "trigger"}, {"name": "Close", "type": "trigger"}],
        "defaultState": "Shut", "clips": clips,
        "states": [
            {"name": "Shut", "clip": "gate_shut", "transitions": [
                {"to": "Opening", "conditions": [{"param": "Open"}]},
                {"to": "Latch", "conditions": [{"param": "Close"}]}]},
            {"name": "Latch", "clip": "gate_latch", "transitions": [{"to": "Shut", "exitTime": 1.0}]},
            {"name": "Opening", "clip": "gate_opening", "transitions": opened + [{"to": "Open", "exitTime": 1.0}]},
            {"name": "Open", "clip": "gate_open", "transitions": opened},
            {"name": "Closing", "clip": "gate_closing", "transitions": [
                {"to": "Opening", "conditions": [{"param": "Open"}]}, {"to": "Shut", "exitTime": 1.0}]}],
        "anyState": []}
    write("anim/gate_boss.json", control)
    write("prefabs/CongBoss.json", obj(
        "CongBoss", layer=TRIGGER_LAYER,
        _about="CongBoss: the boss gate, placed on the ground. The ninja coming up to it opens it (its touch area "
               "reaches 1.5 units either side). Before the arena is woken it then stays open; an Active (from a "
               "TriggerActive listing it) shuts it at once, and from then on it shuts TimeToClose seconds after "
               "every opening. A touch counts again only 2 s after it has shut.",
        components=[{"class": "BoxCollider2D", "size": [3.0, 3.0], "offset": [0, 1.5], "isTrigger": True},
                    {"class": "Animator", "controller": "gate_boss"},
                    {"class": "CongBoss", "TimeToClose": 2.5}],
        children=[obj("Frame", [sprite("objects/gate_boss_frame", 20, 0)]),
                  obj(door, [sprite("objects/gate_boss_door", 20, 1)], position=[0, 2.72]),
                  obj("Warn", [sprite("fx/dot", 20, 2, color="#b388ffe6")], position=[0, 2.88], scale=[2.2, 2.2]),
                  obj("Solid", [{"class": "BoxCollider2D", "size": [1.0, 2.8], "offset": [0, 1.4]}],
                      tag="Wall", layer=WALL_LAYER),
                  obj("Rumble", [{"class": "AudioSource", "clip": "boss_gate", "playOnAwake": True}],
                      active=False)]))


def leap_stand():
    write("prefabs/LeapStand.json", obj(
        "LeapStand", layer=CORPSE_LAYER,
        _about="LeapStand (class jumpboss): a straw dummy on a test stand. The leap key (leapTest, T) throws it "
               "at gocban degrees above the horizontal toward the side jumpboss.target is on (a Marker), at "
               "speed force. For trying out a boss's leap.",
        components=[{"class": "Rigidbody2D", "mass": 1.0, "freezeRotation": True},
                    {"class": "BoxCollider2D", "size": [0.7, 1.5], "offset": [0, 0.75], "friction": 0.9},
                    {"class": "jumpboss", "gocban": 62, "force": 11, "dir": "LeapStand/Dir",
                     "target": "LeapStand/Target", "minfoce": 6, "maxforce": 16, "minstep": 40, "maxstep": 80}],
        children=[obj("Art", [sprite("objects/leap_stand", SORT, 0)]),
                  obj("Dir", position=[0, 0.75]),
                  obj("Target", position=[6, 0])]))


def chimera():
    rig = Rig("soldier")
    tree = rig.tree("Figure", [], SORT)
    del tree["components"]
    write("prefabs/Chimera.json", obj(
        "Chimera", layer=0,
        _about="Chimera: a guard figure standing still, dressed when it is made: Chimera.targetSlot (a part of "
               "the figure) shows the attachment Chimera.attachmentPath of the rig skeletonDataSource "
               "(assets/sprites/rigs/<name>.json; an attachment name, or kind/part for a kind's swap).",
        components=[{"class": "Chimera", "skeletonDataSource": "soldier", "attachmentPath": "shield/offhand",
                     "targetSlot": "offhand"}],
        children=[tree]))


def build():
    fliers()
    dragon()
    gate()
    leap_stand()
    chimera()


if __name__ == "__main__":
    build()
