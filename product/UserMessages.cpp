#include "product/UserMessages.h"

#include "framework/Diagnostics.h"

#include <new>

bool PostText(HWND hWnd, UINT message, const std::wstring& text)
{
    // A null window would post to this thread's queue instead, where nobody
    // takes the string.
    if (!hWnd)
        return false;
    std::unique_ptr<std::wstring> payload;
    try {
        payload = std::make_unique<std::wstring>(text);
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (!TraceIfZero(::PostMessageW(hWnd, message, reinterpret_cast<WPARAM>(payload.get()), 0),
                     L"PostMessageW, text with message ", message))
        return false;
    payload.release();  // the receiver's from now on
    return true;
}

std::unique_ptr<std::wstring> TakeText(WPARAM wParam)
{
    return std::unique_ptr<std::wstring>(reinterpret_cast<std::wstring*>(wParam));
}

void DiscardQueuedText(HWND hWnd, UINT message)
{
    MSG msg;
    while (::PeekMessageW(&msg, hWnd, message, message, PM_REMOVE))
        TakeText(msg.wParam);
}
