#!/usr/bin/env python3
"""Writes the player options' templates: the options panel (assists and the
ways to the other two), the key and controller bindings panel and the touch
layout editor's toolbar, in the interface look of the other boards (dark ink
panels with a gold rim, cream and gold text)."""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "prefabs")
CREAM, GOLD, DIM, WARN = "#f3e6c8", "#ffe08a", "#c9b99a", "#ff8a5c"


def rect(pos, size, anchor=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5)):
    return {"class": "UiRect", "anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor),
            "pivot": list(pivot), "position": list(pos), "size": list(size)}


def node(name, comps, children=None, active=None):
    n = {"name": name, "components": comps}
    if children:
        n["children"] = children
    if active is not None:
        n["active"] = active
    return n


def text(name, pos, size, value, font=40, color=CREAM, align="MiddleCenter", bold=False, anchor=(0.5, 0.5)):
    return node(name, [rect(pos, size, anchor), {"class": "UiText", "text": value, "fontSize": font, "color": color,
                                                  "alignment": align, "bold": bold}])


def fill(name, color, blocks=True):
    return node(name, [rect((0, 0), (0, 0), (0, 0), (1, 1)), {"class": "UiImage", "color": color, "blocksTouches": blocks}])


def panel(name, pos, size, children, anchor=(0.5, 0.5)):
    return node(name, [rect(pos, size, anchor), {"class": "UiImage", "sprite": "ui/panel", "color": "#ffffffff", "slice": 30}],
                children)


def ribbon(title):
    return node("Ribbon", [rect((0, 0), (640, 128), (0.5, 1)), {"class": "UiImage", "sprite": "ui/ribbon"}],
                [text("Title", (0, 6), (560, 90), title, 50, "#fff6e0", bold=True)])


def binding(target, op, arg=None):
    b = {"target": target, "operation": op}
    if arg is not None:
        b["argument"] = arg
    return b


def plain_button(name, pos, size, label, target, op, arg=None, font=38, label_name="Label"):
    return node(name, [rect(pos, size), {"class": "UiImage", "sprite": "ui/panel", "color": "#ffffffff", "slice": 30},
                       {"class": "UiButton", "colorOn": "#ffffffff", "colorOff": "#d9d9d9ff",
                        "onClick": [binding(target, op, arg)]}],
                [text(label_name, (0, 0), (size[0] - 16, size[1] - 8), label, font, GOLD, bold=True)])


def disc_button(name, pos, icon, target, op, size=110):
    return node(name, [rect(pos, (size, size)), {"class": "UiImage", "sprite": "ui/button_disc_pressed", "color": "#fff6e0ff"},
                       {"class": "UiButton", "colorOn": "#ffffffff", "colorOff": "#f7f7f7ff", "onClick": [binding(target, op)]}],
                [node("Icon", [rect((0, 0), (size * 0.56, size * 0.56)),
                               {"class": "UiImage", "sprite": icon, "preserveAspect": True}])])


def canvas(name, order, children, comps, active=False, about=""):
    return {"_about": about, "name": name, "active": active,
            "components": [{"class": "Canvas", "referenceResolution": [1920, 1080], "scaleMode": "MatchHeight",
                            "sortOrder": order}] + comps,
            "children": children}


def options():
    root = "PlayerOptions"
    p = root + "/Panel"
    rows = []
    labels = []
    # Each assist row: its name, a minus, the value, a plus.
    for i, (key, label, down, up, value) in enumerate([("Speed", "Game speed", "SpeedDown", "SpeedUp", "100 %"),
                                                        ("Lives", "Extra lives", "LivesDown", "LivesUp", "Off")]):
        y = 150 - i * 110
        rows.append(text(key + "Label", (-230, y), (420, 70), label, 42, CREAM, "MiddleLeft"))
        labels.append(f"{p}/{key}Label")
        rows.append(plain_button(key + "Down", (90, y), (96, 86), "-", root, down, font=52))
        rows.append(text(key + "Value", (230, y), (170, 70), value, 44, GOLD, bold=True))
        rows.append(plain_button(key + "Up", (370, y), (96, 86), "+", root, up, font=52))
    rows.append(text("AssistNote", (0, -15), (860, 44), "Assists start with the next run and show on the result board.",
                     28, DIM))
    rows.append(plain_button("TouchButton", (-215, -100), (400, 96), "Touch controls", root, "TouchLayout",
                             label_name="TouchLabel"))
    rows.append(plain_button("RemapButton", (215, -100), (400, 96), "Keys & controller", root, "Remap",
                             label_name="RemapLabel"))
    labels += [f"{p}/TouchButton/TouchLabel", f"{p}/RemapButton/RemapLabel"]
    back = disc_button("BackButton", (0, -230), "ui/icon_back", root, "Close", 120)
    rows.append(back)
    labels.append(f"{p}/BackButton/Icon")
    comps = [{"class": "PlayerOptions", "speedText": f"{p}/SpeedValue", "livesText": f"{p}/LivesValue",
              "rowLabels": labels[:4], "panel": p, "backdrop": root + "/Backdrop", "remap": root + "/Remap", "focusColor": GOLD + "ff", "plainColor": CREAM + "ff"}]
    remap = remap_panel(root + "/Remap")
    shade = fill("Backdrop", "#120e18b3")
    shade["active"] = False
    board = panel("Panel", (0, 0), (1000, 640), [ribbon("OPTIONS")] + rows)
    board["components"].append({"class": "ShownPanel", "name": "PlayerOptions"})
    board["active"] = False
    return canvas(root, 32, [shade, board, remap], comps, active=True, about="The options panel: game speed and extra lives (assists, off until chosen), the touch layout editor and the key and controller bindings. Written by tools/prefabs/options.py.")


