"""Patches the home HUD "UI/MainBaseDialog" (owned by the home screen) with the meta-game's parts:
the two video buttons (diamonds, coins) on the right under the top bar, and the node carrying the
offers' board link. Idempotent: the nodes are replaced when present."""
import json
import os

from ui import *


def video_button(name, y, kind, reward_sprite, tint):
    return node(name, rect((130, 130), (0, y)),
                {"type": "AdButtonInMain", "adObj": f"Videos/{name}/Btn", "reward": kind},
                children=[node("Btn", rect((110, 110)), image("Sprites/UI/RoundButton", tint, raycast=True),
                               button((f"Videos/{name}", "AdButtonInMain", "AdBtnClick")),
                               children=[node("Icon", rect((76, 76), (0, 4)), image(reward_sprite)),
                                         node("Badge", rect((50, 50), (34, -34)), image("Sprites/UI/Meta/Video"))])])


def patch(root_dir):
    path = os.path.join(root_dir, "UI/MainBaseDialog.json")
    with open(path, encoding="utf-8") as f:
        doc = json.load(f)
    root = doc["template"]
    mine = ("Videos", "Offers")
    root["children"] = [c for c in root["children"] if c.get("name") not in mine]
    videos = node("Videos", rect((150, 330), (-85, -200), anchor=(1, 1), pivot=(0.5, 1)), children=[
        video_button("Diamond", 100, 0, "Sprites/Diamond", [0.45, 0.8, 1, 1]),
        video_button("Coin", -55, 1, "Sprites/Coin", [1, 0.85, 0.35, 1])])
    offers = node("Offers", rect((0, 0), anchor=(0, 0)), {"type": "OfferLinks"})
    # Under the pay mask and the tutorial fingers, which stay on top.
    names = [c.get("name") for c in root["children"]]
    at = names.index("PayMask") if "PayMask" in names else len(names)
    root["children"][at:at] = [videos, offers]
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")
