#include "translucent/TranslucentDialog.h"


namespace {

// The system's move command as if the caption had been grabbed (SC_MOVE + HTCAPTION).
constexpr WPARAM kMoveByCaption = 0xF012;

bool Contains(const RECT& outer, const RECT& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

void Include(RECT& rc, const RECT& more)
{
    if (::IsRectEmpty(&more))
        return;
    if (::IsRectEmpty(&rc))
        rc = more;
    else
        ::UnionRect(&rc, &rc, &more);
}

}  // namespace

CTranslucentDialog::CTranslucentDialog(UINT nIDTemplate, std::unique_ptr<Gdiplus::Bitmap> pBackground)
    : CDialog(nIDTemplate, nullptr),
      m_blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA},
      m_pBackground(std::move(pBackground)),
      m_bDragMove(true),
      m_bCenterWindow(true),
      m_bRenderSuppressed(false),
      m_rcChanged{},
      m_rcLastPush{},
      m_nRenderCount(0),
      m_bKeepPushedSurface(false)
{
}

CTranslucentDialog::~CTranslucentDialog()
{
    // The companion (and its window, should it still exist) goes first.
    m_pStandardDlg.reset();
}

int CTranslucentDialog::BackgroundWidth() const
{
    return m_pBackground ? static_cast<int>(m_pBackground->GetWidth()) : 0;
}

int CTranslucentDialog::BackgroundHeight() const
{
    return m_pBackground ? static_cast<int>(m_pBackground->GetHeight()) : 0;
}

BOOL CTranslucentDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_blend = BLENDFUNCTION{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    OnInitControls();
    RenderLayeredWindow();
    return TRUE;
}

void CTranslucentDialog::RegisterTranslucentWnd(CTranslucentWnd* pWnd)
{
    if (!pWnd)
        return;
    pWnd->m_pListener = this;
    m_translucentWnds.push_back(pWnd);
}

RECT CTranslucentDialog::ControlRect(const CTranslucentWnd* pWnd) const
{
    RECT rc{};
    if (pWnd && pWnd->m_hWnd) {
        ::GetWindowRect(pWnd->m_hWnd, &rc);
        ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&rc), 2);
    }
    return rc;
}

void CTranslucentDialog::OnRenderRequest(CTranslucentWnd* pSender)
{
    if (m_bRenderSuppressed || !m_hWnd)
        return;
    if (!pSender) {
        // Nothing to go by: everything may have changed.
        m_rcChanged = RECT{0, 0, BackgroundWidth(), BackgroundHeight()};
    } else {
        // Where it was drawn last, in case it moved, and where it is now.
        auto drawn = m_drawnRects.find(pSender);
        if (drawn != m_drawnRects.end())
            Include(m_rcChanged, drawn->second);
        Include(m_rcChanged, ControlRect(pSender));
    }
    RenderChanges(kWhenSeen);
}

void CTranslucentDialog::RenderLayeredWindow()
{
    if (!m_hWnd)
        return;
    const LONG exStyle = ::GetWindowLongW(m_hWnd, GWL_EXSTYLE);
    if (!(exStyle & WS_EX_LAYERED))
        ::SetWindowLongW(m_hWnd, GWL_EXSTYLE, exStyle | WS_EX_LAYERED);
    m_rcChanged = RECT{0, 0, BackgroundWidth(), BackgroundHeight()};
    RenderChanges(kEvenIfHidden | kEvenIfCovered);
}

void CTranslucentDialog::RenderChanges(unsigned condition)
{
    const RECT bounds{0, 0, BackgroundWidth(), BackgroundHeight()};
    ::IntersectRect(&m_rcChanged, &m_rcChanged, &bounds);
    if (!m_hWnd || ::IsRectEmpty(&m_rcChanged))
        return;
    // A hidden window keeps the change until WM_SHOWWINDOW, which comes
    // before anything of the window is on the screen.
    if (!(condition & kEvenIfHidden) && !::IsWindowVisible(m_hWnd))
        return;
    if (!(condition & kEvenIfCovered) && IsCoveredByCompanion(m_rcChanged))
        return;
    RECT rc = TakeInWholeControls(m_rcChanged);
    ::IntersectRect(&rc, &rc, &bounds);
    ComposeAndPush(rc);
}

