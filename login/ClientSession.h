// The player's session around the login window: the tray icon, the boss key
// and the sound it silences, and the one game window with the hand-over that
// opens it. The login window receives the session's messages and hands them
// here at once; the game window reaches the session as its host.
#pragma once

#include "login/BossKey.h"
#include "login/TrayIcon.h"
#include "product/GameWindow.h"
#include "product/GameWindowHost.h"
#include "sound/SessionMute.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

class COPLoginDlg;

class CClientSession : public IGameWindowHost {
public:
    // Makes the object of the game window, its window not yet created: once,
    // at the first hand-over (and again only after a window that could not
    // be created).
    using GameWindowFactory = std::function<std::unique_ptr<IGameWindow>()>;

    // The session of the client whose main window is loginWindow, which
    // outlives it.
    explicit CClientSession(COPLoginDlg& loginWindow);
    virtual ~CClientSession();
    CClientSession(const CClientSession&) = delete;
    CClientSession& operator=(const CClientSession&) = delete;

    // Without a factory a hand-over only steps the login window aside.
    // The client has one game window: a hand-over while it is open sends it
    // to the new address and shows it, hidden by the toggle or not.
    void SetGameWindowFactory(GameWindowFactory factory) { m_newGameWindow = std::move(factory); }
    // Where the sound's mute is recorded, so that the next start can take
    // back what a run that ended without giving it back left muted.
    void SetMuteRecord(CMuteRecord record) { m_sessionMute.SetRecord(std::move(record)); }
    // Gives back what a run before left muted.
    void TakeBackLeftBehind() { m_sessionMute.TakeBackLeftBehind(); }

    // Once the login window's first frame is shown: takes Ctrl+1 and adds
    // the tray icon with hIcon, the shell taking it on another thread while
    // `meanwhile` runs here.
    void Begin(HICON hIcon, const std::function<void()>& meanwhile);
    // Every way out: gives the hot key, the sound and the tray icon back.
    void End();
    // The tray icon's picture for a new DPI.
    void SetTrayIcon(HICON hIcon) { m_trayIcon.SetIcon(hIcon); }

    // The login window's messages, handed on as they come.
    // WM_GAME_HANDOVER's address, taken from the message.
    void HandOver(const std::wstring& address);
    // WM_HOTKEY: Ctrl+1 toggles the client.
    void OnHotKey(WPARAM id);
    // WM_TRAY_NOTIFY.
    LRESULT OnTrayNotify(LPARAM lParam) { return m_trayIcon.OnNotify(lParam); }
    // True when a timer of the login window's is the tray tip's.
    bool OnTimer(UINT_PTR id) { return m_trayIcon.OnTimer(id); }
    // True when `message` is the shell's broadcast that the taskbar is new.
    bool OnTaskbarCreated(UINT message) { return m_trayIcon.OnTaskbarCreated(message); }
    // Gives the client's sound back: the one place it is given back from.
    void GiveSoundBack() { m_sessionMute.Restore(); }

    // WM_TOGGLE_SHOW, the tray's menu, the game window's hide button.
    void ToggleShow() override;
    void ExitClient() override;
    void SetTrayTip(const std::wstring& text) override { m_trayIcon.SetTip(text); }

    // The game window; it is known before its window is created.
    CWnd* GameWindow() const { return m_pGameWindow ? &m_pGameWindow->Window() : nullptr; }
    // Whether the hand-over has happened: the toggle acts on the game window.
    bool IsLoggedIn() const { return m_bLoggedIn; }
    // The tray icon's record, as last handed to the shell.
    const NOTIFYICONDATAW& TrayRecord() const { return m_trayIcon.Record(); }
    // The client's sound, silenced while the toggle keeps it hidden.
    CSessionMute& SessionMute() { return m_sessionMute; }

protected:
    // Shows the tray menu and waits for the player's choice.
    virtual void TrackTrayMenu(HMENU hPopup, POINT ptCursor);
    // Hands the tray icon's record to the shell.
    virtual BOOL NotifyShell(DWORD message, NOTIFYICONDATAW* pData) { return CTrayIcon::NotifyShell(message, pData); }

private:
    COPLoginDlg& m_login;
    CTrayIcon m_trayIcon;
    CBossKey m_bossKey;
    CSessionMute m_sessionMute;
    bool m_bLoggedIn;
    GameWindowFactory m_newGameWindow;
    // The game window, from the first hand-over on; like the login window
    // it lives until the process ends, and every later hand-over reuses it.
    std::unique_ptr<IGameWindow> m_pGameWindow;
};
