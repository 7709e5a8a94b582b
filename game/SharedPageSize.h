// The game page's size, shared by every game window of the process and kept
// at 96 DPI; each window scales it to its own DPI and measures the room the
// work area leaves it at its own DPI.
#pragma once

#include <windows.h>

// The page area's size at 96 DPI.
extern int g_nPageWidth;
extern int g_nPageHeight;

// Gives the shared page the room (at dpi) in each direction where the default
// page does not fit, else the default. True when either size changed; a
// page that has to fill the room counts as changed.
bool FitSharedPageToRoom(SIZE room, UINT dpi);
// The shared page at dpi, no larger than room: a page that fills the room,
// kept at 96 DPI, can come back a pixel larger than the room it was measured
// from.
SIZE SharedPageAtDpi(UINT dpi, SIZE room);
// Makes page, measured at dpi, the shared page.
void ShareThePage(SIZE page, UINT dpi);
