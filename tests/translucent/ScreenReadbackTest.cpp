// What a translucent dialog puts on the screen, read back from the display:
// the whole render, wherever it is not fully transparent.
#include "TranslucentTesting.h"
#include "support/HostSide.h"
#include "support/MessagePump.h"
#include "support/ScreenCapture.h"

#include <string>

namespace {

using ScreenReadbackTest = GdiplusTest;

constexpr int kWidth = 160;
constexpr int kHeight = 100;

// Bands of every kind of alpha, left to right: opaque, half, none, a quarter.
Gdiplus::Bitmap* BandedBackground()
{
    Gdiplus::Bitmap* background = SolidBitmap(kWidth, kHeight, 0xFF3366CC);
    Gdiplus::Graphics graphics(background);
    graphics.SetCompositingMode(Gdiplus::CompositingModeSourceCopy);
    Gdiplus::SolidBrush half(Gdiplus::Color(0x80CC6633));
    Gdiplus::SolidBrush none(Gdiplus::Color(0x00000000));
    Gdiplus::SolidBrush quarter(Gdiplus::Color(0x40FFFFFF));
    graphics.FillRectangle(&half, 80, 0, 30, kHeight);
    graphics.FillRectangle(&none, 110, 0, 25, kHeight);
    graphics.FillRectangle(&quarter, 135, 0, 25, kHeight);
    return background;
}

void PlaceButtonAt(TestTranslucentDialog& dlg, int x, int y)
{
    dlg.Place(dlg.buttonA, x, y, {SolidBitmap(50, 30, 0xFFE0C010)});
}

RECT WindowRect(HWND hWnd)
{
    RECT rc{};
    ::GetWindowRect(hWnd, &rc);
    return rc;
}

// The screen catches up with a push a little later than the call returns.
::testing::AssertionResult ScreenShowsRender(const RECT& rect, const std::vector<DWORD>& render)
{
    const DWORD start = ::GetTickCount();
    ::testing::AssertionResult result = ScreenMatchesRender(rect, render, kWidth, kHeight);
    while (!result && ::GetTickCount() - start < 20000) {
        PumpFor(100);
        result = ScreenMatchesRender(rect, render, kWidth, kHeight);
    }
    return result;
}

bool Mentions(const ::testing::AssertionResult& result, const std::string& text)
{
    return std::string(result.message()).find(text) != std::string::npos;
}

TEST_F(ScreenReadbackTest, TheScreenShowsTheWholeRenderBlendedOverBlack)
{
    TestTranslucentDialog dlg(BandedBackground());
    dlg.setUpControls = [](TestTranslucentDialog& d) { PlaceButtonAt(d, 20, 30); };
    ASSERT_TRUE(dlg.Create());
    const RECT rect = WindowRect(dlg.m_hWnd);
    ASSERT_EQ(kWidth, rect.right - rect.left);
    ASSERT_EQ(kHeight, rect.bottom - rect.top);

    const std::vector<DWORD> render = FullRender(dlg, kWidth, kHeight);
    ASSERT_EQ(static_cast<size_t>(kWidth) * kHeight, render.size());
    EXPECT_TRUE(ScreenShowsRender(rect, render));

    // Renders the screen must not match: a control elsewhere, one opaque
    // pixel a few steps off, one half-transparent pixel at its straight
    // colour, as a blend that forgot to premultiply would show it.
    TestDialogOptions hidden;
    hidden.shown = false;
    TestTranslucentDialog moved(BandedBackground(), hidden);
    moved.setUpControls = [](TestTranslucentDialog& d) { PlaceButtonAt(d, 24, 30); };
    ASSERT_TRUE(moved.Create());
    const std::vector<DWORD> movedRender = FullRender(moved, kWidth, kHeight);

    std::vector<DWORD> opaqueOff = render;
    opaqueOff[static_cast<size_t>(45) * kWidth + 40] ^= 0x000600;
    std::vector<DWORD> straight = render;
    straight[static_cast<size_t>(10) * kWidth + 90] = 0x80CC6633;

    struct Wrong {
        const char* name;
        const std::vector<DWORD>& render;
        std::string mentions;
        bool seenOnlyWithoutCompositor;
    };
    const Wrong wrongs[] = {
        {"a control moved", movedRender, "first at (20, 30)", false},
        {"an opaque pixel off", opaqueOff, "1 of ", false},
        {"a half-transparent pixel not premultiplied", straight, "first at (90, 10)", true},
    };
    for (const Wrong& wrong : wrongs) {
        SCOPED_TRACE(wrong.name);
        if (wrong.seenOnlyWithoutCompositor && !RunningUnderWine())
            continue;
        const ::testing::AssertionResult result = ScreenMatchesRender(rect, wrong.render, kWidth, kHeight);
        EXPECT_FALSE(result);
        EXPECT_TRUE(Mentions(result, wrong.mentions)) << result.message();
    }
    moved.DestroyWindow();
    dlg.DestroyWindow();
}

}  // namespace
