#!/usr/bin/env python3
"""The layer check refuses upward includes and passes downward ones (run by CTest)."""
import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "check_layers.py")

CASES = [
    # (files {path: text}, expected exit code, text the report must name)
    ({"data/a.h": '#include "platform/b.h"\n#include "engine/core/World.h"\n', "platform/b.h": ""}, 0, None),
    ({"data/a.cpp": '#include "home/board/b.h"\n', "home/board/b.h": ""}, 1, 'data/a.cpp:1: includes "home/board/b.h"'),
    ({"battle/x/y.h": '  #  include "meta/z.h"\n'}, 1, 'battle/x/y.h:1: includes "meta/z.h"'),
    ({"ui/w.h": '#include "tests/support/TestWorld.h"\n#include <vector>\n'}, 0, None),
    ({"engine/core/a.h": '#include "foundation/json/JObject.h"\n'}, 1, "engine/core/a.h:1"),
    ({"game/G.cpp": '#include "meta/M.h"\n#include "home/H.h"\n', "app/A.cpp": '#include "game/G.h"\n'}, 0, None),
]


def main():
    failures = 0
    for files, expected, named in CASES:
        with tempfile.TemporaryDirectory() as root:
            for path, text in files.items():
                full = os.path.join(root, path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, "w", encoding="utf-8") as f:
                    f.write(text)
            stamp = os.path.join(root, "ok")
            r = subprocess.run([sys.executable, CHECK, "--root", root, "--stamp", stamp],
                               capture_output=True, text=True)
            ok = r.returncode == expected and (named is None or named in r.stderr)
            ok = ok and os.path.exists(stamp) == (expected == 0)
            if not ok:
                failures += 1
                print(f"FAIL {sorted(files)}: exit {r.returncode} (wanted {expected}); stderr: {r.stderr}")
    print(f"{len(CASES) - failures}/{len(CASES)} cases passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
