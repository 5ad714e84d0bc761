#!/usr/bin/env python3
"""Writes the traps' and pickups' templates (assets/prefabs) and their animator
controllers (assets/anim). Standard library only:

    python3 tools/prefabs/traps.py

Every trap winds up before it can hurt: a glow over its deadly part, a shake or
a spray, for at least 0.35 s. The timings live here, next to the clips that
show them, so the look and the lethal window cannot drift apart.

A trap whose art belongs to a world carries a `WorldLook` on its root and one
look per world (an inactive object named after the world) wherever that art
sits; the level loader shows the level's own.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..", "assets")

TRAP_LAYER = 15      # "Trap": collides with everything
TRIGGER_LAYER = 16   # "Trigger"
WALL_LAYER = 10
GROUND_LAYER = 9
PICKUP_LAYER = 14
CORPSE_LAYER = 19    # collides with the ground only: the falling cage
WORLDS = ("truc", "rung", "nui", "boss")


def write(rel, data):
    path = os.path.join(ROOT, rel)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def sprite(name, s, layer=21, order=0, **extra):
    c = {"class": "SpriteRenderer", "sprite": s, "sortingLayer": layer}
    if order:
        c["order"] = order
    c.update(extra)
    return c


def obj(name, components=(), children=(), **fields):
    o = {"name": name}
    o.update(fields)
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def art(s, layer=21, order=0, name="Art", **fields):
    return obj(name, [sprite(name, s, layer, order)], **fields)


def looks(make, **fields):
    """One look per world, `make(world)` giving each one's parts."""
    return [obj(w, children=make(w), active=False, **fields) for w in WORLDS]


def glow(name, s="objects/warn_glow", size=1.0, **fields):
    """Hidden (scale 0) until a clip grows it: the wind-up."""
    return obj(name, [sprite(name, s, 30, 5)], scale=[0, 0], **fields)


def sound(name, clip, **extra):
    c = {"class": "AudioSource", "clip": clip}
    c.update(extra)
    return obj(name, [c])


def burst(name, sprite_name, count, color, speed=(1, 3), life=(0.3, 0.6), size=(0.1, 0.25), spread=160,
          gravity=1.0, direction=90, layer=50, **fields):
    return obj(name, [{"class": "ParticleEmitter", "playOnAwake": False, "looping": False, "duration": 0.5,
                       "emissionRate": 0, "bursts": [[0, count]], "maxParticles": count,
                       "startLifetime": list(life), "startSpeed": list(speed), "direction": direction,
                       "spread": spread, "startSize": list(size), "startRotation": [0, 360],
                       "sizeOverLife": [1, 0.3], "startColor": color,
                       "colorOverLife": ["#ffffffff", "#ffffff00"], "gravityModifier": gravity,
                       "sprite": sprite_name, "sortingLayer": layer}], **fields)


def curve(path, prop, keys, interpolation=None):
    c = {"path": path, "property": prop, "keys": keys}
    if interpolation:
        c["interpolation"] = interpolation
    return c


def pulse(path, t0, t1, peak=1.0, beats=3):
    """A glow that swells in `beats` throbs between t0 and t1, then is gone."""
    keys = [[0, [0, 0]], [t0, [0, 0]]]
    step = (t1 - t0) / beats
    for i in range(beats):
        a = t0 + i * step
        grow = peak * (0.5 + 0.5 * (i + 1) / beats)
        keys += [[round(a + step * 0.5, 3), [grow, grow]], [round(a + step, 3), [grow * 0.45, grow * 0.45]]]
    keys[-1] = [round(t1, 3), [peak, peak]]
    return curve(path, "scale", keys)


def rope(top, length=8.0):
    """A rope hanging from above the screen down to `top` (the top of what it holds)."""
    dot = 0.32  # fx/dot is 32 px at 100 px a unit
    return obj("Rope", [sprite("Rope", "fx/dot", 20, color="#c9a66bff")], position=[0, top + length / 2],
               scale=[0.6, length / dot])


def controller(states, parameters=(), default=None):
    c = {"parameters": list(parameters), "states": states}
    if default:
        c["defaultState"] = default
    return c


# ------------------------------------------------------------------- traps

