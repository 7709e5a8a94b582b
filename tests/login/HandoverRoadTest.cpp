// The road from the login page to the game window, with the real browser
// control: a navigation carrying the hand-over marker is cancelled, the login
// window steps aside and a game window opens on the lower-cased address.
#include "LoginWindowTesting.h"
#include "app/OPClientApp.h"
#include "product/UserMessages.h"
#include "game/GameDlg.h"
#include "login/ClientSession.h"
#include "login/OPLoginDlg.h"
#include "login/OPStdDlg.h"
#include "resource.h"
#include "support/BrowserEvents.h"
#include "support/HtmlViewTestPeer.h"
#include "support/LoopbackHttpServer.h"
#include "support/MessagePump.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace {

class LoopbackPortalApp : public COPClientApp {
public:
    explicit LoopbackPortalApp(const LoopbackHttpServer& server)
    {
        m_strLoginUrl = server.Url(L"/micro/?v=1&appid=5");
        m_strOfficialSiteUrl = server.Url(L"/");
    }
};

class HandoverRoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.Start());
        app = new LoopbackPortalApp(server);
        ASSERT_TRUE(app->InitInstance());
        app->OnIdle(0);  // the loop's first idle moment opens the login page
        login = app->GetLoginDlg();
        session = app->GetSession();
        ASSERT_NE(login, nullptr);
        ASSERT_TRUE(PumpUntil([&] { return server.Saw("GET /micro/?v=1&appid=5 "); }));
    }
    void TearDown() override
    {
        if (app) {
            if (app->m_pMainWnd)
                app->m_pMainWnd->DestroyWindow();
            PumpPending();
            app->ExitInstance();
            delete app;
        }
        server.Stop();
    }

    // Lets the login page itself navigate, as the portal's script would.
    void PageNavigatesTo(const std::wstring& url)
    {
        login->GetLoginPageDlg()->m_browser.Navigate2(url);
    }

    // The page reports a finished document, as the engine would once the
    // portal's page has loaded (the engine here loads none by itself).
    void PageCompletes()
    {
        CLoginHtmlCtrl& page = login->GetLoginPageDlg()->m_browser;
        ASSERT_HRESULT_SUCCEEDED(
            FireDocumentComplete(CHtmlViewTestPeer::EventSink(page), page.GetBrowser(), server.Url(L"/micro/?v=1&appid=5")));
    }

    // The page control's own style: IsWindowVisible of a child says nothing
    // while its dialog is hidden.
    bool PageControlHasVisibleStyle() const
    {
        return (login->GetLoginPageDlg()->m_browser.GetStyle() & WS_VISIBLE) != 0;
    }

    // `end`, given the game window, ends the whole client: both windows, the
    // tray icon and Ctrl+1.
    void ExpectEndedBy(const std::function<void(HWND)>& end)
    {
        const NOTIFYICONDATAW nid = session->TrayRecord();
        ASSERT_TRUE(TrayIconPresent(nid));
        ASSERT_FALSE(CtrlOneIsFree());
        const HWND loginWnd = login->m_hWnd;
        const HWND gameWnd = session->GameWindow()->m_hWnd;
        end(gameWnd);
        EXPECT_FALSE(::IsWindow(loginWnd));
        EXPECT_FALSE(::IsWindow(gameWnd));
        EXPECT_EQ(app->m_pMainWnd, nullptr);
        EXPECT_FALSE(TrayIconPresent(nid));
        EXPECT_TRUE(CtrlOneIsFree());
    }

    LoopbackHttpServer server;
    LoopbackPortalApp* app = nullptr;
    COPLoginDlg* login = nullptr;
    CClientSession* session = nullptr;
};

