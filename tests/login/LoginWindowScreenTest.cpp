// What the player sees of the login window, read back from the display: the
// pushes themselves, not the surface the window keeps. The notice's frame on
// the screen must be the current one after an animation step, after the
// window was hidden and shown, and after it was minimised and restored with
// the login page shown over it.
#include "LoginWindowTesting.h"
#include "support/ScreenCapture.h"
#include "support/SurfaceTesting.h"

#include <vector>

namespace {

constexpr int kWidth = 985;
constexpr int kHeight = 609;

RECT WindowRect(HWND hWnd)
{
    RECT rc{};
    ::GetWindowRect(hWnd, &rc);
    return rc;
}

class LoginWindowScreenTest : public LoginWindowTest {
protected:
    // The window's part of the screen, wherever the page does not lie over
    // it, is the whole render; inside the page's rectangle the page shows
    // whatever it paints, so there only the notice is compared, and only
    // while the page lets the notice through (the key colour).
    ::testing::AssertionResult ScreenShowsTheWholeRender()
    {
        const DWORD start = ::GetTickCount();
        ::testing::AssertionResult result = Compare();
        // The screen catches up with a push a little after the call returns;
        // no timer of the window may run meanwhile.
        while (!result && ::GetTickCount() - start < 15000) {
            ::Sleep(100);
            result = Compare();
        }
        return result;
    }

    ::testing::AssertionResult Compare()
    {
        std::vector<DWORD> render = dlg->Renderer().ComposeWhole();
        if (render.size() != static_cast<size_t>(kWidth) * kHeight)
            return ::testing::AssertionFailure() << "no whole render";
        const RECT page = RectInParent(dlg->GetLoginPageDlg()->GetDlgItem(IDC_LOGIN_PAGE));
        const RECT notice = RectInParent(dlg->m_updateLabel.m_hWnd);
        const bool pageShown = dlg->Companion()->IsWindowVisible() != FALSE;
        // A fully transparent pixel is not compared: it shows what lies behind.
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const POINT pt{x, y};
                if (pageShown && ::PtInRect(&page, pt) && !::PtInRect(&notice, pt))
                    render[static_cast<size_t>(y) * kWidth + x] = 0;
            }
        }
        return ScreenMatchesRender(WindowRect(dlg->m_hWnd), render, kWidth, kHeight);
    }
};

TEST_F(LoginWindowScreenTest, TheScreenShowsTheCurrentFrameAfterAStepAHideAndShowAndARestore)
{
    CreateLoginWindow();
    dlg->ShowWindow(SW_SHOWNOACTIVATE);
    PumpPending();
    ASSERT_TRUE(ScreenShowsTheWholeRender()) << "first shown";

    dlg->SendMessage(WM_TIMER, 2, 0);
    EXPECT_TRUE(ScreenShowsTheWholeRender()) << "after an animation step";

    // Hidden and shown with the toggle, the page coming along.
    dlg->SendMessage(WM_TOGGLE_SHOW);
    dlg->SendMessage(WM_TIMER, 2, 0);
    dlg->SendMessage(WM_TOGGLE_SHOW);
    ASSERT_TRUE(dlg->Companion()->IsWindowVisible());
    PumpPending();
    EXPECT_TRUE(ScreenShowsTheWholeRender()) << "after a hide and show";

    // Minimised and restored with the page shown; the notice goes on stepping.
    dlg->ShowWindow(SW_MINIMIZE);
    dlg->SendMessage(WM_TIMER, 2, 0);
    dlg->ShowWindow(SW_RESTORE);
    PumpPending();
    EXPECT_TRUE(ScreenShowsTheWholeRender()) << "after a minimise and restore";
    for (int i = 0; i < 2; ++i) {
        dlg->SendMessage(WM_TIMER, 2, 0);
        EXPECT_TRUE(ScreenShowsTheWholeRender()) << "step " << i << " after the restore";
    }
}

}  // namespace
