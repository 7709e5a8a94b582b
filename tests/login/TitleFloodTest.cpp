// A game page that changes its title ten thousand times in one go (a script
// counting in its title): the client still answers the toggle at once, the
// shell hears of a few tips only, and the caption and the tip end with the
// last title.
#include "HandoverTesting.h"
#include "LoginWindowTesting.h"
#include "support/BrowserEvents.h"
#include "support/HtmlViewTestPeer.h"

#include <string>
#include <vector>

namespace {

constexpr int kTitles = 10000;
// Far more than the client needs, far less than 10,000 calls to the shell
// (2.6 ms each under Wine) could ever take.
constexpr double kToggleBoundMs = 500;

double MillisecondsSince(const LARGE_INTEGER& start)
{
    LARGE_INTEGER now{}, frequency{};
    ::QueryPerformanceCounter(&now);
    ::QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(now.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
}

size_t ModifyCallsSince(const TestLoginDlg& dlg, size_t from)
{
    const std::vector<TestClientSession::ShellCall> calls = dlg.session.ShellCalls();
    size_t count = 0;
    for (size_t i = from; i < calls.size(); ++i)
        count += calls[i].message == static_cast<DWORD>(NIM_MODIFY);
    return count;
}

using TitleFloodTest = LoginWindowTest;

TEST_F(TitleFloodTest, TenThousandTitlesInOneGoLeaveTheToggleAnsweringAndEndWithTheLast)
{
    CreateLoginWindow();
    ASSERT_TRUE(PostText(dlg->m_hWnd, WM_GAME_HANDOVER, L"about:blank"));
    PumpPending();
    auto* game = static_cast<CGameDlg*>(dlg->session.GameWindow());
    ASSERT_NE(nullptr, game);
    ASSERT_TRUE(game->IsWindowVisible());
    IDispatch* sink = CHtmlViewTestPeer::EventSink(game->m_browser);
    ASSERT_NE(nullptr, sink);
    PumpFor(300);
    const size_t callsBefore = dlg->session.ShellCalls().size();

    // The engine reports each title on the window's thread, one after the
    // other, before the thread gets back to its messages.
    LARGE_INTEGER start{};
    ::QueryPerformanceCounter(&start);
    const std::wstring last = L"Qelmarch - North-3 - " + std::to_wstring(kTitles - 1);
    for (int i = 0; i < kTitles; ++i)
        ASSERT_HRESULT_SUCCEEDED(FireTitleChange(sink, L"Qelmarch - North-3 - " + std::to_wstring(i)));
    const double titlesMs = MillisecondsSince(start);
    // Then the player presses Ctrl+1, or clicks the tray icon.
    ASSERT_TRUE(dlg->PostMessage(WM_TOGGLE_SHOW, 0, 0));
    bool hidden = false;
    while (!hidden && MillisecondsSince(start) < 120000) {
        MSG msg{};
        if (!::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
            continue;
        }
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
        hidden = !game->IsWindowVisible();
    }
    const double toggledMs = MillisecondsSince(start);
    ASSERT_TRUE(hidden) << "the toggle never ran";
    EXPECT_LT(toggledMs, kToggleBoundMs) << "the titles took " << titlesMs << " ms, the toggle ran "
                                         << toggledMs - titlesMs << " ms after them";

    // Nothing is lost: the last title reaches both, a moment later.
    ASSERT_TRUE(PumpUntil([&] { return game->GetWindowText() == last; }, 3000)) << "caption: " << ::testing::PrintToString(game->GetWindowText());
    EXPECT_TRUE(last == dlg->session.TrayRecord().szTip);
    ASSERT_TRUE(PumpUntil([&] { return last == dlg->session.ShellCalls().back().record.szTip; }, 3000))
        << "the shell was never handed the last tip";
    PumpFor(300);
    const size_t modifies = ModifyCallsSince(*dlg, callsBefore);
    EXPECT_LE(modifies, 3u) << "the shell was handed " << modifies << " tips for " << kTitles << " titles";
    EXPECT_TRUE(last == dlg->session.ShellCalls().back().record.szTip);
    EXPECT_EQ(game->GetWindowText(), last);

    // And then all is quiet: no timer runs for titles or tips.
    EXPECT_FALSE(game->m_browser.IsTitleWaiting());
    EXPECT_FALSE(::KillTimer(game->m_browser.m_hWnd, CGameHtmlCtrl::kTitleTimerId));
    EXPECT_FALSE(::KillTimer(dlg->m_hWnd, CTrayIcon::kTipTimerId));
}

}  // namespace
