#include "framework/FontFallback.h"

namespace {

std::unique_ptr<Gdiplus::Font> CreateUsableFont(const Gdiplus::FontFamily* family, Gdiplus::REAL emSize,
                                                Gdiplus::Unit unit)
{
    if (!family || family->GetLastStatus() != Gdiplus::Ok)
        return nullptr;
    auto font = std::make_unique<Gdiplus::Font>(family, emSize, Gdiplus::FontStyleRegular, unit);
    if (font->GetLastStatus() != Gdiplus::Ok)
        return nullptr;
    return font;
}

}  // namespace

std::unique_ptr<Gdiplus::Font> CreateFontWithFallback(const wchar_t* familyName, Gdiplus::REAL emSize,
                                                      Gdiplus::Unit unit)
{
    {
        const Gdiplus::FontFamily named(familyName);
        if (std::unique_ptr<Gdiplus::Font> font = CreateUsableFont(&named, emSize, unit))
            return font;
    }
    // The library caches the generic family itself: asked for once, kept.
    return CreateUsableFont(Gdiplus::FontFamily::GenericSansSerif(), emSize, unit);
}
