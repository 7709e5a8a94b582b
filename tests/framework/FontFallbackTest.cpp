// Fonts for painted text: a missing family falls back to the generic
// sans-serif one, which is asked for once and kept.
#include "framework/FontFallback.h"
#include "support/ImageTesting.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using FontFallbackTest = GdiplusTest;

std::wstring FamilyName(const Gdiplus::Font& font)
{
    Gdiplus::FontFamily family;
    font.GetFamily(&family);
    WCHAR name[LF_FACESIZE] = {};
    family.GetFamilyName(name);
    return name;
}

TEST_F(FontFallbackTest, AMissingFamilyFallsBackToTheGenericSansSerifFamily)
{
    const Gdiplus::FontFamily* generic = Gdiplus::FontFamily::GenericSansSerif();
    ASSERT_NE(nullptr, generic);
    WCHAR genericName[LF_FACESIZE] = {};
    generic->GetFamilyName(genericName);

    std::unique_ptr<Gdiplus::Font> font = CreateFontWithFallback(L"No Such Family Anywhere", 12.0f);
    ASSERT_NE(nullptr, font);
    EXPECT_EQ(std::wstring(genericName), FamilyName(*font));
    EXPECT_EQ(12.0f, font->GetSize());
    EXPECT_EQ(Gdiplus::UnitPoint, font->GetUnit());
    EXPECT_EQ(Gdiplus::FontStyleRegular, font->GetStyle());

    // The generic family stays the library's: once the first font is gone,
    // the next fallback still finds it whole.
    font.reset();
    std::unique_ptr<Gdiplus::Font> again = CreateFontWithFallback(L"No Such Family Anywhere", 9.0f);
    ASSERT_NE(nullptr, again);
    EXPECT_EQ(std::wstring(genericName), FamilyName(*again));
    EXPECT_EQ(9.0f, again->GetSize());
}

TEST_F(FontFallbackTest, AnInstalledFamilyIsUsedAsNamed)
{
    const Gdiplus::FontFamily* generic = Gdiplus::FontFamily::GenericSansSerif();
    ASSERT_NE(nullptr, generic);
    WCHAR genericName[LF_FACESIZE] = {};
    generic->GetFamilyName(genericName);

    // Any installed family other than the generic one tells the two paths apart.
    Gdiplus::InstalledFontCollection installed;
    const INT count = installed.GetFamilyCount();
    std::vector<Gdiplus::FontFamily> families(static_cast<size_t>(count));
    INT found = 0;
    installed.GetFamilies(count, families.data(), &found);
    std::wstring other;
    for (INT i = 0; i < found && other.empty(); ++i) {
        WCHAR name[LF_FACESIZE] = {};
        families[static_cast<size_t>(i)].GetFamilyName(name);
        if (std::wstring(name) != genericName)
            other = name;
    }
    ASSERT_FALSE(other.empty());

    std::unique_ptr<Gdiplus::Font> font = CreateFontWithFallback(other.c_str(), 9.0f);
    ASSERT_NE(nullptr, font);
    EXPECT_EQ(other, FamilyName(*font));
    EXPECT_EQ(9.0f, font->GetSize());
}

}  // namespace
