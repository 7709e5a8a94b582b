#include "support/KeyInput.h"

#include <windows.h>

void PressCtrlOne()
{
    INPUT inputs[4] = {};
    for (INPUT& input : inputs)
        input.type = INPUT_KEYBOARD;
    inputs[0].ki.wVk = VK_CONTROL;
    inputs[1].ki.wVk = '1';
    inputs[2].ki.wVk = '1';
    inputs[2].ki.dwFlags = KEYEVENTF_KEYUP;
    inputs[3].ki.wVk = VK_CONTROL;
    inputs[3].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(4, inputs, sizeof(INPUT));
}

bool CtrlOneIsFree()
{
    HWND hProbe = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                    ::GetModuleHandleW(nullptr), nullptr);
    const bool free = ::RegisterHotKey(hProbe, 7, MOD_CONTROL, '1') != FALSE;
    if (free)
        ::UnregisterHotKey(hProbe, 7);
    ::DestroyWindow(hProbe);
    return free;
}
