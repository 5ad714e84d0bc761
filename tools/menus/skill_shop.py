"""The main menu's skills page (four upgrade trees) and disguise shop, for
make_menus.py. Prices, colours and the item list are declared here once."""

import make_menus as mm
from make_menus import M, LC, bind, button, fill, image, label, obj, pill, rect, text

GOLD = "#f0d46aff"
GRAY = "#8a8494ff"
RED = "#ff6b5aff"
COIN_TEXT = f"{M}/TopBar/Coin/Text"
DM_TEXT = f"{M}/TopBar/DM/Text"

TREES = [
    # class, panel, tab caption, icon, title line, coin prices, diamond prices
    ("StarTreeDash", "Dash", "Dash", "dash", "Dash: a shorter wait between dashes",
     [500, 1000, 2000, 3500, 5000, 8000, 12000], [0, 5, 10, 20, 30, 50, 80]),
    ("StarTreeFi", "Fi", "Shuriken", "shuriken", "Shuriken: a better chance of a critical hit",
     [400, 900, 1800, 3000, 4500, 7000, 10000], [0, 5, 10, 15, 25, 40, 60]),
    ("StarTreeHP", "HP", "Life", "shield", "Life and shield: more lives, a longer shield",
     [600, 1200, 2400, 4000, 6000, 9000, 14000], [0, 10, 15, 25, 35, 55, 90]),
    ("StarTreeTrans", "Trans", "Disguise", "transform", "Disguise: a shorter wait, a longer disguise",
     [500, 1000, 2000, 3500, 5000, 8000, 12000], [0, 5, 10, 20, 30, 50, 80]),
]

ITEMS = [
    # item name (= the disguise's sprite), shown name, price in coins, special mark
    ("bienhinh_goccay", "Tree stump", 0, ""),
    ("bienhinh_thunggo", "Barrel", 1200, ""),
    ("bienhinh_khomtruc", "Bamboo clump", 2000, ""),
    ("bienhinh_bingo", "Scarecrow", 1500, ""),
    ("bienhinh_denda", "Stone lantern", 2500, ""),
    ("bienhinh_bingo2", "Pumpkin ghost", 3000, ""),
    ("bienhinh_nguoituyet", "Snowy rock", 3500, ""),
    ("bienhinh_tuongda", "Shrine statue", 4000, ""),
    ("bienhinh_denlong", "Spirit lantern", 0, "gift"),
]

SK = f"{M}/Skills"
TREES_AT = f"{SK}/Panel/Trees"
SH = f"{M}/Shop"
NODE_GAP = 170


def back_button(page_path):
    path = f"{page_path}/Panel/Back"
    return pill("Back", "Back", (-690, -300), (260, 100), [bind(path, "HireAndShow"), bind(M, "ClickNomal")], font=40,
                extra=[{"class": "MainBtn", "ShowItem": [LC], "HireItems": [page_path]}])


def panel_title(caption):
    return obj("Title", [rect((0, 372), (660, 132)), image("ui/ribbon")], [label("Text", caption, 58, (0, 6), (560, 90))])


# ------------------------------------------------------------ the skills page

def tab(index):
    cls, name, caption, icon, _, _, _ = TREES[index]
    path = f"{SK}/Panel/Tabs/{name}"
    others = [t[1] for t in TREES if t[1] != name]
    return obj(name, [rect((0, 216 - 132 * index), (280, 116)), image("ui/button_plain", mm.OFF),
                      button(bind(path, "HireAndShow"), bind(M, "ClickNomal")),
                      {"class": "MainBtn", "ShowItem": [f"{TREES_AT}/{name}", f"{path}/Lit"],
                       "HireItems": [f"{TREES_AT}/{o}" for o in others] + [f"{SK}/Panel/Tabs/{o}/Lit" for o in others]}],
               [obj("Lit", [fill((14, 14)), image("ui/slot_selected", slice_=24)], active=index == 0),
                obj("Disc", [rect((-82, 0), (84, 84)), image("ui/button_disc")],
                    [obj("Icon", [rect((0, 0), (52, 52)), image(f"ui/icon_{icon}")])]),
                label("Label", caption, 36, (44, 0), (170, 70), align="MiddleLeft")])


def node(tree_path, k):
    path = f"{tree_path}/Nodes/N{k}"
    x = (k - 4) * NODE_GAP
    return obj(f"N{k}", [rect((x, 0), (120, 120)), image("ui/node_off"),
                         button(bind(tree_path, "Sellect", k), bind(M, "ClickLevelSellect"))],
               [obj("Mark", [rect((0, 0), (164, 164)), image("ui/node_select")], active=False),
                obj("Lit", [fill(), image("ui/node_on")], active=False),
                label("Number", str(k), 30, (0, -92), (80, 40), color=mm.CREAM)])


