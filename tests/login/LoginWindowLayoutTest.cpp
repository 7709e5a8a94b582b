// The login window's look: where its controls sit, what they are drawn from
// and in which order, where the login page goes, and the update animation.
#include "LoginWindowTesting.h"
#include "support/SurfaceTesting.h"

#include <memory>
#include <vector>

namespace {

std::vector<Gdiplus::ARGB> PixelsOf(Gdiplus::Bitmap* image, int top, int height)
{
    std::vector<Gdiplus::ARGB> pixels;
    const int width = static_cast<int>(image->GetWidth());
    Gdiplus::Rect area(0, top, width, height);
    Gdiplus::BitmapData data{};
    if (image->LockBits(&area, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &data) != Gdiplus::Ok)
        return pixels;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const Gdiplus::ARGB*>(static_cast<const BYTE*>(data.Scan0) +
                                                                 static_cast<ptrdiff_t>(y) * data.Stride);
        pixels.insert(pixels.end(), row, row + width);
    }
    image->UnlockBits(&data);
    return pixels;
}

// The pushed surface inside the label's rectangle.
std::vector<DWORD> LabelArea(const TestLoginDlg& dlg)
{
    const std::vector<DWORD>& surface = dlg.Renderer().Pixels();
    RECT rcWindow{};
    dlg.GetWindowRect(&rcWindow);
    const int width = rcWindow.right - rcWindow.left;
    std::vector<DWORD> area;
    for (int y = 300; y < 325; ++y)
        for (int x = 450; x < 643; ++x)
            area.push_back(surface.at(static_cast<size_t>(y) * width + x));
    return area;
}

TEST_F(LoginWindowTest, ControlsSitAtTheirPlacesInDrawingOrder)
{
    CreateLoginWindow();

    RECT rcClient{};
    dlg->GetClientRect(&rcClient);
    EXPECT_EQ(985, rcClient.right);
    EXPECT_EQ(549 + CLoginSkin::kTopMargin, rcClient.bottom);

    for (const Placement& placement : kPlacements) {
        SCOPED_TRACE(placement.id);
        HWND hControl = dlg->GetDlgItem(placement.id);
        ASSERT_NE(nullptr, hControl);
        const RECT rc = RectInParent(hControl);
        EXPECT_EQ(placement.rc.left, rc.left);
        EXPECT_EQ(placement.rc.top, rc.top);
        EXPECT_EQ(placement.rc.right, rc.right);
        EXPECT_EQ(placement.rc.bottom, rc.bottom);
    }

    // Buttons 1000 to 1005, then the label; each drawn by the dialog.
    std::vector<HWND> drawn;
    for (CTranslucentWnd* pWnd : dlg->DrawingList()) {
        drawn.push_back(pWnd->m_hWnd);
        EXPECT_EQ(static_cast<IRenderListener*>(dlg), pWnd->m_pListener);
    }
    std::vector<HWND> expected;
    for (const Placement& placement : kPlacements)
        expected.push_back(dlg->GetDlgItem(placement.id));
    EXPECT_EQ(expected, drawn);
    for (int i = 0; i < COPLoginDlg::kButtonCount; ++i)
        EXPECT_EQ(dlg->GetDlgItem(IDC_OFFICIAL_SITE + i), dlg->Button(i).m_hWnd);
    EXPECT_EQ(dlg->GetDlgItem(IDC_UPDATE_LABEL), dlg->UpdateLabel().m_hWnd);
}

TEST_F(LoginWindowTest, ButtonsShowTheBandsOfTheirPictures)
{
    CreateLoginWindow();

    const UINT pictures[COPLoginDlg::kButtonCount] = {IDB_OFFICIAL_SITE, IDB_RECHARGE, IDB_FORUM,
                                                      IDB_SERVICE, IDB_LOGIN_CLOSE, IDB_LOGIN_MINIMIZE};
    for (int i = 0; i < COPLoginDlg::kButtonCount; ++i) {
        SCOPED_TRACE(pictures[i]);
        const auto& states = dlg->Button(i).m_stateImages;
        ASSERT_EQ(5u, states.size());
        EXPECT_EQ(nullptr, states[CTranslucentWnd::kDisabled]);
        EXPECT_EQ(nullptr, states[CTranslucentWnd::kChecked]);

        std::unique_ptr<Gdiplus::Bitmap> strip(LoadPngResource(pictures[i]));
        const int bandHeight = static_cast<int>(strip->GetHeight()) / 3;
        // Normal, hover and pressed are the strip's bands from the top down.
        const CTranslucentWnd::StateImage order[] = {CTranslucentWnd::kNormal, CTranslucentWnd::kHover,
                                                     CTranslucentWnd::kPressed};
        for (int band = 0; band < 3; ++band) {
            Gdiplus::Bitmap* image = states[order[band]].get();
            ASSERT_NE(nullptr, image);
            ASSERT_EQ(strip->GetWidth(), image->GetWidth());
            ASSERT_EQ(static_cast<UINT>(bandHeight), image->GetHeight());
            EXPECT_TRUE(PixelsOf(strip.get(), band * bandHeight, bandHeight) == PixelsOf(image, 0, bandHeight))
                << "band " << band;
        }
    }
}