def spring_spikes():
    """Trap1: stakes hidden under a slotted plate spring up under whoever steps on it."""
    windup, up, down, end = 0.4, 0.47, 1.1, 1.5
    write("prefabs/SpringSpikes.json", obj(
        "SpringSpikes", layer=TRIGGER_LAYER,
        _about="Stakes under a slotted plate: stepping into its area winds it up (the slits glow) and "
               "0.4 s later the stakes spring up, deadly to touch, then sink again. Run on, don't stop.",
        components=[
            {"class": "BoxCollider2D", "size": [2.6, 1.6], "offset": [0, 0.8], "isTrigger": True},
            {"class": "Animator", "controller": "trap_spring_spikes"},
            {"class": "Trap1", "Trap1Sound": "SpringSpikes/Sound", "Dust": "SpringSpikes/Dust",
             "vec3": "SpringSpikes/DustAt"}],
        children=[
            obj("Spikes", tag="Trap", layer=TRAP_LAYER, position=[0, -0.55],
                components=[{"class": "Rigidbody2D", "bodyType": "Kinematic"},
                            {"class": "BoxCollider2D", "size": [1.5, 0.4], "offset": [0, 0.2]}],
                # Behind the ground (terrain sorts at 10): sunk, they stay out of sight.
                children=[art("objects/spikes", 9, scale=[1.6, 1.2])]),
            art("objects/trap_plate", 22, name="Plate", position=[0, -0.12]),
            glow("Glow", position=[0, 0.2]),
            sound("Sound", "trap_spike"),
            burst("Dust", "fx/dust", 10, "#b7a58cff", speed=(0.8, 2.4), size=(0.25, 0.5), gravity=0.2),
            obj("DustAt", position=[0, 0.1])]))
    write("anim/trap_spring_spikes.json", controller(
        parameters=[{"name": "Action", "type": "trigger"}],
        states=[
            {"name": "Idle", "clip": {"loop": True, "length": 1.0, "curves": [
                curve("Spikes", "position", [[0, [0, -0.55]]]), curve("Glow", "scale", [[0, [0, 0]]]),
                curve("Plate", "color", [[0, [1, 1, 1, 1]]])]},
             "transitions": [{"to": "Spring", "conditions": [{"param": "Action"}]}]},
            {"name": "Spring", "clip": {"length": end, "curves": [
                # The glow spans the whole plate and the plate flushes red twice: the warning reads at a run.
                curve("Glow", "scale", [[0, [1.2, 0.6]], [0.2, [2.4, 1.0]], [windup, [2.8, 1.3]], [up, [0, 0]]]),
                curve("Plate", "color", [[0, [1, 1, 1, 1]], [0.1, [1, 0.45, 0.3, 1]], [0.2, [1, 0.8, 0.7, 1]],
                                         [0.3, [1, 0.45, 0.3, 1]], [windup, [1, 0.6, 0.45, 1]], [up, [1, 1, 1, 1]]]),
                curve("Plate", "position.x", [[0, 0], [0.05, 0.04], [0.1, -0.04], [0.15, 0.04], [0.2, -0.04],
                                              [0.25, 0.04], [0.3, -0.04], [windup, 0]]),
                curve("Spikes", "position", [[0, [0, -0.55]], [windup, [0, -0.5]], [up, [0, 0]], [down, [0, 0]],
                                             [end, [0, -0.55]]])],
                "events": [{"time": windup, "operation": "PlaySoundTrap1"}]},
             "transitions": [{"to": "Idle", "exitTime": 1.0}]}]))


def drop_trap():
    """Trap2: a block hanging on a rope drops when the ninja passes under the release."""
    write("prefabs/DropTrap.json", obj(
        "DropTrap", components=[{"class": "WorldLook"}],
        _about="A block hung over the way. The ninja entering Release (the tall box under it) cuts the rope: "
               "the block falls, deadly, and sinks away in a kill zone. Let it drop, then go.",
        children=[
            obj("Release", layer=TRIGGER_LAYER,
                components=[{"class": "BoxCollider2D", "size": [2.0, 5.0], "offset": [-1.2, 2.5], "isTrigger": True},
                            {"class": "Trap2", "mainTrap": "DropTrap/Block", "hanging": "DropTrap/Release/Hanging"}],
                children=[obj("Hanging", position=[0, 5.6], children=[
                    *looks(lambda w: [art(f"objects/falling_block_{w}", 21)]),
                    rope(0.31)])]),
            obj("Block", tag="Trap", layer=TRAP_LAYER, active=False, position=[0, 5.6],
                components=[{"class": "Rigidbody2D", "mass": 6, "freezeRotation": True, "continuous": True},
                            {"class": "BoxCollider2D", "size": [1.9, 0.62]},
                            {"class": "Trap2Childrent", "trap2Sound": "DropTrap/Block/Sound"}],
                children=[*looks(lambda w: [art(f"objects/falling_block_{w}", 21)]),
                          sound("Sound", "trap_drop", playOnAwake=True)])]))


