// The client's one game window: however many hand-overs come (a double click
// on the portal's "enter the game", a script that runs twice, one while the
// game is open or hidden by Ctrl+1), there is one game window, sent to the
// newest address and shown, and one Ctrl+1 hides all there is of the client.
#include "HandoverTesting.h"
#include "LoginWindowTesting.h"
#include "support/KeyInput.h"
#include "support/LoopbackHttpServer.h"
#include "support/PageFailureTesting.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// A game window that, once opened, records its page's navigations.
class RecordedGameDlg : public CGameDlg {
public:
    explicit RecordedGameDlg(std::vector<ComPtr<NavigationRecorder>>& recorders) : m_recorders(recorders) {}
    bool Open(CWnd& owner, IGameWindowHost& host, const std::wstring& address) override
    {
        if (!CGameDlg::Open(owner, host, address))
            return false;
        m_recorders.push_back(NavigationRecorder::ConnectTo(m_browser));
        return true;
    }

private:
    std::vector<ComPtr<NavigationRecorder>>& m_recorders;
};

class OneGameWindowTest : public LoginWindowTest {
protected:
    void SetUp() override
    {
        LoginWindowTest::SetUp();
        ASSERT_TRUE(server.Start());
        CreateLoginWindow();
        ASSERT_NE(nullptr, dlg);
        dlg->session.SetGameWindowFactory([this] {
            ++windowsMade;
            return std::make_unique<RecordedGameDlg>(recorders);
        });
        dlg->ShowWindow(SW_SHOW);
        PumpPending();
    }
    void TearDown() override
    {
        for (ComPtr<NavigationRecorder>& recorder : recorders)
            if (recorder)
                recorder->Disconnect();
        LoginWindowTest::TearDown();
        server.Stop();
    }

    std::wstring Round(int round) const { return server.Url(L"/game/play?opclient=1&round=" + std::to_wstring(round)); }
    std::string RoundRequest(int round) const { return "GET /game/play?opclient=1&round=" + std::to_string(round) + " "; }

    // The game windows of the process that can be seen.
    size_t VisibleGameWindows() const
    {
        size_t visible = 0;
        for (HWND hWnd : GameWindowsOfThisProcess())
            visible += ::IsWindowVisible(hWnd) ? 1 : 0;
        return visible;
    }

    // The hand-over of round `round`, taken by the login window, whose
    // address the game page has then asked the server for.
    ::testing::AssertionResult HandOver(int round)
    {
        if (!PostHandover(dlg->m_hWnd, Round(round)))
            return ::testing::AssertionFailure() << "round " << round << " could not be posted";
        if (!PumpUntil([&] { return server.Saw(RoundRequest(round)); }, 10000))
            return ::testing::AssertionFailure() << "round " << round << " never reached the server";
        return ::testing::AssertionSuccess();
    }

    // One game window, shown, its page sent last to round `round`'s address.
    void ExpectOneWindowShowing(int round)
    {
        const std::vector<HWND> games = GameWindowsOfThisProcess();
        ASSERT_EQ(1u, games.size()) << "game windows of the process";
        EXPECT_EQ(1, windowsMade);
        ASSERT_NE(nullptr, dlg->session.GameWindow());
        EXPECT_EQ(games.front(), dlg->session.GameWindow()->m_hWnd);
        EXPECT_TRUE(dlg->session.GameWindow()->IsWindowVisible());
        EXPECT_FALSE(::IsIconic(games.front()));
        EXPECT_FALSE(dlg->IsWindowVisible());
        ASSERT_EQ(1u, recorders.size());
        ASSERT_TRUE(recorders.front());
        ASSERT_FALSE(recorders.front()->navigations.empty());
        EXPECT_TRUE(recorders.front()->navigations.back() == Round(round))
            << "the page went last to another address than round " << round;
    }

