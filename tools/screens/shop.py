"""The shop screens: the plane and buff shop "UI/ShopDialog" with its plane row and buff cell, and the
diamond shop "UI/ShopRuby" with its pack cell."""
from ui import *

# The back key component and the diamond shop's video counter come with the service registry.
BACK_KEY = True
AD_SERVICE = True


def back_key(type_name, method):
    if not BACK_KEY:
        return []
    return [{"type": "BackKey", "onBack": [{"target": "", "type": type_name, "method": method}]}]

PANEL = [0.12, 0.2, 0.42, 0.97]
CARD = "Sprites/UI/Meta/Card"
DARK = [0.16, 0.2, 0.32, 1]


def close_button(type_name, method, path="Panel/Close"):
    return node("Close", rect((110, 110), (-10, -10), anchor=(1, 1), pivot=(1, 1)),
                image("Sprites/UI/Meta/Close", raycast=True), button(("", type_name, method)))


def title(k, value):
    return label("Title", value, 60, rect((700, 110), (0, -30), anchor=(0.5, 1), pivot=(0.5, 1)), GOLD, text_key=k,
                 face=TITLE_FONT)


def plane_item():
    bar_bg = lambda name, y, label_key, value: node(
        name, rect((397, 25), (230, y), anchor=(0, 0.5), pivot=(0, 0.5)), image("Sprites/White", [0.3, 0.36, 0.5, 1]),
        children=[node("Fill", rect((397, 25), (0, 0), anchor=(0, 0.5), pivot=(0, 0.5)),
                       image("Sprites/White", [0.36, 0.82, 0.36, 1] if name == "Speed" else [1, 0.72, 0.2, 1])),
                  label("Label", value, 26, rect((397, 34), (0, 22), anchor=(0, 0.5), pivot=(0, 0)), DARK,
                        align="MiddleLeft", text_key=label_key)])
    return node(
        "PlaneItem", rect((920, 210)), image(CARD, sliced=True),
        {"type": "PlaneItem", "currency": "Buy/Currency/Icon", "plane": "Plane", "locked": "Locked",
         "price": "Buy/Price", "greenBtn": "Sprites/UI/ButtonGreen", "lockBtn": "Sprites/UI/Meta/TabOff",
         "coinSprite": "Sprites/Coin", "rubySprite": "Sprites/Diamond", "buyBtn": "Buy", "adBtn": "Ad",
         "speedProgress": "Speed/Fill", "earningProgress": "Earnings/Fill", "planeHui": "Hui/Plane"},
        children=[
            node("Back", rect((190, 190), (110, 0), anchor=(0, 0.5)), image("Sprites/UI/CircleButton", [0.85, 0.9, 1, 1])),
            node("Plane", rect((160, 160), (110, 0), anchor=(0, 0.5)), image(), scale=1.7),
            node("Hui", rect((160, 160), (110, 0), anchor=(0, 0.5)),
                 children=[node("Plane", rect((160, 160)), image(color=[0.1, 0.12, 0.2, 0.85]))], scale=1.7),
            bar_bg("Speed", 30, "ShopDialog_FiringRate", "Fire rate"),
            bar_bg("Earnings", -55, "ShopDialog_Harm", "Damage"),
            node("Buy", rect((250, 120), (-20, 0), anchor=(1, 0.5), pivot=(1, 0.5)), image("Sprites/UI/ButtonGreen", sliced=True, raycast=True),
                 button(("", "PlaneItem", "BuyPlaneClick")),
                 children=[node("Currency", rect((60, 60), (-70, 0)),
                                children=[node("Icon", rect((56, 56)), image("Sprites/Coin"))], scale=0.6),
                           label("Price", "", 40, rect((160, 80), (30, 0)))]),
            node("Ad", rect((250, 120), (-20, 0), anchor=(1, 0.5), pivot=(1, 0.5)), image("Sprites/UI/ButtonBlue", sliced=True, raycast=True),
                 button(("", "PlaneItem", "BuyPlaneClick")),
                 children=[node("Icon", rect((90, 90), (-55, 0)), image("Sprites/UI/Meta/Video")),
                           label("Free", "Free", 36, rect((120, 80), (50, 0)), text_key="Common_Free")],
                 active=False),
            node("Locked", rect((250, 120), (-20, 0), anchor=(1, 0.5), pivot=(1, 0.5)), image("Sprites/UI/Meta/TabOff", sliced=True),
                 children=[node("Icon", rect((70, 70), (-70, 0)), image("Sprites/UI/Meta/Lock")),
                           label("Text", "Locked", 32, rect((150, 80), (35, 0)), text_key="ShopDialog_Locked")],
                 active=False),
        ])


