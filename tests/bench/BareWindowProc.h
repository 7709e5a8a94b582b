// The window procedure of the bench's bare windows: the bench's close command
// (any command) or a close ends the program; everything else is the
// system's default.
#pragma once

#include <windows.h>

inline LRESULT CALLBACK BareWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND || message == WM_CLOSE) {
        ::DestroyWindow(hWnd);
        return 0;
    }
    if (message == WM_DESTROY) {
        ::PostQuitMessage(0);
        return 0;
    }
    return ::DefWindowProcW(hWnd, message, wParam, lParam);
}