def blade_saw():
    """Trap3: a spinning blade, heard only near the ninja."""
    write("prefabs/BladeSaw.json", obj(
        "BladeSaw", tag="Trap", layer=TRAP_LAYER,
        _about="A spinning saw blade, deadly to touch; its whirr is heard while the ninja is within 20 units.",
        components=[{"class": "CircleCollider2D", "radius": 0.5},
                    {"class": "Trap3", "trap3AudioSource": "BladeSaw/Sound"}],
        children=[obj("Art", [sprite("Art", "objects/saw", 21), {"class": "Animator", "controller": "trap_saw_spin"}]),
                  sound("Sound", "trap_blade_loop", loop=True, volume=0.6)]))
    write("anim/trap_saw_spin.json", controller(states=[
        {"name": "Spin", "clip": {"loop": True, "length": 0.5, "curves": [
            curve("", "rotation", [[0, 0], [0.25, -180], [0.5, -360]], "linear")]}}]))


def flame_tongue():
    write("prefabs/FlameTongue.json", obj(
        "FlameTongue", tag="TrapLua", layer=TRAP_LAYER,
        _about="One flame from a twin jet: a burning trigger that is gone after deadTime.",
        components=[{"class": "BoxCollider2D", "size": [0.6, 2.3], "offset": [0, 1.2], "isTrigger": True},
                    {"class": "DeadTime", "deadTime": 0.8}],
        children=[obj("Art", [sprite("Art", "objects/flame_jet", 32),
                              {"class": "Animator", "controller": "trap_flame_tongue"}])]))
    write("anim/trap_flame_tongue.json", controller(states=[
        {"name": "Burn", "clip": {"length": 0.8, "curves": [
            curve("", "scale", [[0, [0.6, 0.2]], [0.08, [1.0, 1.0]], [0.2, [0.9, 1.05]], [0.35, [1.05, 0.95]],
                                [0.5, [0.95, 1.05]], [0.65, [0.9, 0.9]], [0.8, [0.4, 0.2]]]),
            curve("", "color.a", [[0, 1], [0.6, 1], [0.8, 0]])]}}]))


def nozzle(name, x):
    return obj(name, position=[x, 0], children=[
        art("objects/flame_nozzle", 22),
        obj("Mouth", position=[0, 0.55]),
        glow("Glow", position=[0, 0.55])])


def flame_jet_twin():
    """Trap6: two nozzles that fire flames together."""
    windup, fire, end = 1.3, 2.0, 3.2
    flame_tongue()
    write("prefabs/FlameJetTwin.json", obj(
        "FlameJetTwin",
        _about="Twin flame nozzles: every 3.2 s they glow for 0.7 s, then each blows a flame (FlameTongue, "
               "burning) for 0.8 s. Pass in the pause after a flame.",
        components=[{"class": "Animator", "controller": "trap_flame_twin"},
                    {"class": "Trap6", "trap6AudioSource": "FlameJetTwin/Sound", "TiaLua": "FlameTongue",
                     "vec3": ["FlameJetTwin/NozzleL/Mouth", "FlameJetTwin/NozzleR/Mouth"]}],
        children=[nozzle("NozzleL", -0.6), nozzle("NozzleR", 0.6), sound("Sound", "trap_flame")]))
    write("anim/trap_flame_twin.json", controller(states=[
        {"name": "Cycle", "clip": {"loop": True, "length": end, "curves": [
            pulse("NozzleL/Glow", windup, fire, 1.0), pulse("NozzleR/Glow", windup, fire, 1.0),
            curve("NozzleL/Glow", "scale", [[0, [0, 0]], [windup, [0, 0]], [fire - 0.2, [0.8, 0.8]],
                                            [fire, [1.0, 1.0]], [fire + 0.05, [0, 0]], [end, [0, 0]]]),
            curve("NozzleR/Glow", "scale", [[0, [0, 0]], [windup, [0, 0]], [fire - 0.2, [0.8, 0.8]],
                                            [fire, [1.0, 1.0]], [fire + 0.05, [0, 0]], [end, [0, 0]]])],
            "events": [{"time": fire, "operation": "Trap6PlaySound"}]}}]))


