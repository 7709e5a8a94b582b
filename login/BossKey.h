// The boss key: Ctrl+1, system-wide, and the toggle it shares with the tray
// icon, which hides the client, then shows it; the session silences the
// sound and gives it back with it.
#pragma once

#include <windows.h>

class CWnd;

class CBossKey {
public:
    CBossKey();
    ~CBossKey();
    CBossKey(const CBossKey&) = delete;
    CBossKey& operator=(const CBossKey&) = delete;

    // Takes Ctrl+1 for hWnd, which then receives WM_HOTKEY with its
    // identifier, m_nHotKeyId. Another program may hold it already: then
    // only the tray icon toggles.
    void Register(HWND hWnd);
    // Gives Ctrl+1 back.
    void Unregister();
    // Whether a WM_HOTKEY's identifier is Ctrl+1's.
    bool IsHotKey(WPARAM id) const { return static_cast<int>(id) == m_nHotKeyId; }

    // Hides `window` and `pAlongside` (when there is one) while `window` can
    // be seen, a minimised window included; else shows both. True when it
    // hid them.
    bool Toggle(CWnd& window, CWnd* pAlongside);

private:
    HWND m_hWnd;
    int m_nHotKeyId;
};
