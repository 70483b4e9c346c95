"""The tutorial's hint overlays: the level dialog's play hint "UI/PlayHelpDialog" (a window over the
play button that alone answers, the screen dimmed around it, a pulsing finger, the hint's text) and
the rank hint "UI/RankHelp"; and the guide's touch blocker in "UI/GuideManager" (a window on the buy
button, the screen dimmed around it: elsewhere it takes no touch while the buy step waits)."""
import json
import os

from ui import *

HIGHLIGHT = [1, 0.9, 0.3, 0.35]
BLOCKER_SIZE = 8000  # covers any screen from wherever the window stands


def blocker(hole):
    """A transparent image over everything that takes every touch outside the window at `hole`."""
    return node("Blocker", rect((BLOCKER_SIZE, BLOCKER_SIZE)), image("Sprites/White", [1, 1, 1, 0], raycast=True),
                {"type": "RaycastHole", "hole": hole})


DIM = [0.02, 0.04, 0.1, 0.45]


def dim():
    """Four dark panes around the window (its children, so they follow its place and size)."""
    far = BLOCKER_SIZE // 2

    def pane(name, a_min, a_max, pivot, size):
        return node(name, {"type": "RectTransform", "anchorMin": list(a_min), "anchorMax": list(a_max), "pivot": list(pivot),
                           "sizeDelta": list(size), "anchoredPosition": [0, 0]}, image("Sprites/White", DIM))
    return [pane("DimTop", (0, 1), (1, 1), (0.5, 0), (2 * far, far)),
            pane("DimBottom", (0, 0), (1, 0), (0.5, 1), (2 * far, far)),
            pane("DimLeft", (0, 0), (0, 1), (1, 0.5), (far, 0)),
            pane("DimRight", (1, 0), (1, 1), (0, 0.5), (far, 0))]


def play_help_dialog():
    return node(
        "PlayHelpDialog", rect(stretch=(0, 0, 0, 0)),
        {"type": "PlayHelpDialog", "finger": "Finger", "blocker": "Window/Blocker"},
        children=[
            # The window: moved onto the level dialog's play button when the hint opens.
            node("Window", rect((520, 170), (0, 720), anchor=(0.5, 0)), image("Sprites/UI/Panel", HIGHLIGHT, sliced=True),
                 children=[*dim(), blocker("Window")]),
            label("Tip", "Drag your plane to dodge bullets and shoot down enemies", 44,
                  rect((900, 110), (0, 380), anchor=(0.5, 0)), GOLD, text_key="Play_help"),
            node("Finger", rect((140, 140), (0, 720), anchor=(0.5, 0), pivot=(0.3, 0.9)), image("Sprites/Finger")),
            # The back key closes the hint alone; no tap reaches this object.
            node("Back", rect((10, 10)), {"type": "MenuBackBtn"}),
        ])


def rank_help():
    return node(
        "RankHelp", rect(stretch=(0, 0, 0, 0)), image("Sprites/White", [0, 0, 0, 0.25], raycast=True),
        {"type": "MenuBackBtn"}, {"type": "RankHelp", "finger": "Finger"},
        children=[
            label("Tip", "Tap here to challenge for promotion", 48, rect((860, 120), (0, -420), anchor=(0.5, 1)), GOLD,
                  text_key="RankHelp_Tip"),
            node("Finger", rect((140, 140), (300, -300), anchor=(0, 1)), image("Sprites/Finger")),
        ])


def patch_guide(root_dir):
    """Puts the blocker under the guide's highlight ("Raycast"), replacing an older one."""
    path = os.path.join(root_dir, "UI", "GuideManager.json")
    with open(path, encoding="utf-8") as f:
        doc = json.load(f)
    raycast = next(c for c in doc["template"]["children"] if c["name"] == "Raycast")
    ours = {"Blocker", "DimTop", "DimBottom", "DimLeft", "DimRight"}
    raycast["children"] = [c for c in raycast.get("children", []) if c["name"] not in ours] + dim() + [blocker("Raycast")]
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


def write_all(root):
    write(root, "UI/PlayHelpDialog", play_help_dialog())
    write(root, "UI/RankHelp", rank_help())
    patch_guide(root)