def flame_jet():
    """Trap7: one nozzle whose flame the animation switches on and off."""
    windup, fire, out, end = 1.0, 1.8, 2.8, 3.4
    write("prefabs/FlameJet.json", obj(
        "FlameJet",
        _about="A single flame nozzle: every 3.4 s it glows for 0.8 s, then burns (Flame, burning) for 1 s.",
        components=[{"class": "Animator", "controller": "trap_flame_single"},
                    {"class": "Trap7", "trap7AudioSource": "FlameJet/Sound", "TiaLua": "FlameJet/Fire",
                     "Up": "FlameJet/Mouth"}],
        children=[
            art("objects/flame_nozzle", 22, name="Nozzle"),
            obj("Mouth", position=[0, 0.55]),
            glow("Glow", position=[0, 0.55]),
            obj("Flame", tag="TrapLua", layer=TRAP_LAYER, active=False, position=[0, 0.5],
                components=[{"class": "BoxCollider2D", "size": [0.6, 2.3], "offset": [0, 1.2], "isTrigger": True}],
                children=[art("objects/flame_jet", 32)]),
            obj("Fire", [{"class": "ParticleEmitter", "playOnAwake": False, "looping": False, "duration": out - fire,
                          "emissionRate": 40, "maxParticles": 60, "startLifetime": [0.4, 0.7],
                          "startSpeed": [3, 5], "direction": 90, "spread": 18, "startSize": [0.25, 0.5],
                          "startRotation": [0, 360], "sizeOverLife": [1, 0.2],
                          "colorOverLife": ["#ffffffff", "#ff5a2a00"], "gravityModifier": -0.2,
                          "sprite": "fx/flame", "sortingLayer": 33}]),
            sound("Sound", "trap_flame")]))
    write("anim/trap_flame_single.json", controller(states=[
        {"name": "Cycle", "clip": {"loop": True, "length": end, "curves": [
            curve("Glow", "scale", [[0, [0, 0]], [windup, [0, 0]], [windup + 0.3, [0.7, 0.7]], [windup + 0.45, [0.4, 0.4]],
                                    [windup + 0.65, [1.0, 1.0]], [fire, [1.2, 1.2]], [fire + 0.05, [0, 0]], [end, [0, 0]]]),
            curve("Flame", "active", [[0, False], [fire, True], [out, False]]),
            curve("Flame/Art", "scale", [[fire, [0.6, 0.3]], [fire + 0.1, [1, 1]], [out - 0.1, [1, 1]],
                                         [out, [0.5, 0.3]]])],
            "events": [{"time": fire, "operation": "Trap7PlaySound"}]}}]))


def lightning_beam():
    """TrapSet: a beam between two posts."""
    windup, live, off, end = 1.3, 2.0, 2.8, 3.2
    span = 5.0
    write("prefabs/LightningBeam.json", obj(
        "LightningBeam",
        _about="Two posts 5 units apart: every 3.2 s their tips crackle for 0.7 s, then a beam joins them for "
               "0.8 s and shocks the first thing on its line. Jump it or pass between discharges. Frozen while "
               "the ninja is more than 23 units away.",
        components=[{"class": "Animator", "controller": "trap_beam"},
                    {"class": "TrapSet", "tiaSet": "LightningBeam/PostL/Tip", "target": "LightningBeam/PostR/Tip",
                     "layer": [0, 8, 9, 10, 20]}],
        children=[
            obj("PostL", position=[-span / 2, 0], children=[art("objects/electric_post", 22), obj("Tip", position=[0.35, 1.1]),
                                                            glow("Glow", "objects/warn_glow_electric", position=[0, 1.1])]),
            obj("PostR", position=[span / 2, 0], children=[art("objects/electric_post", 22), obj("Tip", position=[-0.35, 1.1]),
                                                           glow("Glow", "objects/warn_glow_electric", position=[0, 1.1])]),
            obj("Beam", [sprite("Beam", "objects/electric_beam", 32)], position=[0, 1.1], scale=[span - 0.5, 2.0],
                active=False)]))
    write("anim/trap_beam.json", controller(states=[
        {"name": "Cycle", "clip": {"loop": True, "length": end, "curves": [
            pulse("PostL/Glow", windup, live, 0.9, 4), pulse("PostR/Glow", windup, live, 0.9, 4),
            curve("Beam", "active", [[0, False], [windup + 0.3, True], [windup + 0.35, False], [windup + 0.55, True],
                                     [windup + 0.58, False], [live, True], [off, False]]),
            curve("Beam", "color.a", [[0, 0.25], [live - 0.01, 0.25], [live, 1], [off - 0.1, 1], [off, 0.4]]),
            curve("Beam", "scale.y", [[live, 2.0], [live + 0.1, 1.4], [live + 0.2, 2.2], [live + 0.3, 1.5],
                                      [live + 0.4, 2.2], [live + 0.5, 1.5], [off, 2.0]])],
            "events": [{"time": live, "operation": "Giat"}, {"time": off, "operation": "StopGiat"}]}}]))


