// The login page control: hand-over detection on the real browser and on
// delivered events, the page-loaded report, and what happens to the payload
// when it cannot be posted.
#include "AllocationCounter.h"
#include "TestMainWindow.h"
#include "product/UserMessages.h"
#include "framework/WinApp.h"
#include "login/LoginHtmlCtrl.h"
#include "support/BrowserEvents.h"
#include "support/HtmlViewTestPeer.h"
#include "support/LoopbackHttpServer.h"
#include "support/MessagePump.h"

#include <gtest/gtest.h>

#include <exdisp.h>

#include <string>
#include <vector>

namespace {

// The login page control, counting the navigations it was asked about.
class CountingLoginHtmlCtrl : public CLoginHtmlCtrl {
public:
    int navigationsSeen = 0;

    void OnBeforeNavigate2(LPCWSTR lpszURL, DWORD nFlags, LPCWSTR lpszTargetFrameName,
                           const std::vector<BYTE>& baPostedData, LPCWSTR lpszHeaders, BOOL* pbCancel) override
    {
        ++navigationsSeen;
        CLoginHtmlCtrl::OnBeforeNavigate2(lpszURL, nFlags, lpszTargetFrameName, baPostedData, lpszHeaders, pbCancel);
    }
};

class LoginHtmlCtrlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mainWindow.Create());
        app.m_pMainWnd = &mainWindow;
        ASSERT_TRUE(page.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, RECT{0, 0, 500, 400}, &mainWindow, 1009));
        page.SetReportWindow(mainWindow.m_hWnd);
    }
    void TearDown() override { app.m_pMainWnd = nullptr; }

    // Calls the notification the way the browser's event does.
    bool Intercepts(const std::wstring& address)
    {
        BOOL cancel = FALSE;
        page.OnBeforeNavigate2(address.c_str(), 0, L"", {}, L"", &cancel);
        return cancel != FALSE;
    }

    CWinApp app;
    TestMainWindow mainWindow;
    CountingLoginHtmlCtrl page;
};

TEST_F(LoginHtmlCtrlTest, MarkedNavigationIsHandedOverInsteadOfSent)
{
    LoopbackHttpServer server;
    ASSERT_TRUE(server.Start());
    // The same steps with an address without the marker: it goes out, so
    // the engine does not simply drop a navigation that another follows at
    // once. A real request can wait on Wine's COM services starting up.
    const int seenBefore = page.navigationsSeen;
    page.Navigate2(server.Url(L"/Lobby/Play.aspx?User=MiXeD&Key=AbC"));
    ASSERT_TRUE(PumpUntil([&] { return page.navigationsSeen > seenBefore; }, 30000));
    page.Navigate2(server.Url(L"/after-unmarked"));
    ASSERT_TRUE(PumpUntil([&] { return server.Saw("GET /after-unmarked "); }, 30000));
    EXPECT_TRUE(server.Saw("GET /Lobby/Play.aspx?User=MiXeD&Key=AbC "));
    EXPECT_TRUE(mainWindow.handovers.empty());

    const std::wstring game = server.Url(L"/Game/Play.aspx?User=MiXeD&OPClient=1&Key=AbC");
    page.Navigate2(game);
    ASSERT_TRUE(PumpUntil([&] { return !mainWindow.handovers.empty(); }));
    EXPECT_EQ(mainWindow.handovers,
              std::vector<std::wstring>{server.Url(L"/game/play.aspx?user=mixed&opclient=1&key=abc")});

    // A navigation after it goes out; the marked one never did. A real
    // request can wait on Wine's COM services starting up.
    page.Navigate2(server.Url(L"/after"));
    ASSERT_TRUE(PumpUntil([&] { return server.Saw("GET /after "); }, 30000));
    EXPECT_FALSE(server.Saw("/Game"));
    EXPECT_FALSE(server.Saw("/game"));
    EXPECT_EQ(mainWindow.handovers.size(), 1u);
}

