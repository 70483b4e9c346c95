#!/usr/bin/env python3
"""Writes the battle scene "Play" and its templates (plane rig, HUD, screens, items, bonus groups)
under resources/. Edit this generator, not the files it writes."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import focus_marks  # noqa: E402
import gen_tables  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
# --check: write nothing, list what the committed files lack, exit 1 when any differs.
CHECK = "--check" in sys.argv
DIFFERS = []

WHITE = [1, 1, 1, 1]
GOLD = [1, 0.92, 0.45, 1]
DARK_TEXT = [0.35, 0.18, 0, 1]


# The text-table key of each translated label, by its path in the template.
TEXT_KEYS = {
    "UI/Cells/PlaneCell": {"PlaneCell/Level": "PlaneCell_Level", "PlaneCell/Stats/Control/Name": "PlaneCell_Control",
                           "PlaneCell/Stats/Harm/Name": "PlaneCell_Damage"},
    "UI/ChoosePlaneDialog": {"ChoosePlaneDialog/Panel/Title": "ChoosePlaneDialog_Title",
                             "ChoosePlaneDialog/Panel/Choose/Label": "ChoosePlaneDialog_Choose",
                             "ChoosePlaneDialog/Panel/Try/Label": "ChoosePlaneDialog_Try"},
    "UI/DisPlayLevelDialog": {"DisPlayLevelDialog/Top/Panel/Title": "DisPlayLevelDialog_Title",
                              "DisPlayLevelDialog/Bottom/Play/Label": "DisPlayLevelDialog_Play",
                              "DisPlayLevelDialog/Bottom/Plane/Label": "DisPlayLevelDialog_Planes",
                              "DisPlayLevelDialog/Bottom/Back/Label": "DisPlayLevelDialog_Home"},
    "UI/LuckyPrizeDialog": {"LuckyPrizeDialog/Panel/Title": "LuckyPrizeDialog_Title",
                            "LuckyPrizeDialog/Panel/Close/Label": "LuckyPrizeDialog_Collect"},
    "UI/OverDialog": {"OverDialog/Panel/Win": "OverDialog_Win", "OverDialog/Panel/Lose": "OverDialog_Lose",
                      "OverDialog/Panel/Lucky/Label": "OverDialog_Lucky", "OverDialog/Panel/Back/Label": "OverDialog_Continue"},
    "UI/PlayHelp1": {"PlayHelp1/Panel/Title": "PlayHelp1_Title", "PlayHelp1/Panel/Text": "PlayHelp1_Text"},
    "Scenes/Play": {"Play/Canvas/GameArea/SafeArea/Hud/PauseTip": "PlayHud_PauseTip",
                    "Play/Canvas/GameArea/SafeArea/Hud/UpWeapon/Label": "PlayHud_Boost",
                    "Play/Canvas/GameArea/SafeArea/Hud/PlayHelp/Content/Tip": "PlayHelp_Tip"},
}


def add_text_keys(obj, keys, path=""):
    if not isinstance(obj, dict) or "name" not in obj:
        return
    path = path + "/" + obj["name"] if path else obj["name"]
    if path in keys:
        obj["components"].append({"type": "TextLocalizedHelper", "Key": keys.pop(path)})
    for child in obj.get("children", []) + obj.get("objects", []):
        add_text_keys(child, keys, path)


def write(path, key, body):
    keys = dict(TEXT_KEYS.get(path, {}))
    add_text_keys(body, keys)
    if keys:
        sys.exit(f"{path}: no label at {', '.join(keys)}")
    full = os.path.join(ROOT, path + ".json")
    text = json.dumps({key: body}, ensure_ascii=False, indent=1) + "\n"
    if CHECK:
        old = open(full, encoding="utf-8").read() if os.path.exists(full) else None
        if old != text:
            print("differs:", path)
            DIFFERS.append(path)
        return
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write(text)


# ---- UI helpers (design space 1080x1920) ----

def rect(anchor=(0.5, 0.5), size=(100, 100), pos=(0, 0), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "sizeDelta": list(size), "anchoredPosition": list(pos)}


def stretch(top=0, bottom=0, left=0, right=0):
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [left, bottom],
            "offsetMax": [-right, -top]}


def image(sprite=None, color=None, sliced=False, raycast=False, **extra):
    c = {"type": "Image", "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    if sliced:
        c["imageType"] = "Sliced"
    c.update(extra)
    return c


def text(value, size=40, color=WHITE, align="MiddleCenter"):
    return {"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": color, "raycastTarget": False}


def node(name, components, children=None, active=True):
    n = {"name": name, "components": components}
    if children:
        n["children"] = children
    if not active:
        n["active"] = False
    return n


def label(name, value, size=40, color=WHITE, align="MiddleCenter", r=None):
    return node(name, [r or stretch(), text(value, size, color, align)])


def button(name, r, sprite, cls, method, caption=None, caption_color=WHITE, size=44, children=None, active=True,
           target=""):
    kids = list(children or [])
    if caption is not None:
        kids.append(label("Label", caption, size, caption_color))
    return node(name, [r, image(sprite, sliced=sprite.startswith("Sprites/UI/") and "Circle" not in sprite,
                                raycast=True),
                       {"type": "Button", "onClick": [{"target": target, "type": cls, "method": method}]}], kids, active)


def panel(name, r, color=(0.12, 0.2, 0.42, 0.96), children=None):
    return node(name, [r, image("Sprites/UI/Panel", list(color), sliced=True)], children)


def full_screen_root(name, components, children):
    return {"name": name, "components": [stretch()] + components, "children": children}


def focusable(name, root):
    """The remote-control navigation's marks of template `name` (tools/focus_marks.py) on `root`."""
    return focus_marks.apply(name, root)


