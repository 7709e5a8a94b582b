// The game window's frame pieces, stretched from small skin images by
// repeating a slice between end caps.
#pragma once

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <vector>

// The frame pieces as plain pixels, ready to be painted without an image in
// between. Each builder fills `out` and returns true, or returns false and
// leaves it empty when the requested size is not positive or the source is
// empty:
// - the title bar, `width` wide: the source's left third as the left cap,
//   its last third from 2w/3 on as the right cap, and the w/10 columns from
//   w/3 on repeated between them;
// - a side edge, `height` tall: the source's top tenth repeated from the top,
//   ending in the source's rows from 2h/3 down (the bottom corner);
// - the bottom edge, `width` wide: whole copies of the source side by side.
struct FramePixels {
    int width = 0;
    int height = 0;
    std::vector<Gdiplus::ARGB> pixels;  // 32-bit ARGB, row after row
};
bool BuildTitleBarPixels(Gdiplus::Bitmap* source, int width, FramePixels& out);
bool BuildSideEdgePixels(Gdiplus::Bitmap* source, int height, FramePixels& out);
bool BuildBottomEdgePixels(Gdiplus::Bitmap* source, int width, FramePixels& out);
