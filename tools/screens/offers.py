"""The offer dialogs: the revive offer "UI/RevivalDialog" and the energy shop "UI/BuyStrengthDialog"."""
from ui import *
from shop import PANEL, CARD, DARK, back_key, close_button, title

# The flyer's five-fold prize needs the earnings buffs.
EARNINGS = True


def revival_dialog():
    # No close button and no back key: the offer ends by the video or by its countdown.
    return node(
        "RevivalDialog", rect(stretch=(0, 0, 0, 0)), {"type": "RevivalDialog", "timerLabel": "Panel/Timer/Value"},
        children=[node("Panel", rect((820, 900), (0, 60)), image("Sprites/UI/Panel", PANEL, sliced=True, raycast=True), children=[
            title("RevivalDialog_Resurrection", "Revive"),
            node("Timer", rect((300, 300), (0, 80)), image("Sprites/UI/CircleButton", [1, 0.45, 0.45, 1]), children=[
                node("Heart", rect((120, 120), (0, 60)), image("Sprites/UI/Heart")),
                label("Value", "3", 110, rect((260, 140), (0, -50)))]),
            node("Video", rect((520, 150), (0, 80), anchor=(0.5, 0), pivot=(0.5, 0)),
                 image("Sprites/UI/ButtonGreen", sliced=True, raycast=True), button(("", "RevivalDialog", "AdBtnClick")),
                 children=[node("Icon", rect((100, 100), (-170, 0)), image("Sprites/UI/Meta/Video")),
                           label("Label", "Revive", 50, rect((320, 110), (50, 0)), text_key="RevivalDialog_Resurrection")]),
        ])])


def tier(i, y):
    return node(f"Tier{i}", rect((760, 130), (0, y), anchor=(0.5, 1), pivot=(0.5, 1)), image(CARD, sliced=True), children=[
        node("Icon", rect((90, 90), (80, 0), anchor=(0, 0.5)), image("Sprites/UI/Energy")),
        label("Energy", "", 48, rect((220, 90), (150, 0), anchor=(0, 0.5), pivot=(0, 0.5)), DARK, align="MiddleLeft"),
        node("Buy", rect((250, 100), (-20, 0), anchor=(1, 0.5), pivot=(1, 0.5)),
             image("Sprites/UI/ButtonGreen", sliced=True, raycast=True),
             button(("", "BuyStrengthDialog", "OnClickBuyDiamondIndex", i)),
             children=[node("Icon", rect((56, 56), (-70, 0)), image("Sprites/Diamond")),
                       label("Price", "", 42, rect((150, 80), (30, 0)))]),
    ])


def buy_strength_dialog():
    tiers = [tier(i, -150 - 150 * i) for i in range(5)]
    return node(
        "BuyStrengthDialog", rect(stretch=(0, 0, 0, 0)),
        {"type": "BuyStrengthDialog", "adCount": "Panel/Video/Energy",
         "energyLabels": [f"Panel/Tier{i}/Energy" for i in range(5)],
         "diamondLabels": [f"Panel/Tier{i}/Buy/Price" for i in range(5)]},
        *back_key("BuyStrengthDialog", "CloseClick"),
        children=[node("Panel", rect((880, 1260), (0, 0)), image("Sprites/UI/Panel", PANEL, sliced=True, raycast=True), children=[
            title("DialogTitle_EnergyShop", "Energy shop"),
            close_button("BuyStrengthDialog", "CloseClick"),
            *tiers,
            node("Video", rect((760, 150), (0, 50), anchor=(0.5, 0), pivot=(0.5, 0)),
                 image("Sprites/UI/ButtonBlue", sliced=True, raycast=True), button(("", "BuyStrengthDialog", "AdClick")),
                 children=[node("Icon", rect((100, 100), (-300, 0)), image("Sprites/UI/Meta/Video")),
                           node("Bolt", rect((80, 80), (-40, 0)), image("Sprites/UI/Energy")),
                           label("Energy", "", 52, rect((200, 100), (100, 0)), align="MiddleLeft")]),
        ])])


