// Fonts for painted text. A family that is missing on the machine falls back
// to the imaging library's generic sans-serif family, which is fetched once
// and kept for the life of the process.
#pragma once

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <memory>

// A new font of `familyName` at `emSize` (regular style, in `unit`), or of the
// generic sans-serif family when that name or that font cannot be had; null
// when neither works. The font has to go while the imaging library is still
// started.
std::unique_ptr<Gdiplus::Font> CreateFontWithFallback(const wchar_t* familyName, Gdiplus::REAL emSize,
                                                      Gdiplus::Unit unit = Gdiplus::UnitPoint);