def tree(index):
    cls, name, caption, icon, title, coins, dms = TREES[index]
    base = f"{TREES_AT}/{name}"
    links = [obj(f"Link{k}", [rect(((k - 4) * NODE_GAP + 60, 0), (NODE_GAP - 120, 12), pivot=(0, 0.5)),
                              image("ui/node_link")]) for k in range(1, 7)]
    nodes = obj("Nodes", [rect((0, 90), (1200, 200))], links + [node(base, k) for k in range(1, 8)])
    info = obj("Info", [rect((0, -170), (1160, 240)), image("ui/panel", slice_=30)], [
        label("Text", "", 40, (-190, 46), (700, 110), align="MiddleLeft", wrap=True),
        obj("Coin", [rect((-470, -58), (60, 60)), image("ui/icon_coin")]),
        label("CoinPrice", "0", 40, (-330, -58), (200, 60), align="MiddleLeft"),
        obj("DM", [rect((-190, -58), (60, 60)), image("ui/icon_diamond")]),
        label("DmPrice", "0", 40, (-50, -58), (200, 60), align="MiddleLeft"),
        pill("Upgrade", "UPGRADE", (380, 0), (330, 120), [bind(base, "UpgrageIt")], font=44),
    ])
    children = [label("Heading", title, 40, (0, 250), (1160, 60), color=GOLD), nodes, info]
    data = {"class": cls, "v": [f"{base}/Nodes/N{k}/Mark" for k in range(1, 8)],
            "br": [f"{base}/Nodes/N{k}/Lit" for k in range(1, 8)], "coinPrice": coins, "dmPrice": dms,
            "Sang": GOLD, "Toi": GRAY, "KoDuCoin": RED, "coinPriceText": f"{base}/Info/CoinPrice",
            "dmPriceText": f"{base}/Info/DmPrice", "infoText": f"{base}/Info/Text",
            "upgrageText": f"{base}/Info/Upgrade/Label", "coinText": COIN_TEXT, "dmText": DM_TEXT, "main": M}
    if cls == "StarTreeDash":
        # Stands over the seventh node once the dash reaches level 6.
        children.append(obj("Shield", [rect((3 * NODE_GAP, 210), (84, 92)), image("ui/tree_shield")], active=False))
        data["shield"] = f"{base}/Shield"
    return obj(name, [rect((170, 0), (1240, 700)), data], children, active=index == 0)


def skills_page():
    tabs = obj("Tabs", [rect((-680, 60), (280, 600))], [tab(i) for i in range(len(TREES))])
    trees = obj("Trees", [fill(), {"class": "MenuTabs", "tabs": [f"{TREES_AT}/{t[1]}" for t in TREES],
                                   "buttons": [f"{SK}/Panel/Tabs/{t[1]}" for t in TREES], "mainScript": M}],
                [tree(i) for i in range(len(TREES))])
    return obj("Skills", [fill(), {"class": "UpgrageCanvas"}], [
        obj("Panel", [rect((0, 0), (1720, 760)), image("ui/panel", slice_=30)],
            [panel_title("Skill trees"), tabs, trees, back_button(SK)])], active=False)


# ------------------------------------------------------------ the shop

def item(k, entry):
    name, shown, price, spec = entry
    path = f"{SH}/Panel/Window/Content/{name}"
    tags = [
        obj("Price", [rect((0, -116), (160, 52)), image("ui/tag_price")],
            [obj("Coin", [rect((-52, 0), (40, 40)), image("ui/icon_coin")]),
             label("Text", str(price), 32, (18, 0), (100, 44), align="MiddleLeft")], active=False),
        obj("Owned", [rect((0, -116), (160, 52)), image("ui/tag_owned")],
            [obj("Tick", [rect((-52, 0), (36, 36)), image("ui/icon_owned")]),
             label("Text", "OWNED", 24, (18, 0), (110, 44), color=GOLD)], active=False),
        obj("InUse", [rect((0, -116), (160, 52)), image("ui/tag_inuse")],
            [label("Text", "IN USE", 28, box=(150, 44))], active=False),
    ]
    children = [obj("Glow", [fill((16, 16)), image("ui/slot_selected")], active=False),
                obj("Floor", [rect((0, -8), (170, 38)), image("ui/item_floor")]),
                obj("Figure", [rect((0, 60), (150, 150)), image(name, keep_aspect=True)]),
                label("Name", shown, 23, (0, -62), (176, 40))] + tags
    if spec:
        children.append(obj("Mark", [rect((0, 140), (120, 44)), image("ui/tag_inuse")],
                            [label("Text", spec.upper(), 26, box=(110, 40))]))
    data = {"class": "ItemScript", "itemName": name, "price": price, "specChar": spec,
            "choiseButton": f"{SH}/Panel/Choise", "quangSang": f"{path}/Glow", "tPrice": f"{path}/Price",
            "tBuyed": f"{path}/Owned", "tInUse": f"{path}/InUse", "priceText": f"{path}/Price/Text"}
    x = (k - (len(ITEMS) - 1) / 2) * 196
    return obj(name, [rect((x, 0), (184, 300)), image("ui/slot"), button(bind(path, "Sellect"), bind(M, "ClickLevelSellect")),
                      data], children)


def shop_page():
    width = len(ITEMS) * 196
    window = obj("Window", [rect((0, 70), (width, 320))],
                 [obj("Content", [rect((0, 0), (width, 320))], [item(k, e) for k, e in enumerate(ITEMS)])])
    choise = pill("Choise", "USE", (0, -250), (380, 120), [bind(f"{SH}/Panel/Choise", "ClickOk")],
                  sprite="ui/button_plain", font=52,
                  extra=[{"class": "ChoiseBtn", "item": [f"{SH}/Panel/Window/Content/{e[0]}" for e in ITEMS],
                          "TextBtn": f"{SH}/Panel/Choise/Label", "coinText": COIN_TEXT, "gold": GOLD, "red": RED,
                          "gray": GRAY, "main": M, "shopCanvas": SH}])
    hint = label("Hint", "Choose a disguise: the ninja takes its shape in the next level.", 34, (0, -140),
                 (1400, 50), bold=False)
    return obj("Shop", [fill(), {"class": "ShopCanvas", "coinText": COIN_TEXT, "dmText": DM_TEXT,
                                 "content": f"{SH}/Panel/Window/Content", "choiseBtn": f"{SH}/Panel/Choise",
                                 "beginvalue": 1900}], [
        obj("Panel", [rect((0, 0), (1860, 760)), image("ui/panel", slice_=30)],
            [panel_title("Disguise shop"), window, hint, choise, back_button(SH)])], active=False)