def storm_cloud():
    """TrapMay: a cloud that drops a bolt straight down."""
    windup, strike, off, end = 1.5, 2.2, 2.8, 3.6
    write("prefabs/StormCloud.json", obj(
        "StormCloud",
        _about="A storm cloud: every 3.6 s it darkens and flickers for 0.7 s, then a bolt falls straight down "
               "for 0.6 s. A bolt that starts while the ninja is more than 20 units away is harmless and silent. "
               "Place it 6.5 units above the ground, where its bolt ends.",
        components=[{"class": "Animator", "controller": "trap_cloud"},
                    {"class": "TrapMay", "StartPoint": "StormCloud/BoltFrom"}],
        children=[
            art("objects/storm_cloud", 34),
            glow("Glow", "objects/warn_glow_electric", position=[0, -0.3]),
            obj("BoltFrom", position=[0, -0.55]),
            # The bolt hangs from the cloud's belly down to ground 6.5 units below the cloud's middle
            # (fx/bolt is 4 units long, its pivot at its top).
            obj("Bolt", [sprite("Bolt", "fx/bolt", 33)], position=[0, -0.5], scale=[2.2, 1.5], active=False)]))
    write("anim/trap_cloud.json", controller(states=[
        {"name": "Cycle", "clip": {"loop": True, "length": end, "curves": [
            curve("Art", "color", [[0, [1, 1, 1, 1]], [windup, [1, 1, 1, 1]], [windup + 0.3, [0.6, 0.62, 0.8, 1]],
                                   [strike, [0.45, 0.5, 0.7, 1]], [off, [1, 1, 1, 1]]]),
            curve("Art", "position.x", [[0, 0], [windup, 0], [windup + 0.1, 0.05], [windup + 0.2, -0.05],
                                        [windup + 0.3, 0.05], [windup + 0.4, -0.05], [strike, 0], [end, 0]]),
            pulse("Glow", windup, strike, 1.8, 3),
            curve("Glow", "scale", [[0, [0, 0]], [windup, [0, 0]], [strike - 0.3, [1.4, 0.8]], [strike, [2.2, 1.2]],
                                    [off, [1.2, 0.7]], [off + 0.05, [0, 0]], [end, [0, 0]]]),
            curve("Bolt", "active", [[0, False], [strike, True], [off, False]]),
            curve("Bolt", "scale.x", [[strike, 2.2], [strike + 0.1, 1.5], [strike + 0.2, 2.5], [strike + 0.35, 1.7],
                                      [strike + 0.5, 2.3], [off, 1.4]])],
            "events": [{"time": strike, "operation": "Giat"}, {"time": off, "operation": "StopGiat"}]}}]))


def bear_trap():
    write("prefabs/BearTrap.json", obj(
        "BearTrap", layer=TRIGGER_LAYER,
        _about="Steel jaws on the ground: they snap on the ninja and hold it for timeHold seconds, then break. "
               "A raised shield, or a dash at the top dash level, snaps them harmlessly. Jump over.",
        components=[{"class": "BoxCollider2D", "size": [0.9, 0.4], "offset": [0, 0.2], "isTrigger": True},
                    {"class": "Animator", "controller": "trap_bear"},
                    {"class": "TrapBayGau", "timeHold": 2.0}],
        # Drawn larger than the jaws' reach so they read at a run; the trigger stays the jaws' size.
        children=[art("objects/beartrap_open", 21, scale=[1.4, 1.4])]))
    write("anim/trap_bear.json", controller(
        parameters=[{"name": "Hit", "type": "trigger"}, {"name": "Break", "type": "trigger"}],
        states=[
            {"name": "Open", "clip": {"loop": True, "length": 2.0, "curves": [
                curve("Art", "sprite", [[0, "objects/beartrap_open"]]),
                curve("Art", "color", [[0, [1, 1, 1, 1]], [1.0, [1, 0.75, 0.65, 1]], [2.0, [1, 1, 1, 1]]])]},
             "transitions": [{"to": "Shut", "conditions": [{"param": "Hit"}]}]},
            {"name": "Shut", "clip": {"length": 0.15, "curves": [
                curve("Art", "sprite", [[0, "objects/beartrap_closed"]]),
                curve("Art", "scale", [[0, [1.7, 1.1]], [0.15, [1.4, 1.4]]])]},
             "transitions": [{"to": "Broken", "conditions": [{"param": "Break"}]}]},
            {"name": "Broken", "clip": {"length": 3.0, "curves": [
                curve("Art", "sprite", [[0, "objects/beartrap_open"]]),
                curve("Art", "rotation", [[0, 0], [0.3, 12]]),
                curve("Art", "color", [[0, [0.7, 0.7, 0.7, 1]], [2.0, [0.7, 0.7, 0.7, 1]], [3.0, [0.7, 0.7, 0.7, 0]]])]}}]))


