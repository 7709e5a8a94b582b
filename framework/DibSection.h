// A 32-bit DIB section whose pixels the program writes directly.
#pragma once

#include <windows.h>

// A cleared (all zero) 32-bit BI_RGB section of the given size, rows top-down
// or bottom-up; *ppPixels receives its first pixel. Null (and *ppPixels null)
// when it cannot be made or the size is empty. The caller deletes it.
HBITMAP CreateDibSection32(int width, int height, bool topDown, DWORD** ppPixels);
