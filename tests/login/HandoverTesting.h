// What the tests of the hand-over's game window share: the game windows this
// process has, hidden or not; a hand-over posted as the login page posts it;
// and the number another program might post as a text message's wParam.
#pragma once

#include "product/UserMessages.h"
#include "resource.h"
#include "support/MessagePump.h"

#include <windows.h>

#include <string>
#include <vector>

// A number that points nowhere in this process, as another program may post it.
constexpr WPARAM kForeignWParam = static_cast<WPARAM>(0x4141414140ull);

// The top-level windows of this process made from the game window's template
// (those with its page control), shown or hidden.
inline std::vector<HWND> GameWindowsOfThisProcess()
{
    std::vector<HWND> found;
    ::EnumWindows(
        [](HWND hWnd, LPARAM lParam) -> BOOL {
            DWORD process = 0;
            ::GetWindowThreadProcessId(hWnd, &process);
            if (process == ::GetCurrentProcessId() && ::GetDlgItem(hWnd, IDC_GAME_PAGE))
                reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hWnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// The wParam of the first `message` queued for hWnd, left in the queue; 0 when none is.
inline WPARAM QueuedWParam(HWND hWnd, UINT message)
{
    MSG msg{};
    return ::PeekMessageW(&msg, hWnd, message, message, PM_NOREMOVE) ? msg.wParam : 0;
}

// Posts a hand-over to hLogin as the login page does and returns its wParam
// (0 when it could not be posted); the message waits in the queue.
inline WPARAM PostHandover(HWND hLogin, const std::wstring& address)
{
    if (!PostText(hLogin, WM_GAME_HANDOVER, address))
        return 0;
    return QueuedWParam(hLogin, WM_GAME_HANDOVER);
}
