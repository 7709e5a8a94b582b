#include "framework/ToolTipCtrl.h"

#include "framework/Diagnostics.h"

#include <commctrl.h>

#include <vector>

namespace {

TOOLINFOW MakeToolInfo(CWnd* pWnd, UINT_PTR nIDTool)
{
    TOOLINFOW info{};
    info.cbSize = sizeof(info);
    info.hwnd = pWnd ? pWnd->m_hWnd : nullptr;
    if (nIDTool == 0) {
        info.uFlags = TTF_IDISHWND;
        info.uId = reinterpret_cast<UINT_PTR>(info.hwnd);
    } else {
        info.uId = nIDTool;
    }
    return info;
}

}  // namespace

CToolTipCtrl::CToolTipCtrl() = default;

CToolTipCtrl::~CToolTipCtrl() = default;

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle)
{
    // The program's manifest binds version 6 of the common controls, whose
    // classes the system finds, loading the library, the first time a
    // window of one is made. Not imported, the library is loaded only when
    // first needed, after the login window's first frame.
    const RECT rect{CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT};
    return CreateEx(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | dwStyle, rect, pParentWnd, 0);
}

void CToolTipCtrl::Activate(BOOL bActivate) { SendMessage(TTM_ACTIVATE, bActivate, 0); }

void CToolTipCtrl::SetDelayTime(DWORD dwDuration, int iTime)
{
    SendMessage(TTM_SETDELAYTIME, dwDuration, MAKELPARAM(iTime, 0));
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, const std::wstring& text, const RECT* pRectTool, UINT_PTR nIDTool)
{
    TOOLINFOW info = MakeToolInfo(pWnd, pRectTool || nIDTool ? nIDTool : 0);
    if (pRectTool)
        info.rect = *pRectTool;
    // The control keeps its own copy of the text.
    info.lpszText = const_cast<LPWSTR>(text.c_str());
    return static_cast<BOOL>(SendMessage(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info)));
}

void CToolTipCtrl::UpdateTipText(const std::wstring& text, CWnd* pWnd, UINT_PTR nIDTool)
{
    TOOLINFOW info = MakeToolInfo(pWnd, nIDTool);
    info.lpszText = const_cast<LPWSTR>(text.c_str());
    SendMessage(TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
}

std::wstring CToolTipCtrl::GetText(CWnd* pWnd, UINT_PTR nIDTool) const
{
    TOOLINFOW info = MakeToolInfo(pWnd, nIDTool);
    if (!::SendMessageW(m_hWnd, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&info)))
        return std::wstring();
    // The control copies at most INFOTIPSIZE characters, whatever it is told.
    std::vector<wchar_t> buffer(INFOTIPSIZE + 1, L'\0');
    info.lpszText = buffer.data();
    ::SendMessageW(m_hWnd, TTM_GETTEXTW, INFOTIPSIZE, reinterpret_cast<LPARAM>(&info));
    return std::wstring(buffer.data());
}

int CToolTipCtrl::GetToolCount() const
{
    return static_cast<int>(::SendMessageW(m_hWnd, TTM_GETTOOLCOUNT, 0, 0));
}

void CToolTipCtrl::RelayEvent(MSG* pMsg) { SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(pMsg)); }
