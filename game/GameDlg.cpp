#include "game/GameDlg.h"

#include "framework/Dpi.h"
#include "framework/Handles.h"
#include "framework/Menu.h"
#include "framework/WinApp.h"
#include "game/CacheCleaning.h"
#include "product/UiTexts.h"
#include "product/UserMessages.h"
#include "resource.h"

#include <commctrl.h>
#include <exdisp.h>
#include <windowsx.h>

#include <memory>

namespace {

// The settings menu opens this far below its button.
constexpr int kMenuGap = 2;
constexpr int kToolTipDelayMs = 50;

int WidthOf(const RECT& rect) { return rect.right - rect.left; }
int HeightOf(const RECT& rect) { return rect.bottom - rect.top; }

}  // namespace

CGameDlg::CGameDlg()
    : CDialogEx(IDD_GAME_DIALOG, nullptr),
      m_painter(FramePictures(), nullptr),
      m_strTitle(g_strGameTitle),
      m_hIcon(::LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDR_MAINFRAME))),
      m_hoverButton(CFramePainter::kNoButton)
{
    // Until the window exists and tells its own: the primary monitor's, where it opens.
    SetDpi(GetDpiForPrimaryMonitorOr96());
    UseDpi(Dpi());
}

CGameDlg::~CGameDlg() = default;

bool CGameDlg::Open(CWnd& owner, IGameWindowHost& host, const std::wstring& address)
{
    SetHost(&host);
    if (!Create(IDD_GAME_DIALOG, &owner))
        return false;
    FitToWorkArea();
    ArrangeWindow();
    ModifyStyleEx(0, WS_EX_APPWINDOW, 0);
    m_browser.OpenPage(address);
    ShowWindow(SW_SHOW);
    return true;
}

void CGameDlg::OpenAgain(const std::wstring& address)
{
    m_browser.OpenPage(address);
    // Hidden by the toggle or not, the player asked for the game: it shows.
    ShowWindow(::IsIconic(m_hWnd) ? SW_RESTORE : SW_SHOW);
    ::SetForegroundWindow(m_hWnd);
}

BOOL CGameDlg::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    SetWindowText(m_strTitle);
    const UINT dpi = GetDpiForWindowOr96(m_hWnd);
    if (dpi != Dpi()) {
        SetDpi(dpi);
        UseDpi(dpi);
    } else {
        m_scaledIcons.ShowOn(m_hWnd, nullptr);
    }
    m_browser.CreateFromPlaceholder(IDC_GAME_PAGE, this);
    if (m_toolTip.Create(this)) {
        m_toolTip.Activate(TRUE);
        m_toolTip.SetDelayTime(TTDT_AUTOMATIC, kToolTipDelayMs);
    }
    return TRUE;
}

int CGameDlg::WindowWidth() const
{
    RECT rcWindow{};
    GetWindowRect(&rcWindow);
    return rcWindow.right - rcWindow.left;
}

void CGameDlg::UseDpi(UINT dpi)
{
    // The old icons go once the new frame no longer draws them.
    const CWindowIcons previous = m_scaledIcons.ApplyTo(m_hWnd, AfxGetResourceHandle(), IDR_MAINFRAME, dpi, nullptr);
    m_painter = CFramePainter(FramePictures::FromResources(dpi), m_scaledIcons.SmallOr(m_hIcon), dpi);
}

SIZE CGameDlg::RoomForPage() const
{
    RECT rcWork{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rcWork, 0);
    const FrameMetrics frame = m_painter.Metrics();
    return SIZE{WidthOf(rcWork) - frame.leftWidth - frame.rightWidth,
                HeightOf(rcWork) - frame.titleHeight - frame.bottomHeight};
}

BOOL CGameDlg::FitToWorkArea() { return FitSharedPageToRoom(RoomForPage(), Dpi()) ? TRUE : FALSE; }

void CGameDlg::ArrangeWindow()
{
    const FrameMetrics frame = m_painter.Metrics();
    const SIZE page = SharedPageAtDpi(Dpi(), RoomForPage());
    RECT rcWindow{};
    GetWindowRect(&rcWindow);
    MoveWindow(rcWindow.left, rcWindow.top, frame.leftWidth + page.cx + frame.rightWidth,
               frame.titleHeight + page.cy + frame.bottomHeight, TRUE);
    CenterWindow();
    PlacePage();
}

void CGameDlg::PlacePage()
{
    const FrameMetrics frame = m_painter.Metrics();
    RECT rcWindow{};
    GetWindowRect(&rcWindow);
    const RECT rcRestored = RestoredRect();
    RECT rcPage{};
    rcPage.left = rcWindow.left + frame.leftWidth;
    rcPage.top = rcWindow.top + frame.titleHeight;
    rcPage.right = rcPage.left + WidthOf(rcRestored) - frame.leftWidth - frame.rightWidth;
    rcPage.bottom = rcPage.top + HeightOf(rcRestored) - frame.titleHeight - frame.bottomHeight;
    ScreenToClient(&rcPage);
    if (m_browser.GetSafeHwnd())
        m_browser.MoveWindow(rcPage, TRUE);
}

