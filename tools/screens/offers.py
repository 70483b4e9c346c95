"""The offer dialogs: the revive offer "UI/RevivalDialog" and the energy shop "UI/BuyStrengthDialog"."""
from ui import *
from shop import PANEL, CARD, DARK, back_key, close_button, title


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


def write_all(root):
    write(root, "UI/RevivalDialog", revival_dialog())
    write(root, "UI/BuyStrengthDialog", buy_strength_dialog())
