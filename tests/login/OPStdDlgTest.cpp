// The login page's companion dialog: the page in place of its placeholder,
// the key and mouse filter, and an end that leaves no browser reference.
#include "TestMainWindow.h"
#include "framework/WinApp.h"
#include "login/OPStdDlg.h"
#include "resource.h"
#include "support/BrowserHost.h"
#include "support/MessagePump.h"
#include "support/RecordingBrowser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// A window inside the companion that records what reaches it.
class RecordingChild : public CWnd {
public:
    std::vector<MSG> seen;

    bool Saw(UINT message, WPARAM wParam) const
    {
        return std::any_of(seen.begin(), seen.end(),
                           [&](const MSG& m) { return m.message == message && m.wParam == wParam; });
    }
    bool SawMessage(UINT message) const
    {
        return std::any_of(seen.begin(), seen.end(), [&](const MSG& m) { return m.message == message; });
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        seen.push_back(MSG{m_hWnd, message, wParam, lParam, 0, {0, 0}});
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class OPStdDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(loginWindow.Create());
        app.m_pMainWnd = &loginWindow;
        dialog = std::make_unique<COPStdDlg>(&loginWindow);
        ASSERT_TRUE(dialog->Create());
        ASSERT_TRUE(dialog->CreateLoginPage());
    }
    void TearDown() override
    {
        dialog.reset();
        app.m_pMainWnd = nullptr;
    }

    CWinApp app;
    TestMainWindow loginWindow;
    std::unique_ptr<COPStdDlg> dialog;
};

TEST_F(OPStdDlgTest, ShowsTheLoginPageInPlaceOfThePlaceholder)
{
    EXPECT_EQ(dialog->GetTemplateId(), static_cast<UINT>(IDD_LOGIN_PAGE));
    EXPECT_FALSE(dialog->IsWindowVisible());
    EXPECT_EQ(::GetWindow(dialog->m_hWnd, GW_OWNER), loginWindow.m_hWnd);
    EXPECT_TRUE(dialog->GetExStyle() & WS_EX_LAYERED);

    ASSERT_NE(dialog->m_browser.m_hWnd, nullptr);
    EXPECT_EQ(dialog->GetDlgItem(IDC_LOGIN_PAGE), dialog->m_browser.m_hWnd);
    EXPECT_NE(dialog->m_browser.GetBrowser(), nullptr);
    EXPECT_TRUE(dialog->m_browser.GetStyle() & WS_VISIBLE);

    // The placeholder's rectangle: 63, 50, 213 x 69 dialog units, each
    // converted on its own as the dialog manager does.
    RECT units{63, 50, 213, 69};
    ::MapDialogRect(dialog->m_hWnd, &units);
    const RECT expected{units.left, units.top, units.left + units.right, units.top + units.bottom};
    RECT actual{};
    dialog->m_browser.GetWindowRect(&actual);
    dialog->ScreenToClient(&actual);
    EXPECT_TRUE(::EqualRect(&actual, &expected));
}

TEST_F(OPStdDlgTest, RightButtonIsSwallowedAndEnterGoesToThePage)
{
    RecordingChild child;
    ASSERT_TRUE(child.CreateEx(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, RECT{0, 0, 50, 50}, dialog.get(), 77));

    // Queued the way real input arrives, then run through the application's
    // pre-translation as the message loop does. The left press shows the
    // queue has been run past the right one.
    ::PostMessageW(child.m_hWnd, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5));
    ::PostMessageW(child.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    ASSERT_TRUE(PumpUntil([&] { return child.SawMessage(WM_LBUTTONDOWN); }));
    EXPECT_FALSE(child.SawMessage(WM_RBUTTONDOWN));

    // Enter would otherwise be the dialog manager's default-button key;
    // here it is translated and delivered to the focused window.
    ::PostMessageW(child.m_hWnd, WM_KEYDOWN, VK_RETURN, 0x001C0001);
    ASSERT_TRUE(PumpUntil([&] { return child.Saw(WM_CHAR, L'\r'); }));
    EXPECT_TRUE(child.Saw(WM_KEYDOWN, VK_RETURN));
}

TEST_F(OPStdDlgTest, KeysInThePageAreOfferedToTheBrowserFirst)
{
    ComPtr<RecordingBrowser> browser = RecordingBrowser::InstallIn(dialog->m_browser);
    ASSERT_TRUE(browser);
    // The browser's own window, where the page's focused element takes keys.
    const HWND hPage = ::GetDlgItem(dialog->m_browser.m_hWnd, CHtmlView::kBrowserChildId);
    ASSERT_NE(hPage, nullptr);

    // Tab would otherwise be the dialog manager's; Backspace and the
    // clipboard keys (the letters: Ctrl's state is read from the keyboard,
    // not carried by the message) reach the page's fields only this way.
    const std::vector<WPARAM> keys = {VK_TAB, VK_BACK, 'C', 'V', 'X', 'A'};
    for (WPARAM key : keys)
        ::PostMessageW(hPage, WM_KEYDOWN, key, 0x00000001);
    auto offeredKeyDowns = [&] {
        std::vector<WPARAM> offered;
        for (const MSG& msg : browser->offeredKeys)
            if (msg.message == WM_KEYDOWN && msg.hwnd == hPage)
                offered.push_back(msg.wParam);
        return offered;
    };
    EXPECT_TRUE(PumpUntil([&] { return offeredKeyDowns().size() >= keys.size(); }, 2000));
    EXPECT_EQ(offeredKeyDowns(), keys);
}

TEST_F(OPStdDlgTest, EscapeAndOkCloseNothing)
{
    dialog->ShowWindow(SW_SHOWNOACTIVATE);
    RecordingChild child;
    ASSERT_TRUE(child.CreateEx(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, RECT{0, 0, 50, 50}, dialog.get(), 77));
    ::PostMessageW(child.m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
    ::PostMessageW(child.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    ASSERT_TRUE(PumpUntil([&] { return child.SawMessage(WM_LBUTTONDOWN); }));
    dialog->SendMessage(WM_COMMAND, IDOK);
    dialog->SendMessage(WM_COMMAND, IDCANCEL);
    dialog->SendMessage(WM_CLOSE);
    PumpPending();

    PumpFor(100);

    // The page stays on the screen: OK and Cancel neither close nor hide it.
    EXPECT_TRUE(dialog->IsWindowVisible());
    EXPECT_TRUE(loginWindow.IsWindow());
    EXPECT_EQ(loginWindow.closeRequests, 0);
}

TEST_F(OPStdDlgTest, DestroyingTheCompanionReleasesEveryBrowserReference)
{
    ASSERT_NE(dialog->m_browser.GetBrowser(), nullptr);
    BrowserReferences references(dialog->m_browser);

    // The window first, as when the login window ends; the object later.
    dialog->DestroyWindow();
    PumpPending();
    EXPECT_EQ(dialog->m_browser.m_hWnd, nullptr);
    dialog.reset();
    references.ExpectAllReleased();
}

TEST_F(OPStdDlgTest, DeletingTheCompanionWithItsWindowAliveReleasesEverything)
{
    BrowserReferences references(dialog->m_browser);
    const HWND hDialog = dialog->m_hWnd;
    dialog.reset();
    EXPECT_FALSE(::IsWindow(hDialog));
    references.ExpectAllReleased();
}

}  // namespace
