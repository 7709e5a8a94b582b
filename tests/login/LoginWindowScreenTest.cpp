// What the player sees of the login window, read back from the display: the
// pushes themselves, not the surface the window keeps. The notice's frame on
// the screen must be the current one after an animation step, after the
// window was hidden and shown, and after it was minimised and restored with
// the companion shown over it.
#include "LoginWindowTesting.h"
#include "support/ScreenCapture.h"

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
    // The login window as the application makes it, before its page exists:
    // the companion then shows its key-coloured placeholder over the panel,
    // which lets everything beneath through, as a page painting the key
    // colour does. So the whole window can be compared, notice included.
    void CreateWithoutPage()
    {
        dlg = new TestLoginDlg(CLoginSkin::ForDpi(96, [](UINT artScale) { return LoadPngResource(IDB_LOGO, artScale); }));
        app.m_pMainWnd = dlg;
        ASSERT_TRUE(dlg->Create(IDD_LOGIN_DIALOG, nullptr));
        ASSERT_NE(nullptr, dlg->Companion());
    }

    // The window's part of the screen is the whole render wherever that is not
    // fully transparent. The screen catches up with a push a little after
    // the call returns; no timer of the window runs meanwhile.
    ::testing::AssertionResult ScreenShowsTheWholeRender()
    {
        const DWORD start = ::GetTickCount();
        ::testing::AssertionResult result = Compare();
        while (!result && ::GetTickCount() - start < 15000) {
            ::Sleep(100);
            result = Compare();
        }
        return result;
    }

    ::testing::AssertionResult Compare()
    {
        return ScreenMatchesRender(WindowRect(dlg->m_hWnd), dlg->Renderer().ComposeWhole(), kWidth, kHeight);
    }
};

TEST_F(LoginWindowScreenTest, TheScreenShowsTheCurrentFrameAfterAStepAHideAndShowAndARestore)
{
    CreateWithoutPage();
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
