#include "translucent/TranslucentDialog.h"

#include "framework/Diagnostics.h"
#include "framework/Dpi.h"

namespace {

// The system's move command as if the caption had been grabbed (SC_MOVE + HTCAPTION).
constexpr WPARAM kMoveByCaption = 0xF012;

}  // namespace

UINT CTranslucentDialog::FirstFrameShownMessage()
{
    // A number of the program's own: any program on the desktop may post a
    // top-level window a number of the WM_APP range.
    static const UINT message = TraceIfZero(
        ::RegisterWindowMessageW(L"Qelmarch.TranslucentDialog.FirstFrameShown"), L"RegisterWindowMessageW");
    return message;
}

CTranslucentDialog::CTranslucentDialog(UINT nIDTemplate, std::unique_ptr<Gdiplus::Bitmap> pBackground,
                                       UINT backgroundDpi)
    : CDialog(nIDTemplate, nullptr),
      m_blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA},
      m_pBackground(std::move(pBackground)),
      m_bDragMove(true),
      m_bCenterWindow(true),
      m_bRenderSuppressed(false),
      m_bPushed(false),
      m_bFirstFrameShownPending(false),
      m_bBackgroundPending(false),
      m_bStandardDlgAsked(false)
{
    m_renderer.SetBackground(m_pBackground.get());
    SetDpi(backgroundDpi);
}

CTranslucentDialog::~CTranslucentDialog()
{
    // The companion (and its window, should it still exist) goes first.
    m_pStandardDlg.reset();
}

