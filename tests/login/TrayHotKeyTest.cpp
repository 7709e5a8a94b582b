// Hiding and showing the client: the tray icon and its menu, the system-wide
// Ctrl+1, and what happens when the taskbar comes back or Ctrl+1 is taken.
#include "LoginWindowTesting.h"
#include "support/DebugOutputCapture.h"
#include "support/KeyInput.h"
#include "product/UiTexts.h"
#include "game/GameDlg.h"

#include <memory>
#include <vector>

namespace {

// The buffer starts zeroed, so a position with no item yields an empty string. At most 63
// characters and the terminator are copied.
std::wstring MenuText(HMENU hMenu, int position)
{
    wchar_t text[64] = {};
    ::GetMenuStringW(hMenu, static_cast<UINT>(position), text, 64, MF_BYPOSITION);
    return text;
}

// Another program's window that holds Ctrl+1 first.
class HotKeyHolder : public CWnd {
public:
    // Counts WM_HOTKEY whatever its id; this window registers only one.
    int hotKeys = 0;

    BOOL Create()
    {
        return CreateEx(0, L"STATIC", L"holder", WS_POPUP, RECT{0, 0, 1, 1}, nullptr, 0);
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_HOTKEY)
            ++hotKeys;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

using TrayHotKeyTest = LoginWindowTest;

TEST_F(TrayHotKeyTest, TrayIconAndHotKeyAreSetUpWithTheWindow)
{
    CreateLoginWindow();
    const NOTIFYICONDATAW& nid = dlg->session.TrayRecord();
    EXPECT_EQ(sizeof(NOTIFYICONDATAW), nid.cbSize);
    EXPECT_EQ(dlg->m_hWnd, nid.hWnd);
    EXPECT_EQ(200u, nid.uID);
    EXPECT_EQ(static_cast<UINT>(NIF_MESSAGE | NIF_ICON | NIF_TIP), nid.uFlags);
    EXPECT_EQ(WM_TRAY_NOTIFY, nid.uCallbackMessage);
    EXPECT_EQ(dlg->Icon(), nid.hIcon);
    EXPECT_EQ(std::wstring(L"Qelmarch"), nid.szTip);
    EXPECT_EQ(g_strTrayTip, nid.szTip);
    EXPECT_EQ(0u, nid.dwState);
    EXPECT_EQ(0u, nid.uVersion);
    EXPECT_EQ(L'\0', nid.szInfo[0]);

    EXPECT_TRUE(TrayIconPresent(nid));
    EXPECT_FALSE(CtrlOneIsFree());
}

TEST_F(TrayHotKeyTest, ToggleHidesAndShowsTheLoginWindowWithItsPage)
{
    CreateLoginWindow();
    CWnd* companion = dlg->Companion();
    dlg->ShowWindow(SW_SHOW);
    ASSERT_FALSE(companion->IsWindowVisible());

    // SendMessage returns only after the window has handled the message, so visibility can be read
    // at once, with no pumping.
    EXPECT_EQ(0, dlg->SendMessage(WM_TOGGLE_SHOW));
    EXPECT_FALSE(dlg->IsWindowVisible());
    EXPECT_FALSE(companion->IsWindowVisible());

    // Showing brings the page along even before it has been revealed.
    dlg->SendMessage(WM_TOGGLE_SHOW);
    EXPECT_TRUE(dlg->IsWindowVisible());
    EXPECT_TRUE(companion->IsWindowVisible());

    // A minimised window is a visible one: it gets hidden, then shown as it was.
    dlg->ShowWindow(SW_MINIMIZE);
    // A minimised window keeps WS_VISIBLE, which is what IsWindowVisible reads. That is why the
    // next toggle has to hide it rather than restore it.
    ASSERT_TRUE(::IsIconic(dlg->m_hWnd));
    dlg->SendMessage(WM_TOGGLE_SHOW);
    EXPECT_FALSE(dlg->IsWindowVisible());
    EXPECT_FALSE(companion->IsWindowVisible());
    dlg->SendMessage(WM_TOGGLE_SHOW);
    EXPECT_TRUE(dlg->IsWindowVisible());
    EXPECT_TRUE(::IsIconic(dlg->m_hWnd)) << "shown, not restored";
}

TEST_F(TrayHotKeyTest, AfterTheHandOverTheToggleActsOnTheGameWindowOnly)
{
    CreateLoginWindow();
    CWnd* companion = dlg->Companion();
    // The hand-over leaves the login window and its page hidden, the game window shown.
    ASSERT_TRUE(PostText(dlg->m_hWnd, WM_GAME_HANDOVER, L"about:blank"));
    PumpPending();
    ASSERT_TRUE(dlg->session.IsLoggedIn());
    CWnd* game = dlg->session.GameWindow();
    ASSERT_NE(nullptr, game);
    ASSERT_TRUE(game->IsWindowVisible());
    ASSERT_FALSE(dlg->IsWindowVisible());
    ASSERT_FALSE(companion->IsWindowVisible());

    dlg->SendMessage(WM_TOGGLE_SHOW);
    EXPECT_FALSE(game->IsWindowVisible());
    PressCtrlOne();
    ASSERT_TRUE(PumpUntil([&] { return game->IsWindowVisible() != FALSE; }, 3000));
    EXPECT_FALSE(dlg->IsWindowVisible());
    EXPECT_FALSE(companion->IsWindowVisible());

    // Minimised still counts as visible.
    game->ShowWindow(SW_MINIMIZE);
    dlg->SendMessage(WM_TOGGLE_SHOW);
    EXPECT_FALSE(game->IsWindowVisible());
    dlg->SendMessage(WM_TOGGLE_SHOW);
    EXPECT_TRUE(game->IsWindowVisible());
    EXPECT_FALSE(dlg->IsWindowVisible());
    EXPECT_FALSE(companion->IsWindowVisible());

    // Leaving from the tray takes the game window along.
    const HWND hGame = game->m_hWnd;
    dlg->SendMessage(WM_COMMAND, ID_TRAY_EXIT, 0);
    EXPECT_FALSE(::IsWindow(hGame));
    EXPECT_TRUE(TakeQuitMessage());
}

TEST_F(TrayHotKeyTest, CtrlOneFromTheKeyboardTogglesTheClient)
{
    CreateLoginWindow();
    CWnd* companion = dlg->Companion();
    dlg->ShowWindow(SW_SHOW);
    // Messages left over from creating and showing the window are handled first, so the change
    // awaited below comes from the key press.
    PumpPending();

    PressCtrlOne();
    ASSERT_TRUE(PumpUntil([&] { return !dlg->IsWindowVisible(); }, 3000));
    EXPECT_FALSE(companion->IsWindowVisible());

    PressCtrlOne();
    ASSERT_TRUE(PumpUntil([&] { return dlg->IsWindowVisible() != FALSE; }, 3000));
    EXPECT_TRUE(companion->IsWindowVisible());
}

TEST_F(TrayHotKeyTest, OnlyItsOwnHotKeyToggles)
{
    CreateLoginWindow();
    dlg->ShowWindow(SW_SHOW);

    // Both messages carry the same lParam, Ctrl in the low word and the key in the high one. Only
    // the id in wParam differs, so the id alone must decide.
    EXPECT_EQ(0, dlg->SendMessage(WM_HOTKEY, 2, MAKELPARAM(MOD_CONTROL, 0x31)));
    EXPECT_TRUE(dlg->IsWindowVisible());
    // Its own id toggles at once, before the call returns.
    EXPECT_EQ(0, dlg->SendMessage(WM_HOTKEY, 1, MAKELPARAM(MOD_CONTROL, 0x31)));
    EXPECT_FALSE(dlg->IsWindowVisible());
}

TEST_F(TrayHotKeyTest, TrayLeftButtonDownTogglesAndOtherMouseMessagesDoNothing)
{
    CreateLoginWindow();
    dlg->ShowWindow(SW_SHOW);

    for (UINT mouse : {WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_RBUTTONUP, WM_MOUSEMOVE, WM_MBUTTONDOWN}) {
        SCOPED_TRACE(mouse);
        EXPECT_EQ(1, dlg->SendMessage(WM_TRAY_NOTIFY, 200, mouse));
        PumpPending();
        EXPECT_TRUE(dlg->IsWindowVisible());
        EXPECT_EQ(0, dlg->session.trayMenusTracked);
    }

    // Posted: the toggle runs after the notification has returned.
    EXPECT_EQ(1, dlg->SendMessage(WM_TRAY_NOTIFY, 200, WM_LBUTTONDOWN));
    EXPECT_TRUE(dlg->IsWindowVisible());
    PumpPending();
    EXPECT_FALSE(dlg->IsWindowVisible());
    EXPECT_FALSE(dlg->Companion()->IsWindowVisible());

    EXPECT_EQ(1, dlg->SendMessage(WM_TRAY_NOTIFY, 200, WM_LBUTTONDOWN));
    PumpPending();
    EXPECT_TRUE(dlg->IsWindowVisible());
    EXPECT_TRUE(dlg->Companion()->IsWindowVisible());
}

TEST_F(TrayHotKeyTest, TrayMenuOffersToggleAndExit)
{
    CreateLoginWindow();
    dlg->ShowWindow(SW_SHOW);
    const NOTIFYICONDATAW nid = dlg->session.TrayRecord();
    ::SetCursorPos(321, 234);
    POINT ptCursor{};
    ::GetCursorPos(&ptCursor);

    UINT choice = ID_TRAY_TOGGLE;
    std::vector<std::wstring> seen;
    dlg->session.onTrackTrayMenu = [&](HMENU hPopup, POINT pt) {
        ASSERT_EQ(2, ::GetMenuItemCount(hPopup));
        EXPECT_EQ(static_cast<UINT>(ID_TRAY_TOGGLE), ::GetMenuItemID(hPopup, 0));
        EXPECT_EQ(static_cast<UINT>(ID_TRAY_EXIT), ::GetMenuItemID(hPopup, 1));
        seen.push_back(MenuText(hPopup, 0));
        seen.push_back(MenuText(hPopup, 1));
        EXPECT_EQ(ptCursor.x, pt.x);
        EXPECT_EQ(ptCursor.y, pt.y);
        EXPECT_EQ(dlg->m_hWnd, ::GetForegroundWindow());
        if (choice)
            dlg->PostMessage(WM_COMMAND, choice, 0);
    };

    EXPECT_EQ(1, dlg->SendMessage(WM_TRAY_NOTIFY, 200, WM_RBUTTONDOWN));
    EXPECT_EQ(1, dlg->session.trayMenusTracked);
    EXPECT_EQ((std::vector<std::wstring>{L"打开/隐藏 (Ctrl+1)", L"退出"}), seen);
    ASSERT_TRUE(PumpUntil([&] { return !dlg->IsWindowVisible(); }, 2000));

    // Dismissed without a choice: nothing happens.
    choice = 0;
    dlg->SendMessage(WM_TRAY_NOTIFY, 200, WM_RBUTTONDOWN);
    PumpFor(100);
    EXPECT_EQ(2, dlg->session.trayMenusTracked);
    EXPECT_FALSE(dlg->IsWindowVisible());
    EXPECT_TRUE(dlg->IsWindow());

    choice = ID_TRAY_EXIT;
    const HWND hLogin = dlg->m_hWnd;
    dlg->SendMessage(WM_TRAY_NOTIFY, 200, WM_RBUTTONDOWN);
    ASSERT_TRUE(PumpUntil([&] { return !::IsWindow(hLogin); }, 2000));
    EXPECT_TRUE(TakeQuitMessage());
    EXPECT_FALSE(TrayIconPresent(nid));
    EXPECT_TRUE(CtrlOneIsFree());
}

TEST_F(TrayHotKeyTest, CtrlOneTakenElsewhereLeavesTheTrayWorking)
{
    HotKeyHolder holder;
    ASSERT_TRUE(holder.Create());
    ASSERT_TRUE(::RegisterHotKey(holder.m_hWnd, 1, MOD_CONTROL, 0x31));

    {
        // The refusal is seen, with the system's reason.
        DebugOutputCapture debugger;
        CreateLoginWindow();
        EXPECT_TRUE(debugger.Traced(
            {L"RegisterHotKey", L"failed, error " + std::to_wstring(ERROR_HOTKEY_ALREADY_REGISTERED)}));
    }
    dlg->ShowWindow(SW_SHOW);
    EXPECT_TRUE(TrayIconPresent(dlg->session.TrayRecord()));

    PressCtrlOne();
    ASSERT_TRUE(PumpUntil([&] { return holder.hotKeys == 1; }, 3000));
    PumpFor(100);
    EXPECT_TRUE(dlg->IsWindowVisible());

    dlg->SendMessage(WM_TRAY_NOTIFY, 200, WM_LBUTTONDOWN);
    PumpPending();
    EXPECT_FALSE(dlg->IsWindowVisible());

    // Leaving frees only what the client holds: the other program keeps Ctrl+1.
    const NOTIFYICONDATAW nid = dlg->session.TrayRecord();
    dlg->SendMessage(WM_COMMAND, ID_TRAY_EXIT, 0);
    EXPECT_FALSE(TrayIconPresent(nid));
    EXPECT_FALSE(CtrlOneIsFree());
    ::UnregisterHotKey(holder.m_hWnd, 1);
    holder.DestroyWindow();
}

TEST_F(TrayHotKeyTest, TheTrayTipKeepsWhatItsRecordHoldsOfAText)
{
    CreateLoginWindow();
    std::wstring emoji;
    for (int i = 0; i < 100; ++i)
        emoji += L"\xD83D\xDE00";
    const struct {
        const char* what;
        std::wstring text;
        std::wstring tip;
    } rows[] = {
        {"100,000 characters: the first 126", std::wstring(100000, L'T'), std::wstring(126, L'T')},
        {"100 emoji: 63 of them", emoji, emoji.substr(0, 126)},
        {"an odd start splits the 63rd emoji", L"a" + emoji, L"a" + emoji.substr(0, 125)},
        {"a short text whole", L"Qelmarch - world 3", L"Qelmarch - world 3"},
        {"an empty text empties it", L"", L""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const size_t callsBefore = dlg->session.ShellCalls().size();
        dlg->session.SetTrayTip(row.text);
        EXPECT_TRUE(row.tip == dlg->session.TrayRecord().szTip);
        // What the shell was handed, not only what the window keeps: at once
        // after a quiet while, else at the end of the tip's period.
        ASSERT_TRUE(PumpUntil([&] { return dlg->session.ShellCalls().size() > callsBefore; }, 2000));
        PumpFor(50);
        const std::vector<TestClientSession::ShellCall> calls = dlg->session.ShellCalls();
        ASSERT_EQ(callsBefore + 1, calls.size());
        EXPECT_EQ(static_cast<DWORD>(NIM_MODIFY), calls.back().message);
        EXPECT_NE(0u, calls.back().record.uFlags & NIF_TIP);
        EXPECT_TRUE(row.tip == calls.back().record.szTip);
        EXPECT_TRUE(TrayIconPresent(dlg->session.TrayRecord()));
    }
}

// Counts the tip's calls to the shell since `from`.
size_t TipCallsSince(const TestLoginDlg& dlg, size_t from)
{
    const std::vector<TestClientSession::ShellCall> calls = dlg.session.ShellCalls();
    size_t count = 0;
    for (size_t i = from; i < calls.size(); ++i)
        count += calls[i].message == static_cast<DWORD>(NIM_MODIFY);
    return count;
}

TEST_F(TrayHotKeyTest, TipsInARowReachTheShellOncePerPeriodTheLastOneAlways)
{
    CreateLoginWindow();
    // A quiet while: the next tip goes at once.
    PumpFor(2 * CTrayIcon::kTipPeriodMs);
    size_t before = dlg->session.ShellCalls().size();
    for (int i = 0; i < 1000; ++i)
        dlg->session.SetTrayTip(L"Qelmarch - " + std::to_wstring(i));
    EXPECT_EQ(L"Qelmarch - 999", std::wstring(dlg->session.TrayRecord().szTip));
    EXPECT_EQ(1u, TipCallsSince(*dlg, before)) << "only the first tip of a quiet while goes at once";
    EXPECT_EQ(L"Qelmarch - 0", std::wstring(dlg->session.ShellCalls().back().record.szTip));

    // One timer hands the shell the latest.
    ASSERT_TRUE(PumpUntil([&] { return TipCallsSince(*dlg, before) == 2; }, 2000));
    EXPECT_EQ(L"Qelmarch - 999", std::wstring(dlg->session.ShellCalls().back().record.szTip));
    // And then nothing runs: no timer is left set.
    EXPECT_FALSE(::KillTimer(dlg->m_hWnd, CTrayIcon::kTipTimerId));
    PumpFor(3 * CTrayIcon::kTipPeriodMs);
    EXPECT_EQ(2u, TipCallsSince(*dlg, before));

    // After a quiet while, at once again.
    before = dlg->session.ShellCalls().size();
    dlg->session.SetTrayTip(L"Qelmarch - world 3");
    EXPECT_EQ(1u, TipCallsSince(*dlg, before));
    EXPECT_EQ(L"Qelmarch - world 3", std::wstring(dlg->session.ShellCalls().back().record.szTip));
    EXPECT_FALSE(::KillTimer(dlg->m_hWnd, CTrayIcon::kTipTimerId));
}

TEST_F(TrayHotKeyTest, RecreatedTaskbarGetsTheIconBack)
{
    CreateLoginWindow();
    // What a restarted shell has lost, with the tip the game page set since
    // (which the lost icon could not take).
    NOTIFYICONDATAW lost = dlg->session.TrayRecord();
    ASSERT_TRUE(::Shell_NotifyIconW(NIM_DELETE, &lost));
    dlg->session.SetTrayTip(L"Qelmarch - world 3");
    ASSERT_FALSE(TrayIconPresent(dlg->session.TrayRecord()));

    const size_t callsBefore = dlg->session.ShellCalls().size();

    ::SendNotifyMessageW(HWND_BROADCAST, ::RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    EXPECT_TRUE(PumpUntil([&] { return TrayIconPresent(dlg->session.TrayRecord()); }, 2000));
    const std::vector<TestClientSession::ShellCall> calls = dlg->session.ShellCalls();
    ASSERT_EQ(callsBefore + 1, calls.size());
    const TestClientSession::ShellCall& added = calls.back();
    EXPECT_EQ(static_cast<DWORD>(NIM_ADD), added.message);
    EXPECT_EQ(static_cast<UINT>(NIF_MESSAGE | NIF_ICON | NIF_TIP), added.record.uFlags);
    EXPECT_EQ(std::wstring(L"Qelmarch - world 3"), added.record.szTip);
    EXPECT_EQ(dlg->session.TrayRecord().hIcon, added.record.hIcon);
    EXPECT_EQ(WM_TRAY_NOTIFY, added.record.uCallbackMessage);
}

TEST_F(TrayHotKeyTest, AnIconTheShellRefusesIsTraced)
{
    CreateLoginWindow();
    dlg->session.shellRefusesAdd = true;
    DebugOutputCapture debugger;
    ::SendNotifyMessageW(HWND_BROADCAST, ::RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    EXPECT_TRUE(PumpUntil([&] { return !debugger.Lines().empty(); }, 2000));
    EXPECT_TRUE(debugger.Traced({L"Shell_NotifyIconW(NIM_ADD)", L"failed, error " + std::to_wstring(ERROR_TIMEOUT)}));
}

}  // namespace
