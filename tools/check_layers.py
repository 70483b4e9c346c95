#!/usr/bin/env python3
"""Refuses an include that runs upward between the game's folders.

The folders form one order, bottom to top (the same order their libraries link in):
    engine < foundation < platform < data < ui < battle < home < meta < game < app
A source file may include headers of its own folder and of folders below it, never above. Tests,
benchmarks and tools are outside the order. Exit code 1 and one line per upward include when any
is found; with --stamp FILE, FILE is touched on success (the build's proof that the check ran).
"""
import argparse
import os
import re
import sys

ORDER = ["engine", "foundation", "platform", "data", "ui", "battle", "home", "meta", "game", "app"]
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def rank(path):
    top = path.split("/", 1)[0]
    return ORDER.index(top) if top in ORDER else None


def upward_includes(root):
    found = []
    for folder in ORDER:
        base = os.path.join(root, folder)
        for dirpath, _, files in os.walk(base):
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                full = os.path.join(dirpath, name)
                rel = os.path.relpath(full, root).replace(os.sep, "/")
                own = ORDER.index(folder)
                with open(full, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        target = rank(m.group(1))
                        if target is not None and target > own:
                            found.append(f"{rel}:{number}: includes \"{m.group(1)}\" of a folder above "
                                         f"\"{folder}\" (order: {' < '.join(ORDER)})")
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    parser.add_argument("--stamp")
    args = parser.parse_args()
    found = upward_includes(os.path.abspath(args.root))
    for line in found:
        print(line, file=sys.stderr)
    if found:
        print(f"check_layers: {len(found)} upward include(s)", file=sys.stderr)
        return 1
    if args.stamp:
        with open(args.stamp, "w", encoding="utf-8") as f:
            f.write("ok\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
