// Fonts for painted text. A family that is missing on the machine falls back
// to the imaging library's generic sans-serif family, which is fetched once
// and kept for the life of the process.
#pragma once

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

// A new font of `familyName` at `emSize` (regular style, in `unit`), or of the
// generic sans-serif family when that name or that font cannot be had; null
// when neither works. The caller owns the result and deletes it while the
// imaging library is still started.
Gdiplus::Font* CreateFontWithFallback(const wchar_t* familyName, Gdiplus::REAL emSize,
                                      Gdiplus::Unit unit = Gdiplus::UnitPoint);
