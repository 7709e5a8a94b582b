// The client's icon in the taskbar's notification area: its record, kept for
// the window's life since every later call names the icon by it; the icon
// added again when a restarted shell re-creates the taskbar; the two-item
// menu; and the tip, which the shell is told of at most every
// kTipPeriodMs: each call to the shell is synchronous and slow (2.6 ms
// under Wine), and a page may change its title thousands of times at once.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <functional>
#include <string>

class CTrayIcon {
public:
    // Hands a record to the shell (Shell_NotifyIconW).
    using ShellCall = std::function<BOOL(DWORD message, NOTIFYICONDATAW* pData)>;
    // Shows the menu and waits for the player's choice.
    using MenuTracker = std::function<void(HMENU hPopup, POINT ptCursor)>;

    CTrayIcon(ShellCall notifyShell, MenuTracker trackMenu);

    // The system's own: Shell_NotifyIconW, and TrackPopupMenu owned by hWnd.
    static BOOL NotifyShell(DWORD message, NOTIFYICONDATAW* pData);
    static void TrackMenu(HWND hWnd, HMENU hPopup, POINT ptCursor);

    // Fills the record of hWnd's icon, with its icon and tip; nothing is
    // handed to the shell yet.
    void Prepare(HWND hWnd, HICON hIcon, const std::wstring& tip);
    // Hands the icon to the shell, from any thread.
    void Add();
    // Takes the icon away; the record stays as it is.
    void Remove();
    // A new icon for the same record.
    void SetIcon(HICON hIcon);
    // The tip, cut to what it can hold, goes into the record at once. The
    // shell is told at once too when it was told of no tip in the last
    // kTipPeriodMs; otherwise a timer of the window's tells it once that
    // much time has passed, of the latest tip by then.
    void SetTip(const std::wstring& text);
    // True, the waiting tip handed to the shell, when a WM_TIMER's id is
    // the tip's timer; the window passes each of its timers here first.
    bool OnTimer(UINT_PTR id);
    // The shell hears of a new tip no more often than this.
    static constexpr UINT kTipPeriodMs = 100;
    // The tip's timer of the window; no other timer of it may use this id.
    static constexpr UINT_PTR kTipTimerId = 0x7470;

    // The shell's message about the icon (lParam the mouse message): a left
    // button-down posts WM_TOGGLE_SHOW to the window, a right one opens the
    // menu. Returns what the message returns.
    LRESULT OnNotify(LPARAM lParam);
    // True, the icon added again, when `message` is the shell's broadcast
    // that the taskbar was (re)created.
    bool OnTaskbarCreated(UINT message);

    const NOTIFYICONDATAW& Record() const { return m_nid; }

private:
    void ShowMenu();
    // Hands the record, with its tip, to the shell now.
    void TellShellOfTip();

    ShellCall m_notifyShell;
    MenuTracker m_trackMenu;
    NOTIFYICONDATAW m_nid;
    // The shell broadcasts this when the taskbar is (re)created.
    UINT m_uTaskbarCreatedMsg;
    // When the shell was last told of a tip (GetTickCount64), if ever.
    ULONGLONG m_tipToldAt;
    bool m_bTipTold;
    // The record's tip waits for the timer to reach the shell.
    bool m_bTipWaiting;
};