BOOL CTranslucentDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_blend = BLENDFUNCTION{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    OnInitControls();
    LayOutControls(Dpi());
    if (m_bBackgroundPending) {
        TakeNewBackground();
        // A picture that came out another size than told: the window takes
        // its size, about the same centre where it was centred.
        RECT rcWindow{};
        GetWindowRect(&rcWindow);
        const int width = m_renderer.Width();
        const int height = m_renderer.Height();
        const int oldWidth = rcWindow.right - rcWindow.left;
        const int oldHeight = rcWindow.bottom - rcWindow.top;
        if (width != oldWidth || height != oldHeight) {
            const int x = rcWindow.left + (m_bCenterWindow ? (oldWidth - width) / 2 : 0);
            const int y = rcWindow.top + (m_bCenterWindow ? (oldHeight - height) / 2 : 0);
            ::SetWindowPos(m_hWnd, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    RenderLayeredWindow();
    return TRUE;

}

void CTranslucentDialog::TakeNewBackground()
{
    m_bBackgroundPending = false;
    if (std::unique_ptr<Gdiplus::Bitmap> pBackground = CreateBackground(Dpi())) {
        m_pBackground = std::move(pBackground);
        m_renderer.SetBackground(m_pBackground.get());
    }
}

void CTranslucentDialog::RegisterTranslucentWnd(CTranslucentWnd* pWnd)
{
    if (!pWnd)
        return;
    pWnd->m_pListener = this;
    m_translucentWnds.push_back(pWnd);
    m_renderer.AddLayer(pWnd);
}

void CTranslucentDialog::OnRenderRequest(CTranslucentWnd* pSender)
{
    if (!m_hWnd)
        return;
    if (pSender)
        m_renderer.InvalidateLayer(pSender);
    else
        m_renderer.InvalidateAll();  // nothing to go by: everything may have changed
    if (!m_bRenderSuppressed)
        RenderChanges(false);
}

void CTranslucentDialog::RenderLayeredWindow()
{
    if (!m_hWnd)
        return;
    const LONG exStyle = ::GetWindowLongW(m_hWnd, GWL_EXSTYLE);
    if (!(exStyle & WS_EX_LAYERED))
        ::SetWindowLongW(m_hWnd, GWL_EXSTYLE, exStyle | WS_EX_LAYERED);
    m_renderer.InvalidateAll();
    RenderChanges(true);
}

void CTranslucentDialog::RenderChanges(bool bAboutToShow)
{
    if (!m_hWnd)
        return;
    // A web page over the window may paint anything, the key colour
    // included, so nothing counts as covering it: whatever changed while the
    // window can be seen is drawn.
    const bool minimised = ::IsIconic(m_hWnd) != FALSE;
    const bool visible = ::IsWindowVisible(m_hWnd) != FALSE;
    if (!bAboutToShow && (minimised || !visible))
        return;
    if (!m_bPushed) {
        // A layered window shows nothing before its first push, so that push
        // waits for the window to be shown, when it shows the whole surface
        // at once: one push at start-up instead of one hidden and another
        // on showing.
        m_renderer.RenderForNextPush();
        if (visible)
            PushAgainOnShow();
        return;
    }
    // A minimised window lies somewhere out of sight; the push must not move
    // it there for good.
    RECT rcWindow{};
    GetWindowRect(&rcWindow);
    const POINT ptWindow{rcWindow.left, rcWindow.top};
    m_renderer.Render(m_hWnd, minimised ? nullptr : &ptWindow, m_blend);
}

void CTranslucentDialog::PushAgainOnShow()
{
    // The window's first push shows it. A window pushed before has its
    // pixels from while it was hidden, but they reach the screen only once
    // the system draws the newly shown window, which under X waits for the
    // thread's next pass through its message loop; start-up goes on to slow
    // work before that. The same pixels pushed again now show at once.
    RECT rcWindow{};
    GetWindowRect(&rcWindow);
    const POINT ptWindow{rcWindow.left, rcWindow.top};
    m_renderer.PushAgain(m_hWnd, &ptWindow, m_blend);
    // The companion stays hidden until its owner shows it, so the player
    // waits for none of it: it is made once the first frame is on its way,
    // and so is whatever else OnFirstFrameShown makes. Posted, not left to a
    // timer or to idle time: the loop takes posted messages before any
    // input, so no click or key queued meanwhile is handled before them.
    if (!m_bPushed) {
        const UINT firstFrameShown = FirstFrameShownMessage();
        m_bFirstFrameShownPending =
            firstFrameShown != 0 &&
            TraceIfZero(::PostMessageW(m_hWnd, firstFrameShown, 0, 0), L"PostMessageW after the first push");
    }
    m_bPushed = true;
}

CStandardDialog* CTranslucentDialog::StandardDialog()
{
    MakeStandardDialog();
    return m_pStandardDlg.get();
}

void CTranslucentDialog::MakeStandardDialog()
{
    if (!m_hWnd || m_bStandardDlgAsked)
        return;
    m_bStandardDlgAsked = true;
    m_pStandardDlg = CreateStandardDialog();
    if (!m_pStandardDlg)
        return;
    if (!m_pStandardDlg->CDialog::Create(m_pStandardDlg->GetTemplateId(), m_pStandardDlg->GetParentWnd())) {
        m_pStandardDlg.reset();
        return;
    }
    // From here on every move and size of this window carries it along.
    RECT rcClient{};
    GetClientRect(&rcClient);
    POINT ptClient{0, 0};
    ClientToScreen(&ptClient);
    ::SetWindowPos(m_pStandardDlg->m_hWnd, nullptr, ptClient.x, ptClient.y, rcClient.right, rcClient.bottom,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    m_pStandardDlg->FollowDpi(Dpi());
    LayOutStandardDialog(Dpi());
}

void CTranslucentDialog::OnDpiChanged(UINT dpi, const RECT& rcSuggested)
{
    if (!m_hWnd)
        return;
    // The controls' images and places change under the renderer: nothing
    // is drawn until all of them are in place.
    const bool wasSuppressed = m_bRenderSuppressed;
    m_bRenderSuppressed = true;
    TakeNewBackground();
    LayOutControls(dpi);
    if (m_pStandardDlg) {
        m_pStandardDlg->FollowDpi(dpi);
        LayOutStandardDialog(dpi);
    }
    m_bRenderSuppressed = wasSuppressed;
    m_renderer.InvalidateAll();
    // The companion follows the move and the size, or the restore.
    MoveRestoredRect(RECT{rcSuggested.left, rcSuggested.top, rcSuggested.left + m_renderer.Width(),
                          rcSuggested.top + m_renderer.Height()});
    if (!::IsIconic(m_hWnd))
        RenderChanges(false);
}

LRESULT CTranslucentDialog::OnCreate(const CREATESTRUCTW* pCreate)
{
    // Drawn for where the window was expected to open; where it did open
    // decides. A window given no background asks for it now, or for its
    // size now and for the picture once it is about to draw.
    const UINT dpi = GetDpiForWindowOr96(m_hWnd);
    SIZE size{m_renderer.Width(), m_renderer.Height()};
    if (dpi != Dpi() || !m_pBackground) {
        SetDpi(dpi);
        const SIZE ahead = BackgroundSizeAhead(dpi);
        if (ahead.cx > 0 && ahead.cy > 0) {
            m_bBackgroundPending = true;
            size = ahead;
        } else {
            TakeNewBackground();
            size = SIZE{m_renderer.Width(), m_renderer.Height()};
        }
    }
    const int width = size.cx;
    const int height = size.cy;
    // Its memory is first written on another thread while the window is
    // made and laid out.
    m_renderer.MakeSurfaceAhead(width, height);
    int x = pCreate->x;
    int y = pCreate->y;
    if (m_bCenterWindow) {
        // The outer size still counts the template's caption at this point.
        RECT rcOuter{0, 0, width, height};
        ::AdjustWindowRect(&rcOuter, static_cast<DWORD>(::GetWindowLongW(m_hWnd, GWL_STYLE)), FALSE);
        const int outerWidth = rcOuter.right - rcOuter.left;
        const int outerHeight = rcOuter.bottom - rcOuter.top;
        RECT rcWork{};
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rcWork, 0);
        // Signed on purpose: a window larger than the work area starts before its edge.
        x = rcWork.left + (rcWork.right - rcWork.left - outerWidth) / 2;
        y = rcWork.top + (rcWork.bottom - rcWork.top - outerHeight) / 2;
    }

    if (CDialog::OnCreate(pCreate) == -1)
        return -1;
    // A window made anew gets a companion of its own, and a first frame.
    m_pStandardDlg.reset();
    m_bStandardDlgAsked = false;
    m_bFirstFrameShownPending = false;

    ModifyStyle(WS_CAPTION, WS_POPUP);
    MoveWindow(x, y, width, height, TRUE);
    return 0;
}

bool CTranslucentDialog::OnDestroy()
{
    m_renderer.Release();
    m_bPushed = false;
    return CDialog::OnDestroy();
}

bool CTranslucentDialog::OnLButtonDown(UINT flags, const POINT& pt)
{
    if (m_bDragMove)
        ::SendMessageW(m_hWnd, WM_SYSCOMMAND, kMoveByCaption, 0);
    return CDialog::OnLButtonDown(flags, pt);
}

LRESULT CTranslucentDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const UINT firstFrameShown = FirstFrameShownMessage();
    if (firstFrameShown != 0 && message == firstFrameShown) {
        // Only the window's own, and only once: whoever else knows the
        // number could otherwise make it all again.
        if (!m_bFirstFrameShownPending)
            return 0;
        m_bFirstFrameShownPending = false;
        OnFirstFrameShown();
        MakeStandardDialog();
        return 0;
    }
    switch (message) {
    case WM_NCCALCSIZE:
        // No frame at all: the surface's origin is the window's corner, so the
        // client area has to start there too for a control to be drawn exactly
        // where it takes the mouse. The template's modal frame would otherwise
        // survive the caption's removal.
        return 0;
    case WM_MOVE: {
        const LRESULT result = CDialog::WindowProc(message, wParam, lParam);
        if (m_pStandardDlg)
            ::SetWindowPos(m_pStandardDlg->m_hWnd, nullptr, static_cast<short>(LOWORD(lParam)),
                           static_cast<short>(HIWORD(lParam)), 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        return result;
    }
    case WM_SIZE: {
        const LRESULT result = CDialog::WindowProc(message, wParam, lParam);
        if (m_pStandardDlg)
            ::SetWindowPos(m_pStandardDlg->m_hWnd, nullptr, 0, 0, LOWORD(lParam), HIWORD(lParam),
                           SWP_NOMOVE | SWP_NOZORDER);
        // Whatever a restore path left undrawn.
        if (wParam == SIZE_RESTORED)
            RenderChanges(false);
        return result;
    }
    case WM_ERASEBKGND:
        return TRUE;
    case WM_SHOWWINDOW:
        if (wParam)
            RenderChanges(true);
        break;
    case WM_QUERYOPEN:
        // A minimised window is about to be restored: what changed while it
        // was down is drawn before it shows.
        RenderChanges(true);
        break;
    case WM_WINDOWPOSCHANGING: {
        const auto* pPos = reinterpret_cast<const WINDOWPOS*>(lParam);
        if (pPos && (pPos->flags & SWP_SHOWWINDOW))
            RenderChanges(true);
        break;
    }
    case WM_WINDOWPOSCHANGED: {
        const LRESULT result = CDialog::WindowProc(message, wParam, lParam);
        const auto* pPos = reinterpret_cast<const WINDOWPOS*>(lParam);
        if (pPos && (pPos->flags & SWP_SHOWWINDOW))
            PushAgainOnShow();
        return result;
    }
    default:
        break;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}
