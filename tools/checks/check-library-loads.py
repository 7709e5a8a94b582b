#!/usr/bin/env python3
"""Checks that the program loads libraries and looks up their functions in
one place only.

    python3 tools/checks/check-library-loads.py [source-root]

A library loaded by name is searched for in the program's own folder first,
where anybody may have left one: framework/LibrarySearch.cpp loads from
System32 alone, and every other load by name goes through it. A function
looked up at run time is taken through framework/LibrarySearch.h, which
loads its library the same way.

Prints one line per call found elsewhere and exits non-zero if there is any.
"""
import os
import re
import sys

FOLDERS = ["framework", "pictures", "sound", "web", "translucent", "product", "login", "game", "app"]
# Each call and the one file allowed to make it.
CALLS = {
    "LoadLibrary": "framework/LibrarySearch.cpp",
    "LoadLibraryEx": "framework/LibrarySearch.cpp",
    "LoadPackagedLibrary": None,
    "CoLoadLibrary": None,
    "GetProcAddress": "framework/LibrarySearch.h",
}
CALL = re.compile(r"\b(" + "|".join(CALLS) + r")[AW]?\s*\(")
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    problems = []
    for folder in FOLDERS:
        for name in sorted(os.listdir(os.path.join(root, folder))):
            if not name.endswith((".h", ".cpp")):
                continue
            where = f"{folder}/{name}"
            with open(os.path.join(root, folder, name), encoding="utf-8") as source:
                text = COMMENT.sub(lambda m: "\n" * m.group(0).count("\n"), source.read())
            for match in CALL.finditer(text):
                if CALLS[match.group(1)] != where:
                    line = text.count("\n", 0, match.start()) + 1
                    problems.append(f"{where}:{line}: {match.group(0).rstrip('( ')}, "
                                    f"outside {CALLS[match.group(1)] or 'the program'}")
    for problem in problems:
        print(problem)
    if not problems:
        print("every library is loaded and looked up through framework/LibrarySearch")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
