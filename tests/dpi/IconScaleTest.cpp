// The window and tray icons at the display scale the test runs at: at 96 DPI
// the icons of old (the login window's one icon everywhere, none given to
// the game window); at any other scale icons at the sizes the system uses
// there, loaded from the images the icon resource has for them.
#include "dpi/DisplayScaleTesting.h"
#include "framework/Dpi.h"
#include "game/GameTesting.h"
#include "login/LoginWindowTesting.h"

#include <gtest/gtest.h>

namespace {

struct IconSizes {
    UINT dpi;
    int big;
    int small;
};
const IconSizes kIconSizes[] = {{96, 32, 16}, {120, 40, 20}, {144, 48, 24}, {192, 64, 32}};

const IconSizes& SizesUnderTest()
{
    for (const IconSizes& sizes : kIconSizes) {
        if (sizes.dpi == ScaleUnderTest())
            return sizes;
    }
    ADD_FAILURE() << "no icon sizes known for " << ScaleUnderTest() << " DPI";
    return kIconSizes[0];
}

HICON WindowIcon(HWND hWnd, WPARAM which)
{
    return reinterpret_cast<HICON>(::SendMessageW(hWnd, WM_GETICON, which, 0));
}

// Both icons square, of the sizes the system uses at the scale.
::testing::AssertionResult HaveTheSizesOfTheScale(HICON hBig, HICON hSmall, const IconSizes& sizes)
{
    const SIZE big = IconSize(hBig);
    const SIZE small = IconSize(hSmall);
    if (big.cx == sizes.big && big.cy == sizes.big && small.cx == sizes.small && small.cy == sizes.small)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "big " << big.cx << "x" << big.cy << ", small " << small.cx << "x"
                                         << small.cy << "; expected " << sizes.big << " and " << sizes.small;
}

TEST(DisplayScaleTest, TheProcessRunsAtTheScaleUnderTest)
{
    EXPECT_EQ(ScaleUnderTest(), GetDpiForSystemOr96());
    EXPECT_EQ(static_cast<int>(SizesUnderTest().small), ::GetSystemMetrics(SM_CXSMICON));
}

TEST_F(LoginWindowTest, IconsHaveTheSizesOfTheScale)
{
    CreateLoginWindow();
    const IconSizes& sizes = SizesUnderTest();
    const HICON hBig = WindowIcon(dlg->m_hWnd, ICON_BIG);
    const HICON hSmall = WindowIcon(dlg->m_hWnd, ICON_SMALL);
    // The icon the shell was last handed, not only the one the window keeps.
    HICON hTray = nullptr;
    for (const TestClientSession::ShellCall& call : dlg->session.ShellCalls()) {
        if ((call.message == NIM_ADD || call.message == NIM_MODIFY) && (call.record.uFlags & NIF_ICON))
            hTray = call.record.hIcon;
    }
    if (sizes.dpi == kDefaultDpi) {
        EXPECT_EQ(dlg->Icon(), hBig);
        EXPECT_EQ(dlg->Icon(), hSmall);
        EXPECT_EQ(dlg->Icon(), dlg->session.TrayRecord().hIcon);
        EXPECT_EQ(dlg->Icon(), hTray);
        return;
    }
    EXPECT_TRUE(HaveTheSizesOfTheScale(hBig, hSmall, sizes));
    EXPECT_EQ(hSmall, dlg->session.TrayRecord().hIcon);
    EXPECT_EQ(hSmall, hTray);
    EXPECT_TRUE(TrayIconPresent(dlg->session.TrayRecord()));
}

TEST_F(GameWindowTest, IconsHaveTheSizesOfTheScale)
{
    const IconSizes& sizes = SizesUnderTest();
    const HICON hBig = WindowIcon(dlg->m_hWnd, ICON_BIG);
    const HICON hSmall = WindowIcon(dlg->m_hWnd, ICON_SMALL);
    if (sizes.dpi == kDefaultDpi) {
        EXPECT_EQ(nullptr, hBig);
        EXPECT_EQ(nullptr, hSmall);
        return;
    }
    EXPECT_TRUE(HaveTheSizesOfTheScale(hBig, hSmall, sizes));
}

}  // namespace
