#!/usr/bin/env python3
"""Writes the menu scenes: assets/scenes/Select.json (the main menu with the
level-select panel, its boards and the quit board) and
assets/scenes/LevelSelect.json (the numbered level list).

Usage: python3 tools/menus/make_menus.py

Interface lengths are reference pixels of a 1920 x 1080 canvas that matches
the screen's height: a 16:9 desktop window shows exactly 1920 across, a
20:9 phone shows 2400, so corner groups are anchored to the corners (with a
margin for the phone's rounded corners and camera cut-out) and everything
else is laid out inside the middle 1920.
"""

import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

INK = "#1e1a24"
CREAM = "#f3e6c8"
GOLD = "#f0d46a"
OFF = "#d9d9d9ff"   # a button at rest, a little dimmed
ON = "#ffffffff"    # pressed: full brightness
EDGE = 110          # corner groups keep this far from the screen's sides

WORLDS = [
    # prefix, panel, title, levels, required world, its name, neighbours' names
    ("Truc", "Truc", "Bamboo grove", 15, None, None),
    ("Rung", "Rung", "Forest", 15, "Truc", "the bamboo grove"),
    ("Nui", "Nui", "Mountain", 15, "Rung", "the forest"),
    ("Boss", "Boss", "Serpent's lair", 1, "Nui", "the mountain"),
]
REQUIRED_SCROLLS = 25
SPACING = 200        # between level buttons on a strip
WINDOW = 1440        # the strip's visible width


# ------------------------------------------------------------ building blocks

