#include "login/OPStdDlg.h"

#include "resource.h"

COPStdDlg::COPStdDlg(CWnd* pParent) : CStandardDialog(IDD_LOGIN_PAGE, pParent) {}

COPStdDlg::~COPStdDlg()
{
    // The page goes first, while the dialog it lives in still exists.
    if (m_browser.IsWindow())
        m_browser.DestroyWindow();
}

BOOL COPStdDlg::OnInitDialog()
{
    const BOOL setFocus = CStandardDialog::OnInitDialog();
    // The page reports to the window this dialog lies over, the login window.
    m_browser.SetReportWindow(GetParentWnd() ? GetParentWnd()->GetSafeHwnd() : nullptr);
    return setFocus;
}

BOOL COPStdDlg::CreateLoginPage()
{
    if (m_browser.IsWindow())
        return TRUE;
    return m_browser.CreateFromPlaceholder(IDC_LOGIN_PAGE, this);
}

BOOL COPStdDlg::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_RBUTTONDOWN)
        return TRUE;
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
        ::TranslateMessage(pMsg);
        ::DispatchMessageW(pMsg);
        return TRUE;
    }
    return CStandardDialog::PreTranslateMessage(pMsg);
}

void COPStdDlg::OnOK() {}

void COPStdDlg::OnCancel() {}

LRESULT COPStdDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Until the page takes its place, the placeholder is painted in the key
    // colour, so that nothing of it shows should the dialog be shown first.
    if (message == WM_CTLCOLORSTATIC && reinterpret_cast<HWND>(lParam) == GetDlgItem(IDC_LOGIN_PAGE) &&
        !m_browser.IsWindow()) {
        const HDC hDC = reinterpret_cast<HDC>(wParam);
        ::SetTextColor(hDC, m_colorKey);
        ::SetBkColor(hDC, m_colorKey);
        return reinterpret_cast<LRESULT>(m_bkBrush.GetSafeHandle());
    }
    return CStandardDialog::WindowProc(message, wParam, lParam);
}
