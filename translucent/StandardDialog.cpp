#include "translucent/StandardDialog.h"

#include "framework/Diagnostics.h"
#include "framework/Dpi.h"
#include "framework/Handles.h"

CStandardDialog::CStandardDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : CDialog(nIDTemplate, pParentWnd), m_colorKey(RGB(0, 255, 0))
{
}

CStandardDialog::~CStandardDialog() = default;

BOOL CStandardDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDpi(GetDpiForWindowOr96(m_hWnd));
    m_bkBrush.CreateSolidBrush(m_colorKey);
    ::SetWindowLongW(m_hWnd, GWL_EXSTYLE, ::GetWindowLongW(m_hWnd, GWL_EXSTYLE) | WS_EX_LAYERED);

    using SetLayeredWindowAttributesFn = BOOL(WINAPI*)(HWND, COLORREF, BYTE, DWORD);
    ScopedModule user32(L"User32.DLL");
    if (auto setAttributes = user32.proc<SetLayeredWindowAttributesFn>("SetLayeredWindowAttributes"))
        TraceIfZero(setAttributes(m_hWnd, m_colorKey, 0, LWA_COLORKEY), L"SetLayeredWindowAttributes");
    // Made hidden while the window below is in use: giving one of its
    // controls the focus would take the activation from that window.
    return FALSE;
}

void CStandardDialog::OnOK()
{
    if (HWND hParent = GetParent())
        ::SendMessageW(hParent, WM_CLOSE, 0, 0);
    CDialog::OnOK();
}

void CStandardDialog::OnCancel()
{
    if (HWND hParent = GetParent())
        ::SendMessageW(hParent, WM_CLOSE, 0, 0);
    CDialog::OnCancel();
}

LRESULT CStandardDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CTLCOLORDLG)
        return reinterpret_cast<LRESULT>(m_bkBrush.GetSafeHandle());
    return CDialog::WindowProc(message, wParam, lParam);
}
