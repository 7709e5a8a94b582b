#include "login/TrayIcon.h"

#include "framework/Diagnostics.h"
#include "framework/Menu.h"
#include "product/UserMessages.h"
#include "resource.h"

#include <utility>

namespace {

constexpr UINT kTrayIconId = 200;
// Room for the tip's text and its terminator; a longer text is cut.
constexpr int kTrayTipCopyLimit = 127;

}  // namespace

CTrayIcon::CTrayIcon(ShellCall notifyShell, MenuTracker trackMenu)
    : m_notifyShell(std::move(notifyShell)),
      m_trackMenu(std::move(trackMenu)),
      m_nid{},
      m_uTaskbarCreatedMsg(::RegisterWindowMessageW(L"TaskbarCreated")),
      m_tipToldAt(0),
      m_bTipTold(false),
      m_bTipWaiting(false)
{
}

BOOL CTrayIcon::NotifyShell(DWORD message, NOTIFYICONDATAW* pData) { return ::Shell_NotifyIconW(message, pData); }

void CTrayIcon::TrackMenu(HWND hWnd, HMENU hPopup, POINT ptCursor)
{
    ::TrackPopupMenu(hPopup, TPM_RIGHTBUTTON, ptCursor.x, ptCursor.y, 0, hWnd, nullptr);
}

void CTrayIcon::Prepare(HWND hWnd, HICON hIcon, const std::wstring& tip)
{
    m_nid = NOTIFYICONDATAW{};
    m_nid.cbSize = sizeof(NOTIFYICONDATAW);
    m_nid.hWnd = hWnd;
    m_nid.uID = kTrayIconId;
    m_nid.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    m_nid.uCallbackMessage = WM_TRAY_NOTIFY;
    m_nid.hIcon = hIcon;
    ::lstrcpynW(m_nid.szTip, tip.c_str(), ARRAYSIZE(m_nid.szTip));
}

void CTrayIcon::Add()
{
    // Without the icon a hidden client can only be found again through Ctrl+1.
    TraceIfZero(m_notifyShell(NIM_ADD, &m_nid), L"Shell_NotifyIconW(NIM_ADD)");
}

void CTrayIcon::Remove()
{
    if (!m_nid.hWnd)
        return;
    if (m_bTipWaiting)
        ::KillTimer(m_nid.hWnd, kTipTimerId);
    m_bTipWaiting = false;
    m_notifyShell(NIM_DELETE, &m_nid);
}

void CTrayIcon::SetIcon(HICON hIcon)
{
    m_nid.hIcon = hIcon;
    if (m_nid.hWnd)
        m_notifyShell(NIM_MODIFY, &m_nid);
}

void CTrayIcon::SetTip(const std::wstring& text)
{
    ::lstrcpynW(m_nid.szTip, text.c_str(), kTrayTipCopyLimit);
    // Before Prepare there is no icon: adding it hands over the tip.
    if (!m_nid.hWnd)
        return;
    // The timer is set: it hands over whatever the record holds by then.
    if (m_bTipWaiting)
        return;
    const ULONGLONG sinceTold = ::GetTickCount64() - m_tipToldAt;
    if (m_bTipTold && sinceTold < kTipPeriodMs &&
        ::SetTimer(m_nid.hWnd, kTipTimerId, static_cast<UINT>(kTipPeriodMs - sinceTold), nullptr)) {
        m_bTipWaiting = true;
        return;
    }
    // The first tip after a quiet while, or one no timer could be set for.
    TellShellOfTip();
}

bool CTrayIcon::OnTimer(UINT_PTR id)
{
    if (id != kTipTimerId)
        return false;
    // Nothing runs while no tip waits.
    ::KillTimer(m_nid.hWnd, kTipTimerId);
    if (m_bTipWaiting) {
        m_bTipWaiting = false;
        TellShellOfTip();
    }
    return true;
}

void CTrayIcon::TellShellOfTip()
{
    m_notifyShell(NIM_MODIFY, &m_nid);
    m_bTipTold = true;
    m_tipToldAt = ::GetTickCount64();
}

LRESULT CTrayIcon::OnNotify(LPARAM lParam)
{
    switch (static_cast<UINT>(lParam)) {
    case WM_LBUTTONDOWN:
        ::PostMessageW(m_nid.hWnd, WM_TOGGLE_SHOW, 0, 0);
        break;
    case WM_RBUTTONDOWN:
        ShowMenu();
        break;
    default:
        break;
    }
    return 1;
}

bool CTrayIcon::OnTaskbarCreated(UINT message)
{
    // A taskbar that comes back (a restarted shell) has lost our icon.
    if (message != m_uTaskbarCreatedMsg || m_uTaskbarCreatedMsg == 0 || !m_nid.hWnd)
        return false;
    Add();
    return true;
}

void CTrayIcon::ShowMenu()
{
    CMenu menu;
    if (!menu.LoadMenu(IDR_TRAY_MENU))
        return;
    HMENU hPopup = menu.GetSubMenu(0);
    POINT ptCursor{};
    ::GetCursorPos(&ptCursor);
    ::SetForegroundWindow(m_nid.hWnd);
    if (hPopup)
        m_trackMenu(hPopup, ptCursor);
    ::PostMessageW(m_nid.hWnd, WM_NULL, 0, 0);
    menu.DestroyMenu();
}