bool CTranslucentDialog::IsCoveredByCompanion(const RECT& rc) const
{
    if (!m_pStandardDlg || !m_pStandardDlg->m_hWnd || !::IsWindowVisible(m_pStandardDlg->m_hWnd))
        return false;
    RECT rcScreen = rc;
    ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT*>(&rcScreen), 2);
    // The companion's own background is keyed out; its child windows (the
    // page) are opaque and lie above this window.
    for (HWND hChild = ::GetWindow(m_pStandardDlg->m_hWnd, GW_CHILD); hChild;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        RECT rcChild{};
        if (::IsWindowVisible(hChild) && ::GetWindowRect(hChild, &rcChild) && Contains(rcChild, rcScreen))
            return true;
    }
    return false;
}

RECT CTranslucentDialog::TakeInWholeControls(RECT rc) const
{
    // A control drawn again is drawn whole, over a background put back under
    // all of it: blending it twice over itself would darken its edges.
    for (bool grown = true; grown;) {
        grown = false;
        for (const CTranslucentWnd* pWnd : m_translucentWnds) {
            if (!pWnd->m_bVisible)
                continue;
            RECT rcControl = ControlRect(pWnd);
            RECT overlap{};
            if (::IntersectRect(&overlap, &rc, &rcControl) && !Contains(rc, rcControl)) {
                ::UnionRect(&rc, &rc, &rcControl);
                grown = true;
            }
        }
    }
    return rc;
}

void CTranslucentDialog::ComposeAndPush(const RECT& rcChanged)
{
    const int width = BackgroundWidth();
    const int height = BackgroundHeight();
    if (!m_surface.EnsureSize(width, height))
        return;  // nothing pushed: the window keeps what it last showed
    // A new surface has nothing on it yet to keep: it is composed whole.
    const bool whole = !m_surface.HasBackground() || (rcChanged.left <= 0 && rcChanged.top <= 0 &&
                                                      rcChanged.right >= width && rcChanged.bottom >= height);
    const RECT rc = whole ? RECT{0, 0, width, height} : rcChanged;

    {
        Gdiplus::Graphics graphics(m_surface.GetDC());
        graphics.SetSmoothingMode(Gdiplus::SmoothingModeNone);
        if (whole) {
            m_surface.Clear();
            graphics.DrawImage(m_pBackground.get(), 0, 0, width, height);
            graphics.Flush(Gdiplus::FlushIntentionSync);
            m_surface.KeepAsBackground();
        } else {
            m_surface.RestoreBackground(rc);
        }
        for (CTranslucentWnd* pWnd : m_translucentWnds) {
            const RECT rcControl = ControlRect(pWnd);
            RECT overlap{};
            if (!::IntersectRect(&overlap, &rc, &rcControl))
                continue;
            if (pWnd->m_bVisible) {
                pWnd->Render(graphics);
                m_drawnRects[pWnd] = rcControl;
            } else {
                m_drawnRects.erase(pWnd);
            }
        }
        // Everything must be on the surface before it is pushed.
        graphics.Flush(Gdiplus::FlushIntentionSync);
    }

    RECT rcWindow{};
    GetWindowRect(&rcWindow);
    const RECT rcWhole{0, 0, width, height};
    m_surface.Push(m_hWnd, POINT{rcWindow.left, rcWindow.top}, m_blend, whole ? nullptr : &rc);
    m_rcLastPush = whole ? rcWhole : rc;
    ++m_nRenderCount;
    // Whatever changed inside what was just drawn is on the window now.
    if (Contains(rc, m_rcChanged))
        m_rcChanged = RECT{};
    if (m_bKeepPushedSurface)
        KeepSurfaceCopy();
}

