"""The lucky spin "UI/LuckySpinDialog" (wheel, prizes, pointer, spin button) and its prize burst
"UI/LuckyEffect"."""
import math

from ui import *
from shop import PANEL, back_key, close_button, title


def prize(i):
    # Sector i's centre lies counter-clockwise 30 + 60 i degrees from the top; its label reads outward.
    a = 30 + 60 * i
    r = 250
    x, y = -math.sin(math.radians(a)) * r, math.cos(math.radians(a)) * r
    return node(f"Prize{i}", rect((190, 170), (round(x, 1), round(y, 1))), children=[
        node("Icon", rect((84, 84), (0, 30)), image()),
        label("Text", "", 44, rect((190, 64), (0, -44)), WHITE),
    ])


def lucky_spin_dialog():
    return node(
        "LuckySpinDialog", rect(stretch=(0, 0, 0, 0)),
        {"type": "LuckySpinDialog", "adBtn": "Panel/Spin", "circle": "Panel/Wheel/Circle",
         "rewardTexts": [f"Panel/Wheel/Circle/Prize{i}/Text" for i in range(6)],
         "rewardIcons": [f"Panel/Wheel/Circle/Prize{i}/Icon" for i in range(6)],
         "diamondSprite": "Sprites/Diamond", "speedSprite": "Sprites/UI/Icon/Speed",
         "mergeSprite": "Sprites/UI/Icon/AutoMerge", "freeText": "Panel/Spin/Text"},
        *back_key("LuckySpinDialog", "CloseClick"),
        children=[node("Panel", rect((980, 1500), (0, 0)), image("Sprites/UI/Panel", PANEL, sliced=True, raycast=True), children=[
            title("MainBaseDialog_LuckySpin", "Spin"),
            close_button("LuckySpinDialog", "CloseClick"),
            node("Wheel", rect((760, 760), (0, 80)), children=[
                node("Circle", rect((760, 760)), image("Sprites/UI/Meta/Wheel"), children=[prize(i) for i in range(6)]),
                node("Pointer", rect((110, 110), (0, 360)), image("Sprites/UI/Meta/WheelPointer")),
            ]),
            node("Spin", rect((460, 150), (0, 90), anchor=(0.5, 0), pivot=(0.5, 0)),
                 image("Sprites/UI/ButtonGreen", sliced=True, raycast=True), button(("", "LuckySpinDialog", "AdClick")),
                 children=[node("Icon", rect((100, 100), (-150, 0)), image("Sprites/UI/Meta/Video")),
                           label("Text", "", 50, rect((300, 110), (50, 0)), supportRichText=True)]),
        ])])


def lucky_effect():
    stars = []
    for i in range(8):
        a = math.radians(45 * i)
        stars.append(node(f"Star{i}", rect((90, 90), (0, 0)), image("Sprites/MergeSparkle", [1, 0.95, 0.6, 1]),
                          {"type": "TweenPosition", "duration": 0.8, "from": [0, 0, 0],
                           "to": [round(math.sin(a) * 380, 1), round(math.cos(a) * 380, 1), 0]},
                          {"type": "TweenAlpha", "duration": 0.8, "delay": 0.2, "from": 1, "to": 0}))
    return node("LuckyEffect", rect((10, 10), (0, 80)), {"type": "AutoDestroy", "delay": 1.2}, children=stars)


def write_all(root):
    write(root, "UI/LuckySpinDialog", lucky_spin_dialog())
    write(root, "UI/LuckyEffect", lucky_effect())