def cage():
    write("prefabs/Cage.json", obj(
        "Cage", layer=TRIGGER_LAYER,
        _about="A cage hung above a spot on the ground (the rope shows where). Stepping on the spot drops it on "
               "the ninja with a spearman beside it, who runs the caged ninja through. Only a raised shield or a "
               "top-level dash breaks it. Jump over the spot.",
        components=[{"class": "BoxCollider2D", "size": [0.9, 0.5], "offset": [0, 0.25], "isTrigger": True},
                    {"class": "Animator", "controller": "trap_cage"},
                    {"class": "TrapLong", "timeHold": 3.5, "CaiLong": "Cage/CaiLong"}],
        children=[
            obj("Mark", [sprite("Mark", "objects/trap_plate", 20, color="#ffffffb0")], position=[0, -0.1],
                scale=[0.6, 1]),
            obj("Hanging", position=[0, 4.2], children=[
                art("objects/cage", 21),
                rope(1.9)]),
            obj("CaiLong", layer=CORPSE_LAYER, active=False, position=[0, 4.2],
                components=[{"class": "Rigidbody2D", "mass": 4, "freezeRotation": True},
                            {"class": "BoxCollider2D", "size": [0.12, 1.8], "offset": [-0.68, 0.9]},
                            {"class": "BoxCollider2D", "size": [0.12, 1.8], "offset": [0.68, 0.9]},
                            {"class": "TrapLongCaiLong"}],
                children=[
                    art("objects/cage", 41),
                    obj("Linh", position=[1.25, 0], scale=[-1, 1],
                        components=[{"class": "Animator", "controller": "cage_spearman"},
                                    {"class": "TrapLongLinh", "dauGiao": "Cage/CaiLong/Linh/Spear/Tip"}],
                        children=[art("objects/cage_spearman", 39),
                                  obj("Spear", [sprite("Spear", "objects/cage_spear", 40)], position=[0.4, 0.62],
                                      children=[obj("Tip", position=[1.1, 0])])])])]))
    write("anim/trap_cage.json", controller(
        parameters=[{"name": "Hit", "type": "trigger"}, {"name": "Break", "type": "trigger"}],
        states=[
            {"name": "Set", "clip": {"loop": True, "length": 2.4, "curves": [
                curve("Hanging", "active", [[0, True]]),
                curve("Hanging", "rotation", [[0, -3], [1.2, 3], [2.4, -3]])]},
             "transitions": [{"to": "Shut", "conditions": [{"param": "Hit"}]}]},
            {"name": "Shut", "clip": {"length": 0.1, "curves": [curve("Hanging", "active", [[0, False]])]},
             "transitions": [{"to": "Broken", "conditions": [{"param": "Break"}]}]},
            {"name": "Broken", "clip": {"length": 3.0, "curves": [
                curve("Hanging", "active", [[0, False]]),
                curve("CaiLong/Art", "color", [[0, [1, 1, 1, 1]], [2.0, [1, 1, 1, 1]], [3.0, [1, 1, 1, 0]]])]}}]))
    # The spearman: drops in with the cage, draws back (the red tip shows it coming) and thrusts at 1.8 s,
    # then again every 2.4 s.
    thrust = 1.8
    write("anim/cage_spearman.json", controller(states=[
        {"name": "First", "clip": {"length": thrust + 0.4, "curves": [
            curve("Spear", "position", [[0, [0.4, 0.62]], [0.6, [0.4, 0.62]], [thrust - 0.1, [-0.15, 0.62]],
                                        [thrust, [0.75, 0.6]], [thrust + 0.4, [0.4, 0.62]]]),
            curve("Art", "rotation", [[0, 0], [thrust - 0.1, 8], [thrust, -6], [thrust + 0.4, 0]])],
            "events": [{"time": thrust, "operation": "Xien"}]},
         "transitions": [{"to": "Again", "exitTime": 1.0}]},
        {"name": "Again", "clip": {"loop": True, "length": 2.4, "curves": [
            curve("Spear", "position", [[0, [0.4, 0.62]], [1.9, [-0.15, 0.62]], [2.0, [0.75, 0.6]], [2.4, [0.4, 0.62]]])],
            "events": [{"time": 2.0, "operation": "Xien"}]}}]))


def poison_pillar():
    write("prefabs/PoisonPillar.json", obj(
        "PoisonPillar", tag="Wall", layer=WALL_LAYER,
        _about="A pillar gushing poison (DocRoi, deadly) over both sides. Anything within 2 units above its mouth "
               "stops the gush: the poison only overflows (DocTran, harmless). Ride over it on something that "
               "covers the mouth.",
        components=[{"class": "BoxCollider2D", "size": [0.6, 1.6], "offset": [0, 0.8]},
                    {"class": "CotPhunDoc", "Trigger": "PoisonPillar/Mouth",
                     "layer": [0, 8, 9, 10, 11, 20],
                     "DocRoi": "PoisonPillar/DocRoi", "DocTran": "PoisonPillar/DocTran"}],
        children=[
            art("objects/poison_spout", 22),
            obj("Mouth", position=[0, 1.72]),
            obj("DocRoi", tag="TrapDoc", layer=TRAP_LAYER,
                # Deadly only in the column above the mouth; the falls down its sides end in the pit.
                components=[{"class": "BoxCollider2D", "size": [0.9, 2.8], "offset": [0, 3.1], "isTrigger": True}],
                children=[
                    obj("Gush", [sprite("Gush", "objects/poison_stream", 33, color="#ffffffe0")], position=[0, 3.1],
                        scale=[2.0, 1.4]),
                    obj("FallL", [sprite("FallL", "objects/poison_stream", 33, color="#ffffffd0")],
                        position=[-0.95, 0.9], scale=[1.0, 1.5]),
                    obj("FallR", [sprite("FallR", "objects/poison_stream", 33, color="#ffffffd0")],
                        position=[0.95, 0.9], scale=[1.0, 1.5]),
                    obj("Glow", [sprite("Glow", "objects/poison_glow", 19)], position=[0, -0.8], scale=[1.4, 2])]),
            obj("DocTran", position=[0, 1.7], children=[
                obj("Spill", [sprite("Spill", "objects/poison_pool", 23)], scale=[0.45, 0.5], position=[0, -0.1]),
                obj("DripL", [sprite("DripL", "objects/poison_stream", 23)], position=[-0.3, -0.7], scale=[0.4, 0.6]),
                obj("DripR", [sprite("DripR", "objects/poison_stream", 23)], position=[0.3, -0.7], scale=[0.4, 0.6])]),
            sound("Sound", "trap_poison_spout", loop=True, playOnAwake=True, volume=0.35)]))