    // One Ctrl+1 from the keyboard hides every window of the client.
    void ExpectOneCtrlOneHidesAll()
    {
        PressCtrlOne();
        ASSERT_TRUE(PumpUntil([&] { return VisibleGameWindows() == 0; }, 3000))
            << VisibleGameWindows() << " game windows still show after one Ctrl+1";
        EXPECT_FALSE(dlg->IsWindowVisible());
        PressCtrlOne();
        ASSERT_TRUE(PumpUntil([&] { return VisibleGameWindows() == 1; }, 3000));
        EXPECT_FALSE(dlg->IsWindowVisible());
    }

    LoopbackHttpServer server;
    std::vector<ComPtr<NavigationRecorder>> recorders;
    int windowsMade = 0;
};

TEST_F(OneGameWindowTest, TwoHandOversInARowOpenOneWindowOnTheSecondAddress)
{
    // Both queued before the first is taken, as a double click posts them.
    ASSERT_NE(0u, PostHandover(dlg->m_hWnd, Round(1)));
    ASSERT_TRUE(HandOver(2));
    PumpFor(200);
    ExpectOneWindowShowing(2);
    ExpectOneCtrlOneHidesAll();
}

TEST_F(OneGameWindowTest, ThreeHandOversInARowOpenOneWindowOnTheThirdAddress)
{
    ASSERT_NE(0u, PostHandover(dlg->m_hWnd, Round(1)));
    ASSERT_NE(0u, PostHandover(dlg->m_hWnd, Round(2)));
    ASSERT_TRUE(HandOver(3));
    PumpFor(200);
    ExpectOneWindowShowing(3);
    ExpectOneCtrlOneHidesAll();

    // Leaving takes the one window along.
    dlg->SendMessage(WM_COMMAND, ID_TRAY_EXIT, 0);
    EXPECT_TRUE(GameWindowsOfThisProcess().empty());
    EXPECT_TRUE(TakeQuitMessage());
}

TEST_F(OneGameWindowTest, AHandOverWhileTheGameIsOpenSendsItThereAndBringsItForward)
{
    ASSERT_TRUE(HandOver(1));
    ASSERT_TRUE(PumpUntil([&] { return VisibleGameWindows() == 1; }, 3000));
    CWnd* const game = dlg->session.GameWindow();

    // Another window in front of it meanwhile.
    CWnd other;
    ASSERT_TRUE(other.CreateEx(0, L"STATIC", L"other", WS_POPUP | WS_VISIBLE, RECT{0, 0, 200, 200}, nullptr, 0));
    ::SetForegroundWindow(other.m_hWnd);
    PumpFor(100);

    ASSERT_TRUE(HandOver(2));
    PumpFor(200);
    ExpectOneWindowShowing(2);
    EXPECT_EQ(game, dlg->session.GameWindow());
    EXPECT_EQ(game->m_hWnd, ::GetForegroundWindow()) << "the game window was left behind another";
    other.DestroyWindow();
    ExpectOneCtrlOneHidesAll();
}

TEST_F(OneGameWindowTest, AHandOverWhileCtrlOneHidesTheGameShowsItOnTheNewAddress)
{
    ASSERT_TRUE(HandOver(1));
    ASSERT_TRUE(PumpUntil([&] { return VisibleGameWindows() == 1; }, 3000));
    PressCtrlOne();
    ASSERT_TRUE(PumpUntil([&] { return VisibleGameWindows() == 0; }, 3000));

    ASSERT_TRUE(HandOver(2));
    PumpFor(200);
    ExpectOneWindowShowing(2);
    ExpectOneCtrlOneHidesAll();
}

TEST_F(OneGameWindowTest, AHandOverWhileTheGameIsMinimisedRestoresIt)
{
    ASSERT_TRUE(HandOver(1));
    ASSERT_TRUE(PumpUntil([&] { return VisibleGameWindows() == 1; }, 3000));
    dlg->session.GameWindow()->ShowWindow(SW_MINIMIZE);
    ASSERT_TRUE(::IsIconic(dlg->session.GameWindow()->m_hWnd));
    // Then hidden as well: a minimised window is a visible one to the toggle.
    dlg->SendMessage(WM_TOGGLE_SHOW);
    ASSERT_EQ(0u, VisibleGameWindows());

    ASSERT_TRUE(HandOver(2));
    PumpFor(200);
    ExpectOneWindowShowing(2);
}

}  // namespace
