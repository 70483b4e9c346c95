"""Small builders for screen templates (resources/UI/*.json): objects with a rectangle, images, texts
and buttons, written in the template format the engine reads. Used by the screen generators here."""
import json
import os

WHITE = [1, 1, 1, 1]
GOLD = [1, 0.9, 0.45, 1]
INK = [0.12, 0.15, 0.24, 1]


def rect(size=(100, 100), pos=(0, 0), anchor=(0.5, 0.5), pivot=(0.5, 0.5), stretch=None):
    """A RectTransform. `stretch` = (left, bottom, right, top) insets fills the parent instead."""
    if stretch is not None:
        l, b, r, t = stretch
        return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                "offsetMin": [l, b], "offsetMax": [-r, -t]}
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "sizeDelta": list(size), "anchoredPosition": list(pos)}


def image(sprite=None, color=None, sliced=False, raycast=False, **extra):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    if sliced:
        c["imageType"] = "Sliced"
    if color:
        c["color"] = color
    c["raycastTarget"] = raycast
    c.update(extra)
    return c


def text(value="", size=40, align="MiddleCenter", color=WHITE, fit=True, **extra):
    c = {"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": color, "raycastTarget": False}
    if fit:
        c.update({"resizeTextForBestFit": True, "resizeTextMinSize": max(12, size // 2), "resizeTextMaxSize": size})
    c.update(extra)
    return c


def key(k):
    """The fixed label's text key, put in at creation."""
    return {"type": "TextLocalizedHelper", "Key": k}


def button(*calls):
    """A Button whose click runs (target path, component type, method[, argument]) in order."""
    out = []
    for call in calls:
        entry = {"target": call[0], "type": call[1], "method": call[2]}
        if len(call) > 3:
            entry["argument"] = call[3]
        out.append(entry)
    return {"type": "Button", "onClick": out}


def node(name, *components, children=(), active=None, scale=None, rotation=None):
    n = {"name": name, "components": list(components)}
    if scale is not None:
        n["localScale"] = [scale, scale, 1]
    if rotation is not None:
        n["localRotation"] = [0, 0, rotation]
    if children:
        n["children"] = list(children)
    if active is not None:
        n["active"] = active
    return n


# The titles' font: each language's folder has its own face.
TITLE_FONT = "Fonts/Title"


def font(path=TITLE_FONT):
    """The label's face in the current language, put in at creation."""
    return {"type": "TextFontReassign", "fontPath": path}


def label(name, value, size, rt, color=WHITE, align="MiddleCenter", text_key=None, face=None, **extra):
    comps = [rt, text(value, size, align, color, **extra)]
    if text_key:
        comps.append(key(text_key))
    if face:
        comps.append(font(face))
    return node(name, *comps)


def nested(template, name, **fields):
    n = {"template": template, "name": name}
    n.update(fields)
    return n


def write(root_dir, path, template_node):
    full = os.path.join(root_dir, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump({"template": template_node}, f, ensure_ascii=False, indent=1)
        f.write("\n")
