#!/usr/bin/env python3
"""Checks that the program's folders include one another downwards only.

    python3 tools/checks/check-layers.py [source-root]

The layers, from the bottom up; a folder may include its own headers and
those of the layers below it, never those of a layer above or beside it:

    framework
    pictures, sound           (side by side)
    web, translucent          (side by side)
    product
    login, game               (side by side)
    app

Prints one line per include that points up or sideways and exits non-zero
if there is any.
"""
import os
import re
import sys

LAYERS = [["framework"], ["pictures", "sound"], ["web", "translucent"], ["product"], ["login", "game"], ["app"]]
RANK = {folder: rank for rank, folders in enumerate(LAYERS) for folder in folders}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z]+)/[^"]+"', re.M)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    problems = []
    for folder, rank in sorted(RANK.items()):
        path = os.path.join(root, folder)
        for name in sorted(os.listdir(path)):
            if not name.endswith((".h", ".cpp")):
                continue
            with open(os.path.join(path, name), encoding="utf-8") as source:
                text = source.read()
            for target in INCLUDE.findall(text):
                if target == folder or target not in RANK:
                    continue
                if RANK[target] >= rank:
                    way = "up" if RANK[target] > rank else "sideways"
                    problems.append(f"{folder}/{name} includes {target}/: {way}")
    for problem in problems:
        print(problem)
    if not problems:
        print("every include points down")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