# ---- Screens ----

def level_dialog():
    cell = {"name": "LevelCell",
            "components": [rect(size=(300, 360)), {"type": "LevelItemCell", "icon": "Icon", "levelLabel": "Level",
                                                   "circleFrame": "Frame", "lockObj": "Lock", "bossObj": "Boss"}],
            "children": [
                node("Frame", [rect(size=(270, 270), pos=(0, 30)), image("Sprites/UI/CircleButton", [1, 0.85, 0.3, 1])]),
                node("Icon", [rect(size=(236, 236), pos=(0, 30)), image(None, preserveAspect=True)]),
                node("Lock", [rect(size=(96, 96), pos=(0, 30)), image("Sprites/UI/Lock", preserveAspect=True)]),
                node("Boss", [rect(size=(90, 90), pos=(100, 130)), image("Sprites/UI/BossMark", preserveAspect=True)]),
                label("Level", "1", 56, GOLD, r=rect(size=(260, 70), pos=(0, -150)))]}
    write("UI/Cells/LevelCell", "template", cell)
    top = node("Top", [rect(anchor=(0.5, 1), size=(1080, 900), pos=(0, 0), pivot=(0.5, 1))], [
        # Below the battle HUD's top bar, above the plane's preview.
        panel("Panel", rect(size=(1000, 485), pos=(0, -195), pivot=(0.5, 1), anchor=(0.5, 1)), children=[
            label("Title", "Choose a level", 60, GOLD, r=rect(anchor=(0.5, 1), size=(900, 90), pos=(0, -15), pivot=(0.5, 1))),
            {"name": "List",
             "components": [rect(size=(900, 360), pos=(0, -50)), image(None, [0, 0, 0, 0.25], raycast=True),
                            {"type": "RectMask2D"},
                            {"type": "LevelChooseScroller", "horizontal": True, "vertical": False,
                             "movementType": "Elastic", "itemPrefab": "Top/Panel/List/Cell", "spacing": [0, 0], "bufferGroups": 1,
                             "paddingLeft": 300, "paddingRight": 300,
                             "__AUTO_ITEM_SIZE": True, "leftObj": "Top/Panel/Left", "snapper": "Top/Panel/List"},
                            {"type": "GridSnapper", "snapAt": 0.5, "itemPivot": 0.5, "snapDuration": 0.2}],
             "children": [{"template": "UI/Cells/LevelCell", "name": "Cell"}]},
            button("Left", rect(size=(90, 110), pos=(-470, -50)), "Sprites/UI/ArrowLeft", "LevelChooseScroller",
                   "OnLeftClick", target="Top/Panel/List"),
            button("Right", rect(size=(90, 110), pos=(470, -50)), "Sprites/UI/ArrowRight", "LevelChooseScroller",
                   "OnRightClick", target="Top/Panel/List")])])
    bottom = node("Bottom", [rect(anchor=(0.5, 0), size=(1080, 700), pos=(0, 0), pivot=(0.5, 0))], [
        panel("Energy", rect(size=(560, 110), pos=(0, 560)), (0.05, 0.1, 0.25, 0.8), children=[
            node("Icon", [rect(anchor=(0, 0.5), size=(56, 72), pos=(50, 0)), image("Sprites/UI/Energy", preserveAspect=True)]),
            label("Value", "30/30", 48, [0.7, 1, 0.6, 1], "MiddleLeft", rect(anchor=(0, 0.5), size=(220, 90), pos=(200, 0))),
            node("Countdown", [rect(anchor=(1, 0.5), size=(200, 90), pos=(-110, 0))], [
                label("Time", "", 40, WHITE, "MiddleRight")], active=False),
            button("Add", rect(anchor=(1, 0.5), size=(80, 80), pos=(30, 0)), "Sprites/UI/ButtonGreen",
                   "LevelDisPlayDialog", "OnBuyEnergyClick", "+", size=48)]),
        button("Play", rect(size=(520, 170), pos=(0, 370)), "Sprites/UI/ButtonYellow", "LevelDisPlayDialog",
               "OnPlayClick", children=[
                   label("Label", "Play", 64, DARK_TEXT, r=rect(size=(300, 120), pos=(-40, 10))),
                   node("Cost", [rect(size=(150, 80), pos=(160, 10))], [
                       node("Icon", [rect(size=(40, 52), pos=(-40, 0)), image("Sprites/UI/Energy", preserveAspect=True)]),
                       label("Value", "6", 44, DARK_TEXT, r=rect(size=(80, 70), pos=(20, 0)))])]),
        button("Plane", rect(size=(360, 130), pos=(-230, 190)), "Sprites/UI/ButtonBlue", "LevelDisPlayDialog",
               "OnChoosePlaneClick", "Planes"),
        button("Back", rect(size=(360, 130), pos=(230, 190)), "Sprites/UI/ButtonGreen", "LevelDisPlayDialog",
               "OnBackClick", "Home"),
        node("GM", [rect(size=(10, 10), pos=(0, 60))], [
            node("Level", [rect(size=(10, 10)), {"type": "InputField"}]),
            node("Plane", [rect(size=(10, 10)), {"type": "InputField"}])], active=False)])
    write("UI/DisPlayLevelDialog", "template", focusable("UI/DisPlayLevelDialog", full_screen_root("DisPlayLevelDialog", [
        {"type": "LevelDisPlayDialog", "scroller": "Top/Panel/List", "restStrenthLabel": "Bottom/Energy/Value",
         "energyDesLabel": "Bottom/Energy/Countdown", "desLabel": "Bottom/Energy/Countdown/Time",
         "topArea": "Top", "bottomArea": "Bottom", "GMTextLevel": "Bottom/GM/Level", "GMTextPlane": "Bottom/GM/Plane"}],
        [top, bottom])))