def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), anchor_max=None, pivot=None):
    r = {"class": "UiRect", "anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor),
         "position": list(pos), "size": list(size)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


def fill(inset=(0, 0)):
    return rect((0, 0), inset, (0, 0), (1, 1))


def image(sprite=None, color="#ffffffff", slice_=None, blocks=False, keep_aspect=False):
    c = {"class": "UiImage", "color": color}
    if sprite:
        c["sprite"] = sprite
    if slice_:
        c["slice"] = slice_
    if blocks:
        c["blocksTouches"] = True
    if keep_aspect:
        c["preserveAspect"] = True
    return c


def text(t, size, color=CREAM, bold=True, align=None, wrap=False):
    c = {"class": "UiText", "text": t, "fontSize": size, "bold": bold, "color": color}
    if align:
        c["alignment"] = align
    if wrap:
        c["wrap"] = True
    return c


def bind(target, op, arg=None):
    b = {"target": target, "operation": op}
    if arg is not None:
        b["argument"] = arg
    return b


def button(*clicks):
    return {"class": "UiButton", "colorOn": ON, "colorOff": OFF, "onClick": list(clicks)}


def obj(name, components, children=(), active=True):
    o = {"name": name, "components": components}
    if children:
        o["children"] = list(children)
    if not active:
        o["active"] = False
    return o


def label(name, t, size, pos=(0, 0), box=(600, 80), color=CREAM, align=None, bold=True, wrap=False):
    return obj(name, [rect(pos, box), text(t, size, color, bold, align, wrap)])


def icon_disc(name, icon, pos, anchor, comps, size=120):
    """A light disc with a dark icon, as the touch controls are."""
    return obj(name, [rect(pos, (size, size), anchor), image("ui/button_disc", OFF)] + comps,
               [obj("Icon", [rect((0, 0), (size * 0.56, size * 0.56)), image(f"ui/icon_{icon}")])])


def pill(name, caption, pos, size, clicks, sprite="ui/button_plain", anchor=(0.5, 0.5), font=44, extra=()):
    return obj(name, [rect(pos, size, anchor), image(sprite, OFF), button(*clicks)] + list(extra),
               [label("Label", caption, font, box=(size[0] - 40, size[1] - 20))])


def backdrop():
    return obj("Backdrop", [fill(), image(color="#0e0b12b8", blocks=True)])


def board(name, size, children, active=False, pos=(0, 0)):
    """A modal board: the screen dimmed behind a gold-rimmed ink panel."""
    return obj(name, [rect(pos, (0, 0), (0, 0), (1, 1))],
               [backdrop(), obj("Panel", [rect((0, 0), size), image("ui/panel", slice_=30)], children)],
               active)


def sound(name, clip, music=False):
    c = {"class": "AudioSource", "clip": clip}
    if music:
        c.update({"music": True, "loop": True})
    return obj(name, [c])


def camera(color):
    return {"name": "Main Camera", "tag": "Cam", "position": [0, 0, -10],
            "components": [{"class": "Camera", "viewHeight": 12, "backgroundColor": color}]}


def background(world):
    layers = []
    for k in range(6):
        for x in (-24, 0, 24):
            layers.append({"name": f"Layer{k}_{x}", "position": [x, 0],
                           "components": [{"class": "SpriteRenderer", "sprite": f"bg/{world}/layer{k}",
                                           "sortingLayer": -100 + k}]})
    return {"name": "Background", "children": layers}


# ------------------------------------------------------------ the main menu

M = "CanvasMain"                 # the main menu's object (mainlv)
LC = f"{M}/LevelChoise"
PLAY = f"{LC}/PlayButton"


def strip_targets(count):
    width = count * SPACING
    half = WINDOW / 2
    if width <= WINDOW:
        return [-width / 2] * count, width
    lo, hi = half - width, -half
    return [min(max(-(SPACING / 2 + SPACING * k), lo), hi) for k in range(count)], width


def level_button(prefix, n):
    name = f"{prefix}{n}"
    path = f"{LC}/{prefix}/Window/Content/{name}"
    return obj(name, [rect((SPACING / 2 + SPACING * (n - 1), 0), (150, 160), (0, 0.5)), image("ui/level_open", OFF),
                      button(bind(path, "Sellect")),
                      {"class": "LevelButton", "playButton": PLAY, "quangSang": f"{path}/Glow",
                       "iconLock": f"{path}/Lock", "mainScript": M}],
               [obj("Glow", [fill((34, 34)), image("ui/level_glow")], active=False),
                label("Number", str(n), 60, (0, 6), (140, 100)),
                obj("Lock", [fill(), image("ui/level_locked")], active=False)])


def world_panel(index):
    prefix, panel, title, count, required, required_name = WORLDS[index]
    base = f"{LC}/{panel}"
    targets, width = strip_targets(count)
    slide = {"class": "MainSlideLevels", "content": f"{base}/Window/Content", "bigLevelName": prefix,
             "scrollTongText": f"{base}/Total/Text", "firstLevel": f"{base}/Window/Content/{prefix}1",
             "target": targets}
    children = [
        obj("Title", [rect((0, 350), (660, 132)), image("ui/ribbon")], [label("Text", title, 60, (0, 6), (520, 90))]),
        obj("Total", [rect((0, 262), (280, 72)), image("ui/panel", slice_=30)],
            [obj("Icon", [rect((-84, 0), (60, 60)), image("pickups/scroll", keep_aspect=True)]),
             label("Text", "0/45", 40, (44, 0), (170, 60), align="MiddleLeft")]),
        obj("Band", [rect((0, 20), (WINDOW + 60, 270)), image("ui/panel", "#ffffffd0", slice_=30)]),
        obj("Window", [rect((0, 20), (WINDOW, 270)), {"class": "LevelStrip", "content": f"{base}/Window/Content"}],
            [obj("Content", [rect((targets[0], 0), (width, 270), pivot=(0, 0.5))],
                 [level_button(prefix, n) for n in range(1, count + 1)])]),
    ]
    if required:
        _, _, need_title, _, _, _ = WORLDS[index - 1]
        slide.update({"required": True, "requiredKey": required, "requiredValue": REQUIRED_SCROLLS,
                      "requiredText": f"{base}/Notice"})
        children.append(obj("Notice", [rect((0, 192), (1180, 56)), image("ui/panel", slice_=30)],
                            [label("Text", f"Find {REQUIRED_SCROLLS} scrolls in {required_name} to open the "
                                   f"{title.lower()}", 34,
                                   box=(1140, 50), color=GOLD, bold=False)],
                            active=False))
    # The way to the neighbouring worlds, at the screen's sides within thumb reach.
    if index > 0:
        prev = WORLDS[index - 1][1]
        children.append(icon_disc("Previous", "arrow_left", (EDGE + 30, 20), (0, 0.5),
                                  [button(bind(f"{base}/Previous", "HireAndShow"), bind(M, "ClickNomal")),
                                   {"class": "MainBtn", "ShowItem": [f"{LC}/{prev}"], "HireItems": [base]}]))
    if index < len(WORLDS) - 1:
        nxt = WORLDS[index + 1][1]
        children.append(icon_disc("Next", "arrow_right", (-EDGE - 30, 20), (1, 0.5),
                                  [button(bind(f"{base}/Next", "HireAndShow"), bind(M, "ClickNomal")),
                                   {"class": "MainBtn", "ShowItem": [f"{LC}/{nxt}"], "HireItems": [base]}]))
    return obj(panel, [fill(), slide], children, active=False)


def level_choise():
    scrolls = [obj(f"Scroll{k + 1}", [rect(((k - 1) * 96, 0), (84, 84)), image("pickups/scroll", keep_aspect=True)])
               for k in range(3)]
    return obj("LevelChoise", [
        fill(),
        {"class": "LevelChoiseCanvas", "coinText": f"{M}/TopBar/Coin/Text", "dmText": f"{M}/TopBar/DM/Text",
         "playButton": PLAY, "ScrollX3": f"{LC}/ScrollX3", "truc": f"{LC}/Truc", "rung": f"{LC}/Rung",
         "nui": f"{LC}/Nui", "boss": f"{LC}/Boss"},
        {"class": "MenuFocus", "ring": f"{LC}/FocusRing", "mainScript": M,
         "worlds": [f"{LC}/{w[1]}" for w in WORLDS]},
    ], [world_panel(i) for i in range(len(WORLDS))] + [
        obj("ScrollX3", [rect((0, -172), (300, 96)), image("ui/panel", slice_=30),
                         {"class": "ScrollNumb", "scroll1": f"{LC}/ScrollX3/Scroll1",
                          "scroll2": f"{LC}/ScrollX3/Scroll2", "scroll3": f"{LC}/ScrollX3/Scroll3",
                          "colorGray": "#5a5560ff", "colorBright": "#ffffffff"}], scrolls, active=False),
        pill("PlayButton", "PLAY", (0, -300), (400, 130), [bind(PLAY, "PlayLevelSellected"), bind(M, "ClickPlayButton")],
             sprite="ui/button_play", font=60,
             extra=[{"class": "PlayButton", "ScrollX3": f"{LC}/ScrollX3", "Loadding": f"{M}/Loading"}]),
        obj("FocusRing", [fill((40, 40)), image("ui/focus_ring")], active=False),
    ])


def close_button(panel_path, caption, pos, size=(360, 110), sprite="ui/button_play", extra_clicks=()):
    path = f"{panel_path}/Panel/OK"
    return pill("OK", caption, pos, size, list(extra_clicks) + [bind(path, "HireAndShow")], sprite=sprite,
                extra=[{"class": "MainBtn", "HireItems": [panel_path]}])


def rate_answer(name, caption, op, x, sprite):
    base = f"{M}/RatePanel"
    path = f"{base}/Panel/{name}"
    return pill(name, caption, (x, -180), (320, 110), [bind(M, op), bind(path, "HireAndShow")], sprite=sprite,
                extra=[{"class": "MainBtn", "ShowItem": [LC], "HireItems": [base]}])


def board_button(name, cls, caption, x, sprite):
    path = f"{M}/QuitBoard/Panel/{name}"
    return obj(name, [rect((x, -180), (320, 110)), image(sprite, OFF, blocks=True),
                      {"class": cls, "ColorON": ON, "ColorOFF": OFF, "ButtonEnabledSprite": path,
                       "click": f"{M}/Sounds/Board"}],
               [label("Label", caption, 42, box=(280, 90))])


def top_bar():
    def balance(name, icon, x):
        return obj(name, [rect((x, -78), (300, 96), (0, 1), pivot=(0, 0.5)), image("ui/panel", slice_=30)],
                   [obj("Icon", [rect((44, 0), (72, 72), (0, 0.5)), image(f"ui/icon_{icon}")]),
                    label("Text", "0", 46, (96, 0), (190, 80), align="MiddleLeft")])
    quit_button = icon_disc("Quit", "exit", (-EDGE - 40, -78), (1, 1), [], size=116)
    quit_button["components"][1]["blocksTouches"] = True
    quit_button["components"].append({"class": "Quit", "ColorON": ON, "ColorOFF": OFF,
                                      "ButtonEnabledSprite": f"{M}/TopBar/Quit", "click": f"{M}/Sounds/Board",
                                      "bang": f"{M}/QuitBoard", "Vec3": [0, 0, 0]})
    return obj("TopBar", [fill()], [
        balance("Coin", "coin", EDGE),
        balance("DM", "diamond", EDGE + 330),
        pill("Music", "Music : On", (-EDGE - 470, -78), (330, 96), [bind(M, "MusicOnOff"), bind(M, "ClickNomal")],
             anchor=(1, 1), font=38),
        icon_disc("Privacy", "privacy", (-EDGE - 210, -78), (1, 1), [button(bind(M, "Policy"), bind(M, "ClickNomal"))],
                  size=116),
        quit_button,
    ])


def bottom_bar():
    def page_button(name, caption, x, show, hide):
        path = f"{M}/BottomBar/{name}"
        return pill(name, caption, (x, 92), (320, 110), [bind(path, "HireAndShow"), bind(M, "ClickNomal")],
                    anchor=(0, 0), extra=[{"class": "MainBtn", "ShowItem": [show], "HireItems": hide}])
    return obj("BottomBar", [fill()], [
        page_button("Skills", "Skills", EDGE + 160, f"{M}/Skills", [LC, f"{M}/Shop"]),
        page_button("Shop", "Shop", EDGE + 510, f"{M}/Shop", [LC, f"{M}/Skills"]),
        pill("FreeGift", "Free gift", (-EDGE - 160, 92), (320, 110), [bind(M, "ShowRewardAd"), bind(M, "ClickNomal")],
             sprite="ui/button_play", anchor=(1, 0)),
        # The options panel (assists, touch layout, keys and controller), a template of tools/prefabs/options.py.
        icon_disc("Options", "settings", (-EDGE - 390, 92), (1, 0),
                  [button(bind(f"{M}/PlayerOptions", "Open"), bind(M, "ClickNomal"))], size=116),
    ])


def cross_promotion():
    """The other game on offer, in the lower-right corner above the free-gift button, below the level band."""
    return {"template": "RecommendGame", "scale": [0.75, 0.75, 1], "overrides": {"UiRect.position": [-EDGE, 160]}}


def select_scene():
    shade = [obj("TopShade", [rect((0, -80), (0, 170), (0, 1), (1, 1)), image(color="#1e1a2440")]),
             obj("BottomShade", [rect((0, 90), (0, 190), (0, 0), (1, 0)), image(color="#1e1a2440")])]
    boards = [
        board("Guide", (1240, 660), [
            obj("Title", [rect((0, 280), (660, 132)), image("ui/ribbon")], [label("Text", "How to play", 60, (0, 6), (520, 90))]),
            label("Text", "Tap a level to choose it, then tap it again or press PLAY.\n"
                          "Each level hides 3 scrolls; 25 from a world open the next.\n"
                          "Coins and diamonds buy skills and disguises.", 38, (0, 40), (1100, 280), bold=False, wrap=True),
            close_button(f"{M}/Guide", "Got it", (0, -220)),
        ]),
        board("GiftReward", (900, 520), [
            obj("Title", [rect((0, 210), (600, 120)), image("ui/ribbon")], [label("Text", "Free gift!", 56, (0, 6), (480, 84))]),
            obj("Coins", [rect((-170, 30), (300, 100))], [obj("Icon", [rect((-80, 0), (90, 90)), image("ui/icon_coin")]),
                                                          label("Text", "+500", 56, (50, 0), (160, 90), color=GOLD)]),
            obj("Diamonds", [rect((170, 30), (300, 100))], [obj("Icon", [rect((-80, 0), (90, 90)), image("ui/icon_diamond")]),
                                                             label("Text", "+20", 56, (50, 0), (160, 90), color="#3fd0e0")]),
            close_button(f"{M}/GiftReward", "OK", (0, -160), extra_clicks=[bind(M, "ClickWin")]),
        ]),
        board("RatePanel", (1200, 600), [
            obj("Title", [rect((0, 250), (700, 132)), image("ui/ribbon")], [label("Text", "Enjoying Inkblade?", 52, (0, 6), (580, 90))]),
            label("Text", "A few stars on the store help the ninja find new friends.", 40, (0, 60), (1040, 160),
                  bold=False, wrap=True),
            rate_answer("Rate", "Rate", "RateOK", -370, "ui/button_play"),
            rate_answer("Later", "Later", "RateLater", 0, "ui/button_plain"),
            rate_answer("No", "No", "RateNo", 370, "ui/button_plain"),
        ]),
        board("RateThankPanel", (820, 440), [
            label("Text", "Thank you!", 64, (0, 80), (700, 100), color=GOLD),
            close_button(f"{M}/RateThankPanel", "OK", (0, -110)),
        ]),
        board("QuitBoard", (1200, 600), [
            obj("Title", [rect((0, 250), (700, 132)), image("ui/ribbon")], [label("Text", "Leaving already?", 52, (0, 6), (580, 90))]),
            label("Text", "If you enjoy Inkblade, please rate it on the store.", 40, (0, 60), (1040, 160),
                  bold=False, wrap=True),
            board_button("RateOk", "RateOk", "Rate now", -370, "ui/button_play"),
            board_button("RateLater", "RateLater", "Later", 0, "ui/button_plain"),
            board_button("RateNo", "RateNo", "No thanks", 370, "ui/button_plain"),
        ], active=True, pos=(0, 2400)),
        obj("Loading", [fill(), image(color=INK + "ff", blocks=True)], [label("Text", "Loading...", 64, box=(800, 100))],
            active=False),
    ]
    # The options and the bindings panel work the back and confirm keys themselves.
    panels = ["Loading", "PlayerOptions/Remap", "PlayerOptions/Panel", "QuitBoard", "RateThankPanel", "RatePanel",
              "GiftReward", "Guide", "Skills", "Shop", "LevelChoise"]
    back = [None, None, None, None, f"{M}/RateThankPanel/Panel/OK", f"{M}/RatePanel/Panel/Later", f"{M}/GiftReward/Panel/OK",
            f"{M}/Guide/Panel/OK", f"{M}/Skills/Panel/Back", f"{M}/Shop/Panel/Back", f"{M}/TopBar/Quit"]
    # The skill trees and the shop take the confirm key themselves.
    confirm = [None, None, None, None, f"{M}/RateThankPanel/Panel/OK", f"{M}/RatePanel/Panel/Rate", f"{M}/GiftReward/Panel/OK",
               f"{M}/Guide/Panel/OK", None, None, None]
    sounds = obj("Sounds", [], [sound("Theme", "music_menu", music=True), sound("Level", "ui_select"),
                                sound("LevelFalse", "ui_error"), sound("Play", "ui_play"), sound("Nomal", "ui_page"),
                                sound("Buy", "ui_buy"), sound("Win", "ui_reward"), sound("Board", "ui_click")])
    S = f"{M}/Sounds"
    canvas = obj(M, [
        {"class": "Canvas", "referenceResolution": [1920, 1080]},
        {"class": "mainlv", "loading": f"{M}/Loading", "levelChoise": LC, "RatePanel": f"{M}/RatePanel",
         "RateThankPanel": f"{M}/RateThankPanel", "clickLevel": f"{S}/Level", "clickLevelFalse": f"{S}/LevelFalse",
         "clickPlay": f"{S}/Play", "clickNomal": f"{S}/Nomal", "clickBuy": f"{S}/Buy", "clickWin": f"{S}/Win",
         "themeMusic": f"{S}/Theme", "hd": f"{M}/Guide", "addcoin": f"{M}/GiftReward",
         "FreeGift": f"{M}/BottomBar/FreeGift", "coinText": f"{M}/TopBar/Coin/Text", "dmText": f"{M}/TopBar/DM/Text",
         "musiconoff": f"{M}/TopBar/Music/Label"},
        {"class": "UiTouchControl"},
        {"class": "MenuBack", "panels": [f"{M}/{p}" for p in panels], "backButtons": back,
         "confirmButtons": confirm, "quit": f"{M}/TopBar/Quit"},
        {"class": "MenuTabs", "tabs": [LC, f"{M}/Skills", f"{M}/Shop"], "prevControl": "", "nextControl": "menuPage",
         "mainScript": M},
    ], [sounds] + shade + [top_bar(), level_choise(),
                           skill_shop.skills_page(), skill_shop.shop_page(),
                           bottom_bar(), cross_promotion()] + boards
                          + [{"template": "PlayerOptions", "name": "PlayerOptions"}])
    return {"_about": "The main menu, made by tools/menus/make_menus.py: the level-select panel with one world "
                      "panel per world, the skill and shop pages, the guide, gift, rating and quit boards.",
            "objects": [camera("#f4b58a"), background("truc"), canvas]}


# ------------------------------------------------------------ the numbered level list

def level_select_scene():
    C = "Canvas"
    B = f"{C}/LevelList"
    rows = []
    number = 0
    for r, (prefix, _, title, count, _, _) in enumerate(WORLDS):
        y = 250 - 160 * r
        rows.append(label(f"{prefix}Label", title, 30, (-878 + 300, y + 78), (600, 40), GOLD, "MiddleLeft"))
        for k in range(count):
            number += 1
            name = str(number)
            path = f"{B}/{name}"
            rows.append(obj(name, [
                rect((-826 + 118 * k, y), (104, 112)), image("ui/level_locked", OFF, blocks=True),
                {"class": "LevelSelectButton", "ColorON": ON, "ColorOFF": OFF, "ButtonEnabledSprite": path,
                 "click": f"{C}/Sounds/Click", "numberText": f"{path}/Number", "lockSprite": "ui/level_locked",
                 "noStarSprite": "ui/level_open", "oneStarSprite": "ui/level_star1", "twoStarSprite": "ui/level_star2",
                 "threeStarSprite": "ui/level_star3", "loading": f"{C}/Loading"}],
                [label("Number", name, 44, (0, 5), (100, 70))]))
    back = pill("Back", "Back", (0, -410), (340, 100), [bind(f"{B}/Back", "Load")],
                extra=[{"class": "MenuSceneLink", "sceneName": "Select", "loading": f"{C}/Loading"}])
    canvas = obj(C, [
        {"class": "Canvas", "referenceResolution": [1920, 1080]},
        {"class": "UiTouchControl"},
        {"class": "MenuBack", "panels": [f"{C}/Loading", B], "backButtons": [None, f"{B}/Back"],
         "confirmButtons": [None, None]},
    ], [obj("Sounds", [], [sound("Click", "ui_click")]),
        obj("LevelList", [fill()], [
            obj("Panel", [rect((0, 0), (1860, 1040)), image("ui/panel", slice_=30)]),
            obj("Title", [rect((0, 440), (600, 120)), image("ui/ribbon")], [label("Text", "Level list", 56, (0, 6), (480, 84))]),
        ] + rows + [back]),
        obj("Loading", [fill(), image(color=INK + "ff", blocks=True)], [label("Text", "Loading...", 64, box=(800, 100))],
            active=False)])
    return {"_about": "The numbered level list, made by tools/menus/make_menus.py: one button per level number; "
                      "a number opens the level at that place in play order.",
            "objects": [camera("#394867"), background("nui"), canvas]}


def write(name, doc):
    path = os.path.join(ROOT, "assets", "scenes", name)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")
    print("wrote", os.path.relpath(path, ROOT))


if __name__ == "__main__":
    import skill_shop
    write("Select.json", select_scene())
    write("LevelSelect.json", level_select_scene())
