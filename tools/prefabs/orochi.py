#!/usr/bin/env python3
"""The serpent boss: writes its template (assets/prefabs/Orochi.json: the
boss, its figure, spirit, orb, ground strike, effects, sounds, health bar and
pre-fight dialogue) and its two animator controllers (assets/anim/orochi.json,
assets/anim/orochi_story.json). The figure is about 5.4 units tall, three and
a half times the ninja, with a wind-up pose for each animated style."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
FIG = 2.0        # the figure's scale: the rig below is drawn at half size
LAYER = 35       # the soldiers' sorting layer
HEAD = "neck/neck2/neck3/head"


def sprite(name, order, **extra):
    return dict({"class": "SpriteRenderer", "sortingLayer": LAYER, "order": order, "sprite": name}, **extra)


def part(name, pos, spr, order, children=(), scale=None):
    o = {"name": name, "position": list(pos), "components": [sprite(spr, order)]}
    if scale:
        o["scale"] = list(scale)
    if children:
        o["children"] = list(children)
    return o


def figure():
    head = part("head", (-0.05, 0.32), "bosses/serpent/head_closed", 9)
    neck3 = part("neck3", (0.1, 0.46), "bosses/serpent/body", 8, [head], scale=(0.85, 0.85))
    neck2 = part("neck2", (-0.05, 0.5), "bosses/serpent/body", 7, [neck3], scale=(0.95, 0.95))
    neck = part("neck", (0.55, 0.95), "bosses/serpent/body", 6, [neck2])
    return {
        "name": "Figure",
        "scale": [FIG, FIG],
        "components": [
            {"class": "Animator", "controller": "orochi"},
            {"class": "OrochiAnimation", "mainScript": "Orochi"},
            {"class": "PlayAudioSource", "SoundSource": "Orochi/Sounds/Death"},
        ],
        "children": [
            part("tail", (-0.85, 0.33), "bosses/serpent/tail", 1),
            part("body0", (-0.55, 0.4), "bosses/serpent/body", 2),
            part("body1", (0.0, 0.42), "bosses/serpent/body", 3),
            part("body2", (0.45, 0.55), "bosses/serpent/body", 4),
            neck,
        ],
    }


def emitter(name, pos=(0, 0), **fields):
    c = {"class": "ParticleEmitter", "playOnAwake": False, "looping": False, "duration": 0.5, "emissionRate": 0,
         "sortingLayer": 50, "order": 2}
    c.update(fields)
    return {"name": name, "position": list(pos), "components": [c]}


def burst(name, sprite_name, count, colors, speed=(3, 8), size=(0.2, 0.5), life=(0.3, 0.5), spread=360, direction=90,
          gravity=0.0, pos=(0, 0)):
    return emitter(name, pos, bursts=[[0, count]], maxParticles=count, startLifetime=list(life),
                   startSpeed=list(speed), direction=direction, spread=spread, startSize=list(size),
                   startRotation=[0, 360], sizeOverLife=[1, 0.2], colorOverLife=colors, gravityModifier=gravity,
                   sprite=sprite_name)


def sound(name, clip, volume=1.0, **extra):
    c = {"class": "AudioSource", "volume": volume}
    if clip:
        c["clip"] = clip
    c.update(extra)
    return {"name": name, "components": [c]}


def ui(name, anchor_min, anchor_max, pos, size, comps=(), children=(), active=True, pivot=(0.5, 0.5)):
    o = {"name": name, "components": [{"class": "UiRect", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
                                        "pivot": list(pivot), "position": list(pos), "size": list(size)}] + list(comps)}
    if not active:
        o["active"] = False
    if children:
        o["children"] = list(children)
    return o


def health_bar():
    fill = ui("Fill", (0, 0), (1, 1), (0, 0), (-12, -12), [
        {"class": "UiImage", "color": "#b3324aff", "fillMethod": "Horizontal", "fillOrigin": "Left", "fillAmount": 1.0}])
    frame = ui("Frame", (0.5, 1), (0.5, 1), (0, -130), (900, 46), [{"class": "UiImage", "color": "#1e1a24e6"}], [fill],
               active=False)
    name = ui("Name", (0.5, 1), (0.5, 1), (0, -185), (900, 50), [
        {"class": "UiText", "text": "OROCHI", "fontSize": 38, "color": "#e6d8ff", "alignment": "MiddleCenter",
         "bold": True}], active=False)
    return {"name": "HealthBar",
            "components": [{"class": "Canvas", "referenceResolution": [1920, 1080], "scaleMode": "MatchHeight",
                            "sortOrder": 12}],
            "children": [frame, name]}


LINES = [
    ("Orochi", "So the little shadow climbed all the way to my shrine."),
    ("Ninja", "Your soldiers are scattered. Only you are left."),
    ("Orochi", "Then come closer, and feed my spirit."),
]


def story():
    line_objs = []
    for i, (who, text) in enumerate(LINES):
        line_objs.append(ui("Line%d" % (i + 1), (0.5, 0), (0.5, 0), (0, 150), (1300, 200), [], [
            ui("Who", (0, 1), (0, 1), (40, -30), (400, 50), [
                {"class": "UiText", "text": who, "fontSize": 40, "color": "#c9a227" if who == "Ninja" else "#b388ff",
                 "alignment": "MiddleLeft", "bold": True}], pivot=(0, 0.5)),
            ui("Text", (0, 0), (1, 1), (0, -20), (-80, -70), [
                {"class": "UiText", "text": text, "fontSize": 44, "color": "#f3e6c8", "alignment": "MiddleLeft"}]),
        ], active=False))
    panel = ui("Panel", (0.5, 0), (0.5, 0), (0, 150), (1400, 240), [
        {"class": "UiImage", "color": "#1e1a24e6"}], active=False)
    return {"name": "Story",
            "components": [
                {"class": "Canvas", "referenceResolution": [1920, 1080], "scaleMode": "MatchHeight", "sortOrder": 20},
                {"class": "Animator", "controller": "orochi_story"},
                {"class": "ChatStory", "orochi": "Orochi"},
            ],
            "children": [panel] + line_objs}


def template():
    spirit_trail = burst("Trail", "fx/dot", 1, ["#b388ffcc", "#b388ff00"])
    spirit_trail["components"][0].update({"looping": True, "playOnAwake": True, "emissionRate": 25, "bursts": [],
                                          "maxParticles": 40, "startSpeed": [0.2, 0.6], "startLifetime": [0.4, 0.7],
                                          "startSize": [0.2, 0.4]})
    soul = {
        "name": "Soul", "tag": "Enemy", "layer": 11, "position": [100, 100],
        "components": [
            {"class": "Rigidbody2D", "bodyType": "Kinematic"},
            {"class": "CircleCollider2D", "radius": 0.45, "isTrigger": True},
            {"class": "OrochiSoul", "speed": 2.6, "timeToRespaw": 14.0, "hp": 3, "AwakeDistance": 20.0,
             "eff": "Orochi/Soul/Eff", "diePos": [3, 4, 0], "boss": "Orochi"},
        ],
        "children": [{"name": "Eff", "active": False, "scale": [0.9, 0.9],
                      "components": [sprite("bosses/serpent/spirit", 20),
                                     {"class": "AudioSource", "clip": "boss_summon", "playOnAwake": True}],
                      "children": [spirit_trail]}],
    }
    orb_trail = {"name": "Trail", "components": [
        sprite("bosses/serpent/orb", 30),
        {"class": "ParticleEmitter", "playOnAwake": False, "looping": True, "duration": 1.0, "emissionRate": 60,
         "maxParticles": 80, "startLifetime": [0.3, 0.6], "startSpeed": [0.2, 1.0], "spread": 360,
         "startSize": [0.4, 0.8], "sizeOverLife": [1, 0.1], "colorOverLife": ["#d9b8ffff", "#4a1f3d00"],
         "sprite": "fx/smoke", "sortingLayer": 50, "order": 1}]}
    strike_hit = lambda name, size, offset: {  # noqa: E731
        "name": name, "tag": "TrapLua", "layer": 15, "active": False,
        "components": [{"class": "BoxCollider2D", "size": size, "offset": offset, "isTrigger": True},
                       sprite("bosses/serpent/strike", 40),
                       {"class": "AudioSource", "clip": "boss_ground_strike", "playOnAwake": True}]}
    skill_eff = {
        "name": "SkillEff", "active": False, "components": [
            {"class": "ParticleEmitter", "playOnAwake": True, "looping": True, "duration": 1.0, "emissionRate": 70,
             "maxParticles": 120, "startLifetime": [0.5, 0.9], "startSpeed": [1.0, 3.5], "direction": 90, "spread": 50,
             "startSize": [0.3, 0.6], "colorOverLife": ["#ffd27aff", "#ff5e3a00"], "sprite": "fx/ember",
             "sortingLayer": 50, "order": 1},
            {"class": "AudioSource", "clip": "boss_orb", "playOnAwake": True}],
        "children": [strike_hit("GolemCol", [1.6, 2.2], [0, 1.1]),
                     dict(strike_hit("RockCol", [3.4, 1.2], [0, 0.6]), position=[0, 0], scale=[1.8, 0.6])],
    }
    sounds = {"name": "Sounds", "children": [
        sound("Thrust", None), sound("Leap", "boss_leap"), sound("Land", "boss_land"),
        sound("Teleport", "boss_teleport"), sound("TeleportIn", "boss_teleport"), sound("Death", "boss_death"),
        sound("Theme", "music_lair", music=True, loop=True),
    ]}
    boss = {
        "name": "OrochiBoss", "class": "OrochiBoss",
        "boderInL": "Orochi/BoderInL", "boderInR": "Orochi/BoderInR",
        "boderOutL": "Orochi/BoderOutL", "boderOutR": "Orochi/BoderOutR",
        "speed": 1.8, "speedFollow": 2.2, "hp": 30, "watchDistance": 22.0,
        "attackDistance": [3.2, 7.0, 10.0, 12.0], "EnemyDead": True,
        "startPoint": "Orochi/StartPoint", "jumpDir": "Orochi/JumpDir", "force": 12.0, "gocBan": 60.0,
        "ExplorRadius": 3.0, "anim": "Orochi/Sprite/Figure", "MySpriteOBJ": "Orochi/Sprite",
        "layer": [8, 9, 10, 20], "EnemyDiesAudio": "Orochi/Sounds/Death",
        "ChemFx1": "Orochi/ChemFx/Right", "ChemFx2": "Orochi/ChemFx/Left", "RoiFx": "Orochi/RoiFx",
        "TeleOut": "Orochi/TeleOut", "TeleIn": "Orochi/TeleIn", "ChemFxObj": "Orochi/ChemFx",
        "attackingTime": [1.6, 1.8, 1.2, 3.5], "timeWait": 6.0, "soul": "Orochi/Soul",
        "SummonPoint": "Orochi/SummonPoint", "hpOrochiFill": "Orochi/HealthBar/Frame/Fill",
        "explBlack": "Orochi/ExplBlack", "trainBlack": "Orochi/Orb/Trail", "skillEff": "Orochi/SkillEff",
        "skill1": "Orochi/Sounds/Thrust", "skill2nhay": "Orochi/Sounds/Leap", "skill2td": "Orochi/Sounds/Land",
        "skill3out": "Orochi/Sounds/Teleport", "skill3in": "Orochi/Sounds/TeleportIn",
        "skill1Clip": ["voice_boss_thrust_1", "voice_boss_thrust_2", "voice_boss_thrust_3"],
        "lobHeight": 4.0, "lobTime": 1.0, "bl": "Orochi/Orb",
        "golemCol": "Orochi/SkillEff/GolemCol", "rockCol": "Orochi/SkillEff/RockCol",
        "HpImage": ["Orochi/HealthBar/Frame", "Orochi/HealthBar/Name"],
        "storyAnimationUI": "Orochi/Story", "bossTheme": "Orochi/Sounds/Theme",
    }
    del boss["name"]
    return {
        "_about": "The serpent boss, made by tools/prefabs/orochi.py (edit the generator). Placed dormant: the arena's TriggerActive sends it \"Active\". Markers BoderInL/R (patrol) and BoderOutL/R (pursuit) come as children; in a map point OrochiBoss.boderInL ... boderOutR at Marker points. The spirit, the orb, the ground strike and the effects are freed into the level at start. The ground strike strikes at y 0: the arena floor is at height 0.",
        "_tuning": "watchDistance 22 sees across the 36-unit arena, so shurikens from afar draw it on. speedFollow 2.2 lets the spirit, which flies at 2.6, come down on the ninja well ahead of the serpent, so it can be met on its own. The spirit falls to 3 shurikens or one dash and comes back 14 s after it was cut down: by then a dash at its lowest level (16 s) is ready again.",
        "name": "Orochi", "tag": "Enemy", "layer": 11,
        "components": [
            {"class": "Rigidbody2D", "mass": 60, "gravityScale": 1, "freezeRotation": True, "canSleep": False},
            {"class": "BoxCollider2D", "size": [2.2, 4.6], "offset": [0, 2.3], "friction": 0},
            boss,
        ],
        "children": [
            {"name": "Sprite", "children": [figure()]},
            {"name": "StartPoint", "position": [0, 0.9]},
            {"name": "JumpDir", "position": [0, 1]},
            {"name": "SummonPoint", "position": [0, 6]},
            {"name": "ChemFx", "children": [
                burst("Right", "fx/spark", 18, ["#fff1c4ff", "#ff5e3a00"], speed=(6, 12), size=(0.2, 0.4),
                      direction=0, spread=30, pos=(2.5, 2.0)),
                burst("Left", "fx/spark", 18, ["#fff1c4ff", "#ff5e3a00"], speed=(6, 12), size=(0.2, 0.4),
                      direction=180, spread=30, pos=(-2.5, 2.0))]},
            burst("RoiFx", "fx/dust", 40, ["#ff5e3aff", "#22182b00"], speed=(4, 10), size=(0.4, 0.9),
                  direction=90, spread=160, gravity=0.6),
            burst("TeleOut", "fx/smoke", 45, ["#d9b8ffff", "#b388ff00"], speed=(1, 4), size=(0.9, 1.8),
                  life=(0.5, 0.9)),
            burst("TeleIn", "fx/smoke", 45, ["#ffffffff", "#b388ff00"], speed=(1, 4), size=(0.9, 1.8),
                  life=(0.5, 0.9)),
            burst("ExplBlack", "fx/smoke", 50, ["#1b1026ff", "#b388ff00"], speed=(2, 7), size=(0.6, 1.4),
                  life=(0.5, 0.9)),
            {"name": "Orb", "position": [100, 100], "children": [orb_trail]},
            skill_eff,
            soul,
            sounds,
            health_bar(),
            dict(story(), active=False),
            {"name": "BoderInL", "position": [-5, 0]},
            {"name": "BoderInR", "position": [5, 0]},
            {"name": "BoderOutL", "position": [-12, 0]},
            {"name": "BoderOutR", "position": [12, 0]},
        ],
    }


# ---- Animation ------------------------------------------------------------

def c(path, prop, keys, **extra):
    return dict({"path": path, "property": prop, "keys": keys}, **extra)


def breathe(length, amp):
    t = length
    return [c("neck", "rotation", [[0, 0], [t / 2, amp], [t, 0]]),
            c("neck/neck2", "rotation", [[0, 0], [t / 2, -amp], [t, 0]]),
            c(HEAD, "rotation", [[0, 0], [t / 2, amp * 0.6], [t, 0]]),
            c("body1", "scale.y", [[0, 1], [t / 2, 1.05], [t, 1]])]


def neutral():
    return [c("neck", "rotation", [[0, 0]]), c("neck/neck2", "rotation", [[0, 0]]),
            c(HEAD, "rotation", [[0, 0]]), c("neck", "position", [[0, [0.55, 0.95]]]),
            c(HEAD, "sprite", [[0, "bosses/serpent/head_closed"]])]


def controller():
    clips = {
        "dormant": {"loop": True, "length": 3.0, "curves": neutral()[3:] + [
            c("neck", "rotation", [[0, -40], [1.5, -36], [3.0, -40]]),
            c("neck/neck2", "rotation", [[0, -30]]), c(HEAD, "rotation", [[0, -10]])]},
        "idle": {"loop": True, "length": 1.6, "curves": neutral()[3:] + breathe(1.6, 5)},
        "slither": {"loop": True, "length": 0.6, "curves": neutral()[3:] + breathe(0.6, 8) + [
            c("tail", "rotation", [[0, -6], [0.3, 6], [0.6, -6]]),
            c("body0", "position.y", [[0, 0.4], [0.3, 0.46], [0.6, 0.4]])]},
        # Thrust: the neck draws back and the jaws open (0-0.5 s), then the head lunges.
        "thrust": {"length": 1.1, "curves": [
            c("neck", "rotation", [[0, 0], [0.45, 28], [0.58, -30], [0.8, -30], [1.1, 0]]),
            c("neck/neck2", "rotation", [[0, 0], [0.45, 18], [0.58, -25], [0.8, -25], [1.1, 0]]),
            c(HEAD, "rotation", [[0, 0], [0.45, 12], [0.58, 10], [1.1, 0]]),
            c("neck", "position", [[0, [0.55, 0.95]], [0.45, [0.2, 0.95]], [0.58, [0.95, 0.9]], [0.8, [0.95, 0.9]],
                                   [1.1, [0.55, 0.95]]]),
            c(HEAD, "sprite", [[0, "bosses/serpent/head_closed"], [0.2, "bosses/serpent/head_open"],
                               [0.85, "bosses/serpent/head_closed"]]),
            c(HEAD, "color", [[0, [1, 1, 1, 1]], [0.3, [1, 0.6, 0.5, 1]], [0.55, [1, 1, 1, 1]]])],
            "events": [{"time": 0.5, "operation": "ChemFx"}, {"time": 0.58, "operation": "Xien"}]},
        # Leap: the coils spring and the head tucks in, open-jawed, until the landing.
        "leap": {"length": 1.0, "curves": [
            c("body1", "scale.y", [[0, 0.7], [0.15, 1.2], [0.68, 1.1], [0.72, 0.7], [1.0, 1]]),
            c("neck", "rotation", [[0, -20], [0.2, 20], [0.68, 10], [0.75, -25], [1.0, 0]]),
            c("tail", "rotation", [[0, 0], [0.2, -30], [0.68, -20], [0.75, 10], [1.0, 0]]),
            c(HEAD, "sprite", [[0, "bosses/serpent/head_open"], [0.8, "bosses/serpent/head_closed"]])],
            "events": [{"time": 0.7, "operation": "Roi"}]},
        # Summon: the head rears up and the jaws open to call the spirit out.
        "summon": {"length": 1.3, "curves": [
            c("neck", "rotation", [[0, 0], [0.6, 18], [1.0, 18], [1.3, 0]]),
            c("neck/neck2", "rotation", [[0, 0], [0.6, 10], [1.3, 0]]),
            c(HEAD, "rotation", [[0, 0], [0.6, 35], [1.0, 35], [1.3, 0]]),
            c(HEAD, "sprite", [[0, "bosses/serpent/head_closed"], [0.5, "bosses/serpent/head_open"],
                               [1.1, "bosses/serpent/head_closed"]])],
            "events": [{"time": 0.85, "operation": "GoiQuai"}]},
        "die": {"length": 2.5, "curves": [
            c("neck", "rotation", [[0, 0], [0.4, 20], [1.2, -70]]),
            c("neck/neck2", "rotation", [[0, 0], [1.2, -40]]),
            c(HEAD, "sprite", [[0, "bosses/serpent/head_open"]]),
            c("body1", "scale.y", [[0, 1], [1.2, 0.6]]), c("tail", "rotation", [[0, 0], [1.2, 15]])],
            "events": [{"time": 0.0, "operation": "PlayAudio"}]},
    }
    return {
        "parameters": [
            {"name": "Follow", "type": "bool"}, {"name": "Active", "type": "bool"},
            {"name": "AttackStyle", "type": "int"}, {"name": "Attack", "type": "trigger"},
            {"name": "Summon", "type": "trigger"}, {"name": "Die", "type": "trigger"}],
        "defaultState": "Dormant",
        "clips": clips,
        "states": [
            {"name": "Dormant", "clip": "dormant", "transitions": [
                {"to": "Idle", "duration": 0.4, "conditions": [{"param": "Active"}]}]},
            {"name": "Idle", "clip": "idle", "transitions": [
                {"to": "Slither", "duration": 0.15, "conditions": [{"param": "Follow"}]}]},
            {"name": "Slither", "clip": "slither", "transitions": [
                {"to": "Idle", "duration": 0.15, "conditions": [{"param": "Follow", "op": "False"}]}]},
            {"name": "Thrust", "clip": "thrust", "transitions": [{"to": "Idle", "exitTime": 1.0, "duration": 0.1}]},
            {"name": "Leap", "clip": "leap", "transitions": [{"to": "Idle", "exitTime": 1.0, "duration": 0.1}]},
            {"name": "Summon", "clip": "summon", "transitions": [{"to": "Idle", "exitTime": 1.0, "duration": 0.1}]},
            {"name": "Die", "clip": "die"},
        ],
        "anyState": [
            {"to": "Die", "conditions": [{"param": "Die"}]},
            {"to": "Thrust", "conditions": [{"param": "Attack"}, {"param": "AttackStyle", "op": "Equals", "value": 0}]},
            {"to": "Leap", "conditions": [{"param": "Attack"}, {"param": "AttackStyle", "op": "Equals", "value": 1}]},
            {"to": "Summon", "conditions": [{"param": "Summon"}]},
        ],
    }


LINE_TIME = 2.6  # seconds each line of the dialogue stays up


def story_controller():
    curves = [c("Panel", "active", [[0, True], [LINE_TIME * len(LINES), False]])]
    for i in range(len(LINES)):
        keys = ([[0, False]] if i else []) + [[LINE_TIME * i, True], [LINE_TIME * (i + 1), False]]
        curves.append(c("Line%d" % (i + 1), "active", keys))
    return {
        "parameters": [{"name": "Action", "type": "trigger"}],
        "defaultState": "Hidden",
        "states": [
            {"name": "Hidden", "transitions": [{"to": "Talk", "conditions": [{"param": "Action"}]}]},
            {"name": "Talk", "clip": {"length": LINE_TIME * len(LINES), "curves": curves,
                                      "events": [{"time": LINE_TIME * len(LINES), "operation": "Chien"}]}},
        ],
    }


def write(rel, doc):
    path = os.path.join(ROOT, rel)
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")
    print("wrote", rel)


if __name__ == "__main__":
    write("assets/prefabs/Orochi.json", template())
    write("assets/anim/orochi.json", controller())
    write("assets/anim/orochi_story.json", story_controller())