def choose_plane_dialog():
    cell = {"name": "PlaneCell",
            "components": [rect(size=(420, 560)), {"type": "ChoosePlaneItem", "plane": "Plane", "level": "Level",
                                                   "control": "Stats/Control/Value", "harm": "Stats/Harm/Value"}],
            "children": [
                node("Plane", [rect(size=(300, 300), pos=(0, 80)), image(None, preserveAspect=True)]),
                label("Level", "Level 1", 48, GOLD, r=rect(size=(400, 70), pos=(0, -110))),
                node("Stats", [rect(size=(400, 120), pos=(0, -210))], [
                    node("Control", [rect(size=(400, 56), pos=(0, 30))], [
                        label("Name", "Control", 34, WHITE, "MiddleLeft", rect(size=(200, 56), pos=(-90, 0))),
                        label("Value", "+10%", 34, [0.6, 1, 0.6, 1], "MiddleRight", rect(size=(160, 56), pos=(110, 0)))]),
                    node("Harm", [rect(size=(400, 56), pos=(0, -30))], [
                        label("Name", "Damage", 34, WHITE, "MiddleLeft", rect(size=(200, 56), pos=(-90, 0))),
                        label("Value", "+10%", 34, [1, 0.7, 0.5, 1], "MiddleRight", rect(size=(160, 56), pos=(110, 0)))])])]}
    write("UI/Cells/PlaneCell", "template", cell)
    body = panel("Panel", rect(size=(960, 1200), pos=(0, 40)), children=[
        label("Title", "Choose a plane", 60, GOLD, r=rect(anchor=(0.5, 1), size=(900, 100), pos=(0, -30), pivot=(0.5, 1))),
        {"name": "List",
         "components": [rect(size=(880, 600), pos=(0, 80)), image(None, [0, 0, 0, 0.25], raycast=True),
                        {"type": "RectMask2D"},
                        {"type": "PlaneChooseScroller", "horizontal": True, "vertical": False,
                         "movementType": "Elastic", "itemPrefab": "Panel/List/Cell", "bufferGroups": 1, "__AUTO_ITEM_SIZE": True,
                         "paddingLeft": 230, "paddingRight": 230,
                         "desLabel": "Panel/Unlock", "chooseBtn": "Panel/Choose", "tryBtn": "Panel/Try",
                         "snapper": "Panel/List"},
                        {"type": "GridSnapper", "snapAt": 0.5, "itemPivot": 0.5, "snapDuration": 0.2}],
         "children": [{"template": "UI/Cells/PlaneCell", "name": "Cell"}]},
        label("Unlock", "", 36, WHITE, r=rect(size=(880, 60), pos=(0, -270))),
        button("Choose", rect(size=(460, 140), pos=(0, -410)), "Sprites/UI/ButtonYellow", "ChoosePlaneDialog",
               "ChooseClick", "Fly it", DARK_TEXT, 52),
        button("Try", rect(size=(460, 140), pos=(0, -410)), "Sprites/UI/ButtonGreen", "ChoosePlaneDialog",
               "OnTryBtnClick", "Try (video)", WHITE, 48, active=False),
        node("Close", [rect(anchor=(1, 1), size=(110, 110), pos=(-30, -30)), image("Sprites/UI/CircleButton", raycast=True),
                       {"type": "MenuBackBtn"}], [label("X", "X", 52)])])
    write("UI/ChoosePlaneDialog", "template",
          focusable("UI/ChoosePlaneDialog",
                    full_screen_root("ChoosePlaneDialog", [{"type": "ChoosePlaneDialog", "scroller": "Panel/List"}], [body])))