TEST_F(HandoverRoadTest, MarkedNavigationOpensTheGameWindowOnTheLowerCasedAddress)
{
    // The player logs in on the revealed page.
    COPStdDlg* companion = login->GetLoginPageDlg();
    PageCompletes();
    ASSERT_TRUE(PumpUntil([&] { return companion->IsWindowVisible() != FALSE; }, 3000));
    ASSERT_TRUE(PageControlHasVisibleStyle());

    const std::wstring game = server.Url(L"/Game/Play?Server=North-3&opClient=1&Token=XyZ");
    PageNavigatesTo(game);
    ASSERT_TRUE(PumpUntil([&] { return session->GameWindow() && session->GameWindow()->IsWindowVisible(); }));
    auto* gameDlg = static_cast<CGameDlg*>(session->GameWindow());

    EXPECT_TRUE(session->IsLoggedIn());
    EXPECT_FALSE(login->IsWindowVisible());
    EXPECT_FALSE(companion->IsWindowVisible());
    EXPECT_FALSE(PageControlHasVisibleStyle());

    EXPECT_EQ(::GetWindow(gameDlg->m_hWnd, GW_OWNER), login->m_hWnd);
    EXPECT_TRUE(gameDlg->GetExStyle() & WS_EX_APPWINDOW);
    RECT rc;
    gameDlg->GetWindowRect(&rc);
    RECT work;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    EXPECT_GE(rc.left, work.left);
    EXPECT_GE(rc.top, work.top);
    EXPECT_LE(rc.right, work.right);
    EXPECT_LE(rc.bottom, work.bottom);
    EXPECT_LE(std::abs((rc.left - work.left) - (work.right - rc.right)), 1);

    ASSERT_TRUE(PumpUntil([&] { return server.Saw("/game/play?server=north-3&opclient=1&token=xyz "); }));
    EXPECT_FALSE(server.Saw("/Game/Play"));

    // The login page may go on running: a document it completes now brings
    // the companion back a second later, but the page in it stays hidden.
    PageCompletes();
    EXPECT_TRUE(PumpUntil([&] { return companion->IsWindowVisible() != FALSE; }, 3000));
    EXPECT_FALSE(PageControlHasVisibleStyle());
    EXPECT_FALSE(login->IsWindowVisible());
    EXPECT_TRUE(gameDlg->IsWindowVisible());
}

TEST_F(HandoverRoadTest, ASecondHandoverSendsTheOneGameWindowToItsAddress)
{
    PageNavigatesTo(server.Url(L"/game/?opclient=1&round=1"));
    ASSERT_TRUE(PumpUntil([&] { return session->GameWindow() && session->GameWindow()->IsWindowVisible(); }));
    CWnd* const game = session->GameWindow();
    ASSERT_TRUE(PumpUntil([&] { return server.Saw("&round=1 "); }));

    // A second marked navigation of the login page, as a second click on
    // its button or a script that runs twice would make it.
    PageNavigatesTo(server.Url(L"/game/?opclient=1&round=2"));
    ASSERT_TRUE(PumpUntil([&] { return server.Saw("&round=2 "); }));
    EXPECT_EQ(game, session->GameWindow());
    EXPECT_TRUE(game->IsWindowVisible());
    EXPECT_FALSE(login->IsWindowVisible());

    // One toggle hides everything there is, and shows it again.
    ::SendMessageW(login->m_hWnd, WM_TOGGLE_SHOW, 0, 0);
    EXPECT_FALSE(game->IsWindowVisible());
    EXPECT_FALSE(login->IsWindowVisible());
    ::SendMessageW(login->m_hWnd, WM_TOGGLE_SHOW, 0, 0);
    EXPECT_TRUE(game->IsWindowVisible());
    EXPECT_FALSE(login->IsWindowVisible());
}

TEST_F(HandoverRoadTest, HandoverWhileTheClientIsHiddenStillShowsTheGame)
{
    ::SendMessageW(login->m_hWnd, WM_TOGGLE_SHOW, 0, 0);
    ASSERT_FALSE(login->IsWindowVisible());
    PageNavigatesTo(server.Url(L"/game/?OPCLIENT=1"));
    ASSERT_TRUE(PumpUntil([&] { return session->GameWindow() && session->GameWindow()->IsWindowVisible(); }));
    EXPECT_FALSE(login->IsWindowVisible());
}

// Each way of ending the client from the game window, each with a client of its own.
struct GameWindowEnding {
    const char* name;
    UINT message;
    WPARAM wParam;
};
const GameWindowEnding kGameWindowEndings[] = {
    {"Closing", WM_CLOSE, 0},
    {"AnOk", WM_COMMAND, IDOK},
};

class HandoverEndingTest : public HandoverRoadTest, public ::testing::WithParamInterface<GameWindowEnding> {};