def poison_spout():
    write("prefabs/PoisonSpout.json", obj(
        "PoisonSpout",
        _about="A vent spraying poison upward for phunTime seconds, then resting as long; the deadly column "
               "(DocSat) follows the spray delayt seconds late, so the first drops warn. PhunSau starts it resting.",
        components=[{"class": "CotPhunDocSole", "PhunPart": "PoisonSpout/Spray", "PhunSau": False, "phunTime": 2.0,
                     "delayt": 0.5, "DocSat": "PoisonSpout/DocSat"}],
        children=[
            obj("Vent", [sprite("Vent", "objects/poison_spout", 22)], scale=[1.1, 0.35]),
            obj("Spray", [{"class": "ParticleEmitter", "playOnAwake": False, "looping": True, "duration": 1.0,
                           "emissionRate": 45, "maxParticles": 90, "startLifetime": [0.7, 1.0],
                           "startSpeed": [4.5, 6.5], "direction": 90, "spread": 14, "startSize": [0.18, 0.34],
                           "startRotation": [0, 360], "sizeOverLife": [1, 0.5],
                           "colorOverLife": ["#ffffffff", "#ffffff00"], "gravityModifier": 0.35,
                           "sprite": "fx/drop_green", "sortingLayer": 33}], position=[0, 0.6]),
            obj("DocSat", tag="TrapDoc", layer=TRAP_LAYER, active=False,
                components=[{"class": "BoxCollider2D", "size": [0.8, 3.2], "offset": [0, 1.6], "isTrigger": True},
                            {"class": "AudioSource", "clip": "trap_poison_spout", "loop": True, "playOnAwake": True,
                             "volume": 0.5}],
                children=[obj("Column", [sprite("Column", "objects/poison_stream", 32, color="#ffffffe8")],
                              position=[0, 1.9], scale=[1.4, 1.6])])]))


def sinking_ground():
    write("prefabs/SinkingGround.json", obj(
        "SinkingGround", tag="Wall", layer=GROUND_LAYER,
        _about="Cracked ground: TimeToFall seconds after the ninja lands on it, it sinks to EndPos (a Marker) at "
               "speed units per second, carrying whatever stands on it, and stays down while the ninja lives; when "
               "the ninja comes back to life at its checkpoint it rises again at the same speed. Keep moving.",
        components=[{"class": "Rigidbody2D", "bodyType": "Kinematic"},
                    {"class": "BoxCollider2D", "size": [2.0, 0.7], "offset": [0, -0.35]},
                    {"class": "DatTut", "speed": 2.5, "TimeToFall": 0.6},
                    {"class": "WorldLook"}],
        children=looks(lambda w: [art(f"objects/falling_block_{w}", 20)], position=[0, -0.35])))


def hatch():
    write("prefabs/Hatch.json", obj(
        "Hatch", tag="Wall", layer=WALL_LAYER,
        _about="A wooden hatch closing a secret: one shuriken cracks it, a second opens it; a golden shuriken or "
               "a blast opens it at once. Rotate it in the map for a wall.",
        components=[{"class": "BoxCollider2D", "size": [1.8, 0.34]},
                    {"class": "Animator", "controller": "trap_hatch"},
                    {"class": "HamMo", "cuaHam1": "Hatch/Art/Cracked", "CuaHam": "Hatch/Art"}],
        children=[
            obj("Art", [sprite("Art", "objects/hatch", 21)],
                children=[obj("Cracked", [sprite("Cracked", "objects/hatch_cracked", 21, 1)], active=False)]),
            obj("Splinters", [dict(burst("Splinters", "fx/chip_wood", 14, "#b98252ff", speed=(2, 5), size=(0.15, 0.3),
                                         spread=360, gravity=2.0)["components"][0], playOnAwake=True)], active=False),
            obj("Sound", [{"class": "AudioSource", "clip": "trap_hatch_break", "playOnAwake": True}], active=False)]))
    write("anim/trap_hatch.json", controller(
        parameters=[{"name": "Hit", "type": "trigger"}],
        states=[{"name": "Shut", "transitions": [{"to": "Open", "conditions": [{"param": "Hit"}]}]},
                {"name": "Open", "clip": {"length": 0.1, "curves": [
                    curve("Splinters", "active", [[0, True]]), curve("Sound", "active", [[0, True]])]}}]))


