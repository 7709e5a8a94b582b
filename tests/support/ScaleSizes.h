// What the windows measure at each display scale the tests run at, written
// out by hand from the design's 96-DPI sizes (a half pixel rounds away from
// zero), so that no test takes its expected sizes from the program's own
// arithmetic.
#pragma once

#include <windows.h>

struct SizesAtScale {
    UINT dpi;
    // The login window: its skin's size.
    SIZE loginWindow;
    // The game window's frame: the title bar's height and each edge's width.
    int titleHeight;
    int edge;
    // The game page's default size, and the page zoom in percent.
    SIZE defaultPage;
    int pageZoom;
    // The small icon's width and height.
    int smallIcon;
};

inline const SizesAtScale kSizesAtScale[] = {
    {96, {985, 609}, 24, 5, {1440, 660}, 100, 16},
    {120, {1231, 761}, 30, 6, {1800, 825}, 125, 20},
    {144, {1478, 914}, 36, 8, {2160, 990}, 150, 24},
    {192, {1970, 1218}, 48, 10, {2880, 1320}, 200, 32},
};

// The sizes at dpi; null for a scale the table does not hold.
inline const SizesAtScale* SizesAt(UINT dpi)
{
    for (const SizesAtScale& sizes : kSizesAtScale) {
        if (sizes.dpi == dpi)
            return &sizes;
    }
    return nullptr;
}
