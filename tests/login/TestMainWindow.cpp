/*
 * Records the messages a login page sends its main window, so that a test can pump and then read
 * the counts and addresses.
 */
#include "TestMainWindow.h"

#include "product/UserMessages.h"

#include <memory>

BOOL TestMainWindow::Create()
{
    // STATIC is a system class, so no window class has to be registered first.
    return CreateEx(0, L"STATIC", L"main", WS_POPUP | WS_VISIBLE, RECT{100, 100, 900, 700}, nullptr, 0);
}

LRESULT TestMainWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_GAME_HANDOVER: {
        // The receiver owns the payload, as the login window does, and takes
        // it the same way.
        std::unique_ptr<std::wstring> payload = TakeText(m_hWnd, WM_GAME_HANDOVER, wParam);
        // A missing payload still adds an entry, so the list counts each hand-over.
        handovers.push_back(payload ? *payload : L"<null>");
        if (opensAWindowPerHandover)
            ::CreateWindowExW(0, L"STATIC", L"game", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, m_hWnd, nullptr,
                              ::GetModuleHandleW(nullptr), nullptr);
        return 0;
    }
    case WM_LOGIN_PAGE_LOADED:
        ++pagesLoaded;
        return 0;
    // Kept from the default handling, which would destroy the window.
    case WM_CLOSE:
        ++closeRequests;
        return 0;
    default:
        return CWnd::WindowProc(message, wParam, lParam);
    }
}