TEST_F(LoginWindowTest, LoginPageFillsTheCentralPanelAndTheIconIsSet)
{
    CreateLoginWindow();

    HWND hPage = dlg->Companion()->GetDlgItem(IDC_LOGIN_PAGE);
    ASSERT_NE(nullptr, hPage);
    EXPECT_EQ(dlg->GetLoginPageDlg()->m_browser.m_hWnd, hPage);
    const RECT rcPage = RectInParent(hPage);
    EXPECT_EQ(312, rcPage.left);
    EXPECT_EQ(135, rcPage.top);
    EXPECT_EQ(312 + 492, rcPage.right);
    EXPECT_EQ(135 + 420, rcPage.bottom);
    // The same place over the login window's own picture.
    POINT ptPage{rcPage.left, rcPage.top};
    ::ClientToScreen(dlg->Companion()->m_hWnd, &ptPage);
    POINT ptSkin{312, 135};
    dlg->ClientToScreen(&ptSkin);
    EXPECT_EQ(ptSkin.x, ptPage.x);
    EXPECT_EQ(ptSkin.y, ptPage.y);

    ASSERT_NE(nullptr, dlg->Icon());
    EXPECT_EQ(reinterpret_cast<LRESULT>(dlg->Icon()), dlg->SendMessage(WM_GETICON, ICON_BIG));
    EXPECT_EQ(reinterpret_cast<LRESULT>(dlg->Icon()), dlg->SendMessage(WM_GETICON, ICON_SMALL));
    EXPECT_EQ(reinterpret_cast<LRESULT>(dlg->Icon()), dlg->SendMessage(WM_QUERYDRAGICON));
}

TEST_F(LoginWindowTest, AnimationTimerCyclesTheFramesAndRendersEachTick)
{
    CreateLoginWindow();
    dlg->ShowWindow(SW_SHOWNOACTIVATE);
    dlg->RenderLayeredWindow();
    const std::vector<DWORD> firstFrameShown = LabelArea(*dlg);
    EXPECT_EQ(0u, dlg->FrameShown());
    EXPECT_EQ(dlg->Frame(0), dlg->UpdateLabel().m_pCurrentImage);
    const RECT label{450, 300, 450 + 193, 300 + 25};

    const UINT expected[] = {1, 2, 3, 0, 1};
    for (UINT frame : expected) {
        SCOPED_TRACE(frame);
        const unsigned rendersBefore = dlg->Renderer().RenderCount();
        dlg->SendMessage(WM_TIMER, 2, 0);
        EXPECT_EQ(frame, dlg->FrameShown());
        EXPECT_EQ(dlg->Frame(frame), dlg->UpdateLabel().m_pCurrentImage);
        EXPECT_EQ(rendersBefore + 1, dlg->Renderer().RenderCount());
        EXPECT_EQ(frame == 0, firstFrameShown == LabelArea(*dlg));
        // Only the label is pushed, and the window holds a whole render's pixels.
        EXPECT_TRUE(::EqualRect(&label, &dlg->Renderer().Surface().LastPushedRect()));
        EXPECT_TRUE(PushedAsAWholeRender(*dlg, 985, 609));
    }

    // Other timers neither step the animation nor render.
    const unsigned rendersBefore = dlg->Renderer().RenderCount();
    dlg->SendMessage(WM_TIMER, 7, 0);
    EXPECT_EQ(1u, dlg->FrameShown());
    EXPECT_EQ(rendersBefore, dlg->Renderer().RenderCount());
}

