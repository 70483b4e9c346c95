#!/usr/bin/env python3
"""Writes the meta-game's screen templates into resources/UI (run from anywhere):
    tools/screens/gen_screens.py            write them
    tools/screens/gen_screens.py --check    write nothing; exit 1 when a committed template differs
The templates are committed; run this after changing a generator and commit both."""
import filecmp
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import focus_marks  # noqa: E402
import guide  # noqa: E402
import hud  # noqa: E402
import offers  # noqa: E402
import settings  # noqa: E402
import shop  # noqa: E402
import spin  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources")

def generate(root):
    shop.write_all(root)
    offers.write_all(root)
    settings.write_all(root)
    spin.write_all(root)
    hud.patch(root)
    guide.write_all(root)
    # The remote-control navigation's marks go back on what was written.
    focus_marks.ROOT = root
    focus_marks.patch_all()


def check():
    """Generates into a scratch copy of the templates and lists what differs from the committed ones."""
    with tempfile.TemporaryDirectory() as tmp:
        shutil.copytree(os.path.join(ROOT, "UI"), os.path.join(tmp, "UI"))
        generate(tmp)
        differs = []
        for folder, _, files in os.walk(os.path.join(tmp, "UI")):
            for name in files:
                made = os.path.join(folder, name)
                rel = os.path.relpath(made, tmp)
                committed = os.path.join(ROOT, rel)
                if not os.path.exists(committed) or not filecmp.cmp(made, committed, shallow=False):
                    differs.append(rel)
    for rel in sorted(differs):
        print("differs:", rel)
    return 1 if differs else 0


if __name__ == "__main__":
    if "--check" in sys.argv:
        sys.exit(check())
    generate(ROOT)