# ------------------------------------------------------------------- pickups

def pickup(name, tag, sprite_name, about, body=False, radius=0.35, scale=1.0, extra=()):
    comps = []
    if body:
        comps.append({"class": "Rigidbody2D", "mass": 0.2, "linearDrag": 0.5, "freezeRotation": True})
        comps.append({"class": "CircleCollider2D", "radius": radius, "friction": 0.8, "bounciness": 0.3})
    else:
        comps.append({"class": "CircleCollider2D", "radius": radius, "isTrigger": True})
    comps.append({"class": "Animator", "controller": "pickup_bob"})
    comps += list(extra)
    write(f"prefabs/{name}.json", obj(
        name, tag=tag, layer=PICKUP_LAYER, _about=about, components=comps,
        children=[obj("Art", [sprite("Art", sprite_name, 25)], scale=[scale, scale]),
                  obj("Glint", [sprite("Glint", "pickups/glint", 26)], position=[0.12, 0.16], scale=[0, 0])]))


def pickups():
    pickup("ShieldCharmDrop", "BV", "pickups/shield_charm", "A shield charm flying out of a broken jar.", body=True)
    pickup("SoulDrop", "Soul", "pickups/soul", "A soul (one more life) flying out of a broken jar.", body=True)
    pickup("ShurikenItemDrop", "TienTo", "pickups/shuriken_item",
           "A golden shuriken flying out of a broken jar: worth a big coin amount.", body=True)
    # The health drop: asleep while it falls, alive (its animator on) once it lands.
    write("prefabs/CucMau.json", obj(
        "CucMau", tag="Soul", layer=PICKUP_LAYER,
        _about="The health drop a dragon lets go: one more life. It starts bobbing when it first lands.",
        components=[{"class": "Rigidbody2D", "mass": 0.3, "linearDrag": 0.4, "freezeRotation": True},
                    {"class": "CircleCollider2D", "radius": 0.35, "friction": 0.8, "bounciness": 0.2},
                    {"class": "Animator", "controller": "pickup_bob", "enabled": False},
                    {"class": "CucMau"}],
        children=[obj("Art", [sprite("Art", "pickups/health", 25)]),
                  obj("Glint", [sprite("Glint", "pickups/glint", 26)], position=[0.12, 0.16], scale=[0, 0])]))
    # The soul prop: the look of a soul and the life it holds.
    write("prefabs/SoulProp.json", obj(
        "SoulProp", layer=TRIGGER_LAYER,
        _about="A soul resting in the level: touched, it bursts into violet light and its Life (tag Soul) gives "
               "one more life.",
        components=[{"class": "CircleCollider2D", "radius": 0.5, "isTrigger": True},
                    {"class": "NinjaCollectible", "SoulSprites": "SoulProp/Art", "SoulParticles": "SoulProp/Particles"},
                    {"class": "Animator", "controller": "pickup_bob"}],
        children=[
            obj("Life", tag="Soul", layer=PICKUP_LAYER,
                components=[{"class": "CircleCollider2D", "radius": 0.4, "isTrigger": True}]),
            obj("Art", children=[obj("Halo", [sprite("Halo", "objects/warn_glow_electric", 24, color="#b388ffa0")],
                                     scale=[1.2, 1.2]),
                                 obj("Soul", [sprite("Soul", "pickups/soul", 25)], scale=[1.2, 1.2])]),
            obj("Glint", [sprite("Glint", "pickups/glint", 26)], position=[0.12, 0.16], scale=[0, 0]),
            burst("Particles", "fx/star", 10, "#b388ffff", speed=(1.5, 3.5), size=(0.15, 0.3), spread=360,
                  gravity=-0.3, life=(0.6, 1.0))]))


def build():
    spring_spikes()
    drop_trap()
    blade_saw()
    flame_jet_twin()
    flame_jet()
    lightning_beam()
    storm_cloud()
    bear_trap()
    cage()
    poison_pillar()
    poison_spout()
    sinking_ground()
    hatch()
    pickups()


if __name__ == "__main__":
    build()
    print("wrote the trap and pickup templates")
