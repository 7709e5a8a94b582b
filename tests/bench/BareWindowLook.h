// What the bench knows the bare window by: its title and the colour it
// fills itself with.
#pragma once

#include <windows.h>

inline constexpr wchar_t kBareWindowTitle[] = L"Bare window";
inline constexpr COLORREF kBareColour = RGB(0x30, 0x90, 0xC0);