def over_dialog():
    # The level before, the level played and the two after it; a window shows three at a time: the
    # played level in the middle, and after a win's slide the next one. What slides out of the window
    # is clipped, never drawn past the panel's edge.
    slots = []
    for i in range(4):
        slots.append(node(f"Slot{i}", [rect(size=(220, 260), pos=(-260 + i * 260, 0))], [
            node("Icon", [rect(size=(200, 200), pos=(0, 20)), image("MapIcon/0", preserveAspect=True)]),
            label("Level", "", 44, GOLD, r=rect(size=(200, 60), pos=(0, -110)))]))
    strip = node("Strip", [rect(size=(800, 280), pos=(0, 300))], [
        node("Window", [rect(size=(800, 280)), {"type": "RectMask2D"}], [
            node("Move", [rect(size=(800, 280))], slots)]),
        node("LeftDir", [rect(size=(60, 80), pos=(-420, 20)), image("Sprites/UI/ArrowLeft", preserveAspect=True)])])
    body = panel("Panel", rect(size=(960, 1300), pos=(0, 40)), children=[
        label("Win", "Victory!", 84, GOLD, r=rect(anchor=(0.5, 1), size=(900, 130), pos=(0, -40), pivot=(0.5, 1))),
        label("Lose", "Shot down", 84, [1, 0.55, 0.5, 1], r=rect(anchor=(0.5, 1), size=(900, 130), pos=(0, -40), pivot=(0.5, 1))),
        strip,
        node("Rewards", [rect(size=(800, 260), pos=(0, -10))], [
            node("CoinIcon", [rect(size=(90, 90), pos=(-250, 60)), image("Sprites/Coin", preserveAspect=True)]),
            label("Coins", "0", 60, GOLD, "MiddleLeft", rect(size=(440, 100), pos=(60, 60))),
            node("DiamondIcon", [rect(size=(84, 84), pos=(-250, -60)), image("Sprites/Diamond", preserveAspect=True)]),
            label("Diamonds", "0", 60, [0.6, 0.95, 1, 1], "MiddleLeft", rect(size=(440, 100), pos=(60, -60)))]),
        button("Lucky", rect(size=(560, 150), pos=(0, -260)), "Sprites/UI/ButtonGreen", "OverDialog",
               "LuckyPrizeClick", "Lucky prize x2-x10", WHITE, 46),
        button("Back", rect(size=(560, 150), pos=(0, -440)), "Sprites/UI/ButtonYellow", "OverDialog", "OnBackClick",
               "Continue", DARK_TEXT, 52)])
    write("UI/OverDialog", "template", focusable("UI/OverDialog", full_screen_root("OverDialog", [{
        "type": "OverDialog", "diamondLabel": "Panel/Rewards/Diamonds", "coinLabel": "Panel/Rewards/Coins",
        "iconTrans": [f"Panel/Strip/Window/Move/Slot{i}" for i in range(4)],
        "mapIcon": [f"Panel/Strip/Window/Move/Slot{i}/Icon" for i in range(4)],
        "LevelText": [f"Panel/Strip/Window/Move/Slot{i}/Level" for i in range(4)],
        "leftDir": "Panel/Strip/LeftDir", "moveTopAnim": "Panel/Strip/Window/Move", "stripStep": 260,
        "winTitle": "Panel/Win", "loseTitle": "Panel/Lose"}], [body])))


def lucky_prize_dialog():
    # The reel stops with its top (the content's pivot) 2560 + 160 m above the window's centre, so the
    # centre of row m lies 2560 + 160 m below that top: row k's centre is 160 k below it, and row 16 + m
    # reads m. Rows cycle 2..10 so every stop shows a number.
    rows = []
    for k in range(0, 36):
        m = 2 + (k % 9)
        rows.append(label(f"R{k}", f"x{m}", 96, GOLD, r=rect(anchor=(0.5, 1), size=(400, 160), pos=(0, -k * 160),
                                                          pivot=(0.5, 0.5))))
    for m in range(2, 11):
        k = 16 + m
        rows[k] = label(f"R{k}", f"x{m}", 96, GOLD, r=rect(anchor=(0.5, 1), size=(400, 160), pos=(0, -k * 160)))
    reel = node("Window", [rect(size=(420, 160), pos=(0, 150)), image(None, [0, 0, 0, 0.35]), {"type": "RectMask2D"}], [
        node("Content", [rect(anchor=(0.5, 1), size=(420, 160 * 36), pos=(0, 80), pivot=(0.5, 1))], rows)])
    body = panel("Panel", rect(size=(900, 1000), pos=(0, 40)), children=[
        label("Title", "Lucky prize", 72, GOLD, r=rect(anchor=(0.5, 1), size=(800, 120), pos=(0, -40), pivot=(0.5, 1))),
        node("Frame", [rect(size=(460, 200), pos=(0, 150)), image("Sprites/UI/Panel", [1, 0.8, 0.2, 1], sliced=True)]),
        reel,
        node("Result", [rect(size=(700, 140), pos=(0, -80))], [
            node("Icon", [rect(size=(90, 90), pos=(-220, 0)), image("Sprites/Coin", preserveAspect=True)]),
            label("Amount", "0", 64, GOLD, "MiddleLeft", rect(size=(440, 120), pos=(60, 0)))], active=False),
        button("Close", rect(size=(460, 140), pos=(0, -330)), "Sprites/UI/ButtonYellow", "LuckyPrizeDialog",
               "OnCloseClick", "Collect", DARK_TEXT, 52)])
    write("UI/LuckyPrizeDialog", "template", focusable("UI/LuckyPrizeDialog", full_screen_root("LuckyPrizeDialog", [{
        "type": "LuckyPrizeDialog", "content": "Panel/Window/Content", "coinObj": "Panel/Result",
        "amountText": "Panel/Result/Amount"}], [body])))


