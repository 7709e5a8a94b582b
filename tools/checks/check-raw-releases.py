#!/usr/bin/env python3
"""Checks that every handle, GDI object, device context, COM reference and
task-memory block is given back by its owner, never by hand.

    python3 tools/checks/check-raw-releases.py [source-root]

framework/Handles.h holds the owners (ScopedHandle, ScopedGdiObject,
ScopedWindowDC, ScopedMemoryDC, ScopedFindFile, ScopedRegistryKey,
ScopedTaskMemory, ComPtr); a call that releases one of these by hand
anywhere else is a release that some path out of the scope can miss, or
make twice.

Prints one line per call found elsewhere and exits non-zero if there is any.
"""
import os
import re
import sys

FOLDERS = ["framework", "pictures", "sound", "web", "translucent", "product", "login", "game", "app"]
# The owners' own file: the one place each of these calls is made.
OWNERS = "framework/Handles.h"
CALLS = ["CloseHandle", "ReleaseDC", "DeleteObject", "DeleteDC", "CoTaskMemFree", "FindClose", "RegCloseKey"]
# A system call, with or without the global scope: not a member of that name
# reached through an object or a class.
CALL = re.compile(r"(?<![\w.>:])(?:::\s*)?\b(" + "|".join(CALLS) + r")\s*\(")
RELEASE = re.compile(r"->\s*(Release)\s*\(\s*\)")
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)

# Places allowed a raw release outside the owners, each with the call and how
# often it is made there: none today. An entry that no longer matches is
# reported, so the list cannot go stale.
KNOWN_ELSEWHERE = {}


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    problems = []
    found = {}
    for folder in FOLDERS:
        for name in sorted(os.listdir(os.path.join(root, folder))):
            if not name.endswith((".h", ".cpp")):
                continue
            where = f"{folder}/{name}"
            if where == OWNERS:
                continue
            with open(os.path.join(root, folder, name), encoding="utf-8") as source:
                text = COMMENT.sub(lambda m: "\n" * m.group(0).count("\n"), source.read())
            for pattern, shown in ((CALL, "{}"), (RELEASE, "->{}()")):
                for match in pattern.finditer(text):
                    call = match.group(1)
                    found[(where, call)] = found.get((where, call), 0) + 1
                    line = text.count("\n", 0, match.start()) + 1
                    problems.append((where, call, f"{where}:{line}: {shown.format(call)} by hand, outside {OWNERS}"))
    reported = [text for where, call, text in problems
                if found[(where, call)] != KNOWN_ELSEWHERE.get((where, call), 0)]
    for (where, call), count in sorted(KNOWN_ELSEWHERE.items()):
        if found.get((where, call), 0) != count:
            reported.append(f"{where}: {call} is listed {count} time(s) in KNOWN_ELSEWHERE but made "
                            f"{found.get((where, call), 0)} time(s): bring the list up to date")
    for problem in reported:
        print(problem)
    if not reported:
        print(f"every release outside {OWNERS} is made by an owner"
              + (f" ({len(KNOWN_ELSEWHERE)} known place(s) still to move)" if KNOWN_ELSEWHERE else ""))
    return 1 if reported else 0


if __name__ == "__main__":
    sys.exit(main())
