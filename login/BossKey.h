// The boss key: Ctrl+1, system-wide, and the toggle it shares with the tray
// icon, which hides the client and silences its sound, then shows it and
// gives the sound back.
#pragma once

#include "sound/SessionMute.h"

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
    // Gives Ctrl+1 back, and the sound with it.
    void Unregister();
    // Whether a WM_HOTKEY's identifier is Ctrl+1's.
    bool IsHotKey(WPARAM id) const { return static_cast<int>(id) == m_nHotKeyId; }

    // Hides `window` and `pAlongside` (when there is one) while `window` can
    // be seen, a minimised window included, and silences the client; else
    // shows both and gives the sound back.
    void Toggle(CWnd& window, CWnd* pAlongside);

    // The client's sound, silenced while the toggle keeps it hidden and
    // given back when it shows again and on every way out.
    CSessionMute& SessionMute() { return m_sessionMute; }

private:
    HWND m_hWnd;
    int m_nHotKeyId;
    CSessionMute m_sessionMute;
};
