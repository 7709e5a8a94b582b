#include "login/ClientSession.h"

#include "framework/BackgroundTask.h"
#include "login/OPLoginDlg.h"
#include "product/UiTexts.h"
#include "product/UserMessages.h"

CClientSession::CClientSession(COPLoginDlg& loginWindow)
    : m_login(loginWindow),
      m_trayIcon([this](DWORD message, NOTIFYICONDATAW* pData) { return NotifyShell(message, pData); },
                 [this](HMENU hPopup, POINT ptCursor) { TrackTrayMenu(hPopup, ptCursor); }),
      m_bLoggedIn(false)
{
}

CClientSession::~CClientSession() = default;

void CClientSession::TrackTrayMenu(HMENU hPopup, POINT ptCursor)
{
    CTrayIcon::TrackMenu(m_login.m_hWnd, hPopup, ptCursor);
}

void CClientSession::Begin(HICON hIcon, const std::function<void()>& meanwhile)
{
    m_bossKey.Register(m_login.m_hWnd);
    m_trayIcon.Prepare(m_login.m_hWnd, hIcon, g_strTrayTip);
    // The shell takes the icon in a process of its own: this thread goes on
    // meanwhile.
    CBackgroundTask adding([this] { m_trayIcon.Add(); });
    if (meanwhile)
        meanwhile();
}

void CClientSession::End()
{
    GiveSoundBack();
    m_bossKey.Unregister();
    m_trayIcon.Remove();
}

void CClientSession::HandOver(const std::wstring& address)
{
    m_bLoggedIn = true;
    const bool pageShown = m_login.StepAside();

    // One game window: a hand-over while it is open (a double click on the
    // page's button, a script that runs twice) sends it to the new address,
    // so the toggle, the mute and the exit never meet a second one.
    if (m_pGameWindow && m_pGameWindow->Window().IsWindow()) {
        m_pGameWindow->OpenAgain(address);
        // A hand-over while hidden shows the client again, and its sound with it.
        GiveSoundBack();
        return;
    }

    std::unique_ptr<IGameWindow> pGame = m_newGameWindow ? m_newGameWindow() : nullptr;
    if (!pGame)
        return;
    m_pGameWindow = std::move(pGame);
    if (m_pGameWindow->Open(m_login, *this, address)) {
        GiveSoundBack();
        return;
    }

    // No game window: the player must not be left with nothing on the screen.
    m_pGameWindow.reset();
    m_bLoggedIn = false;
    m_login.ComeBack(pageShown);
    GiveSoundBack();
}

void CClientSession::OnHotKey(WPARAM id)
{
    if (m_bossKey.IsHotKey(id))
        m_login.SendMessage(WM_TOGGLE_SHOW, 0, 0);
}

void CClientSession::ToggleShow()
{
    bool hidden = false;
    if (!m_bLoggedIn)
        hidden = m_bossKey.Toggle(m_login, m_login.PageCompanion());
    else if (CWnd* pGame = GameWindow())
        hidden = m_bossKey.Toggle(*pGame, nullptr);
    else
        return;
    if (hidden)
        m_sessionMute.Mute();
    else
        GiveSoundBack();
}

void CClientSession::ExitClient() { m_login.DestroyWindow(); }