TEST_F(LoginHtmlCtrlTest, WhichAddressesAreIntercepted)
{
    struct Case {
        std::wstring address;
        bool intercepted;
        std::wstring handedOver;
    };
    const Case cases[] = {
        {L"opclient=1", false, L""},
        {L"OPCLIENT=1", false, L""},
        {L"opclient=", false, L""},
        {L"", false, L""},
        {L"http://g.example/?xopclient=1", true, L"http://g.example/?xopclient=1"},
        {L"http://g.example/s?opclient=12", true, L"http://g.example/s?opclient=12"},
        {L"http://g.example/s?opclient=2&x=opclient", false, L""},
        {L"http://G.Example/Play#OpClient=1", true, L"http://g.example/play#opclient=1"},
        {L"http://g.example/s?OPCLIENT=1&Name=\u00C4\u00D6\u0391", true,
         L"http://g.example/s?opclient=1&name=\u00E4\u00F6\u03B1"},
        // Full-width letters lower-case to full-width ones: not the marker.
        {L"http://g.example/s?\uFF2F\uFF30\uFF23\uFF2C\uFF29\uFF25\uFF2E\uFF34=1", false, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        mainWindow.handovers.clear();
        EXPECT_EQ(Intercepts(c.address), c.intercepted);
        PumpPending();
        if (c.intercepted)
            EXPECT_EQ(mainWindow.handovers, std::vector<std::wstring>{c.handedOver});
        else
            EXPECT_TRUE(mainWindow.handovers.empty());
    }
}

// The game window opens what it is handed on the client's own authority, and
// any frame of the portal page may carry the marker: only web addresses are
// handed over. Delivered from a frame, as the browser delivers them.
TEST_F(LoginHtmlCtrlTest, OnlyWebAddressesAreHandedOver)
{
    ComPtr<IDispatch> pFrame;
    ASSERT_HRESULT_SUCCEEDED(::CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                                                reinterpret_cast<void**>(pFrame.put())));
    struct Case {
        std::wstring address;
        std::wstring handedOver;  // empty: cancelled, and nothing opened
    };
    const Case cases[] = {
        {L"http://game.example/play?opclient=1", L"http://game.example/play?opclient=1"},
        {L"https://game.example:8443/play?opclient=1", L"https://game.example:8443/play?opclient=1"},
        {L"HTTP://Game.Example/Play?OPClient=1", L"http://game.example/play?opclient=1"},
        {L"HtTpS://game.example/?opclient=1", L"https://game.example/?opclient=1"},
        {L"http://player:secret@game.example/?opclient=1", L"http://player:secret@game.example/?opclient=1"},
        // The browser reads these backslashes as slashes: a web address still.
        {L"http:\\\\game.example\\play?opclient=1", L"http:\\\\game.example\\play?opclient=1"},
        {L"  http://game.example/play?opclient=1", L""},
        {L"\thttp://game.example/play?opclient=1", L""},
        {L"file://server/share/page.html?opclient=1", L""},
        {L"file:///C:/Users/Public/page.html?opclient=1", L""},
        {L"\\\\server\\share\\page.html?opclient=1", L""},
        {L"C:\\Users\\Public\\page.html?opclient=1", L""},
        {L"res://ieframe.dll/navcancl.htm?opclient=1", L""},
        {L"mk:@MSITStore:C:\\Windows\\Help\\help.chm::/page.htm?opclient=1", L""},
        {L"javascript:location.href='http://game.example/?opclient=1'", L""},
        {L"about:blank?opclient=1", L""},
        {L"ftp://game.example/?opclient=1", L""},
        {L"game.example/play?opclient=1", L""},
        {L"//game.example/play?opclient=1", L""},
        {L"http:///play?opclient=1", L""},
        {L"http:game.example/play?opclient=1", L""},
    };
    const auto threadWindows = [] {
        int count = 0;
        ::EnumThreadWindows(
            ::GetCurrentThreadId(), [](HWND, LPARAM lParam) -> BOOL { return ++*reinterpret_cast<int*>(lParam), TRUE; },
            reinterpret_cast<LPARAM>(&count));
        return count;
    };
    // The stand-in opens a window for each hand-over, as the login window does.
    mainWindow.opensAWindowPerHandover = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        mainWindow.handovers.clear();
        const int windowsBefore = threadWindows();
        BeforeNavigateArgs args;
        args.pDisp = pFrame.get();
        args.targetFrame = L"adFrame";
        args.url = c.address;
        VARIANT_BOOL cancel = VARIANT_FALSE;
        ASSERT_HRESULT_SUCCEEDED(FireBeforeNavigate2(CHtmlViewTestPeer::EventSink(page), args, &cancel));
        EXPECT_EQ(cancel, VARIANT_TRUE) << "the page or frame went on to the address itself";
        PumpPending();
        if (c.handedOver.empty()) {
            EXPECT_TRUE(mainWindow.handovers.empty());
            EXPECT_EQ(threadWindows(), windowsBefore) << "a window was opened";
        } else {
            EXPECT_EQ(mainWindow.handovers, std::vector<std::wstring>{c.handedOver});
            EXPECT_EQ(threadWindows(), windowsBefore + 1) << "the game window did not open";
        }
    }
}

