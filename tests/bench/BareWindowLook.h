// What the bench knows the bare windows by: their titles and the colour
// they fill themselves with.
#pragma once

#include <windows.h>

inline constexpr wchar_t kBareWindowTitle[] = L"Bare window";
inline constexpr wchar_t kBareLayeredWindowTitle[] = L"Bare layered window";
inline constexpr COLORREF kBareColour = RGB(0x30, 0x90, 0xC0);
