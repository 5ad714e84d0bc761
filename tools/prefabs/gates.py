#!/usr/bin/env python3
"""Writes the level-end gates, the portal gate, the weather bands and the
tutorials (one help card per control the game teaches, each as a card, a
freezing tutorial and a passing hint) into assets/prefabs.

Usage: python3 tools/prefabs/gates.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "prefabs"))

CREAM = "#f3e6c8"
GOLD = "#f6c445"
PAUSE_BUTTON = "Level/HudCanvas/PauseButton"


def write(name, doc):
    with open(os.path.join(OUT, name + ".json"), "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def sound(name, clip):
    return {"name": name, "components": [{"class": "AudioSource", "clip": clip}]}


def sprite(name, art, layer=15, position=None, active=True, scale=None, order=0):
    o = {"name": name, "components": [{"class": "SpriteRenderer", "sprite": art, "sortingLayer": layer, "order": order}]}
    if position:
        o["position"] = position
    if scale:
        o["scale"] = scale
    if not active:
        o["active"] = False
    return o


def trigger_box(w, h):
    return {"class": "BoxCollider2D", "size": [w, h], "offset": [0, h / 2], "isTrigger": True}


# ------------------------------------------------------------ gates

def portal_art(name):
    """The portal: its glowing oval and a swirl turning over it."""
    return {"name": name, "active": False, "position": [0, 1.5],
            "components": [{"class": "SpriteRenderer", "sprite": "objects/portal", "sortingLayer": 16}],
            "children": [{"name": "Swirl", "components": [
                {"class": "SpriteRenderer", "sprite": "objects/portal_swirl", "sortingLayer": 16, "order": 1},
                {"class": "RotanteZ", "speed": -160}]}]}


def gates():
    for name, kind, art, about in (
            ("Gate", "baibth", "objects/torii",
             "A level-end gate: the ninja walking through it runs on out of the level, the camera stays on the gate."),
            ("Gate1", "bai1", "objects/gate_shrine",
             "The shrine gate, the second kind of level-end gate: as Gate, with the result board's other entrance.")):
        write(name, {
            "_about": about + " Once per run; place it on the ground.",
            "name": name, "layer": 16,
            "components": [trigger_box(1.2, 3), {"class": "CongChao", "kieu": kind, "AudioFinish": name + "/Sound"}],
            "children": [sprite("Art", art), sound("Sound", "fx_gate_pass")]})
    write("GatePortal", {
        "_about": "A torii whose portal lights up as the ninja passes: the ninja stops and the level ends through the portal.",
        "name": "GatePortal", "layer": 16,
        "components": [trigger_box(1.2, 3),
                       {"class": "CongChao", "kieu": "portal", "AudioFinish": "GatePortal/Sound",
                        "portal": "GatePortal/Portal"}],
        "children": [sprite("Art", "objects/torii"), portal_art("Portal"), sound("Sound", "fx_portal_open")]})
    write("ThunderPortal", {
        "_about": "The portal gate: thunder strikes as the ninja passes and stops it; 2 s later the portal opens with a thunder clap.",
        "name": "ThunderPortal", "layer": 16,
        "components": [trigger_box(1.2, 3),
                       {"class": "ConPortal", "AudioFinish": "ThunderPortal/Sound", "samsetClip": "fx_portal_thunder",
                        "samset": "ThunderPortal/Thunder", "portal": "ThunderPortal/Portal"}],
        "children": [
            sprite("Stone", "objects/gate_shrine"),
            portal_art("Portal"),
            {"name": "Thunder", "active": False, "components": [
                {"class": "ParticleEmitter", "looping": False, "duration": 0.4, "emissionRate": 0,
                 "bursts": [[0, 24]], "maxParticles": 24, "startLifetime": [0.2, 0.5], "startSpeed": [3, 9],
                 "direction": 90, "spread": 160, "startSize": [0.1, 0.25], "startColor": "#bfe6ffff",
                 "colorOverLife": ["#ffffffff", "#ffffff00"], "gravityModifier": 1.5, "sprite": "fx/spark",
                 "sortingLayer": 46}],
             "children": [
                 {"name": "Strike", "components": [
                     {"class": "SpriteRenderer", "sprite": "fx/thunder", "sortingLayer": 45},
                     {"class": "DestroySelf", "timeout": 0.5}]},
                 {"name": "Flash", "position": [0, 0.3], "scale": [4, 4], "components": [
                     {"class": "SpriteRenderer", "sprite": "fx/flash", "sortingLayer": 46, "color": "#e6f4ffcc"},
                     {"class": "DestroySelf", "timeout": 0.3}]}]},
            sound("Sound", "fx_portal_open")]})


# ------------------------------------------------------------ weather

def weather():
    kinds = {
        "WeatherSnow": ("fx/snow", [0.12, 0.26], [-0.6, -1.6], 5.0, "#ffffffee", "Snow for the mountain."),
        "WeatherRain": ("fx/rain", [0.5, 0.8], [-11, -14], 18.0, "#dfe9f5cc", "Rain for the forest."),
        "WeatherLeaves": ("fx/leaf", [0.18, 0.3], [-0.8, -1.8], 1.6, "#ffffffff", "Falling leaves for the grove."),
    }
    for name, (art, size, fall, rate, colour, about) in kinds.items():
        emitters = []
        for i in range(9):   # nine cells across the band's 90 units
            emitters.append({"name": f"Cell{i}", "position": [-40 + 10 * i, 0], "components": [{
                "class": "ParticleEmitter", "emissionRate": rate, "maxParticles": int(rate * 4) + 8,
                "startLifetime": [3.5, 4.5] if fall[0] > -5 else [1.1, 1.3], "startSpeed": [-fall[0], -fall[1]],
                "direction": -100, "spread": 14, "radius": 5, "startSize": size, "startRotation": [0, 360],
                "angularSpeed": [-60, 60] if art != "fx/rain" else [0, 0], "startColor": colour,
                "colorOverLife": ["#ffffffff", "#ffffff00"], "sprite": art, "sortingLayer": 44}]})
        write(name, {
            "_about": about + " A band 90 units wide that keeps up with the ninja; place it above the view's top.",
            "name": name, "components": [{"class": "WeatherLoop"}], "children": emitters})


# ------------------------------------------------------------ tutorials

CARDS = {
    # name: title, text, key hint, controller hint, the HUD button it brings, its picture
    "Run": ("RUN", "Hold an arrow to run that way. Let go to stop.",
            "Keys: \u2190 \u2192 or A D", "Controller: d-pad or left stick", "Level/PlayCanvas/ArrowPad",
            [("ui/icon_arrow_left", -95), ("ui/icon_arrow_right", 95)]),
    "Jump": ("JUMP", "Tap to jump. Tap again in the air to jump once more.",
             "Key: Space or W", "Controller: A", "Level/PlayCanvas/JumpButton", [("ui/icon_jump", 0)]),
    "WallJump": ("WALL JUMP", "Jump at a wall, then jump again to spring off it. Climb from wall to wall.",
                 "Key: Space or W", "Controller: A", "Level/PlayCanvas/JumpButton", [("ui/guide_walljump", 0)]),
    "Throw": ("SHURIKEN", "Tap to throw a shuriken. It hits the first guard or jar ahead.",
              "Key: J", "Controller: X", "Level/PlaySkillsCanvas/ThrowButton", [("ui/icon_shuriken", 0)]),
    "Dash": ("DASH", "Dash straight through guards and jars. Wait for the ring to fill again.",
             "Key: K", "Controller: B", "Level/PlaySkillsCanvas/DashButton", [("ui/icon_dash", 0)]),
    "Transform": ("DISGUISE", "Become a stump. Guards walk right past you until the time runs out.",
                  "Key: L", "Controller: Y", "Level/PlaySkillsCanvas/TransformButton", [("ui/icon_transform", 0)]),
    "Check": ("CHECKPOINT", "No flag near? Hold to kneel and make your own checkpoint. It costs coins.",
              "Key: hold S", "Controller: hold RB", "Level/PlaySkillsCanvas/CheckButton", [("ui/icon_check", 0)]),
    "Shield": ("SHIELD", "Grab a shield charm. While it glows, blades and bullets can't touch you.",
               "Just run into it.", "Just run into it.", None, [("ui/icon_shield", 0)]),
}


def rect(anchor, position, size, pivot=(0.5, 0.5)):
    return {"class": "UiRect", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "position": list(position), "size": list(size)}


def text(name, value, position, size, font, colour=CREAM, align="MiddleCenter", bold=True, wrap=False, extra=None):
    comps = [rect((0.5, 0.5), position, size),
             {"class": "UiText", "text": value, "fontSize": font, "color": colour, "alignment": align, "bold": bold,
              "wrap": wrap}]
    if extra:
        comps.append(extra)
    return {"name": name, "components": comps}


def picture(pictures):
    """The on-screen button the card teaches, drawn as it stands in the HUD."""
    children = []
    for art, dx in pictures:
        if art.startswith("ui/icon_"):
            children.append({"name": "Disc" if dx == 0 else f"Disc{'L' if dx < 0 else 'R'}",
                             "components": [rect((0.5, 0.5), (dx, 0), (170, 170) if dx else (200, 200)),
                                            {"class": "UiImage", "sprite": "ui/button_disc", "color": "#ffffffe6"}],
                             "children": [{"name": "Icon", "components": [
                                 rect((0.5, 0.5), (0, 0), (104, 104) if dx else (120, 120)),
                                 {"class": "UiImage", "sprite": art, "preserveAspect": True}]}]})
        else:
            children.append({"name": "Picture", "components": [
                rect((0.5, 0.5), (dx, 0), (240, 240)), {"class": "UiImage", "sprite": art, "preserveAspect": True}]})
    return {"name": "Button", "components": [rect((0.5, 0.5), (-320, 10), (360, 300))], "children": children}


def card(key):
    title, body, keys, pad, _, pictures = CARDS[key]
    name = "GuideCard" + key
    close = {"name": "Close", "components": [
        rect((0.5, 0.5), (440, -200), (140, 140)),
        {"class": "UiImage", "sprite": "ui/button_disc_pressed", "color": "#fff6e0ff"},
        {"class": "UiButton", "colorOn": "#ffffffff", "colorOff": "#f7f7f7ff",
         "onClick": [{"target": name, "operation": "OnPress_IE", "argument": 0}]},
        {"class": "CloseKey"}],
        "children": [{"name": "Icon", "components": [rect((0.5, 0.5), (6, 0), (78, 78)),
                                                     {"class": "UiImage", "sprite": "ui/icon_play",
                                                      "preserveAspect": True}]}]}
    panel = {"name": "Panel", "components": [rect((0.5, 0.5), (0, -10), (1160, 600)),
                                             {"class": "UiImage", "sprite": "ui/panel", "slice": 30}],
             "children": [
                 {"name": "Ribbon", "components": [rect((0.5, 1), (0, 0), (640, 128)),
                                                   {"class": "UiImage", "sprite": "ui/ribbon"}],
                  "children": [text("Title", title, (0, 6), (600, 90), 52, "#fff6e0")]},
                 picture(pictures),
                 text("Text", body, (210, 60), (600, 260), 46, CREAM, "MiddleLeft", True, True),
                 text("Keys", "", (210, -110), (600, 60), 40, GOLD, "MiddleLeft", True, False,
                      {"class": "DeviceText", "touchText": "" if CARDS[key][4] else keys, "keyText": keys, "padText": pad}),
                 text("CloseHint", "", (150, -200), (420, 50), 32, "#c9b48e", "MiddleRight", True, False,
                      {"class": "DeviceText", "touchText": "Tap to go on", "keyText": "Enter to go on",
                       "padText": "Start to go on"}),
                 close]}
    write(name, {
        "_about": f"The {title.lower()} help card. A tap on its button (or Enter) takes it away; the tutorials "
                  f"Guide{key} (stops the game) and Hint{key} (lets it run) bring it up.",
        "name": name, "active": False,
        "components": [{"class": "Canvas", "referenceResolution": [1920, 1080], "scaleMode": "MatchHeight",
                        "sortOrder": 40},
                       {"class": "Guid", "guid": name}],
        "children": [{"name": "Backdrop", "components": [
            rect((0, 0), (0, 0), (0, 0)) | {"anchorMax": [1, 1]},
            {"class": "UiImage", "color": "#120e1899", "blocksTouches": True}]}, panel]})


def tutorials():
    for key, (title, *_rest) in CARDS.items():
        main = CARDS[key][4]
        card(key)
        freeze = {"class": "GuideTrigger", "G": "Guide" + key, "ShowObj": [f"Guide{key}/Card"],
                  "HideObj": [f"Guide{key}/Card"], "pauseButton": PAUSE_BUTTON, "timeFreeze": 1.5}
        if main:
            freeze["mainBtn"] = main
        write("Guide" + key, {
            "_about": f"Stops the game the first time the ninja walks in and shows the {title.lower()} card"
                      + (" and its button" if main else "")
                      + "; it can be closed after 1.5 s. Once closed, never again on this install "
                        "(its key G). A rectangle sizes its trigger.",
            "name": "Guide" + key, "layer": 16,
            "components": [trigger_box(1, 8), freeze],
            "children": [{"template": "GuideCard" + key, "name": "Card", "overrides": {
                "Panel/Close:UiButton.onClick": [{"target": "Guide" + key, "operation": "Resume"}]}}]})
        write("Hint" + key, {
            "_about": f"Shows the {title.lower()} card the first time the ninja walks in, without stopping the game; "
                      "a tap takes it away. Once shown, gone on this install (its key nameGuild).",
            "name": "Hint" + key, "layer": 16,
            "components": [trigger_box(1, 8),
                           {"class": "HuongDan", "guid": f"Hint{key}/Card", "nameGuild": "Hint" + key}],
            "children": [{"template": "GuideCard" + key, "name": "Card", "overrides": {
                "Panel/Close:CloseKey.controls": [], "Backdrop:UiImage.blocksTouches": False}}]})


if __name__ == "__main__":
    gates()
    weather()
    tutorials()
    print("wrote gates, weather and tutorials to", os.path.relpath(OUT))
