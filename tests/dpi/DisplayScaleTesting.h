// The display scale a test process runs at: ctest sets the system's DPI
// before the process starts and names it in QELMARCH_TEST_DPI (96 unset).
#pragma once

#include <windows.h>

#include <cstdlib>
#include <string>

inline UINT ScaleUnderTest()
{
    const char* pValue = std::getenv("QELMARCH_TEST_DPI");
    return pValue && *pValue ? static_cast<UINT>(std::stoul(pValue)) : 96u;
}

// An icon's width and height, as drawn from its colour bitmap.
inline SIZE IconSize(HICON hIcon)
{
    SIZE size{};
    ICONINFO info{};
    if (!hIcon || !::GetIconInfo(hIcon, &info))
        return size;
    BITMAP bitmap{};
    if (info.hbmColor && ::GetObjectW(info.hbmColor, sizeof(bitmap), &bitmap))
        size = SIZE{bitmap.bmWidth, bitmap.bmHeight};
    if (info.hbmColor)
        ::DeleteObject(info.hbmColor);
    if (info.hbmMask)
        ::DeleteObject(info.hbmMask);
    return size;
}