def play_help():
    # Above the waiting plane and its circle.
    body = panel("Panel", rect(size=(900, 560), pos=(0, 250)), (0.05, 0.1, 0.25, 0.85), children=[
        label("Title", "How to fly", 64, GOLD, r=rect(anchor=(0.5, 1), size=(800, 100), pos=(0, -30), pivot=(0.5, 1))),
        node("Finger", [rect(size=(140, 140), pos=(-300, -40)), image("Sprites/Finger", preserveAspect=True)]),
        label("Text", "Hold and drag to steer.\nLift your finger to slow time.", 44, WHITE, "MiddleLeft",
              rect(size=(600, 260), pos=(90, -40)))])
    write("UI/PlayHelp1", "template", full_screen_root("PlayHelp1", [], [body]))


# ---- World templates ----

def item(kind, sprite, up_level=1):
    write(f"Items/{kind}", "template", {
        "name": kind, "localScale": [0.6, 0.6, 1],
        "components": [{"type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 0.1},
                       {"type": "CircleCollider2D", "isTrigger": True, "radius": 0.45},
                       {"type": "ItemBuff", "buffType": kind, "updataLevel": up_level},
                       ],
        "children": [
            {"name": "Glow", "localScale": [1.4, 1.4, 1],
             "components": [{"type": "SpriteRenderer", "sprite": "Sprites/MergeSparkle", "color": "#FFFFFF90",
                             "sortingLayerName": "Effect", "sortingOrder": 1}]},
            {"name": "Icon", "components": [{"type": "SpriteRenderer", "sprite": sprite, "sortingLayerName": "Effect",
                                             "sortingOrder": 2}]}]})


def bonus_groups():
    # Five patterns of coin and diamond pick-ups falling through the screen.
    shapes = {
        1: [(x * 0.9, 0) for x in range(-2, 3)],
        2: [(x * 0.8, -abs(x) * 0.6) for x in range(-3, 4)],
        3: [(x * 0.9, y * 0.9) for x in (-1, 0, 1) for y in (-1, 0, 1)],
        4: [(-1.6 + i * 0.8, (i % 2) * 0.7) for i in range(5)],
        5: [(0, 0), (-0.9, -0.7), (0.9, -0.7), (-1.8, -1.4), (1.8, -1.4), (0, -1.4)],
    }
    for n, points in shapes.items():
        children = []
        for i, (x, y) in enumerate(points):
            kind = "Items/Diamond" if (n + i) % 5 == 0 else "Items/Add_Coin"
            children.append({"template": kind, "name": f"Item{i}", "localPosition": [x, y, 0]})
        write(f"Bonus/Bonus{n}", "template", {"name": f"Bonus{n}", "components": [{"type": "Transform"}],
                                              "children": children})


def player_rig():
    plane_sprite = {"type": "SpriteRenderer", "sprite": "Atlas/UpPlane#plane00", "sortingLayerName": "Plane",
                    "sortingOrder": 5}
    write("Battle/PlayerPlane", "template", {
        "name": "Player", "localPosition": [0, 0.6, 0], "localScale": [1.3, 1.3, 1],
        "components": [
            {"type": "Transform"},
            {"type": "Player", "normal": "Normal", "left": "Left", "right": "Right", "mainPlane": "Normal",
             "otherPlanes": ["Left", "Right"], "weaponController": "Weapons", "flyInMove": "",
             "flyInScale": ""},
            {"type": "TweenPosition", "enabled": False, "duration": 0.8, "from": [0, 0.6, 0], "to": [0, -3.0, 0]},
            {"type": "TweenScale", "enabled": False, "duration": 0.8, "from": [1.3, 1.3, 1], "to": [1, 1, 1]}],
        "children": [
            {"name": "Normal", "components": [plane_sprite]},
            {"name": "Left", "active": False, "localScale": [0.86, 1, 1], "localRotation": [0, 0, 6],
             "components": [plane_sprite]},
            {"name": "Right", "active": False, "localScale": [0.86, 1, 1], "localRotation": [0, 0, -6],
             "components": [plane_sprite]},
            {"template": "Weapons/WeaponRig", "name": "Weapons", "localPosition": [0, 0.45, 0]},
            {"name": "Shell", "tag": "Shell", "active": False, "localScale": [1.1, 1.1, 1],
             "components": [{"type": "Transform"},
                            {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0},
                            {"type": "CircleCollider2D", "isTrigger": True, "radius": 1.0},
                            {"type": "SpriteRenderer", "sprite": "Sprites/Battle/Shell", "sortingLayerName": "Effect",
                             "sortingOrder": 3}]},
            {"name": "Magnet", "active": False,
             "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Battle/MagnetRing",
                             "sortingLayerName": "Effect", "sortingOrder": 0}]}]})


def play_hint():
    """The "hold and drag" hint above the waiting plane in the first battles (placed by its component)."""
    tip = label("Tip", "Hold and drag to steer your plane", 52, [1, 0.88, 0.4, 1],
                r=rect(anchor=(0.5, 1), size=(900, 90), pos=(0, 0), pivot=(0.5, 1)))
    finger = node("Finger", [rect(anchor=(0.5, 0), size=(140, 140), pos=(30, 120), pivot=(0.3, 0.9)),
                             {"type": "Image", "sprite": "Sprites/Finger", "raycastTarget": False}])
    content = {"name": "Content", "components": [stretch()], "active": False, "children": [tip, finger]}
    return node("PlayHelp", [rect(size=(900, 260), pos=(0, -330)),
                             {"type": "PlayHelp", "content": "Canvas/GameArea/SafeArea/Hud/PlayHelp/Content"}],
                [content])


