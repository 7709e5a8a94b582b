#include "game/SharedPageSize.h"

#include "framework/Dpi.h"

#include <algorithm>

namespace {

constexpr int kDefaultPageWidth = 1440;
constexpr int kDefaultPageHeight = 660;

// One direction of the fit; true when the size changed or fills the room.
bool FitToRoom(int& shared, int room, int defaultSize, UINT dpi)
{
    if (room < ScaleForDpi(defaultSize, dpi)) {
        shared = ScaleBetweenDpis(room, dpi, kDefaultDpi);
        return true;
    }
    if (shared == defaultSize)
        return false;
    shared = defaultSize;
    return true;
}

}  // namespace

int g_nPageWidth = kDefaultPageWidth;
int g_nPageHeight = kDefaultPageHeight;

bool FitSharedPageToRoom(SIZE room, UINT dpi)
{
    const bool widthChanged = FitToRoom(g_nPageWidth, room.cx, kDefaultPageWidth, dpi);
    const bool heightChanged = FitToRoom(g_nPageHeight, room.cy, kDefaultPageHeight, dpi);
    return widthChanged || heightChanged;
}

SIZE SharedPageAtDpi(UINT dpi, SIZE room)
{
    return SIZE{std::min(ScaleForDpi(g_nPageWidth, dpi), static_cast<int>(room.cx)),
                std::min(ScaleForDpi(g_nPageHeight, dpi), static_cast<int>(room.cy))};
}

void ShareThePage(SIZE page, UINT dpi)
{
    g_nPageWidth = ScaleBetweenDpis(page.cx, dpi, kDefaultDpi);
    g_nPageHeight = ScaleBetweenDpis(page.cy, dpi, kDefaultDpi);
}