void CGameDlg::RefreshPage() { m_browser.Reload(); }

BOOL CGameDlg::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_MOUSEMOVE)
        RelayToolTip(pMsg);

    if (pMsg->message == WM_KEYDOWN) {
        switch (pMsg->wParam) {
        case VK_TAB:
            return TRUE;
        case VK_RETURN:
        case VK_ESCAPE:
            // Straight to the page, past the dialog's keyboard handling, so
            // they never act as OK or Cancel.
            ::TranslateMessage(pMsg);
            ::DispatchMessageW(pMsg);
            return TRUE;
        case VK_F5:
            RefreshPage();
            break;
        default:
            break;
        }
    }
    return CDialogEx::PreTranslateMessage(pMsg);
}

LRESULT CGameDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE:
        CDialogEx::WindowProc(message, wParam, lParam);
        OnClose();
        return 0;
    case WM_GAME_TITLE:
        return OnGameTitle(wParam, lParam);
    case WM_MOVE:
    case WM_PAINT:
    case WM_NOTIFY:
    case WM_NCPAINT:
    case WM_NCACTIVATE: {
        const LRESULT result = CDialogEx::WindowProc(message, wParam, lParam);
        OnPaintFrame();
        return result;
    }
    default:
        break;
    }
    return CDialogEx::WindowProc(message, wParam, lParam);
}

bool CGameDlg::OnDestroy()
{
    DiscardQueuedText(m_hWnd, WM_GAME_TITLE);
    return CDialogEx::OnDestroy();
}

BOOL CGameDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDOK) {
        OnOkCommand();
        return TRUE;
    }
    return CDialogEx::OnCommand(wParam, lParam);
}

// The platform has painted what it paints; the frame goes over it, through
// the whole window's device context since the frame lies outside the client
// area's.
void CGameDlg::OnPaintFrame()
{
    if (!m_hWnd || !::IsWindow(m_hWnd))
        return;
    ScopedWindowDC dc(m_hWnd, ScopedWindowDC::kWholeWindow);
    if (dc.get())
        PaintFrame(dc.get());
}

void CGameDlg::OnDpiChanged(UINT dpi, const RECT& rcSuggested)
{
    UseDpi(dpi);
    const FrameMetrics frame = m_painter.Metrics();
    ShareThePage(SIZE{WidthOf(rcSuggested) - frame.leftWidth - frame.rightWidth,
                      HeightOf(rcSuggested) - frame.titleHeight - frame.bottomHeight},
                 dpi);
    MoveRestoredRect(rcSuggested);
    PlacePage();
    m_browser.ZoomPagesToWindowScale();
    ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    OnPaintFrame();
}

// Closing the game window ends the client.
void CGameDlg::OnClose()
{
    if (m_pHost)
        m_pHost->ExitClient();
}

void CGameDlg::OnOkCommand()
{
    CDialogEx::OnOK();
    if (m_pHost)
        m_pHost->ExitClient();
}

LRESULT CGameDlg::OnGameTitle(WPARAM wParam, LPARAM)
{
    // Only a title this process posted here changes the caption: whatever
    // else comes with this message, from whichever program, changes nothing.
    const std::unique_ptr<std::wstring> title = TakeText(m_hWnd, WM_GAME_TITLE, wParam);
    if (!title)
        return 0;
    m_strTitle = *title;
    SetWindowText(m_strTitle);
    if (m_pHost)
        m_pHost->SetTrayTip(m_strTitle);
    // A minimised window shows the new caption at its next frame paint.
    if (::IsIconic(m_hWnd))
        return 0;
    ScopedWindowDC dc(m_hWnd, ScopedWindowDC::kWholeWindow);
    if (dc.get())
        m_painter.PaintTitleBar(dc.get(), WindowWidth(), m_strTitle);
    return 0;
}

void CGameDlg::PaintFrame(HDC hDC)
{
    if (!m_hWnd || !hDC || ::IsIconic(m_hWnd))
        return;
    RECT rcWindow{};
    GetWindowRect(&rcWindow);
    const int width = rcWindow.right - rcWindow.left;
    m_painter.PaintFrame(hDC, width, rcWindow.bottom - rcWindow.top, m_strTitle);
    // The tooltip notifies the window as it shows and goes, and the window
    // repaints its frame each time, with the pointer resting on the button
    // all the while: the button keeps its hover look for as long as the
    // pointer is still on it.
    if (m_hoverButton == CFramePainter::kNoButton)
        return;
    POINT ptCursor{};
    if (::GetCursorPos(&ptCursor) && ::WindowFromPoint(ptCursor) == m_hWnd &&
        m_painter.ButtonAt(POINT{ptCursor.x - rcWindow.left, ptCursor.y - rcWindow.top}) == m_hoverButton)
        m_painter.PaintButton(hDC, width, m_hoverButton, CFramePainter::kHover);
    else
        m_hoverButton = CFramePainter::kNoButton;
}