def hud():
    top = node("Top", [rect(anchor=(0.5, 1), size=(1080, 190), pos=(0, 0), pivot=(0.5, 1))], [
        node("Bar", [stretch(), image("Sprites/UI/TopBar", [1, 1, 1, 0.9], sliced=True)]),
        label("Score", "Score:0", 44, WHITE, "MiddleLeft", rect(anchor=(0, 1), size=(420, 70), pos=(40, -45), pivot=(0, 0.5))),
        node("Coin", [rect(anchor=(1, 1), size=(280, 76), pos=(-530, -45), pivot=(0, 0.5)),
                      image("Sprites/UI/Panel", [0.05, 0.1, 0.25, 0.65], sliced=True)], [
            node("Icon", [rect(anchor=(0, 0.5), size=(64, 64), pos=(38, 0)), image("Sprites/Coin", preserveAspect=True)]),
            label("Value", "0", 38, GOLD, "MiddleLeft", rect(anchor=(0, 0.5), size=(190, 70), pos=(80, 0), pivot=(0, 0.5)))]),
        node("Diamond", [rect(anchor=(1, 1), size=(200, 76), pos=(-30, -45), pivot=(1, 0.5)),
                         image("Sprites/UI/Panel", [0.05, 0.1, 0.25, 0.65], sliced=True)], [
            node("Icon", [rect(anchor=(0, 0.5), size=(58, 58), pos=(38, 0)), image("Sprites/Diamond", preserveAspect=True)]),
            label("Value", "0", 38, [0.6, 0.95, 1, 1], "MiddleLeft", rect(anchor=(0, 0.5), size=(120, 70), pos=(80, 0), pivot=(0, 0.5)))]),
        node("Progress", [rect(anchor=(0.5, 1), size=(900, 44), pos=(0, -135))], [
            node("Back", [stretch(), image("Sprites/UI/Panel", [0.05, 0.05, 0.12, 0.8], sliced=True)]),
            node("Fill", [stretch(6, 6, 6, 6), image("Sprites/White", [0.35, 0.9, 0.4, 1], fillMethod="Horizontal",
                                                     imageType="Filled", fillAmount=0)]),
            {"name": "Slider", "components": [stretch(), {"type": "Slider", "minValue": 0, "maxValue": 1,
                                                         "interactable": False}]},
            label("Text", "0%", 32, WHITE)])])
    buffs = node("Buffs", [rect(anchor=(0, 1), size=(300, 120), pos=(30, -210), pivot=(0, 1))], [
        node("Weapon", [rect(anchor=(0, 1), size=(100, 100), pos=(50, -50))], [
            node("Back", [stretch(), image("Sprites/UI/CircleButton", [0.2, 0.2, 0.3, 0.8])]),
            node("Timer", [stretch(6, 6, 6, 6), image("Sprites/UI/CircleButton", [1, 0.6, 0.2, 0.9], imageType="Filled",
                                                      fillMethod="Radial360", fillAmount=1)]),
            node("Icon", [stretch(14, 14, 14, 14), image("Sprites/Item/Up_Weapon", preserveAspect=True)])], active=False),
        node("Shell", [rect(anchor=(0, 1), size=(100, 100), pos=(170, -50))], [
            node("Back", [stretch(), image("Sprites/UI/CircleButton", [0.2, 0.2, 0.3, 0.8])]),
            node("Timer", [stretch(6, 6, 6, 6), image("Sprites/UI/CircleButton", [0.3, 0.7, 1, 0.9], imageType="Filled",
                                                      fillMethod="Radial360", fillAmount=1)]),
            node("Icon", [stretch(14, 14, 14, 14), image("Sprites/Item/Shell", preserveAspect=True)])], active=False)])
    hp = node("Hp", [rect(size=(170, 64))], [
        node("Back", [stretch(), image("Sprites/UI/Panel", [0, 0, 0, 0.55], sliced=True)]),
        node("Heart", [rect(anchor=(0, 0.5), size=(44, 42), pos=(30, 0)), image("Sprites/UI/Heart", preserveAspect=True)]),
        label("Value", "100%", 34, WHITE, "MiddleLeft", rect(anchor=(0, 0.5), size=(110, 60), pos=(58, 0), pivot=(0, 0.5)))],
        active=False)
    boost = button("UpWeapon", rect(anchor=(0.5, 0), size=(420, 150), pos=(0, 260)), "Sprites/UI/ButtonYellow",
                   "GameManager", "ClickOnUpWeapon", active=False, target="GameManager", children=[
                       node("Icon", [rect(size=(90, 90), pos=(-140, 0)), image("Sprites/Item/Up_Weapon", preserveAspect=True)]),
                       label("Label", "Boost", 46, DARK_TEXT, r=rect(size=(200, 80), pos=(0, 0))),
                       node("Cost", [rect(size=(120, 80), pos=(140, 0))], [
                           node("Icon", [rect(size=(44, 44), pos=(-30, 0)), image("Sprites/Diamond", preserveAspect=True)]),
                           label("Value", "3", 44, DARK_TEXT, r=rect(size=(60, 60), pos=(22, 0)))])])
    tip = label("PauseTip", "Touch to continue", 52, WHITE, r=rect(size=(900, 90), pos=(0, 200)))
    tip["active"] = False
    # The remote-control navigation's area: the boost button is the one thing to press in flight.
    boost["components"].append({"type": "FocusItem", "FirstFocus": True})
    return node("Hud", [stretch(), {"type": "FocusRoot"}, {"type": "UITopScore", "scoreText": HUD + "/Top/Score",
                                    "coinText": HUD + "/Top/Coin/Value", "CoinIcon": HUD + "/Top/Coin/Icon",
                                    "diamondText": HUD + "/Top/Diamond/Value",
                                    "diamondIcon": HUD + "/Top/Diamond/Icon",
                                    "levelProgress": HUD + "/Top/Progress/Slider",
                                    "sliderFg": HUD + "/Top/Progress/Fill",
                                    "progressDes": HUD + "/Top/Progress/Text",
                                    "hideByFlyObj": [HUD + "/Top/Progress"]}],
                [top, buffs, hp, boost, tip, play_hint()])


