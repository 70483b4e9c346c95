#!/usr/bin/env python3
"""Writes the meta-game's screen templates into resources/UI (run from anywhere):
    tools/screens/gen_screens.py
The templates are committed; run this after changing a generator and commit both."""
import os
import sys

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

if __name__ == "__main__":
    shop.write_all(ROOT)
    offers.write_all(ROOT)
    settings.write_all(ROOT)
    spin.write_all(ROOT)
    hud.patch(ROOT)
    guide.write_all(ROOT)
    # The remote-control navigation's marks go back on what was written.
    focus_marks.patch_all()
