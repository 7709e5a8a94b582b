// The login page's windows and navigations as the portal's page makes them:
// a window it asks for opens in the default browser, never in the engine;
// the page goes to no file, and the hand-over still comes first.
#include "TestMainWindow.h"
#include "framework/WinApp.h"
#include "login/LoginHtmlCtrl.h"
#include "support/BrowserEvents.h"
#include "support/HtmlViewTestPeer.h"
#include "support/MessagePump.h"

#include <gtest/gtest.h>

#include <exdisp.h>

#include <string>
#include <vector>

namespace {

class RecordingLoginPage : public CLoginHtmlCtrl {
public:
    std::vector<std::wstring> opened;
    void OpenInBrowser(const std::wstring& address) override { opened.push_back(address); }
};

class LoginPageWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mainWindow.Create());
        app.m_pMainWnd = &mainWindow;
        ASSERT_TRUE(page.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, RECT{0, 0, 500, 400}, &mainWindow, 1009));
        page.SetReportWindow(mainWindow.m_hWnd);
    }
    void TearDown() override { app.m_pMainWnd = nullptr; }

    bool NewWindowCancelled(const std::wstring& url)
    {
        IDispatch* pWindow = nullptr;
        VARIANT_BOOL cancel = VARIANT_FALSE;
        EXPECT_HRESULT_SUCCEEDED(FireNewWindow3(CHtmlViewTestPeer::EventSink(page), url, L"http://portal.example/micro/",
                                                0, &pWindow, &cancel));
        return cancel != VARIANT_FALSE && !pWindow;
    }
    bool NavigationCancelled(IDispatch* pDisp, const std::wstring& url)
    {
        BeforeNavigateArgs args;
        args.pDisp = pDisp;
        args.url = url;
        VARIANT_BOOL cancel = VARIANT_FALSE;
        EXPECT_HRESULT_SUCCEEDED(FireBeforeNavigate2(CHtmlViewTestPeer::EventSink(page), args, &cancel));
        return cancel != VARIANT_FALSE;
    }

    CWinApp app;
    TestMainWindow mainWindow;
    RecordingLoginPage page;
};

TEST_F(LoginPageWindowsTest, APortalWindowOpensInTheDefaultBrowserAndThePageGoesToNoFile)
{
    EXPECT_TRUE(NewWindowCancelled(L"https://portal.example/billing/?project=5"));
    EXPECT_TRUE(NewWindowCancelled(L"file:///C:/windows/win.ini"));
    EXPECT_EQ(page.opened, std::vector<std::wstring>{L"https://portal.example/billing/?project=5"});

    IDispatch* pPage = page.GetBrowser();
    EXPECT_FALSE(NavigationCancelled(pPage, L"https://portal.example/micro/?v=2"));
    EXPECT_TRUE(NavigationCancelled(pPage, L"file:///C:/users/public/login.htm"));
    ComPtr<IDispatch> pFrame;
    ASSERT_HRESULT_SUCCEEDED(::CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                                                reinterpret_cast<void**>(pFrame.put())));
    EXPECT_FALSE(NavigationCancelled(pFrame.get(), L"about:blank#ad"));

    // The hand-over is the page's own decision, before the address is weighed.
    EXPECT_TRUE(NavigationCancelled(pPage, L"https://game.example/Play?OPClient=1"));
    EXPECT_TRUE(NavigationCancelled(pPage, L"file:///C:/game.htm?opclient=1"));
    PumpPending();
    EXPECT_EQ(mainWindow.handovers, std::vector<std::wstring>{L"https://game.example/play?opclient=1"});
}

// A window asked for at the game's address is the hand-over as well: the
// address, with the player's session in it, never reaches the default
// browser, and one that is no web address opens nowhere.
TEST_F(LoginPageWindowsTest, AWindowAskedForAtTheGamesAddressIsTheHandOver)
{
    EXPECT_TRUE(NewWindowCancelled(L"https://game.example/Play?Token=Xy7&OPClient=1"));
    EXPECT_TRUE(NewWindowCancelled(L"file:///C:/game.htm?opclient=1"));
    EXPECT_TRUE(NewWindowCancelled(L"http://portal.example/news/"));
    PumpPending();
    EXPECT_EQ(mainWindow.handovers, std::vector<std::wstring>{L"https://game.example/play?token=xy7&opclient=1"});
    EXPECT_EQ(page.opened, std::vector<std::wstring>{L"http://portal.example/news/"});
}

}  // namespace