// Frames report their navigations through the same event, with their own
// browser object and a target frame name; the hand-over does not care.
TEST_F(LoginHtmlCtrlTest, FrameNavigationsAreInterceptedLikeThePages)
{
    ComPtr<IDispatch> pFrame;
    ASSERT_HRESULT_SUCCEEDED(::CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                                                reinterpret_cast<void**>(pFrame.put())));
    BeforeNavigateArgs args;
    args.pDisp = pFrame.get();
    args.targetFrame = L"loginFrame";
    args.postData = {'u', '=', '1'};

    args.url = L"http://portal.example/frame/next.html";
    VARIANT_BOOL cancel = VARIANT_FALSE;
    ASSERT_HRESULT_SUCCEEDED(FireBeforeNavigate2(CHtmlViewTestPeer::EventSink(page), args, &cancel));
    EXPECT_EQ(cancel, VARIANT_FALSE);

    args.url = L"http://game.example/Enter?OPClient=1";
    ASSERT_HRESULT_SUCCEEDED(FireBeforeNavigate2(CHtmlViewTestPeer::EventSink(page), args, &cancel));
    EXPECT_EQ(cancel, VARIANT_TRUE);
    // Each matching navigation hands over again.
    ASSERT_HRESULT_SUCCEEDED(FireBeforeNavigate2(CHtmlViewTestPeer::EventSink(page), args, &cancel));

    ASSERT_TRUE(PumpUntil([&] { return mainWindow.handovers.size() == 2; }));
    EXPECT_EQ(mainWindow.handovers[0], L"http://game.example/enter?opclient=1");
    EXPECT_EQ(mainWindow.handovers[1], L"http://game.example/enter?opclient=1");
}

TEST_F(LoginHtmlCtrlTest, EveryDocumentCompletePostsPageLoaded)
{
    ComPtr<IDispatch> pFrame;
    ASSERT_HRESULT_SUCCEEDED(::CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                                                reinterpret_cast<void**>(pFrame.put())));
    IDispatch* pSink = CHtmlViewTestPeer::EventSink(page);
    ASSERT_HRESULT_SUCCEEDED(FireDocumentComplete(pSink, pFrame.get(), L"http://portal.example/frame1"));
    ASSERT_HRESULT_SUCCEEDED(FireDocumentComplete(pSink, pFrame.get(), L"http://portal.example/frame2"));
    ASSERT_HRESULT_SUCCEEDED(FireDocumentComplete(pSink, page.GetBrowser(), L"http://portal.example/"));
    // Posted, not sent: nothing arrives inside the notification.
    EXPECT_EQ(mainWindow.pagesLoaded, 0);
    EXPECT_TRUE(PumpUntil([&] { return mainWindow.pagesLoaded == 3; }));
    PumpPending();
    EXPECT_EQ(mainWindow.pagesLoaded, 3);
}

// The payload is a heap string that only a delivered message hands on; when
// the post fails the control must free it. Counting this thread's C++
// allocations across the notification shows which happened.
TEST_F(LoginHtmlCtrlTest, PayloadIsFreedWhenItCannotBePosted)
{
    const std::wstring address = L"http://game.example/enter?opclient=1&user=someone";

    {
        AllocationCounter counter;
        EXPECT_TRUE(Intercepts(address));
        EXPECT_GT(counter.Net(), 0) << "a delivered payload stays allocated until the receiver frees it";
    }
    PumpPending();
    ASSERT_EQ(mainWindow.handovers.size(), 1u);

    // No window to report to: posting to no window would land in this
    // thread's queue, where nobody frees the string.
    page.SetReportWindow(nullptr);
    {
        AllocationCounter counter;
        EXPECT_TRUE(Intercepts(address));
        EXPECT_EQ(counter.Net(), 0);
    }
    MSG msg;
    EXPECT_FALSE(::PeekMessageW(&msg, reinterpret_cast<HWND>(-1), WM_GAME_HANDOVER, WM_GAME_HANDOVER, PM_REMOVE));

    // A report window that is already gone.
    const HWND gone =
        ::CreateWindowExW(0, L"STATIC", L"gone", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, gone);
    ::DestroyWindow(gone);
    page.SetReportWindow(gone);
    {
        AllocationCounter counter;
        EXPECT_TRUE(Intercepts(address));
        EXPECT_EQ(counter.Net(), 0);
    }
    page.SetReportWindow(mainWindow.m_hWnd);
    PumpPending();
    EXPECT_EQ(mainWindow.handovers.size(), 1u);
}

}  // namespace