void CTranslucentDialog::ComposeSurface(HDC hDC)
{
    Gdiplus::Graphics graphics(hDC);
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeNone);
    graphics.DrawImage(m_pBackground.get(), 0, 0, BackgroundWidth(), BackgroundHeight());
    for (CTranslucentWnd* pWnd : m_translucentWnds) {
        if (pWnd->m_bVisible)
            pWnd->Render(graphics);
    }
    graphics.Flush(Gdiplus::FlushIntentionSync);
}

void CTranslucentDialog::KeepSurfaceCopy() { m_surface.CopyPixels(m_pushedSurface); }

void CTranslucentDialog::PushAgainOnShow()
{
    // What was pushed while the window was hidden reaches the screen only
    // once the system draws the newly shown window, which under X waits for
    // the thread's next pass through its message loop; start-up goes on to
    // slow work before that. The same pixels pushed again now show at once.
    if (!m_surface.IsValid())
        return;
    RECT rcWindow{};
    GetWindowRect(&rcWindow);
    m_surface.Push(m_hWnd, POINT{rcWindow.left, rcWindow.top}, m_blend, nullptr);
}

void CTranslucentDialog::OnCompanionHiding()
{
    // What the page covered is about to show: it has to be current first.
    RenderChanges(kEvenIfCovered);
}

LRESULT CTranslucentDialog::OnCreate(const CREATESTRUCTW* pCreate)
{
    const int width = BackgroundWidth();
    const int height = BackgroundHeight();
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

    if (Default() == -1)
        return -1;

    m_pStandardDlg = CreateStandardDialog();
    if (m_pStandardDlg) {
        m_pStandardDlg->SetHidingHandler([this] { OnCompanionHiding(); });
        m_pStandardDlg->CDialog::Create(m_pStandardDlg->GetTemplateId(),
                                        m_pStandardDlg->GetParentWnd());
    }

    ModifyStyle(WS_CAPTION, WS_POPUP);
    MoveWindow(x, y, width, height, TRUE);
    return 0;
}

LRESULT CTranslucentDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        return OnCreate(reinterpret_cast<const CREATESTRUCTW*>(lParam));
    case WM_NCCALCSIZE:
        // No frame at all: the surface's origin is the window's corner, so the
        // client area has to start there too for a control to be drawn exactly
        // where it takes the mouse. The template's modal frame would otherwise
        // survive the caption's removal.
        return 0;
    case WM_MOVE: {
        const LRESULT result = Default();
        if (m_pStandardDlg)
            ::SetWindowPos(m_pStandardDlg->m_hWnd, nullptr, static_cast<short>(LOWORD(lParam)),
                           static_cast<short>(HIWORD(lParam)), 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        return result;
    }
    case WM_SIZE: {
        const LRESULT result = Default();
        if (m_pStandardDlg)
            ::SetWindowPos(m_pStandardDlg->m_hWnd, nullptr, 0, 0, LOWORD(lParam), HIWORD(lParam),
                           SWP_NOMOVE | SWP_NOZORDER);
        return result;
    }
    case WM_ERASEBKGND:
        return TRUE;
    case WM_SHOWWINDOW:
        if (wParam)
            RenderChanges(kEvenIfHidden);
        return Default();
    case WM_WINDOWPOSCHANGING: {
        const auto* pPos = reinterpret_cast<const WINDOWPOS*>(lParam);
        if (pPos && (pPos->flags & SWP_SHOWWINDOW))
            RenderChanges(kEvenIfHidden);
        return CDialog::WindowProc(message, wParam, lParam);
    }
    case WM_WINDOWPOSCHANGED: {
        const LRESULT result = CDialog::WindowProc(message, wParam, lParam);
        const auto* pPos = reinterpret_cast<const WINDOWPOS*>(lParam);
        if (pPos && (pPos->flags & SWP_SHOWWINDOW))
            PushAgainOnShow();
        return result;
    }
    case WM_DESTROY:
        m_surface.Release();
        m_drawnRects.clear();
        return CDialog::WindowProc(message, wParam, lParam);
    case WM_LBUTTONDOWN:
        if (m_bDragMove)
            ::SendMessageW(m_hWnd, WM_SYSCOMMAND, kMoveByCaption, 0);
        return Default();
    default:
        return CDialog::WindowProc(message, wParam, lParam);
    }
}
