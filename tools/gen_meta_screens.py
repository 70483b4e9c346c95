#!/usr/bin/env python3
"""Writes the meta-game's screen templates and patches the home HUD with the rank and pot widgets.

    tools/gen_meta_screens.py           write resources/UI/<Screen>.json and patch MainBaseDialog.json
    tools/gen_meta_screens.py --check   fail when a file on disk differs from the output

Screens: SavingPotDialog, RankCombatDialog, LevelUpBonus, RankIcon, DailySignDialog, DailyTaskDialog
(with its cell Cells/AchievementItem), UnlockExplore, ExploreHelp. Labels carry their text key through
TextLocalizedHelper (the English text stands as the default). The HUD patch replaces the nodes it owns
("Rank" under "Top"; "Glow" and "Amount" under "Right/SavingPot") and the components it owns, so it
can run again after the HUD template changed elsewhere. Output is a pure function of this file.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import focus_marks  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
UI = os.path.join(ROOT, "resources", "UI")
WHITE = [1, 1, 1, 1]
INK = [0.16, 0.2, 0.3, 1]
GOLD = [1, 0.88, 0.4, 1]
TAB_IDLE = [0.85, 0.9, 1, 1]


def english(key):
    with open(os.path.join(ROOT, "resources", "UIPrefabText.json"), encoding="utf-8") as f:
        table = json.load(f)
    return table.get(key, key)


# ---- building blocks -----------------------------------------------------------------------------

def rect(size=(100, 100), pos=(0, 0), anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "sizeDelta": list(size), "anchoredPosition": list(pos)}


def stretch(inset=0):
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [inset, inset],
            "offsetMax": [-inset, -inset]}


def image(sprite="Sprites/White", color=WHITE, sliced=False, raycast=False, **extra):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    if sliced:
        c["imageType"] = "Sliced"
    c.update(extra)
    return c


def filled(color):
    return image("Sprites/White", color, imageType="Filled", fillMethod="Horizontal", fillOrigin=0, fillAmount=0)


def text(value, size=40, color=WHITE, align="MiddleCenter"):
    return {"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": color, "raycastTarget": False}


def node(name, comps, children=None, active=True):
    n = {"name": name, "components": comps}
    if children:
        n["children"] = children
    if not active:
        n["active"] = False
    return n


def label(name, key, r, size=40, color=WHITE, align="MiddleCenter", active=True):
    comps = [r, text(english(key), size, color, align), {"type": "TextLocalizedHelper", "Key": key}]
    return node(name, comps, active=active)


def value(name, r, size=40, color=WHITE, align="MiddleCenter", initial=""):
    return node(name, [r, text(initial, size, color, align)])


def click(type_, method, target=""):
    return {"type": "Button", "onClick": [{"target": target, "type": type_, "method": method}]}


def button(name, sprite, r, type_, method, children, active=True):
    return node(name, [r, image(sprite, WHITE, sliced=True, raycast=True), click(type_, method)], children, active)


def panel(size, pos=(0, 0), color=(0.12, 0.2, 0.42, 0.97)):
    return [rect(size, pos), image("Sprites/UI/Panel", list(color), sliced=True, raycast=True)]


def title(key, top=30):
    return label("Title", key, rect((700, 100), (0, -top), (0.5, 1), (0.5, 1)), 56, GOLD)


def close_button(type_=None, method=None):
    """The X: a plain back button (click and Escape) unless the screen closes through its own logic."""
    r = rect((110, 110), (-30, -30), (1, 1))
    comps = [r, image("Sprites/UI/CircleButton", [0.85, 0.3, 0.3, 1], raycast=True)]
    comps.append(click(type_, method) if type_ else {"type": "MenuBackBtn"})
    return node("Close", comps, [value("X", stretch(), 52, WHITE, initial="X")])


def back_key(type_, method):
    return node("BackKey", [stretch(), {"type": "BackKey", "onBack": [{"target": "", "type": type_, "method": method}]}])


def bar(name, size, pos, fill_color, anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    """A progress bar: its frame holds the track and the filled part ("Fill")."""
    return node(name, [rect(size, pos, anchor, pivot), image("Sprites/UI/Bar", WHITE, sliced=True)],
                [node("Fill", [stretch(6), filled(fill_color)])])


def screen(name, comps, children):
    return {"template": {"name": name, "components": [stretch()] + comps, "children": children}}


def badge(name, r, scale=None):
    n = {"name": name, "template": "UI/RankIcon"}
    if scale:
        n["localScale"] = [scale, scale, 1]
    return n, r


# ---- screens ---------------------------------------------------------------------------------------

def rank_icon():
    stars = [node("Star%d" % i, [rect((44, 44), (-88 + 44 * i, 8), (0.5, 0)), image("Sprites/UI/Star")], active=False)
             for i in range(5)]
    return {"template": {"name": "RankIcon", "components": [
        rect((200, 200)), {"type": "RankIcon", "rankIcon": "Icon", "rankNum": "Num",
                           "stars": ["Stars/Star%d" % i for i in range(5)]}],
        "children": [
            node("Icon", [rect((180, 180), (0, 10)), image(None, WHITE)]),
            node("Num", [rect((120, 70), (0, 12)), text("1", 52, WHITE)]),
            node("Stars", [rect((220, 60), (0, -16), (0.5, 0), (0.5, 0))], stars)]}}


def placed_badge(name, size, pos, scale):
    n = {"name": name, "template": "UI/RankIcon", "components": [rect((200, 200), pos)], "localScale": [scale, scale, 1]}
    return n


def saving_pot():
    p = "Panel"
    children = [
        title("DialogTitle_BankCard"),
        node("Glow", [rect((420, 420), (0, 210)), image("Sprites/UI/Glow")]),
        node("Pot", [rect((240, 240), (0, 210)), image("Sprites/Coin")]),
        value("Amount", rect((700, 90), (0, 20)), 64, GOLD, initial="0"),
        bar("Progress", (640, 56), (0, -60), [1, 0.72, 0.2, 1]),
        button("Ruby", "Sprites/UI/ButtonBlue", rect((600, 130), (0, -190)), "SavingPotDialog", "TakeOutByRuby", [
            label("Label", "SavingPotDialog_TakeOut", rect((300, 90), (-80, 0)), 44),
            node("Icon", [rect((64, 64), (110, 0)), image("Sprites/Diamond")]),
            value("Cost", rect((120, 90), (190, 0)), 44, initial="x15")]),
        # Both doubled take-outs play a video first: their buttons carry the video mark.
        button("Video", "Sprites/UI/ButtonGreen", rect((600, 130), (0, -340)), "SavingPotDialog", "TakeOutByAd",
               [node("Icon", [rect((90, 70), (-220, 0)), image("Sprites/UI/Icon/Video")]),
                label("Label", "Double", rect((420, 90), (50, 0)), 44)]),
        button("Double2", "Sprites/UI/ButtonYellow", rect((600, 130), (0, -490)), "SavingPotDialog",
               "TakeOutAndDemotion", [node("Icon", [rect((90, 70), (-220, 0)), image("Sprites/UI/Icon/Video")]),
                                      label("Label", "DoubleAndDemotion", rect((420, 90), (50, 0)), 40, INK)],
               active=False),
        close_button("SavingPotDialog", "CloseClick"),
    ]
    return screen("SavingPotDialog", [
        {"type": "SavingPotDialog", "nowAmount": p + "/Amount", "costAmount": p + "/Ruby/Cost",
         "progressImg": p + "/Progress/Fill", "double2Btn": p + "/Double2"}],
        [node(p, panel((860, 1200), (0, 40)), children), back_key("SavingPotDialog", "CloseClick")])


def rank_combat():
    p = "Panel"
    children = [
        title("DialogTitle_Combat"),
        placed_badge("CurRank", (200, 200), (-200, 300), 1.0),
        value("CurName", rect((320, 60), (-200, 170)), 38, WHITE),
        value("Arrow", rect((120, 100), (0, 300)), 80, GOLD, initial=">"),
        placed_badge("NextRank", (200, 200), (200, 300), 1.0),
        value("NextName", rect((320, 60), (200, 170)), 38, WHITE),
        label("CurLabel", "RankCombatDialog_CurPower", rect((420, 70), (-170, 60)), 38, WHITE, "MiddleLeft"),
        value("CurCombat", rect((300, 70), (210, 60)), 44, WHITE, "MiddleRight", "0"),
        label("RecLabel", "RankCombatDialog_RecPower", rect((420, 70), (-170, -20)), 38, WHITE, "MiddleLeft"),
        value("RecCombat", rect((300, 70), (210, -20)), 44, GOLD, "MiddleRight", "0"),
        label("Tip", "RankCombatDialog_Tip", rect((720, 80), (0, -110)), 32, [1, 1, 1, 0.8]),
        button("Lower", "Sprites/UI/ButtonBlue", rect((340, 130), (-190, -260)), "RankCombatDialog", "LowerRank",
               [label("Label", "RankCombatDialog_LowerGrade", stretch(10), 36)]),
        button("Up", "Sprites/UI/ButtonGreen", rect((340, 130), (190, -260)), "RankCombatDialog", "UpgradeRank",
               [label("Label", "RankCombatDialog_HigherGrade", stretch(10), 36)]),
        close_button(),
    ]
    return screen("RankCombatDialog", [
        {"type": "RankCombatDialog", "lowerBtn": p + "/Lower", "upBtn": p + "/Up", "curCombat": p + "/CurCombat",
         "recCombat": p + "/RecCombat", "curRankName": p + "/CurName", "nextRankName": p + "/NextName",
         "curRank": p + "/CurRank", "nextRank": p + "/NextRank"}],
        [node(p, panel((900, 900), (0, 40)), children)])


def level_up():
    p = "Panel"
    rows = []
    for i, (name, key, sprite) in enumerate([("Diamonds", "LuckySpinDialog_Diamonds", "Sprites/Diamond"),
                                              ("Energy", "GetEnergy", "Sprites/UI/Star"),
                                              ("Attack", "ShopDialog_Harm", "Sprites/UI/Star")]):
        y = -40 - 100 * i
        rows += [node(name + "Icon", [rect((72, 72), (-280, y)), image(sprite)]),
                 label(name + "Label", key, rect((360, 70), (-40, y)), 38, WHITE, "MiddleLeft"),
                 value(name + "Value", rect((220, 70), (250, y)), 44, GOLD, "MiddleRight", "+0")]
    children = [title("DialogTitle_Combat"), node("Glow", [rect((420, 420), (0, 210)), image("Sprites/UI/Glow")]),
                placed_badge("Badge", (200, 200), (0, 210), 1.3)] + rows + [
        button("Claim", "Sprites/UI/ButtonGreen", rect((480, 130), (0, -420)), "LevelUpBonus", "ClaimClick",
               [label("Label", "Common_Claim", stretch(), 44)])]
    return screen("LevelUpBonus", [
        {"type": "LevelUpBonus", "diamondText": p + "/DiamondsValue", "atkText": p + "/AttackValue",
         "restStrength": p + "/EnergyValue", "rankIcon": p + "/Badge"}],
        [node(p, panel((860, 1080), (0, 40)), children), back_key("LevelUpBonus", "ClaimClick")])


def sign_cell(i):
    # Days 1-4 on the first row, 5-7 on the second; day 7 is the wide one.
    w, h = 180, 240
    if i < 4:
        x, y = -300 + 200 * i, 200
    else:
        x, y = -200 + 200 * (i - 4), -70
    if i == 6:
        w = 180
    at = "Panel/Days/Day%d/" % (i + 1)  # references name objects by their path from the template's root
    return node("Day%d" % (i + 1), [rect((w, h), (x, y)), {"type": "SignItem", "bg": at + "Bg", "todayBg": at + "TodayBg",
                                                          "huiBg": at + "HuiBg", "todayLight": at + "Light",
                                                          "tick": at + "Tick", "amount": at + "Amount"}], [
        node("Light", [rect((w + 80, h + 80), (0, 0)), image("Sprites/UI/Glow")], active=False),
        node("Bg", [stretch(), image("Sprites/UI/Panel", [0.3, 0.45, 0.75, 1], sliced=True)]),
        node("TodayBg", [stretch(), image("Sprites/UI/Panel", [1, 0.8, 0.3, 1], sliced=True)], active=False),
        value("Day", rect((w, 50), (0, -8), (0.5, 1), (0.5, 1)), 32, WHITE, initial=str(i + 1)),
        node("Icon", [rect((90, 90), (0, 10)), image("Sprites/Diamond")]),
        value("Amount", rect((w, 50), (0, 12), (0.5, 0), (0.5, 0)), 36, WHITE, initial="+0"),
        node("HuiBg", [stretch(), image("Sprites/White", [0.1, 0.1, 0.15, 0.55])], active=False),
        node("Tick", [rect((100, 100), (0, 0)), image("Sprites/UI/Tick")], active=False)])


def daily_sign():
    p = "Panel"
    days = [sign_cell(i) for i in range(7)]
    children = [title("DialogTitle_Sign"), node("Days", [rect((860, 600), (0, 60))], days),
                node("Buttons", [rect((800, 150), (0, -330))], [
                    button("Sign", "Sprites/UI/ButtonGreen", rect((360, 130), (-195, 0)), "DailySignDialog", "SignClick",
                           [label("Label", "DailySign_SignBtn", stretch(), 44)]),
                    button("Video", "Sprites/UI/ButtonYellow", rect((360, 130), (195, 0)), "DailySignDialog", "AdClick",
                           [label("Label", "DailySign_DoubleClick", stretch(), 40, INK)])]),
        label("Tip", "DailySign_Tip", rect((760, 120), (0, -330)), 36, [1, 1, 1, 0.85], active=False),
        close_button()]
    return screen("DailySignDialog", [
        {"type": "DailySignDialog", "days": ["%s/Days/Day%d" % (p, i + 1) for i in range(7)],
         "buttons": p + "/Buttons", "tip": p + "/Tip"}],
        [node(p, panel((900, 1000), (0, 40)), children)])


TASKS = [(1001, "Task1"), (1002, "Task2"), (1003, "Task3"), (1004, "Task4"), (1005, "Task5")]


def claim_parts(type_, at=""):
    return [node("Button", [rect((200, 84), (-20, -24), (1, 0.5), (1, 0.5)),
                            image("Sprites/UI/ButtonGreen", WHITE, sliced=True, raycast=True),
                            click(type_, "ReceiveClick", at.rstrip("/"))],
                 [label("Receive", "Common_Claim", stretch(), 36),
                  label("ReceiveHui", "Common_Claim", stretch(), 36, [0.85, 0.85, 0.85, 1], active=False)])]


def row_parts(title_key, dec_key, at=""):
    return [
        node("Bg", [stretch(), image("Sprites/UI/Panel", [0.22, 0.32, 0.58, 1], sliced=True)]),
        node("Plane", [rect((110, 110), (70, 0), (0, 0.5))]),
        # The texts run up to the claim column; the reward sits above the claim button, clear of both.
        (label("Title", title_key, rect((420, 50), (140, 34), (0, 0.5), (0, 0.5)), 34, WHITE, "MiddleLeft")
         if title_key else value("Title", rect((420, 50), (140, 34), (0, 0.5), (0, 0.5)), 32, WHITE, "MiddleLeft")),
        (label("Detail", dec_key, rect((420, 40), (140, -2), (0, 0.5), (0, 0.5)), 26, [1, 1, 1, 0.75], "MiddleLeft")
         if dec_key else value("Detail", rect((420, 40), (140, -2), (0, 0.5), (0, 0.5)), 26, [1, 1, 1, 0.75], "MiddleLeft")),
        bar("Bar", (300, 34), (140, -44), [0.35, 0.85, 0.4, 1], (0, 0.5), (0, 0.5)),
        value("Progress", rect((125, 40), (450, -44), (0, 0.5), (0, 0.5)), 26, WHITE, "MiddleLeft", "(0/0)"),
        node("RewardIcon", [rect((44, 44), (-172, 50), (1, 0.5)), image("Sprites/Diamond")]),
        value("Reward", rect((120, 44), (-146, 50), (1, 0.5), (0, 0.5)), 30, GOLD, "MiddleLeft", "0"),
    ] + claim_parts("TaskItem" if title_key else "AchievementItem", at)


def achievement_cell():
    parts = row_parts(None, None)
    for n in parts:
        if n["name"] == "Plane":
            n["components"].append(image(None, WHITE))
    return {"template": {"name": "AchievementItem", "components": [
        rect((800, 160)),
        {"type": "AchievementItem", "title": "Title", "detail": "Detail", "progress": "Progress", "reward": "Reward",
         "receive": "Button/Receive", "receiveHui": "Button/ReceiveHui", "plane": "Plane", "rewardImg": "RewardIcon",
         "progressImg": "Bar/Fill", "buttonImg": "Button", "rubySprite": "Sprites/Diamond", "coinSprite": "Sprites/Coin",
         "grayBtn": "Sprites/UI/ButtonGrey", "greenBtn": "Sprites/UI/ButtonGreen"}],
        "children": parts}}


def daily_task():
    p = "Panel"
    rows = []
    for i, (t, suffix) in enumerate(TASKS):
        at = "Panel/TaskContent/Task%d/" % (i + 1)
        parts = row_parts("DailyTaskDialog_Title_" + suffix, "DailyTaskDialog_Dec_" + suffix, at)
        for n in parts:
            if n["name"] == "Plane":
                n["components"].append(image(None, WHITE) if t not in (1002, 1005) else
                                       image("Sprites/UI/Star" if t == 1005 else "Sprites/UI/CircleButton"))
        rows.append(node("Task%d" % (i + 1), [rect((800, 160), (0, 330 - 170 * i)),
                                              {"type": "TaskItem", "taskType": t, "progress": at + "Progress",
                                               "reward": at + "Reward", "receive": at + "Button/Receive",
                                               "receiveHui": at + "Button/ReceiveHui", "planeIcon": at + "Plane",
                                               "rewardImg": at + "RewardIcon", "progressImg": at + "Bar/Fill",
                                               "buttonImg": at + "Button", "rubySprite": "Sprites/Diamond",
                                               "coinSprite": "Sprites/Coin", "grayBtn": "Sprites/UI/ButtonGrey"}], parts))
    # The tab behaviour keeps the look it finds at start: the first tab is drawn chosen, the other not.
    tab = lambda name, key, x, method, red, chosen: node(name, [
        rect((360, 100), (x, 460)),
        image("Sprites/UI/ButtonYellow" if chosen else "Sprites/UI/ButtonBlue", WHITE, sliced=True, raycast=True),
        click("DailyTaskDialog", method)], [
        label("Label", key, stretch(), 38, WHITE if chosen else TAB_IDLE),
        node("Red", [rect((36, 36), (-12, -12), (1, 1)), image("Sprites/UI/CircleButton", [0.95, 0.2, 0.2, 1])],
             active=False)])
    children = [title("DialogTitle_Task"),
                tab("TabTask", "DailyTaskDialog_DailyTask", -190, "ShowTaskTab", "taskPoint", True),
                tab("TabAchievement", "DailyTaskDialog_Achievement", 190, "ShowAchievementTab", "achievementPoint", False),
                node("TaskContent", [rect((820, 880), (0, -100))], rows + [
                    label("Tip", "DailyTaskDialog_NoTaskTip", rect((760, 200), (0, 0)), 38, [1, 1, 1, 0.85],
                          active=False)]),
                node("AchievementContent", [rect((820, 880), (0, -100)), image("Sprites/White", [0, 0, 0, 0.15]),
                                            {"type": "RectMask2D"},
                                            {"type": "SimpleScroller", "horizontal": False, "vertical": True,
                                             "movementType": "Elastic", "itemPrefab": p + "/AchievementContent/Cell", "spacing": [0, 12],
                                             "paddingTop": 10, "paddingBottom": 10, "bufferGroups": 1,
                                             "__AUTO_ITEM_SIZE": True}],
                     [{"name": "Cell", "template": "UI/Cells/AchievementItem"}], active=False),
                close_button()]
    return screen("DailyTaskDialog", [
        {"type": "DailyTaskDialog", "tasks": ["%s/TaskContent/Task%d" % (p, i + 1) for i in range(len(TASKS))],
         "scroller": p + "/AchievementContent", "tip": p + "/TaskContent/Tip", "taskPoint": p + "/TabTask/Red",
         "achievementPoint": p + "/TabAchievement/Red", "tabBehaviour": p},
        ], [node(p, panel((900, 1300), (0, 20)) + [
            {"type": "TabBehaviour", "tabButtons": [p + "/TabTask", p + "/TabAchievement"],
             "tabContents": [p + "/TaskContent", p + "/AchievementContent"],
             "selectedSprite": "Sprites/UI/ButtonYellow", "unselectedSprite": "Sprites/UI/ButtonBlue",
             "selectColor": TAB_IDLE}], children)])


def unlock_explore():
    return screen("UnlockExplore", [{"type": "UnlockExplore", "icon": "Icon"}], [
        node("Icon", [rect((260, 260), (0, 120)), image("Sprites/UI/CircleButton", [1, 0.55, 0.2, 1])],
             [value("Sword", stretch(), 120, WHITE, initial="!")]),
        label("Tip", "UnlockExplore_Tip", rect((900, 120), (0, -120)), 56, GOLD),
        back_key("UnlockExplore", "Skip")])


def explore_help():
    return {"template": {"name": "ExploreHelp", "components": [
        stretch(), image("Sprites/White", [0, 0, 0, 0.25], raycast=True), {"type": "MenuBackBtn"},
        {"type": "ExploreHelp", "finger": "Finger"}], "children": [
        label("Tip", "ExploreHelp_Tip", rect((860, 120), (0, -300)), 48, GOLD),
        node("Finger", [rect((140, 140), (0, 0)), image("Sprites/Finger")])]}}


SCREENS = {
    "RankIcon": rank_icon,
    "SavingPotDialog": saving_pot,
    "RankCombatDialog": rank_combat,
    "LevelUpBonus": level_up,
    "DailySignDialog": daily_sign,
    "DailyTaskDialog": daily_task,
    "Cells/AchievementItem": achievement_cell,
    "UnlockExplore": unlock_explore,
    "ExploreHelp": explore_help,
}


# ---- HUD patch -------------------------------------------------------------------------------------

def find(n, path):
    for part in path.split("/"):
        n = next((c for c in n.get("children", []) if c.get("name") == part), None)
        if n is None:
            return None
    return n


def patch_hud(hud):
    root = hud["template"]
    top = find(root, "Top")
    top["children"] = [c for c in top.get("children", []) if c.get("name") != "Rank"]
    top["children"].append(node("Rank", [
        # Low enough to clear the "More" button below it.
        rect((520, 104), (24, -174), (0, 1), (0, 1)), image("Sprites/UI/TopBar", WHITE, sliced=True, raycast=True),
        {"type": "RankBar", "progressImg": "Top/Rank/Frame/Fill", "rankName": "Top/Rank/Name", "rankIcon": "Top/Rank/Badge",
         "anim": "Top/Rank/Full"},
        click("RankBar", "OpenCombatDialog", "Top/Rank")], [
        {"name": "Badge", "template": "UI/RankIcon", "components": [rect((200, 200), (66, 0), (0, 0.5))],
         "localScale": [0.6, 0.6, 1]},
        value("Name", rect((330, 50), (140, 22), (0, 0.5), (0, 0.5)), 34, GOLD, "MiddleLeft"),
        bar("Frame", (340, 36), (140, -24), [0.98, 0.55, 0.2, 1], (0, 0.5), (0, 0.5)),
        node("Full", [rect((60, 60), (-10, 0), (1, 0.5), (1, 0.5)), image("Sprites/UI/Star")], active=False)]))
    pot = find(root, "Right/SavingPot")
    pot["children"] = [c for c in pot.get("children", []) if c.get("name") not in ("Glow", "Amount")]
    pot["children"].insert(0, node("Glow", [rect((190, 190), (0, 0)), image("Sprites/UI/Glow")], active=False))
    # Above the button: below it sit its "Pot" label and the next button.
    pot["children"].append(value("Amount", rect((200, 40), (0, 4), (0.5, 1), (0.5, 0)), 30, GOLD, initial="0"))
    pot["components"] = [c for c in pot["components"] if c.get("type") != "SavingPotButton"]
    pot["components"].append({"type": "SavingPotButton", "btnEffect": "Right/SavingPot/Glow",
                              "amountText": "Right/SavingPot/Amount"})
    if not any(c.get("type") == "DailySignStarter" for c in root["components"]):
        root["components"].append({"type": "DailySignStarter"})
    return hud


def render(obj):
    return json.dumps(obj, ensure_ascii=False, indent=1) + "\n"


def marked(name, doc):
    """The remote-control navigation's marks (tools/focus_marks.py) on template `name`."""
    focus_marks.apply("UI/" + name, doc["template"])
    return doc


def main():
    check = "--check" in sys.argv
    outputs = {os.path.join(UI, name + ".json"): render(marked(name, fn())) for name, fn in SCREENS.items()}
    hud_path = os.path.join(UI, "MainBaseDialog.json")
    with open(hud_path, encoding="utf-8") as f:
        outputs[hud_path] = render(marked("MainBaseDialog", patch_hud(json.load(f))))
    bad = 0
    for path, body in outputs.items():
        old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if check:
            if old != body:
                print("differs:", os.path.relpath(path, ROOT))
                bad += 1
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        if old != body:
            with open(path, "w", encoding="utf-8") as f:
                f.write(body)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