BOOL CGameDlg::IsOnTitleBarBackground(POINT point) const
{
    return ::PtInRect(&m_painter.m_rcTitleBar, point) && m_painter.ButtonAt(point) == CFramePainter::kNoButton;
}

bool CGameDlg::OnMouseMove(UINT flags, const POINT& point)
{
    m_hoverButton = m_painter.ButtonAt(point);
    {
        ScopedWindowDC dc(m_hWnd, ScopedWindowDC::kWholeWindow);
        if (dc.get())
            m_painter.PaintButtons(dc.get(), WindowWidth(), m_hoverButton, CFramePainter::kHover);
    }
    // Closing from a button leaves nothing to pass the message on to.
    if (!IsWindow())
        return true;
    return CDialogEx::OnMouseMove(flags, point);
}

bool CGameDlg::OnLButtonDown(UINT flags, const POINT& point)
{
    bool drag = false;
    if (::PtInRect(&m_painter.m_rcTitleBar, point)) {
        ScopedWindowDC dc(m_hWnd, ScopedWindowDC::kWholeWindow);
        if (dc.get()) {
            const CFramePainter::Button button = m_painter.ButtonAt(point);
            if (button != CFramePainter::kNoButton)
                m_painter.PaintButton(dc.get(), WindowWidth(), button, CFramePainter::kPressed);
            else
                drag = true;
        }
    }
    // The platform's move loop follows the pointer until the button is
    // released; no device context is held meanwhile.
    if (drag)
        SendMessage(WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);
    // Closing from a button leaves nothing to pass the message on to.
    if (!IsWindow())
        return true;
    return CDialogEx::OnLButtonDown(flags, point);
}

bool CGameDlg::OnLButtonUp(UINT flags, const POINT& point)
{
    switch (m_painter.ButtonAt(point)) {
    case CFramePainter::kClose:
        SendMessage(WM_CLOSE, 0, 0);
        break;
    case CFramePainter::kMinimize:
        SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, MAKELPARAM(point.x, point.y));
        break;
    case CFramePainter::kSettings:
        ShowSettingsMenu();
        break;
    case CFramePainter::kHide:
        // The host keeps the client's show/hide state.
        if (m_pHost)
            m_pHost->ToggleShow();
        break;
    default:
        break;
    }
    // Closing from a button leaves nothing to pass the message on to.
    if (!IsWindow())
        return true;
    return CDialogEx::OnLButtonUp(flags, point);
}

bool CGameDlg::OnLButtonDblClk(UINT flags, const POINT& point)
{
    if (IsOnTitleBarBackground(point)) {
        if (FitToWorkArea())
            ArrangeWindow();
        else
            CenterWindow();
    }
    // Closing from a button leaves nothing to pass the message on to.
    if (!IsWindow())
        return true;
    return CDialogEx::OnLButtonDblClk(flags, point);
}

void CGameDlg::RelayToolTip(MSG* pMsg)
{
    const POINT point{GET_X_LPARAM(pMsg->lParam), GET_Y_LPARAM(pMsg->lParam)};
    const CFramePainter::Button button = m_painter.ButtonAt(point);
    if (button == CFramePainter::kNoButton || !m_toolTip.GetSafeHwnd())
        return;
    // One tool, the whole window, whose text follows the button under the pointer.
    const std::wstring& label = g_strTitleButtonTips[button];
    if (m_toolTip.GetToolCount() == 0)
        m_toolTip.AddTool(this, label);
    else
        m_toolTip.UpdateTipText(label, this);
    m_toolTip.RelayEvent(pMsg);
}

void CGameDlg::ShowSettingsMenu()
{
    RECT rcButton = m_painter.m_rcSettings;
    ClientToScreen(&rcButton);

    CMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    menu.AppendMenu(MF_STRING, ID_GAME_REFRESH, g_strRefreshItem);
    menu.AppendMenu(MF_STRING, ID_GAME_CLEARCACHE, g_strClearCacheItem);

    // Returns once the player has chosen (the command) or dismissed it (0).
    const UINT command = static_cast<UINT>(::TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, rcButton.left,
                                                            rcButton.bottom + ScaleForDpi(kMenuGap, Dpi()), 0,
                                                            m_hWnd, nullptr));
    switch (command) {
    case ID_GAME_REFRESH:
        RefreshPage();
        break;
    case ID_GAME_CLEARCACHE:
        CleanBrowserCache();
        break;
    default:
        break;
    }
}