def edge(name, anchor_min, anchor_max, pivot):
    return node(name, [{"type": "RectTransform", "anchorMin": anchor_min, "anchorMax": anchor_max, "pivot": pivot,
                        "sizeDelta": [0, 0]},
                       image("Sprites/White", "#000000", raycast=True)], active=False)


# The root canvas: the screens live in a 1080x1920 game area fitted into the window, with black edge
# bars over the rest (the window's safe area is all of it on a desktop).
def fitted_canvas(children, overlays=()):
    return {"name": "Canvas",
            "components": [{"type": "RectTransform"}, {"type": "Canvas"},
                           {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
                            "referenceResolution": [1080, 1920], "screenMatchMode": "Expand"},
                           {"type": "ScreenFit", "Canvas": "Canvas", "Tall": [1080, 1920], "Wide": [1080, 1920],
                            "GameArea": "Canvas/GameArea", "SafeArea": "Canvas/GameArea/SafeArea",
                            "LeftEdge": "Canvas/LeftEdge", "RightEdge": "Canvas/RightEdge",
                            "TopEdge": "Canvas/TopEdge", "BottomEdge": "Canvas/BottomEdge"}],
            "children": [
                node("GameArea", [rect(size=(1080, 1920))], [
                    node("SafeArea", [rect(size=(1080, 1920))], children)]),
                *overlays,
                edge("LeftEdge", [0, 0], [0, 1], [0, 0.5]),
                edge("RightEdge", [1, 0], [1, 1], [1, 0.5]),
                edge("TopEdge", [0, 1], [1, 1], [0.5, 1]),
                edge("BottomEdge", [0, 0], [1, 0], [0.5, 0])]}


HUD = "Canvas/GameArea/SafeArea/Hud"


# The focus indicator over the screens, as in scene "Main": a bright frame around the focused item,
# shown only while the navigation is on.
def focus_indicator():
    return {"name": "FocusFinger",
            "components": [stretch(), {"type": "FocusFinger", "traContent": "Canvas/FocusFinger/Content"},
                           {"type": "EnableOnFocusable"}],
            "children": [{"name": "Content",
                          "components": [rect(size=(150, 150)),
                                         image("Sprites/UI/FocusFrame", sliced=True)]}]}


def enemy_module_rows():
    """The battle's enemy rows as the scene's enemy module holds them, numbers as numbers."""
    rows = []
    for r in gen_tables.build_tables()["Enemies"]:
        row = {k: (float(v) if isinstance(v, str) else v) for k, v in r.items()}
        row["Prefab"] = f"Enemies/Enemy_{r['id']}"
        rows.append(row)
    return rows