def free_upgrade():
    arrow = node("Arrow", rect((120, 90), (0, 60)), image("Sprites/UI/ArrowRight"))
    return node(
        "FreeUpgrade", rect(stretch=(0, 0, 0, 0)),
        {"type": "FreeUpgrade", "oldPlane": "Panel/Old/Plane", "newPlane": "Panel/New/Plane",
         "adButton": "Panel/Video", "receiveButton": "Panel/Receive", "rubyText": "Panel/Ruby/Price",
         "titleText": "Panel/Title"},
        *back_key("FreeUpgrade", "CloseClick"),
        children=[node("Panel", rect((900, 1000), (0, 40)), image("Sprites/UI/Panel", PANEL, sliced=True, raycast=True), children=[
            label("Title", "", 52, rect((620, 110), (-30, -30), anchor=(0.5, 1), pivot=(0.5, 1)), GOLD),
            close_button("FreeUpgrade", "CloseClick"),
            node("Old", rect((260, 260), (-250, 60)), image("Sprites/UI/CircleButton", [0.85, 0.9, 1, 1]),
                 children=[node("Plane", rect((160, 160)), image(), scale=1.6)]),
            arrow,
            node("New", rect((300, 300), (250, 60)), image("Sprites/UI/CircleButton", [1, 0.85, 0.4, 1]),
                 children=[node("Plane", rect((160, 160)), image(), scale=1.9)]),
            node("Ruby", rect((360, 130), (-200, 70), anchor=(0.5, 0), pivot=(0.5, 0)),
                 image("Sprites/UI/ButtonGreen", sliced=True, raycast=True), button(("", "FreeUpgrade", "RubyClick")),
                 children=[node("Icon", rect((70, 70), (-90, 0)), image("Sprites/Diamond")),
                           label("Price", "30", 48, rect((180, 90), (40, 0)))]),
            node("Video", rect((360, 130), (200, 70), anchor=(0.5, 0), pivot=(0.5, 0)),
                 image("Sprites/UI/ButtonBlue", sliced=True, raycast=True), button(("", "FreeUpgrade", "AdButtonClick")),
                 children=[node("Icon", rect((100, 100), (-100, 0)), image("Sprites/UI/Meta/Video")),
                           label("Label", "Free", 44, rect((200, 90), (50, 0)), text_key="Common_Free")]),
            node("Receive", rect((460, 130), (0, 70), anchor=(0.5, 0), pivot=(0.5, 0)),
                 image("Sprites/UI/ButtonYellow", sliced=True, raycast=True), button(("", "FreeUpgrade", "ReceiveClick")),
                 children=[label("Label", "Receive", 48, rect((400, 100)), INK, text_key="Common_Receive")],
                 active=False),
        ])])


def flyer_dialog():
    planes = [node(f"Plane{i}", rect((160, 160), (-150 + 300 * i, 0)), image(), scale=1.5) for i in range(2)]
    return node(
        "FlyerDialog", rect(stretch=(0, 0, 0, 0)),
        {"type": "FlyerDialog", "fiveRateObj": "Panel/FiveRate", "twoPlaneObj": "Panel/TwoPlane",
         "coinsObj": "Panel/Coins", "planes": ["Panel/TwoPlane/Plane0", "Panel/TwoPlane/Plane1"],
         "coinsAmountText": "Panel/Coins/Value"},
        *back_key("FlyerDialog", "CloseDialog"),
        children=[node("Panel", rect((880, 900), (0, 40)), image("Sprites/UI/Panel", PANEL, sliced=True, raycast=True), children=[
            title("FlyerDialog_Title", "Five-fold earnings"),
            close_button("FlyerDialog", "CloseDialog"),
            node("TwoPlane", rect((700, 360), (0, 60)), children=planes, active=False),
            node("FiveRate", rect((700, 360), (0, 60)), children=[
                node("Coin", rect((200, 200), (-110, 0)), image("Sprites/Coin"), scale=1.0),
                label("Times", "x5", 140, rect((300, 200), (150, 0)), GOLD)], active=False),
            node("Coins", rect((700, 360), (0, 60)), children=[
                node("Coin", rect((160, 160), (0, 60)), image("Sprites/Coin")),
                label("Value", "", 80, rect((600, 110), (0, -100)), GOLD)], active=False),
            node("Video", rect((480, 140), (0, 70), anchor=(0.5, 0), pivot=(0.5, 0)),
                 image("Sprites/UI/ButtonGreen", sliced=True, raycast=True), button(("", "FlyerDialog", "AdClick")),
                 children=[node("Icon", rect((100, 100), (-140, 0)), image("Sprites/UI/Meta/Video")),
                           label("Label", "Receive", 48, rect((280, 100), (50, 0)), text_key="Common_Receive")]),
        ])])


def five_rate():
    return node(
        "FiveRate", rect(stretch=(0, 0, 0, 0)), {"type": "FiveRate", "icon": "Icon", "p500": "P500"},
        children=[node("Icon", rect((220, 220), (0, 100)), image("Sprites/Coin")),
                  label("P500", "x5", 150, rect((320, 200), (0, -120)), GOLD)])


def write_all(root):
    write(root, "UI/RevivalDialog", revival_dialog())
    write(root, "UI/BuyStrengthDialog", buy_strength_dialog())
    write(root, "UI/FreeUpgrade", free_upgrade())
    if EARNINGS:
        write(root, "UI/FlyerDialog", flyer_dialog())
        write(root, "UI/FiveRate", five_rate())
