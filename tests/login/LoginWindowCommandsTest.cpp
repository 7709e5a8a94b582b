// What the login window does when asked: the portal buttons, minimise, exit,
// the keys and close requests that must not close it, and the reveal of the
// login page after it has loaded.
#include "LoginWindowTesting.h"

#include <vector>

namespace {

void SendKeys(std::vector<std::pair<WORD, bool>> keys)
{
    std::vector<INPUT> inputs;
    for (const auto& key : keys) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key.first;
        input.ki.dwFlags = key.second ? 0 : KEYEVENTF_KEYUP;
        inputs.push_back(input);
    }
    ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

TEST_F(LoginWindowTest, PortalButtonsHandTheirAddressesToTheShell)
{
    CreateLoginWindow();
    dlg->SetOfficialSiteUrl(L"http://site.test/");
    dlg->SetRechargeUrl(L"http://portal.test/billing/?project=5");
    dlg->SetForumUrl(L"http://bbs.test/bbs/index.php?gid=66");
    dlg->SetServiceUrl(L"http://portal.test/cservice/");

    for (int id : {IDC_SERVICE, IDC_FORUM, IDC_RECHARGE, IDC_OFFICIAL_SITE})
        dlg->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                         reinterpret_cast<LPARAM>(dlg->GetDlgItem(id)));
    EXPECT_EQ((std::vector<std::wstring>{L"http://portal.test/cservice/", L"http://bbs.test/bbs/index.php?gid=66",
                                         L"http://portal.test/billing/?project=5", L"http://site.test/"}),
              dlg->opened);

    // Real clicks on the official-site button, at its place in the skin:
    // before the login page is revealed, and after, when the companion
    // covers the whole window and the click has to pass through its key.
    dlg->ShowWindow(SW_SHOW);
    PumpPending();
    CWnd* companion = dlg->Companion();
    for (const bool pageShown : {false, true}) {
        SCOPED_TRACE(pageShown ? "login page shown" : "login page not yet shown");
        if (pageShown) {
            dlg->SendMessage(WM_LOGIN_PAGE_LOADED);
            ASSERT_TRUE(PumpUntil([&] { return companion->IsWindowVisible() != FALSE; }, 3000));
            RECT rcCompanion{};
            companion->GetWindowRect(&rcCompanion);
            RECT rcLogin{};
            dlg->GetWindowRect(&rcLogin);
            ASSERT_TRUE(::EqualRect(&rcCompanion, &rcLogin));
            PumpFor(100);
        }
        ASSERT_TRUE(ClickForAnAddress(POINT{830 + 58, 180 + 20}));
        EXPECT_EQ((std::vector<std::wstring>{L"http://site.test/"}), dlg->opened);
        EXPECT_TRUE(dlg->IsWindowVisible());
    }
}

TEST_F(LoginWindowTest, PortalButtonWithoutAddressDoesNothing)
{
    CreateLoginWindow();
    dlg->SetForumUrl(L"http://bbs.test/");
    for (int id : {IDC_OFFICIAL_SITE, IDC_RECHARGE, IDC_SERVICE})
        dlg->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(dlg->GetDlgItem(id)));
    EXPECT_TRUE(dlg->opened.empty());
    EXPECT_TRUE(dlg->IsWindow());
}

TEST_F(LoginWindowTest, EnterEscapeAndCloseRequestsLeaveTheWindowOpen)
{
    CreateLoginWindow();
    dlg->ShowWindow(SW_SHOW);
    ::SetForegroundWindow(dlg->m_hWnd);
    PumpPending();

    SendKeys({{VK_RETURN, true}, {VK_RETURN, false}});
    EXPECT_TRUE(PumpUntil([&] { return dlg->okCalls == 1; }, 3000));
    SendKeys({{VK_ESCAPE, true}, {VK_ESCAPE, false}});
    EXPECT_TRUE(PumpUntil([&] { return dlg->cancelCalls == 1; }, 3000));
    dlg->SendMessage(WM_CLOSE);
    EXPECT_TRUE(PumpUntil([&] { return dlg->cancelCalls == 2; }, 3000));

    PumpFor(200);
    EXPECT_TRUE(dlg->IsWindow());
    EXPECT_TRUE(dlg->IsWindowVisible());
    EXPECT_EQ(static_cast<CWnd*>(dlg), app.m_pMainWnd);
    EXPECT_TRUE(dlg->opened.empty());
    EXPECT_FALSE(TakeQuitMessage());
}

TEST_F(LoginWindowTest, MinimiseButtonMinimisesTheWindow)
{
    CreateLoginWindow();
    dlg->ShowWindow(SW_SHOW);
    dlg->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_MINIMIZE, BN_CLICKED),
                     reinterpret_cast<LPARAM>(dlg->GetDlgItem(IDC_MINIMIZE)));
    PumpPending();
    EXPECT_TRUE(::IsIconic(dlg->m_hWnd));
    EXPECT_TRUE(dlg->IsWindow());
}

TEST_F(LoginWindowTest, BothExitCommandsEndTheClientAndReleaseTrayAndHotKey)
{
    for (int command : {IDC_CLOSE, ID_TRAY_EXIT}) {
        SCOPED_TRACE(command);
        CreateLoginWindow();
        if (HasFatalFailure())
            return;
        const HWND hLogin = dlg->m_hWnd;
        const HWND hCompanion = dlg->Companion()->m_hWnd;
        const NOTIFYICONDATAW nid = dlg->session.TrayRecord();
        ASSERT_TRUE(TrayIconPresent(nid));
        ASSERT_FALSE(CtrlOneIsFree());

        dlg->SendMessage(WM_COMMAND, MAKEWPARAM(command, 0), 0);

        EXPECT_FALSE(::IsWindow(hLogin));
        EXPECT_FALSE(::IsWindow(hCompanion));
        EXPECT_EQ(nullptr, app.m_pMainWnd);
        EXPECT_TRUE(TakeQuitMessage());
        EXPECT_FALSE(TrayIconPresent(nid));
        EXPECT_TRUE(CtrlOneIsFree());

        delete dlg;
        dlg = nullptr;
    }
}

TEST_F(LoginWindowTest, LoginPageAppearsOneSecondAfterTheLatestLoad)
{
    CreateLoginWindow();
    dlg->ShowWindow(SW_SHOW);
    CWnd* companion = dlg->Companion();
    PumpFor(100);
    ASSERT_FALSE(companion->IsWindowVisible());

    EXPECT_EQ(0, dlg->SendMessage(WM_LOGIN_PAGE_LOADED));
    PumpFor(500);
    // A second load within the second starts the count again.
    EXPECT_EQ(0, dlg->SendMessage(WM_LOGIN_PAGE_LOADED));
    const ULONGLONG secondLoad = ::GetTickCount64();
    PumpFor(700);
    EXPECT_FALSE(companion->IsWindowVisible()) << "shown one second after the first load";

    ASSERT_TRUE(PumpUntil([&] { return companion->IsWindowVisible() != FALSE; }, 3000));
    EXPECT_GE(::GetTickCount64() - secondLoad, 990u);
    EXPECT_TRUE(dlg->IsWindowVisible());

    // One shot: once hidden again it stays hidden.
    companion->ShowWindow(SW_HIDE);
    PumpFor(1300);
    EXPECT_FALSE(companion->IsWindowVisible());
}

}  // namespace