def airline_item():
    arrows = [node(f"Arrow{i}", rect((36, 36), (-30 + 30 * i, 0)), image("Sprites/UI/Meta/LevelArrow")) for i in range(3)]
    return node(
        "AirlineItem", rect((220, 360)), image(CARD, sliced=True),
        {"type": "AirlineItem", "price": "Buy/Price", "descText": "Desc", "increaseText": "Increase",
         "icon": "Icon", "typeIcons": ["Sprites/UI/Meta/BuffOnline", "Sprites/UI/Meta/BuffOffline",
                                       "Sprites/UI/Meta/BuffCoin", "Sprites/UI/Meta/BuffDiamond"],
         "arrowObj": "Arrows", "buyObj": "Buy", "ownObj": "Own", "lockObj": "Lock",
         "arrowColors": [[0.55, 0.85, 0.35, 1], [0.25, 0.7, 1, 1], [0.7, 0.45, 1, 1], [1, 0.6, 0.15, 1], [1, 0.25, 0.3, 1]]},
        children=[
            node("Icon", rect((110, 110), (0, -20), anchor=(0.5, 1), pivot=(0.5, 1)), image()),
            node("Arrows", rect((100, 36), (0, -132), anchor=(0.5, 1), pivot=(0.5, 1)), children=arrows),
            label("Increase", "", 38, rect((200, 46), (0, -172), anchor=(0.5, 1), pivot=(0.5, 1)), [0.1, 0.45, 0.15, 1]),
            label("Desc", "", 24, rect((204, 64), (0, -216), anchor=(0.5, 1), pivot=(0.5, 1)), DARK),
            node("Buy", rect((196, 70), (0, 14), anchor=(0.5, 0), pivot=(0.5, 0)), image("Sprites/UI/ButtonGreen", sliced=True, raycast=True),
                 button(("", "AirlineItem", "OnBuyClick")),
                 children=[node("Icon", rect((44, 44), (-55, 0)), image("Sprites/Diamond")), label("Price", "", 34, rect((120, 60), (22, 0)))]),
            node("Own", rect((70, 70), (0, 14), anchor=(0.5, 0), pivot=(0.5, 0)), image("Sprites/UI/Meta/Owned"), active=False),
            node("Lock", rect((70, 70), (0, 14), anchor=(0.5, 0), pivot=(0.5, 0)), image("Sprites/UI/Meta/Lock"), active=False),
        ])


def tab(name, x, k, value, index, extra=None):
    calls = [("Panel/Tabs", "TabBehaviour", "SetCurrentTab", index)]
    if extra:
        calls.append(extra)
    return node(name, rect((420, 100), (x, 0)), image("Sprites/UI/Meta/TabOn", sliced=True, raycast=True), button(*calls),
                children=[label("Label", value, 40, rect((380, 80)), text_key=k)])


def scroller(name, cell_template, cells_per_group, spacing, active=True):
    return node(name, rect((920, 1300), (0, -90)), image("Sprites/White", [0.06, 0.1, 0.24, 0.6], raycast=True),
                {"type": "RectMask2D"},
                {"type": "SimpleScroller", "horizontal": False, "vertical": True, "movementType": "Elastic",
                 "itemPrefab": f"Panel/{name}/Cell", "cellsPerGroup": cells_per_group, "spacing": spacing,
                 "paddingTop": 12, "paddingBottom": 12, "paddingLeft": 0, "bufferGroups": 1, "__AUTO_ITEM_SIZE": True},
                children=[nested(cell_template, "Cell")], active=active)


