#include "framework/FontFallback.h"

namespace {

Gdiplus::Font* CreateUsableFont(const Gdiplus::FontFamily* family, Gdiplus::REAL emSize,
                                Gdiplus::Unit unit)
{
    if (!family || family->GetLastStatus() != Gdiplus::Ok)
        return nullptr;
    auto* font = new Gdiplus::Font(family, emSize, Gdiplus::FontStyleRegular, unit);
    if (font->GetLastStatus() == Gdiplus::Ok)
        return font;
    delete font;
    return nullptr;
}

}  // namespace

Gdiplus::Font* CreateFontWithFallback(const wchar_t* familyName, Gdiplus::REAL emSize,
                                      Gdiplus::Unit unit)
{
    {
        const Gdiplus::FontFamily named(familyName);
        if (Gdiplus::Font* font = CreateUsableFont(&named, emSize, unit))
            return font;
    }
    // The library caches the generic family itself: asked for once, kept.
    return CreateUsableFont(Gdiplus::FontFamily::GenericSansSerif(), emSize, unit);
}
