#!/usr/bin/env python3
"""The remote-control navigation's marks on the home screens, kept in one table and written into the
templates: the home HUD's focus area and its buttons' focus items (the buy button holding the first
focus), the dialogs' focus areas above the HUD's with a focus item on every button (one marked as the
first focus), and the list cells' grid focus items. Idempotent: every focus component is taken off a
template before its marks go on again, so it can run after any generator.

    tools/focus_marks.py           patch resources/UI in place
    tools/focus_marks.py --check   fail when a template lacks its marks

The screen generators (tools/screens/gen_screens.py, tools/gen_meta_screens.py) run it on what they
write, and so does tools/gen_battle_content.py for the battle's dialogs (whose scene "Play" carries its
HUD's marks and the focus indicator itself)."""
import json
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
FOCUS_TYPES = {"FocusRoot", "FocusItem", "FocusGridItem", "FocusCancelItem"}
BUTTON_TYPES = {"Button", "MyButton", "CButton"}

HUD_BUTTONS = ["Top/Diamond/Add", "Top/Rank", "Pack/PackBtn", "Pack/Buttons/Shop", "Pack/Buttons/Sign",
               "Pack/Buttons/Task", "Pack/Buttons/Lucky", "Pack/Buttons/Setting", "Videos/Diamond/Btn",
               "Videos/Coin/Btn", "Right/SavingPot", "Right/SpeedX2", "Right/AutoMerge", "Right/Feedback",
               "Bottom/BuyButton", "Bottom/Explore"]

# Dialog template: the button holding the first focus.
DIALOGS = {
    "UI/DisPlayLevelDialog": "Bottom/Play",
    "UI/ChoosePlaneDialog": "Panel/Choose",
    "UI/ShopDialog": "Panel/Tabs/PlaneTab",
    "UI/ShopRuby": "Panel/AdButton/Btn",
    "UI/DailySignDialog": "Panel/Buttons/Sign",
    "UI/DailyTaskDialog": "Panel/TabTask",
    "UI/LuckySpinDialog": "Panel/Spin",
    "UI/SavingPotDialog": "Panel/Ruby",
    "UI/AutoMergeDialog": "Panel/Free",
    "UI/SpeedX2Dialog": "Panel/Free",
    "UI/NoMoneyDialog": "Panel/Go",
    "UI/OfflineEarning": "Panel/Claim",
    "UI/MergePlane": "Panel/Close",
    "UI/GiftBoxDialog": "Panel/Video",
    "UI/SettingDialog": "Panel/Sound/Switch",
    "UI/CareerDialog": "Panel/Close",
    "UI/BuyStrengthDialog": "Panel/Video",
    "UI/OverDialog": "Panel/Lucky",
    "UI/LuckyPrizeDialog": "Panel/Close",
    "UI/RevivalDialog": "Panel/Video",
}

# A dialog without a back-key handler of its own: the button the remote's back key presses.
CANCELS = {"UI/DisPlayLevelDialog": "Bottom/Back", "UI/OverDialog": "Panel/Back"}

# List cell template: its buttons ("" the cell itself) that are grid focus items.
CELLS = {
    "UI/Cells/PlaneItem": ["Buy", "Ad"],
    "UI/Cells/AirlineItem": ["Buy"],
    "UI/Cells/RubyItem": [""],
    "UI/Cells/AchievementItem": ["Button"],
}


def _strip(node):
    if "components" in node:
        node["components"] = [c for c in node["components"] if c.get("type") not in FOCUS_TYPES]
    for c in node.get("children", []):
        _strip(c)


def _find(node, path):
    for part in [p for p in path.split("/") if p]:
        node = next((c for c in node.get("children", []) if c.get("name") == part), None)
        if node is None:
            sys.exit(f"focus marks: no node {path}")
    return node


def _invisible(node):
    """A button whose own image is see-through (a hit area drawn by its children, like the settings'
    switches): the search must not skip it for its alpha."""
    for c in node.get("components", []):
        color = c.get("color") if c.get("type") == "Image" else None
        if isinstance(color, list) and len(color) == 4 and color[3] <= 0:
            return True
    return False


def _root_area(template, area):
    comps = template["components"]
    at = 1 if comps and comps[0].get("type") == "RectTransform" else 0
    comps.insert(at, area)


def apply(name, template):
    """Puts the marks of template `name` ("UI/ShopDialog") on `template` (the tree under "template");
    a template without marks is left as it is. Returns the tree."""
    if name == "UI/MainBaseDialog":
        _strip(template)
        _root_area(template, {"type": "FocusRoot"})
        for path in HUD_BUTTONS:
            item = {"type": "FocusItem"}
            if path == "Bottom/BuyButton":
                item["FirstFocus"] = True
            _find(template, path)["components"].append(item)
    elif name in DIALOGS:
        _strip(template)
        _root_area(template, {"type": "FocusRoot", "PriorityLevel": 1})
        first = DIALOGS[name]

        def walk(node, path):
            if any(c.get("type") in BUTTON_TYPES for c in node.get("components", [])):
                item = {"type": "FocusItem"}
                if path == first:
                    item["FirstFocus"] = True
                if _invisible(node):
                    item["IgnoreAlpha"] = True
                node["components"].append(item)
                if path == CANCELS.get(name):
                    node["components"].append({"type": "FocusCancelItem"})
            for c in node.get("children", []):
                walk(c, f"{path}/{c['name']}" if path else c["name"])
        walk(template, "")
    elif name in CELLS:
        _strip(template)
        for path in CELLS[name]:
            _find(template, path)["components"].append({"type": "FocusGridItem"})
    return template


def patch_all(check=False):
    bad = 0
    for name in ["UI/MainBaseDialog", *DIALOGS, *CELLS]:
        path = os.path.join(ROOT, name + ".json")
        with open(path, encoding="utf-8") as f:
            old = f.read()
        doc = json.loads(old)
        apply(name, doc["template"])
        new = json.dumps(doc, ensure_ascii=False, indent=1) + ("\n" if old.endswith("\n") else "")
        if new == old:
            continue
        if check:
            print("focus marks missing:", name)
            bad += 1
        else:
            with open(path, "w", encoding="utf-8") as f:
                f.write(new)
    return bad


if __name__ == "__main__":
    sys.exit(1 if patch_all("--check" in sys.argv) else 0)
