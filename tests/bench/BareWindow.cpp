// The platform's floor for a first window: the least a Windows program does
// before its first window shows. It loads only what a window needs (no
// imaging, COM, shell or common controls), so the time until its colour is
// on the screen is process start, the display driver and one window: what
// every program pays before any work of its own.
#include "BareWindowLook.h"
#include "BareWindowProc.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE, PWSTR, int)
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = BareWindowProc;
    windowClass.hInstance = hInstance;
    windowClass.lpszClassName = L"QelmarchBenchBare";
    windowClass.hbrBackground = ::CreateSolidBrush(kBareColour);
    ::RegisterClassW(&windowClass);
    // 200 x 100 at 100 %, at the display's scale as every window of the
    // client is (the process is aware of it by its manifest).
    HDC hScreen = ::GetDC(nullptr);
    const int dpi = hScreen ? ::GetDeviceCaps(hScreen, LOGPIXELSX) : 96;
    if (hScreen)
        ::ReleaseDC(nullptr, hScreen);
    const auto scaled = [dpi](int size) { return ::MulDiv(size, dpi, 96); };
    HWND hWnd = ::CreateWindowExW(0, windowClass.lpszClassName, kBareWindowTitle, WS_POPUP, scaled(100), scaled(100),
                                  scaled(200), scaled(100), nullptr, nullptr, hInstance, nullptr);
    ::ShowWindow(hWnd, SW_SHOW);
    MSG msg;
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return 0;
}
