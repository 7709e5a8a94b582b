// The platform's floor for a first per-pixel-alpha window: a bare window of
// the size given on the command line (the login window's, in pixels), made
// layered, filled with one opaque colour and pushed once as it shows. The
// difference to the bare window is what the system itself charges for
// showing a translucent window that large, before any picture of its own.
#include "BareWindowLook.h"
#include "BareWindowProc.h"

#include <windows.h>

#include <cstdlib>
#include <cwchar>

int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE, PWSTR, int)
{
    // The runtime's parsed arguments: no shell library for the floor to load.
    const int width = __argc > 2 ? static_cast<int>(std::wcstol(__wargv[1], nullptr, 10)) : 0;
    const int height = __argc > 2 ? static_cast<int>(std::wcstol(__wargv[2], nullptr, 10)) : 0;
    if (width <= 0 || height <= 0)
        return 1;

    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = BareWindowProc;
    windowClass.hInstance = hInstance;
    windowClass.lpszClassName = L"QelmarchBenchBareLayered";
    ::RegisterClassW(&windowClass);
    HWND hWnd = ::CreateWindowExW(WS_EX_LAYERED | WS_EX_APPWINDOW, windowClass.lpszClassName,
                                  kBareLayeredWindowTitle, WS_POPUP, 0, 0, width, height, nullptr, nullptr,
                                  hInstance, nullptr);
    if (!hWnd)
        return 1;

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP hBitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!hBitmap || !bits) {
        if (hBitmap)
            ::DeleteObject(hBitmap);
        return 1;
    }
    // Opaque, so premultiplied and straight alike.
    const DWORD pixel = 0xFF000000u | (GetRValue(kBareColour) << 16) | (GetGValue(kBareColour) << 8) |
                        GetBValue(kBareColour);
    DWORD* pixels = static_cast<DWORD*>(bits);
    for (size_t i = 0, n = static_cast<size_t>(width) * height; i < n; ++i)
        pixels[i] = pixel;
    HDC hSource = ::CreateCompatibleDC(nullptr);
    HGDIOBJ hOld = ::SelectObject(hSource, hBitmap);

    ::ShowWindow(hWnd, SW_SHOW);
    SIZE size{width, height};
    POINT source{0, 0};
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    ::UpdateLayeredWindow(hWnd, nullptr, nullptr, &size, hSource, &source, 0, &blend, ULW_ALPHA);
    ::SelectObject(hSource, hOld);
    ::DeleteDC(hSource);
    ::DeleteObject(hBitmap);

    MSG msg;
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return 0;
}