def play_scene():
    objects = [
        {"name": "Main Camera", "tag": "MainCamera",
         "components": [{"type": "Transform", "localPosition": [0, 0, -10]},
                        {"type": "Camera", "orthographicSize": 5, "backgroundColor": "#1B3B5A", "cullingMask": -513},
                        # The battle's 16:9 view (5 units high at 200 px a unit) fitted into any window.
                        {"type": "UICamera", "minWidth": 562.5, "maxWidth": 562.5, "minHeight": 1000,
                         "maxHeight": 1000}],
         "children": [{"name": "HudFxCamera",
                       "components": [{"type": "Camera", "orthographicSize": 5, "cullingMask": 512, "overlay": True,
                                       "overlaySortOrder": 1},
                                      {"type": "CopyCamera", "target": "Main Camera", "copySize": True}]}]},
        {"name": "Background", "template": "Battle/Background"},
        {"name": "GameManager", "components": [{"type": "GameManager", "upWeaponOnPause": HUD + "/UpWeapon"},
                                               {"type": "ModPlayer"},
                                               {"type": "ModEnemy", "EnemyDatas": enemy_module_rows()},
                                               {"type": "PlayClient", "Enemy": "GameManager"}]},
        {"name": "Player", "template": "Battle/PlayerPlane"},
        {"name": "PlayerBody", "tag": "Player",
         "components": [{"type": "Transform", "localPosition": [0, 0.6, 0]},
                        {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0},
                        {"type": "BoxCollider2D", "isTrigger": True, "size": [0.7, 0.8]},
                        {"type": "Rb2DFollowTarget", "target": "Player"}]},
        {"name": "BulletPool", "components": [{"type": "BulletPool"}]},
        {"name": "EnemyPool", "template": "Battle/EnemyPool"},
        {"name": "EnemyMovePaths", "template": "Battle/EnemyMovePaths"},
        {"name": "EnemySpawn", "template": "Battle/EnemySpawn"},
        {"name": "BossSpawnController", "components": [{"type": "BossSpawnController"}]},
        {"name": "BossBulletPool", "components": [{"type": "BossBulletPool"}]},
        {"name": "DestoryWall", "tag": "DestoryWall",
         "components": [{"type": "Transform", "localPosition": [0, -6.2, 0]},
                        {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0},
                        {"type": "BoxCollider2D", "isTrigger": True, "size": [16, 1]}]},
        {"name": "DropManager", "components": [{"type": "DropManager", "buffItemList": [
            "Items/Up_Weapon", "Items/Up_HP", "Items/Shell", "Items/Add_Coin", "Items/Magnet", "Items/Diamond"]}]},
        {"name": "PlayerBuffManager", "components": [{"type": "PlayerBuffManager",
                                                      "bulletBuffObj": HUD + "/Buffs/Weapon",
                                                      "shellBuffObj": HUD + "/Buffs/Shell",
                                                      "bulletRemainTimer": HUD + "/Buffs/Weapon/Timer",
                                                      "shellRemainTimer": HUD + "/Buffs/Shell/Timer"}]},
        {"name": "MagnetController", "components": [{"type": "MagnetController", "magnet": "Player/Magnet"}]},
        {"name": "ShellController", "components": [{"type": "ShellController", "shell": "Player/Shell"}]},
        {"name": "PauseMask", "components": [{"type": "PauseMask", "mask": "PauseMask/Mask", "tip": HUD + "/PauseTip",
                                              "maskAlpha": 0.45}],
         "children": [{"name": "Mask", "localScale": [700, 1100, 1],
                       "components": [{"type": "SpriteRenderer", "sprite": "Sprites/White", "color": "#0A0F1E00",
                                       "sortingLayerName": "UI", "sortingOrder": 0}]}]},
        {"name": "PlayerWaitCircle", "components": [{"type": "PlayerWaitCircle", "waitCircle": "PlayerWaitCircle/Circle"}],
         # Under the plane where its fly-in ends, as the first touch finds it.
         "children": [{"name": "Circle", "localPosition": [0, -3.1, 0],
                       "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Battle/WaitCircle",
                                                          "color": "#FFFFFFC0", "sortingLayerName": "UI",
                                                          "sortingOrder": 1}]}]},
        {"name": "PlayerHpController", "components": [{"type": "PlayerHpController", "hpObj": HUD + "/Hp",
                                                       "hard": HUD + "/Hp/Heart", "hpLabel": HUD + "/Hp/Value"}]},
        {"name": "GamingSoundController",
         "components": [{"type": "GamingSoundController", "BGMSource": "GamingSoundController/BGM",
                         "BulletSource": "GamingSoundController/Bullet", "ItemSource": "GamingSoundController/Item",
                         "ExplosionSource": "GamingSoundController/Explosion",
                         "JingleSource": "GamingSoundController/Jingle"}],
         "children": [
             {"name": "BGM", "components": [{"type": "AudioSource", "clip": "Audio/GameBgm", "playOnAwake": False,
                                             "loop": True, "volume": 0.6}]},
             {"name": "Bullet", "components": [{"type": "AudioSource", "playOnAwake": False, "volume": 0.5}]},
             {"name": "Item", "components": [{"type": "AudioSource", "playOnAwake": False}]},
             {"name": "Explosion", "components": [{"type": "AudioSource", "playOnAwake": False}]},
             {"name": "Jingle", "components": [{"type": "AudioSource", "playOnAwake": False}]}]},
        {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
        fitted_canvas([hud(),
                       {"name": "UIRoot",
                        "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                        "offsetMin": [0, 0], "offsetMax": [0, 0]},
                                       {"type": "ModMenu", "gameMaster": "GameMaster"}]}],
                      [focus_indicator()]),
    ]
    write("Scenes/Play", "scene", {"name": "Play", "objects": objects})


def main():
    level_dialog()
    choose_plane_dialog()
    over_dialog()
    lucky_prize_dialog()
    play_help()
    for kind, sprite in [("Up_Weapon", "Sprites/Item/Up_Weapon"), ("Up_HP", "Sprites/Item/Up_HP"),
                         ("Shell", "Sprites/Item/Shell"), ("Add_Coin", "Sprites/Item/Add_Coin"),
                         ("Magnet", "Sprites/Item/Magnet"), ("Diamond", "Sprites/Item/Diamond")]:
        item(kind, sprite)
    bonus_groups()
    player_rig()
    play_scene()


if __name__ == "__main__":
    main()
    sys.exit(1 if DIFFERS else 0)
