#!/usr/bin/env python3
"""Plays a pointer gesture through the X server's test extension.

Usage: x-pointer.py DONE-FILE STEP...
Steps: "move X Y" (root coordinates), "press", "release" (left button),
"pause MS". Writes "played" to DONE-FILE once every step has reached the
server, or "failed: ..." when it cannot.
"""
import ctypes
import os
import sys
import time


def finish(done_file, word):
    partial = done_file + ".partial"
    with open(partial, "w") as out:
        out.write(word + "\n")
    os.replace(partial, done_file)


def play(steps):
    x11 = ctypes.CDLL("libX11.so.6")
    xtst = ctypes.CDLL("libXtst.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
    xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
    display = x11.XOpenDisplay(None)
    if not display:
        raise RuntimeError("no X display")
    try:
        i = 0
        while i < len(steps):
            step = steps[i]
            if step == "move":
                xtst.XTestFakeMotionEvent(display, -1, int(steps[i + 1]), int(steps[i + 2]), 0)
                i += 3
            elif step in ("press", "release"):
                xtst.XTestFakeButtonEvent(display, 1, 1 if step == "press" else 0, 0)
                i += 1
            elif step == "pause":
                x11.XSync(display, 0)
                time.sleep(int(steps[i + 1]) / 1000.0)
                i += 2
            else:
                raise ValueError("unknown step " + step)
        x11.XSync(display, 0)
    finally:
        x11.XCloseDisplay(display)


def main():
    done_file = sys.argv[1]
    try:
        play(sys.argv[2:])
    except Exception as error:
        finish(done_file, "failed: %s" % error)
        return 1
    finish(done_file, "played")
    return 0


if __name__ == "__main__":
    sys.exit(main())
