#!/usr/bin/env python3
"""Reads a rectangle of the X server's root window: what is on the screen.

Usage: x-screen.py DONE-FILE PIXEL-FILE X Y WIDTH HEIGHT
Writes WIDTH * HEIGHT pixels to PIXEL-FILE, top row first, each four bytes
B, G, R, A: A is 255 on the screen and 0 (with black) where the rectangle
lies outside it. Then writes "captured" to DONE-FILE, or "failed: ..." when
it cannot.
"""
import ctypes
import os
import sys

Z_PIXMAP = 2
ALL_PLANES = 0xFFFFFFFFFFFFFFFF


class XImage(ctypes.Structure):
    _fields_ = [
        ("width", ctypes.c_int),
        ("height", ctypes.c_int),
        ("xoffset", ctypes.c_int),
        ("format", ctypes.c_int),
        ("data", ctypes.POINTER(ctypes.c_ubyte)),
        ("byte_order", ctypes.c_int),
        ("bitmap_unit", ctypes.c_int),
        ("bitmap_bit_order", ctypes.c_int),
        ("bitmap_pad", ctypes.c_int),
        ("depth", ctypes.c_int),
        ("bytes_per_line", ctypes.c_int),
        ("bits_per_pixel", ctypes.c_int),
        ("red_mask", ctypes.c_ulong),
        ("green_mask", ctypes.c_ulong),
        ("blue_mask", ctypes.c_ulong),
    ]


def finish(done_file, word):
    partial = done_file + ".partial"
    with open(partial, "w") as out:
        out.write(word + "\n")
    os.replace(partial, done_file)


def channel(value, mask):
    """The 8-bit value of one colour channel of an X pixel."""
    if not mask:
        return 0
    shift = (mask & -mask).bit_length() - 1
    top = mask >> shift
    return ((value >> shift) & top) * 255 // top


def capture(x, y, width, height):
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XDefaultScreen.argtypes = [ctypes.c_void_p]
    x11.XDisplayWidth.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XGetImage.restype = ctypes.POINTER(XImage)
    x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                              ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x11.XGetPixel.restype = ctypes.c_ulong
    x11.XGetPixel.argtypes = [ctypes.POINTER(XImage), ctypes.c_int, ctypes.c_int]
    x11.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

    # The default handler ends the process on any protocol error; this one
    # lets XGetImage return null instead.
    error_handler_type = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
    ignore_errors = error_handler_type(lambda display, event: 0)
    x11.XSetErrorHandler.argtypes = [error_handler_type]
    x11.XSetErrorHandler(ignore_errors)

    display = x11.XOpenDisplay(None)
    if not display:
        raise RuntimeError("no X display")
    try:
        screen = x11.XDefaultScreen(display)
        left, top = max(x, 0), max(y, 0)
        right = min(x + width, x11.XDisplayWidth(display, screen))
        bottom = min(y + height, x11.XDisplayHeight(display, screen))
        pixels = bytearray(width * height * 4)
        if right <= left or bottom <= top:
            return pixels
        image = x11.XGetImage(display, x11.XDefaultRootWindow(display), left, top,
                              right - left, bottom - top, ALL_PLANES, Z_PIXMAP)
        if not image:
            raise RuntimeError("XGetImage failed")
        try:
            img = image.contents
            plain = (img.bits_per_pixel == 32 and img.byte_order == 0 and img.red_mask == 0xFF0000
                     and img.green_mask == 0xFF00 and img.blue_mask == 0xFF)
            row_bytes = (right - left) * 4
            for row in range(bottom - top):
                at = ((top + row - y) * width + (left - x)) * 4
                if plain:
                    line = ctypes.string_at(ctypes.addressof(img.data.contents) + row * img.bytes_per_line,
                                            row_bytes)
                    pixels[at:at + row_bytes] = line
                    pixels[at + 3:at + row_bytes:4] = b"\xff" * (right - left)
                else:
                    for column in range(right - left):
                        value = x11.XGetPixel(image, column, row)
                        i = at + column * 4
                        pixels[i] = channel(value, img.blue_mask)
                        pixels[i + 1] = channel(value, img.green_mask)
                        pixels[i + 2] = channel(value, img.red_mask)
                        pixels[i + 3] = 255
        finally:
            x11.XDestroyImage(image)
        return pixels
    finally:
        x11.XCloseDisplay(display)


def main():
    done_file, pixel_file = sys.argv[1], sys.argv[2]
    try:
        x, y, width, height = (int(value) for value in sys.argv[3:7])
        if width <= 0 or height <= 0:
            raise ValueError("empty rectangle")
        pixels = capture(x, y, width, height)
        with open(pixel_file, "wb") as out:
            out.write(pixels)
    except Exception as error:
        finish(done_file, "failed: %s" % error)
        return 1
    finish(done_file, "captured")
    return 0


if __name__ == "__main__":
    sys.exit(main())