CONTROLS = [("left", "Left"), ("right", "Right"), ("jump", "Jump"), ("throw", "Shuriken"), ("dash", "Dash"),
            ("transform", "Disguise"), ("check", "Checkpoint"), ("pause", "Pause")]


def remap_panel(path):
    root = path.split("/")[0]
    p = path + "/Panel"
    children = [ribbon("KEYS & CONTROLLER"),
                text("KeyHead", (-60, 228), (300, 44), "Keyboard", 30, DIM, bold=True),
                text("PadHead", (260, 228), (300, 44), "Controller", 30, DIM, bold=True)]
    labels, keys, pads, notes = [], [], [], []
    for i, (name, label) in enumerate(CONTROLS):
        y = 172 - i * 62
        row = "Row" + label.replace(" ", "")
        children.append(text(row + "Label", (-420, y), (260, 56), label, 34, CREAM, "MiddleLeft"))
        children.append(plain_button(row + "Key", (-60, y), (300, 56), "", path, "ListenKey", i, 28, "Text"))
        children.append(plain_button(row + "Pad", (260, y), (300, 56), "", path, "ListenPad", i, 28, "Text"))
        children.append(text(row + "Note", (530, y), (220, 56), "", 24, WARN, "MiddleLeft"))
        labels.append(f"{p}/{row}Label")
        keys.append(f"{p}/{row}Key/Text")
        pads.append(f"{p}/{row}Pad/Text")
        notes.append(f"{p}/{row}Note")
    children.append(text("Message", (0, -335), (1100, 50), "", 28, GOLD))
    children.append(plain_button("Defaults", (-170, -410), (300, 84), "Defaults", path, "RestoreDefaults"))
    children.append(disc_button("BackButton", (170, -410), "ui/icon_back", path, "Close", 100))
    return {"name": "Remap", "active": False,
            "components": [rect((0, 0), (0, 0), (0, 0), (1, 1)), {"class": "ShownPanel", "name": "ControlRemap"},
                           {"class": "ControlRemap", "rowLabels": labels, "keyTexts": keys, "padTexts": pads,
                            "noteTexts": notes, "messageText": p + "/Message", "focusColor": GOLD + "ff",
                            "plainColor": CREAM + "ff"}],
            "children": [fill("Backdrop", "#120e18cc"), panel("Panel", (0, 10), (1240, 980), children)]}


def editor():
    root = "TouchLayoutCanvas"
    bar = root + "/Toolbar"
    children = [
        text("Title", (-545, 22), (280, 60), "TOUCH CONTROLS", 26, "#fff6e0", bold=True),
        text("Selected", (-545, -30), (280, 44), "Jump", 32, GOLD, bold=True),
        text("SizeLabel", (-255, 50), (200, 36), "Size", 26, DIM),
        plain_button("SizeDown", (-345, -10), (76, 70), "-", "Level/TouchLayout", "SizeDown", font=46),
        text("SizeValue", (-255, -10), (116, 60), "100 %", 28, GOLD, bold=True),
        plain_button("SizeUp", (-165, -10), (76, 70), "+", "Level/TouchLayout", "SizeUp", font=46),
        text("OpacityLabel", (20, 50), (200, 36), "Opacity", 26, DIM),
        plain_button("OpacityDown", (-70, -10), (76, 70), "-", "Level/TouchLayout", "OpacityDown", font=46),
        text("OpacityValue", (20, -10), (116, 60), "100 %", 28, GOLD, bold=True),
        plain_button("OpacityUp", (110, -10), (76, 70), "+", "Level/TouchLayout", "OpacityUp", font=46),
        plain_button("Next", (270, 0), (150, 84), "Next", "Level/TouchLayout", "NextControl", font=34),
        plain_button("Reset", (430, 0), (150, 84), "Reset", "Level/TouchLayout", "Reset", font=34),
        plain_button("Done", (590, 0), (150, 84), "Done", "Level/TouchLayout", "Done", font=34),
        text("Shape", (0, -74), (1300, 34), "", 24, DIM),
    ]
    hint = text("Hint", (0, 50), (1360, 70),
                "Drag a control to where your thumb rests.\nKeys: Tab the next control, then the buttons; arrows move, "
                "J/K size, U/I opacity, Enter done.", 24, CREAM, anchor=(0.5, 0))
    # Round the picked control; the editor places and sizes it every frame.
    pick = node("PickRing", [rect((0, 0), (240, 240), (0, 0)),
                             {"class": "UiImage", "sprite": "ui/pick_ring", "color": "#ffffffff", "slice": 120}],
                active=False)
    # The keyboard's and the controller's place on the toolbar, as in the menus.
    focus = node("FocusRing", [rect((0, 0), (24, 24), (0, 0), (1, 1)),
                               {"class": "UiImage", "sprite": "ui/focus_ring", "color": "#ffffffff", "slice": 46}],
                 active=False)
    return canvas(root, 45, [fill("Shade", "#120e1840", False), pick,
                             panel("Toolbar", (0, -110), (1400, 200), children, anchor=(0.5, 1)), hint, focus], [],
                  about="The touch layout editor's toolbar over the live controls; the level's TouchLayout object (TouchLayoutEditor) drives it. Written by tools/prefabs/options.py.")


def write(name, doc):
    with open(os.path.join(OUT, name + ".json"), "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    write("PlayerOptions", options())
    write("TouchLayoutCanvas", editor())
