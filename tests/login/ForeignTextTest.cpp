// The client's text messages posted by another program on the desktop: a
// hand-over to the login window, a title to the game window, each with a
// wParam that is no text of the client's own (a number that points nowhere,
// zero, the value of a text already taken). The client runs on, and nothing
// opens, hides or changes its caption.
#include "HandoverTesting.h"
#include "LoginWindowTesting.h"
#include "support/BrowserEvents.h"
#include "support/DebugOutputCapture.h"
#include "support/ForeignPost.h"
#include "support/HtmlViewTestPeer.h"
#include "support/PageFailureTesting.h"

#include <string>
#include <vector>

namespace {

class ForeignTextTest : public LoginWindowTest {
protected:
    // The login window on the screen, its page not yet revealed.
    void OpenClient()
    {
        CreateLoginWindow();
        dlg->ShowWindow(SW_SHOW);
        PumpPending();
    }

    // The real hand-over, taken by the login window; its wParam's value.
    WPARAM HandOver(const std::wstring& address)
    {
        const WPARAM value = PostHandover(dlg->m_hWnd, address);
        PumpPending();
        return value;
    }

    std::wstring Caption(HWND hWnd)
    {
        wchar_t caption[256] = {};
        ::GetWindowTextW(hWnd, caption, 256);
        return caption;
    }
};

TEST_F(ForeignTextTest, HandOversOfAnotherProgramOpenNothingAndHideNothing)
{
    OpenClient();
    const bool companionShown = dlg->Companion()->IsWindowVisible() != FALSE;

    DebugOutputCapture debugger;
    ASSERT_TRUE(PostMessagesFromAnotherProcess(
        dlg->m_hWnd, {{WM_GAME_HANDOVER, kForeignWParam, 0}, {WM_GAME_HANDOVER, 0, 0}, {WM_GAME_HANDOVER, 1, 0}}));
    PumpPending();

    // Still here, as it was.
    ASSERT_TRUE(dlg->IsWindow());
    EXPECT_FALSE(dlg->session.IsLoggedIn());
    EXPECT_TRUE(dlg->IsWindowVisible());
    EXPECT_EQ(companionShown, dlg->Companion()->IsWindowVisible() != FALSE);
    EXPECT_EQ(nullptr, dlg->session.GameWindow());
    EXPECT_TRUE(GameWindowsOfThisProcess().empty());
    EXPECT_TRUE(debugger.Traced({L"message " + std::to_wstring(WM_GAME_HANDOVER), L"ignored", L"4141414140"}));

    // The toggle still acts on the login window.
    dlg->SendMessage(WM_TOGGLE_SHOW);
    EXPECT_FALSE(dlg->IsWindowVisible());
}

TEST_F(ForeignTextTest, AHandOverAlreadyTakenPostedAgainByAnotherProgramChangesNothing)
{
    OpenClient();
    const WPARAM taken = HandOver(L"about:blank");
    ASSERT_NE(0u, taken);
    ASSERT_NE(nullptr, dlg->session.GameWindow());
    auto* game = static_cast<CGameDlg*>(dlg->session.GameWindow());
    ASSERT_TRUE(game->IsWindowVisible());
    // What the blank page's own navigation reports is over by then.
    PumpFor(300);
    ComPtr<NavigationRecorder> recorder = NavigationRecorder::ConnectTo(game->m_browser);
    ASSERT_TRUE(recorder);
    const std::wstring caption = Caption(game->m_hWnd);

    ASSERT_TRUE(PostMessagesFromAnotherProcess(dlg->m_hWnd, {{WM_GAME_HANDOVER, taken, 0},
                                                              {WM_GAME_HANDOVER, kForeignWParam, 0},
                                                              {WM_GAME_HANDOVER, 0, 0},
                                                              {WM_GAME_HANDOVER, taken, 0}}));
    PumpFor(200);

    ASSERT_TRUE(dlg->IsWindow());
    EXPECT_EQ(std::vector<HWND>{game->m_hWnd}, GameWindowsOfThisProcess());
    EXPECT_EQ(game, dlg->session.GameWindow());
    EXPECT_TRUE(game->IsWindowVisible());
    EXPECT_FALSE(dlg->IsWindowVisible());
    EXPECT_TRUE(recorder->navigations.empty()) << "the game page was sent somewhere";
    EXPECT_EQ(caption, Caption(game->m_hWnd));
    recorder->Disconnect();
}

TEST_F(ForeignTextTest, TitlesOfAnotherProgramLeaveTheCaptionAndTheTipAsTheyWere)
{
    OpenClient();
    ASSERT_NE(0u, HandOver(L"about:blank"));
    auto* game = static_cast<CGameDlg*>(dlg->session.GameWindow());
    ASSERT_NE(nullptr, game);
    // A real title of the game page, the first after a quiet while: posted at once.
    PumpFor(2 * CGameHtmlCtrl::kTitlePeriodMs);
    ASSERT_HRESULT_SUCCEEDED(FireTitleChange(CHtmlViewTestPeer::EventSink(game->m_browser), L"Arena"));
    const WPARAM taken = QueuedWParam(game->m_hWnd, WM_GAME_TITLE);
    ASSERT_NE(0u, taken);
    ASSERT_TRUE(PumpUntil([&] { return Caption(game->m_hWnd) == L"Arena"; }, 3000));
    ASSERT_EQ(std::wstring(L"Arena"), dlg->session.TrayRecord().szTip);

    DebugOutputCapture debugger;
    ASSERT_TRUE(PostMessagesFromAnotherProcess(game->m_hWnd, {{WM_GAME_TITLE, taken, 0},
                                                               {WM_GAME_TITLE, kForeignWParam, 0},
                                                               {WM_GAME_TITLE, 0, 0}}));
    PumpFor(200);

    ASSERT_TRUE(game->IsWindow());
    EXPECT_EQ(L"Arena", Caption(game->m_hWnd));
    EXPECT_EQ(std::wstring(L"Arena"), dlg->session.TrayRecord().szTip);
    EXPECT_TRUE(game->IsWindowVisible());
    EXPECT_TRUE(debugger.Traced({L"message " + std::to_wstring(WM_GAME_TITLE), L"ignored", L"4141414140"}));

    // The page's own titles still come through.
    ASSERT_HRESULT_SUCCEEDED(FireTitleChange(CHtmlViewTestPeer::EventSink(game->m_browser), L"Lobby"));
    EXPECT_TRUE(PumpUntil([&] { return Caption(game->m_hWnd) == L"Lobby"; }, 3000));
}

TEST_F(ForeignTextTest, AHandOverOfAnotherProgramWhileTheGameRunsLeavesItAlone)
{
    // The hand-over's number posted to the game window, and a title's to the
    // login window: each is only its own window's and message's.
    OpenClient();
    ASSERT_NE(0u, HandOver(L"about:blank"));
    auto* game = static_cast<CGameDlg*>(dlg->session.GameWindow());
    ASSERT_NE(nullptr, game);
    PumpFor(2 * CGameHtmlCtrl::kTitlePeriodMs);
    ASSERT_HRESULT_SUCCEEDED(FireTitleChange(CHtmlViewTestPeer::EventSink(game->m_browser), L"Arena"));
    const WPARAM title = QueuedWParam(game->m_hWnd, WM_GAME_TITLE);
    ASSERT_NE(0u, title);
    ComPtr<NavigationRecorder> recorder = NavigationRecorder::ConnectTo(game->m_browser);
    ASSERT_TRUE(recorder);

    // The title still queued, its value handed to the login window as an
    // address, and that message handled first.
    ASSERT_TRUE(PostMessagesFromAnotherProcess(dlg->m_hWnd, {{WM_GAME_HANDOVER, title, 0}}));
    MSG msg{};
    ASSERT_TRUE(::PeekMessageW(&msg, dlg->m_hWnd, WM_GAME_HANDOVER, WM_GAME_HANDOVER, PM_REMOVE));
    ASSERT_EQ(title, msg.wParam);
    ::DispatchMessageW(&msg);
    EXPECT_EQ(title, QueuedWParam(game->m_hWnd, WM_GAME_TITLE)) << "the title left its queue";
    PumpPending();
    EXPECT_TRUE(recorder->navigations.empty()) << "the title was taken for an address";
    EXPECT_EQ(L"Arena", Caption(game->m_hWnd)) << "the title reached the caption as its own message";
    recorder->Disconnect();
}

}  // namespace
