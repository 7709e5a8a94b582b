#include "framework/Dialog.h"

#include "framework/DataExchange.h"
#include "framework/Diagnostics.h"
#include "framework/DialogTemplate.h"
#include "framework/Dpi.h"
#include "framework/WinApp.h"

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd), m_nDpi(kDefaultDpi)
{
}

CDialog::~CDialog() = default;

namespace {

// rcWindow scaled from one DPI to another about its top-left corner.
RECT ScaledAboutCorner(const RECT& rcWindow, UINT fromDpi, UINT toDpi)
{
    return RECT{rcWindow.left, rcWindow.top,
                rcWindow.left + ScaleBetweenDpis(rcWindow.right - rcWindow.left, fromDpi, toDpi),
                rcWindow.top + ScaleBetweenDpis(rcWindow.bottom - rcWindow.top, fromDpi, toDpi)};
}

}  // namespace

// Every message reaches the object through the window procedure it was bound
// with at creation; the dialog manager's own procedure has nothing to add.
INT_PTR CALLBACK CDialog::DialogProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    QELMARCH_CHECK(!m_hWnd);
    if (m_hWnd)
        return FALSE;
    m_nIDTemplate = nIDTemplate;
    m_pParentWnd = pParentWnd;
    const HWND hParent = pParentWnd ? pParentWnd->m_hWnd : nullptr;
    CDialogTemplate dialogAlone;
    m_bControlsPending = m_bDeferControls && dialogAlone.Load(AfxGetResourceHandle(), nIDTemplate);
    BeginCreate(this);
    HWND hWnd = m_bControlsPending
                    ? ::CreateDialogIndirectParamW(AfxGetResourceHandle(), dialogAlone.WithoutControls(), hParent,
                                                   &CDialog::DialogProc, 0)
                    : ::CreateDialogParamW(AfxGetResourceHandle(), MAKEINTRESOURCEW(nIDTemplate), hParent,
                                           &CDialog::DialogProc, 0);
    // Read before unhooking, which may set an error of its own.
    const DWORD error = hWnd ? 0 : ::GetLastError();
    EndCreate();
    if (!hWnd)
        TraceW(L"CreateDialogParamW of template ", nIDTemplate, L" failed, error ", error);
    return hWnd != nullptr;
}

BOOL CDialog::Create() { return Create(m_nIDTemplate, m_pParentWnd); }

BOOL CDialog::OnInitDialog()
{
    if (!m_bControlsPending)
        UpdateData(FALSE);
    return TRUE;
}

BOOL CDialog::CreateTemplateControls()
{
    if (!m_hWnd || !m_bControlsPending)
        return FALSE;
    m_bControlsPending = false;
    CDialogTemplate dialogTemplate;
    if (!dialogTemplate.Load(AfxGetResourceHandle(), m_nIDTemplate))
        return FALSE;
    dialogTemplate.CreateControls(m_hWnd);
    UpdateData(FALSE);
    // Where the dialog manager would have put the focus had the controls
    // been there when the dialog was made, unless it has moved on since.
    const HWND hFocus = ::GetFocus();
    if (hFocus == m_hWnd || (!hFocus && ::GetActiveWindow() == m_hWnd)) {
        if (HWND hFirst = ::GetNextDlgTabItem(m_hWnd, nullptr, FALSE))
            ::SetFocus(hFirst);
    }
    return TRUE;
}

// A modeless dialog has no modal loop to end: OK and Cancel put it out of
// sight and leave the window, and its object, to its owner.
void CDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    ShowWindow(SW_HIDE);
}

void CDialog::OnCancel() { ShowWindow(SW_HIDE); }

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::UpdateData(BOOL)
{
    // The only exchange the program has is attaching controls, both ways alike.
    CDataExchange dx(this);
    DoDataExchange(&dx);
    return TRUE;
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    // Tab, arrows, Enter and Escape move focus or become IDOK / IDCANCEL.
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST && m_hWnd)
        return ::IsDialogMessageW(m_hWnd, pMsg);
    return FALSE;
}

UINT CDialog::DpiQueryMessage()
{
    static const UINT message = ::RegisterWindowMessageW(L"Qelmarch.DialogDpi");
    return message;
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != 0 && message == DpiQueryMessage())
        return static_cast<LRESULT>(m_nDpi);
    switch (message) {
    case WM_INITDIALOG:
        LeaveDialogLayoutToProgram(m_hWnd);
        return OnInitDialog();
    case WM_DPICHANGED: {
        // The DPI comes from the message: the window's own answer lags
        // behind while it is dragged across monitors.
        const UINT dpi = LOWORD(wParam);
        if (dpi == 0)
            return 0;
        const RECT rcSuggested = lParam ? *reinterpret_cast<const RECT*>(lParam)
                                        : ScaledAboutCorner(RestoredRect(), m_nDpi, dpi);
        m_nDpi = dpi;
        OnDpiChanged(dpi, rcSuggested);
        return 0;
    }
    case WM_DISPLAYCHANGE: {
        const LRESULT result = CWnd::WindowProc(message, wParam, lParam);
        OnDisplayChange();
        return result;
    }
    default:
        return CWnd::WindowProc(message, wParam, lParam);
    }
}

void CDialog::OnDisplayChange()
{
    const UINT dpi = GetDpiForWindowOr96(m_hWnd);
    if (dpi == m_nDpi)
        return;
    const RECT rcWindow = ScaledAboutCorner(RestoredRect(), m_nDpi, dpi);
    m_nDpi = dpi;
    OnDpiChanged(dpi, rcWindow);
}

void CDialog::OnDpiChanged(UINT, const RECT& rcSuggested) { MoveRestoredRect(rcSuggested); }

RECT CDialog::RestoredRect() const
{
    if (::IsIconic(m_hWnd)) {
        WINDOWPLACEMENT placement{};
        placement.length = sizeof(placement);
        if (::GetWindowPlacement(m_hWnd, &placement))
            return placement.rcNormalPosition;
    }
    RECT rcWindow{};
    GetWindowRect(&rcWindow);
    return rcWindow;
}

void CDialog::MoveRestoredRect(const RECT& rcWindow)
{
    if (::IsIconic(m_hWnd)) {
        WINDOWPLACEMENT placement{};
        placement.length = sizeof(placement);
        if (TraceIfZero(::GetWindowPlacement(m_hWnd, &placement), L"GetWindowPlacement")) {
            placement.rcNormalPosition = rcWindow;
            TraceIfZero(::SetWindowPlacement(m_hWnd, &placement), L"SetWindowPlacement");
        }
        return;
    }
    ::SetWindowPos(m_hWnd, nullptr, rcWindow.left, rcWindow.top, rcWindow.right - rcWindow.left,
                   rcWindow.bottom - rcWindow.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM)
{
    switch (LOWORD(wParam)) {
    case IDOK:
        OnOK();
        return TRUE;
    case IDCANCEL:
        OnCancel();
        return TRUE;
    default:
        return FALSE;
    }
}
