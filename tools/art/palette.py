"""Colours shared by every sprite script."""

# The ninja: darkest value on screen, warmed a touch toward violet.
NINJA = "#2a2438"
NINJA_BACK = "#1c1827"    # limbs on the far side
NINJA_LIGHT = "#3f3752"   # rim light and wraps
EYE = "#f3e6c8"
SCARF = "#d7263d"
SCARF_DARK = "#9c1a30"
SCARF_LIGHT = "#f0566a"

# Pickups
COIN = "#f6c445"
COIN_DARK = "#c68a1c"
COIN_LIGHT = "#fff0a8"
DIAMOND = "#3fd0e0"
DIAMOND_DARK = "#1b8fa8"
DIAMOND_LIGHT = "#c8f8ff"
CREAM = "#f3e6c8"
SEAL = "#c8283a"
SOUL = "#a77bff"
SOUL_LIGHT = "#e2d2ff"
CHARM = "#a9d8f5"
CHARM_LIGHT = "#e6f6ff"
HEALTH = "#e8435a"

# Dangers
HAZARD = "#ff5a2a"       # saturated orange-red edge / glow
HAZARD_LIGHT = "#ffb067"
POISON = "#8ee04b"
POISON_DARK = "#4c8f23"
STEEL = "#7d8590"
STEEL_DARK = "#454b55"
STEEL_LIGHT = "#c5ccd6"
ELECTRIC = "#bfe6ff"

WOOD = "#8a5a32"
WOOD_DARK = "#5c3a1f"
WOOD_LIGHT = "#b98252"
ROPE = "#c9a66b"

# Interface
UI_INK = "#1e1a24"
UI_GOLD = "#c9a227"
UI_GOLD_LIGHT = "#f0d46a"
UI_ICON = "#231d2c"

WORLDS = {
    "truc": dict(
        sky_top="#f4b58a", sky_bottom="#fbe3c4",
        ground="#5a4632", ground_dark="#3f3022", ground_light="#7a6146",
        greens=("#2f6b3a", "#4f9a52", "#8cc56b"),
        top="#4f9a52", top_light="#8cc56b", top_dark="#2f6b3a",
        accent="#ffb347", rock="#7b6a58", wood="#8a6a3a",
    ),
    "rung": dict(
        sky_top="#2d4a5a", sky_bottom="#6f9a8d",
        ground="#4b3a2a", ground_dark="#33271c", ground_light="#65503b",
        greens=("#2a4d30", "#3e6b3f", "#5d8f55"),
        top="#3e6b3f", top_light="#5d8f55", top_dark="#2a4d30",
        accent="#e8ff8a", rock="#56605a", wood="#4b3a2a", poison="#8ee04b",
    ),
    "nui": dict(
        sky_top="#394867", sky_bottom="#9bb0c8",
        ground="#6b7280", ground_dark="#4b515d", ground_light="#8a919d",
        greens=("#3d4f4a", "#56695f", "#7b8c80"),
        top="#e8eef5", top_light="#ffffff", top_dark="#b9c6d6",
        accent="#bfe6ff", rock="#6b7280", wood="#7a5230",
    ),
    "boss": dict(
        sky_top="#1b1026", sky_bottom="#4a1f3d",
        ground="#22182b", ground_dark="#160f1c", ground_light="#35273f",
        greens=("#2a1c33", "#3a2742", "#4d3354"),
        top="#3a2440", top_light="#5a3a5e", top_dark="#2a1a30",
        accent="#b388ff", rock="#2e2236", wood="#3a2a30", ember="#ff5e3a",
    ),
}

# Scenery props per world: no outline and a value step toward the background,
# so they never read as something to stand on, pick up or avoid.
PROPS = {
    "truc": dict(stone="#9a8a76", stone_dark="#76675a", wood="#8a6a3a", wood_dark="#5e4527",
                 lacquer="#a2452f", roof="#3f3022", paper="#fbe3c4", cloth="#b8473a", cloth_dark="#8a3129",
                 emblem="#f3e6c8", glow="#ffb347", grass="#4f9a52", grass_light="#8cc56b"),
    "rung": dict(stone="#6e786f", stone_dark="#4f5850", wood="#5e4a35", wood_dark="#3f3124",
                 lacquer="#6b4a36", roof="#2f3a2f", paper="#dfe8b8", cloth="#35573c", cloth_dark="#243d2a",
                 emblem="#cfe0a0", glow="#e8ff8a", moss="#3e6b3f", moss_light="#5d8f55"),
    "nui": dict(stone="#858c98", stone_dark="#5f6673", wood="#7a5230", wood_dark="#533720",
                lacquer="#7a5230", roof="#4b515d", paper="#f4e7cf", cloth="#3f5a86", cloth_dark="#2c4063",
                emblem="#e8eef5", glow="#ffd9a0", snow="#e8eef5", snow_shade="#b9c6d6"),
    "boss": dict(stone="#3a2d44", stone_dark="#2a2033", wood="#3a2a30", wood_dark="#261b20",
                 lacquer="#4d3354", roof="#22182b", paper="#d9c6ff", cloth="#5a2e63", cloth_dark="#3e1f46",
                 emblem="#b388ff", glow="#b388ff", ember="#c2482e"),
}
