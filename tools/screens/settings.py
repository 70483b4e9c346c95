"""The settings dialog "UI/SettingDialog" (sound, music, follow-finger and hide-tarmac switches, the
language buttons, the way to the career statistics) and the career dialog "UI/CareerDialog"."""
from ui import *
from shop import PANEL, CARD, DARK, back_key, close_button, title

# The language buttons come with the service registry (a language change saves the services).
LANG_ITEM = True


def switch(name, y, k, value, kind):
    comps = [rect((820, 120), (0, y), anchor=(0.5, 1), pivot=(0.5, 1)), image(CARD, sliced=True)]
    children = [label("Label", value, 40, rect((480, 100), (40, 0), anchor=(0, 0.5), pivot=(0, 0.5)), DARK,
                      align="MiddleLeft", text_key=k)]
    # The switch shows its on or its off look; MusicButton wires the button's click itself.
    base = f"Panel/{name}/Switch"
    children.append(node("Switch", rect((200, 96), (-30, 0), anchor=(1, 0.5), pivot=(1, 0.5)),
                         image("Sprites/White", [1, 1, 1, 0], raycast=True), {"type": "Button", "onClick": []},
                         {"type": "MusicButton", "musicType": kind, "activeObj": f"{base}/On", "unActiveObj": f"{base}/Off"},
                         children=[node("On", rect((200, 96)), image("Sprites/UI/Meta/SwitchOn")),
                                   node("Off", rect((200, 96)), image("Sprites/UI/Meta/SwitchOff"), active=False)]))
    return node(name, *comps, children=children)


def lang(name, x, text_value, lang_value):
    return node(name, rect((250, 110), (x, 0)), image("Sprites/UI/ButtonBlue", sliced=True, raycast=True),
                {"type": "LangItem", "tick": f"Panel/Langs/{name}/Tick", "langEnum": lang_value},
                button((f"Panel/Langs/{name}", "LangItem", "OnClick")),
                children=[label("Label", text_value, 38, rect((220, 80))),
                          node("Tick", rect((56, 56), (-10, 10), anchor=(1, 1), pivot=(0.5, 0.5)),
                               image("Sprites/UI/Meta/Owned"))])


def setting_dialog():
    switches = [("Sound", "SettingDialog_Sound", "Sound", 1), ("Music", "SettingDialog_Music", "Music", 0),
                ("Follow", "SettingDialog_FollowFinger", "Follow finger", 2),
                ("Tarmac", "SettingDialog_HideTarmac", "Hide the tarmac", 3)]
    rows = [switch(n, -170 - 140 * i, k, v, kind) for i, (n, k, v, kind) in enumerate(switches)]
    return node(
        "SettingDialog", rect(stretch=(0, 0, 0, 0)), {"type": "SettingDialog"},
        *back_key("SettingDialog", "CloseClick"),
        children=[node("Panel", rect((940, 1100 if not LANG_ITEM else 1240), (0, 0)), image("Sprites/UI/Panel", PANEL, sliced=True, raycast=True), children=[
            title("SettingDialog_Title", "Settings"),
            close_button("SettingDialog", "CloseClick"),
            *rows,
            *([node("Langs", rect((820, 120), (0, -760), anchor=(0.5, 1), pivot=(0.5, 1)), children=[
                lang("En", -280, "English", 2000), lang("Zh", 0, "简体中文", 1000), lang("Zht", 280, "繁體中文", 1001)])]
              if LANG_ITEM else []),
            node("Career", rect((160, 160), (0, 60), anchor=(0.5, 0), pivot=(0.5, 0)),
                 image("Sprites/UI/RoundButton", [1, 0.8, 0.3, 1], raycast=True), button(("", "SettingDialog", "CareerClick")),
                 children=[node("Icon", rect((110, 110), (0, 4)), image("Sprites/UI/Meta/Career"))]),
        ])])


def career_dialog():
    return node(
        "CareerDialog", rect(stretch=(0, 0, 0, 0)), {"type": "CareerDialog", "statsInfo": "Panel/Stats"},
        *back_key("CareerDialog", "CloseClick"),
        children=[node("Panel", rect((900, 900), (0, 0)), image("Sprites/UI/Panel", PANEL, sliced=True, raycast=True), children=[
            node("Title", rect((130, 130), (0, -20), anchor=(0.5, 1), pivot=(0.5, 1)), image("Sprites/UI/Meta/Career")),
            close_button("CareerDialog", "CloseClick"),
            node("Stats", rect((780, 640), (0, -50)), image(CARD, sliced=True),
                 {"type": "StatsInfo", "unlockedPlane": "Panel/Stats/Plane/Image", "levelTxt": "Panel/Stats/Level",
                  "earningPerSecondTxt": "Panel/Stats/PerSecond", "totalEarningTxt": "Panel/Stats/Total/Value"},
                 children=[
                     node("Plane", rect((260, 260), (0, 120)), image("Sprites/UI/CircleButton", [0.85, 0.9, 1, 1]),
                          children=[node("Image", rect((160, 160)), image(), scale=1.8)]),
                     label("Level", "", 36, rect((600, 50), (0, -40)), DARK),
                     label("PerSecond", "", 36, rect((600, 50), (0, -90)), DARK),
                     node("Total", rect((640, 110), (0, -210)), image("Sprites/UI/LabelPlate", sliced=True), children=[
                         node("Coin", rect((80, 80), (-250, 0)), image("Sprites/Coin")),
                         label("Value", "", 52, rect((460, 90), (30, 0)), GOLD)]),
                 ]),
        ])])


def write_all(root):
    write(root, "UI/SettingDialog", setting_dialog())
    write(root, "UI/CareerDialog", career_dialog())