TEST_F(LoginWindowTest, EveryButtonStatePushesWhatAWholeRenderWould)
{
    CreateLoginWindow();
    dlg->ShowWindow(SW_SHOWNOACTIVATE);
    for (int i = 0; i < COPLoginDlg::kButtonCount; ++i) {
        CTranslucentButton& button = dlg->Button(i);
        SCOPED_TRACE(::testing::Message() << "button " << i);
        // Hover, pressed, hover again, normal: each a change of picture.
        for (UINT message : {WM_MOUSEHOVER, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_MOUSELEAVE}) {
            const unsigned before = dlg->Renderer().RenderCount();
            if (message == WM_LBUTTONDOWN || message == WM_LBUTTONUP) {
                // The button's own handling without the standard control's click.
                button.m_bPressed = message == WM_LBUTTONDOWN;
                button.UpdateState();
            } else {
                button.SendMessage(message);
            }
            EXPECT_EQ(before + 1, dlg->Renderer().RenderCount()) << message;
            const RECT rc = RectInParent(button.m_hWnd);
            EXPECT_TRUE(::EqualRect(&rc, &dlg->Renderer().Surface().LastPushedRect())) << message;
            EXPECT_TRUE(PushedAsAWholeRender(*dlg, 985, 609)) << message;
        }
    }
}

TEST_F(LoginWindowTest, TheAnimationIsDrawnWhereverItCanBeSeenAndCaughtUpBeforeTheWindowShowsAgain)
{
    CreateLoginWindow();
    dlg->ShowWindow(SW_SHOWNOACTIVATE);
    // The page revealed over the label: the page may paint the key colour,
    // or not be drawn at all, so the notice must go on being drawn beneath.
    dlg->SendMessage(WM_LOGIN_PAGE_LOADED);
    dlg->SendMessage(WM_TIMER, 1, 0);
    ASSERT_TRUE(dlg->Companion()->IsWindowVisible());

    const RECT label{450, 300, 450 + 193, 300 + 25};
    unsigned renders = dlg->Renderer().RenderCount();
    for (UINT frame : {1u, 2u, 3u}) {
        dlg->SendMessage(WM_TIMER, 2, 0);
        EXPECT_EQ(frame, dlg->FrameShown());
        EXPECT_EQ(++renders, dlg->Renderer().RenderCount()) << "frame " << frame << " not drawn under the page";
        EXPECT_TRUE(::EqualRect(&label, &dlg->Renderer().Surface().LastPushedRect()));
    }
    EXPECT_TRUE(PushedAsAWholeRender(*dlg, 985, 609));

    // Hidden with the toggle: nothing renders, however long it runs.
    dlg->SendMessage(WM_TOGGLE_SHOW);
    ASSERT_FALSE(dlg->IsWindowVisible());
    for (int i = 0; i < 7; ++i)
        dlg->SendMessage(WM_TIMER, 2, 0);
    dlg->Button(1).SendMessage(WM_MOUSEHOVER);
    EXPECT_EQ(renders, dlg->Renderer().RenderCount());

    // Shown again: the window holds the latest frame and hover before it appears.
    dlg->SendMessage(WM_TOGGLE_SHOW);
    ASSERT_TRUE(dlg->IsWindowVisible());
    EXPECT_EQ(++renders, dlg->Renderer().RenderCount());
    EXPECT_EQ(2u, dlg->FrameShown());
    EXPECT_TRUE(PushedAsAWholeRender(*dlg, 985, 609));
    dlg->Button(1).SendMessage(WM_MOUSELEAVE);
    EXPECT_TRUE(PushedAsAWholeRender(*dlg, 985, 609));
    renders = dlg->Renderer().RenderCount();

    // Minimised: nothing is drawn; restored: the latest frame, drawn once.
    dlg->ShowWindow(SW_MINIMIZE);
    ASSERT_TRUE(::IsIconic(dlg->m_hWnd));
    for (int i = 0; i < 5; ++i)
        dlg->SendMessage(WM_TIMER, 2, 0);
    EXPECT_EQ(renders, dlg->Renderer().RenderCount());
    dlg->ShowWindow(SW_RESTORE);
    ASSERT_FALSE(::IsIconic(dlg->m_hWnd));
    EXPECT_EQ(++renders, dlg->Renderer().RenderCount());
    EXPECT_EQ(3u, dlg->FrameShown());
    EXPECT_TRUE(PushedAsAWholeRender(*dlg, 985, 609));
    dlg->SendMessage(WM_TIMER, 2, 0);
    EXPECT_EQ(++renders, dlg->Renderer().RenderCount());
}

}  // namespace