TEST_P(HandoverEndingTest, TheGameWindowEndsTheClientWithItsTrayIconAndHotKey)
{
    PageNavigatesTo(server.Url(L"/game/?opclient=1"));
    ASSERT_TRUE(PumpUntil([&] { return session->GameWindow() && session->GameWindow()->IsWindowVisible(); }));
    const GameWindowEnding ending = GetParam();
    ExpectEndedBy([ending](HWND hGame) { ::SendMessageW(hGame, ending.message, ending.wParam, 0); });
}

INSTANTIATE_TEST_SUITE_P(Endings, HandoverEndingTest, ::testing::ValuesIn(kGameWindowEndings),
                         [](const ::testing::TestParamInfo<GameWindowEnding>& info) { return info.param.name; });

TEST_F(HandoverRoadTest, ACancelSentToTheGameWindowOnlyHidesIt)
{
    PageNavigatesTo(server.Url(L"/game/?opclient=1"));
    ASSERT_TRUE(PumpUntil([&] { return session->GameWindow() && session->GameWindow()->IsWindowVisible(); }));
    CWnd* game = session->GameWindow();
    game->SendMessage(WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(game->IsWindow());
    EXPECT_FALSE(game->IsWindowVisible());
    EXPECT_TRUE(login->IsWindow());
    // The toggle brings it back.
    login->SendMessage(WM_TOGGLE_SHOW);
    EXPECT_TRUE(game->IsWindowVisible());
}

// Refuses the creation of every dialog owned by one window.
HWND g_hRefusedOwner = nullptr;
HHOOK g_hRefusal = nullptr;

LRESULT CALLBACK RefuseOwnedDialogs(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HCBT_CREATEWND && reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs->hwndParent == g_hRefusedOwner)
        return 1;
    return ::CallNextHookEx(g_hRefusal, nCode, wParam, lParam);
}

// A game window that notes whether the session knew it before its
// window was made.
class ObservedGameDlg : public CGameDlg {
public:
    explicit ObservedGameDlg(CClientSession& session, bool& knownFirst) : m_session(session), m_knownFirst(knownFirst) {}
    bool Open(CWnd& owner, IGameWindowHost& host, const std::wstring& address) override
    {
        m_knownFirst = m_session.GameWindow() == this;
        return CGameDlg::Open(owner, host, address);
    }

private:
    CClientSession& m_session;
    bool& m_knownFirst;
};

TEST_F(HandoverRoadTest, AGameWindowThatCannotBeCreatedLeavesTheLoginWindowOnTheScreen)
{
    bool knownFirst = false;
    session->SetGameWindowFactory([&] { return std::make_unique<ObservedGameDlg>(*session, knownFirst); });
    PageCompletes();
    COPStdDlg* companion = login->GetLoginPageDlg();
    ASSERT_TRUE(PumpUntil([&] { return companion->IsWindowVisible() != FALSE; }, 3000));

    g_hRefusedOwner = login->m_hWnd;
    g_hRefusal = ::SetWindowsHookExW(WH_CBT, &RefuseOwnedDialogs, nullptr, ::GetCurrentThreadId());
    ASSERT_NE(nullptr, g_hRefusal);
    PageNavigatesTo(server.Url(L"/game/?opclient=1&try=1"));
    const bool handled = PumpUntil([&] { return knownFirst; }, 10000);
    PumpPending();
    ::UnhookWindowsHookEx(g_hRefusal);
    ASSERT_TRUE(handled);

    // The player still has the login window and its page, and the toggle acts on it.
    EXPECT_EQ(nullptr, session->GameWindow());
    EXPECT_FALSE(session->IsLoggedIn());
    EXPECT_TRUE(login->IsWindowVisible());
    EXPECT_TRUE(companion->IsWindowVisible());
    EXPECT_TRUE(PageControlHasVisibleStyle());

    // The next hand-over opens the game as usual.
    knownFirst = false;
    PageNavigatesTo(server.Url(L"/game/?opclient=1&try=2"));
    ASSERT_TRUE(PumpUntil([&] { return session->GameWindow() && session->GameWindow()->IsWindowVisible(); }));
    EXPECT_TRUE(knownFirst);
    EXPECT_FALSE(login->IsWindowVisible());
}

}  // namespace