def shop_dialog():
    return node(
        "ShopDialog", rect(stretch=(0, 0, 0, 0)),
        {"type": "ShopDialog", "planeScroller": "Panel/PlaneList", "airlineScroller": "Panel/BuffList", "_tab": "Panel/Tabs"},
        *back_key("ShopDialog", "CloseDialog"),
        children=[node("Panel", rect((980, 1600), (0, -20)), image("Sprites/UI/Panel", PANEL, sliced=True, raycast=True), children=[
            title("DialogTitle_Shop", "Shop"),
            close_button("ShopDialog", "CloseDialog"),
            node("Tabs", rect((880, 100), (0, -160), anchor=(0.5, 1), pivot=(0.5, 1)),
                 {"type": "TabBehaviour", "tabButtons": ["Panel/Tabs/PlaneTab", "Panel/Tabs/BuffTab"],
                  "tabContents": ["Panel/PlaneList", "Panel/BuffList"], "selectedSprite": "Sprites/UI/Meta/TabOn",
                  "unselectedSprite": "Sprites/UI/Meta/TabOff", "selectColor": [0.78, 0.84, 0.96, 1]},
                 children=[tab("PlaneTab", -220, "ShopDialog_Planes", "Planes", 0),
                           tab("BuffTab", 220, "ShopDialog_Others", "Others", 1, ("", "ShopDialog", "AirlineTabClick"))]),
            scroller("PlaneList", "UI/Cells/PlaneItem", 1, [0, 14]),
            scroller("BuffList", "UI/Cells/AirlineItem", 4, [10, 14]),
        ])])


def ruby_item():
    return node(
        "RubyItem", rect((440, 420)), image(CARD, sliced=True, raycast=True),
        {"type": "RubyItem", "icon": "Icon", "goodsCount": "Count", "prize": "Buy/Price"},
        button(("", "RubyItem", "OnClick")),
        children=[
            node("Icon", rect((160, 160), (0, 40)), image()),
            label("Count", "", 48, rect((400, 60), (0, -80)), [0.1, 0.45, 0.75, 1]),
            node("Buy", rect((300, 90), (0, 20), anchor=(0.5, 0), pivot=(0.5, 0)), image("Sprites/UI/ButtonYellow", sliced=True),
                 children=[label("Price", "", 40, rect((280, 70)), INK)]),
        ])


def ad_button():
    if not AD_SERVICE:
        return []
    return [
            node("AdButton", rect((880, 190), (0, -160), anchor=(0.5, 1), pivot=(0.5, 1)), image(CARD, sliced=True),
             {"type": "AdButton", "rewardAmountText": "Panel/AdButton/Reward", "amountText": "Panel/AdButton/Btn/Count",
              "adBtn": "Panel/AdButton/Btn"},
             children=[
                 node("Icon", rect((120, 120), (90, 0), anchor=(0, 0.5)), image("Sprites/Diamond")),
                 label("Reward", "", 48, rect((180, 80), (250, 20), anchor=(0, 0.5)), [0.1, 0.45, 0.75, 1]),
                 label("Tip", "", 26, rect((330, 60), (340, -45), anchor=(0, 0.5)), DARK, text_key="RubyShop_AdTip"),
                 node("Btn", rect((260, 120), (-20, 0), anchor=(1, 0.5), pivot=(1, 0.5)),
                      image("Sprites/UI/ButtonBlue", sliced=True, raycast=True), button(("Panel/AdButton", "AdButton", "AdBtnClick")),
                      children=[node("Icon", rect((80, 80), (-70, 0)), image("Sprites/UI/Meta/Video")),
                                label("Count", "", 36, rect((140, 70), (45, 0)))]),
             ]),
    ]


def ruby_shop():
    return node(
        "ShopRuby", rect(stretch=(0, 0, 0, 0)),
        {"type": "RubyShop", "scroller": "Panel/List"},
        *back_key("RubyShop", "CloseClick"),
        children=[node("Panel", rect((980, 1600), (0, -20)), image("Sprites/UI/Panel", PANEL, sliced=True, raycast=True), children=[
            title("DialogTitle_RubyShop", "Diamond shop"),
            close_button("RubyShop", "CloseClick"),
            *ad_button(),
            node("List", rect((920, 1120), (0, -150)), image("Sprites/White", [0.06, 0.1, 0.24, 0.6], raycast=True),
                 {"type": "RectMask2D"},
                 {"type": "SimpleScroller", "horizontal": False, "vertical": True, "movementType": "Elastic",
                  "itemPrefab": "Panel/List/Cell", "cellsPerGroup": 2, "spacing": [16, 16], "paddingTop": 14,
                  "paddingBottom": 14, "bufferGroups": 1, "__AUTO_ITEM_SIZE": True},
                 children=[nested("UI/Cells/RubyItem", "Cell")]),
        ])])


def write_all(root):
    write(root, "UI/Cells/PlaneItem", plane_item())
    write(root, "UI/Cells/AirlineItem", airline_item())
    write(root, "UI/ShopDialog", shop_dialog())
    write(root, "UI/Cells/RubyItem", ruby_item())
    write(root, "UI/ShopRuby", ruby_shop())
