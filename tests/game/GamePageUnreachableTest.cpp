// The game page when the portal cannot be reached during play: the client's
// own page leaves the caption and the tray tip as they were, the window's
// reload and F5 try the game page's address again, and a closed window tries
// nothing more. On real navigations to a loopback server of the test.
#include "GameTesting.h"
#include "product/UiTexts.h"
#include "support/BrowserEvents.h"
#include "support/HtmlCtrlTestPeer.h"
#include "support/HtmlViewTestPeer.h"
#include "support/LoopbackHttpServer.h"
#include "support/MessagePump.h"
#include "support/PageFailureTesting.h"
#include "support/RecordingBrowser.h"

#include <gtest/gtest.h>

#include <exdisp.h>

#include <string>
#include <vector>

namespace {

constexpr DWORD kNavigationMs = 30000;

class GamePageUnreachableTest : public GameWindowTest {
protected:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(server.Start());
        ASSERT_TRUE(network);
        CHtmlCtrlTestPeer::SetRetryClock(dlg->m_browser, &clock);
        CHtmlCtrlTestPeer::SetNetworkList(dlg->m_browser, network->List());
        recorder = NavigationRecorder::ConnectTo(dlg->m_browser);
        ASSERT_TRUE(recorder);
        server.SetStatus("/game/play", 503);
        ShowArranged();
    }
    void TearDown() override
    {
        if (recorder)
            recorder->Disconnect();
        GameWindowTest::TearDown();
    }

    // The game page, whose server fails while the player plays.
    bool GamePageFails(size_t failures)
    {
        return PumpUntil([&] { return recorder->CountedFailuresOf(GameAddress()) >= failures; }, kNavigationMs);
    }
    // The client's own page went into the browser (count times so far).
    bool OwnPageLoads(size_t count)
    {
        return PumpUntil([&] { return recorder->CountOf(L"about:blank") >= count && !Busy(); }, kNavigationMs);
    }
    // The browser has not done with the last navigation yet.
    bool Busy() const
    {
        VARIANT_BOOL busy = VARIANT_FALSE;
        return SUCCEEDED(dlg->m_browser.GetBrowser()->get_Busy(&busy)) && busy != VARIANT_FALSE;
    }
    size_t GameRequests() const { return server.CountOf("GET /game/play?server=north-3&opclient=1 "); }
    std::wstring GameAddress() const { return server.Url(L"/game/play?server=north-3&opclient=1"); }

    TestRetryClock clock;
    ComPtr<NetworkListStandIn> network = NetworkListStandIn::Make();
    LoopbackHttpServer server;
    ComPtr<NavigationRecorder> recorder;
};

TEST_F(GamePageUnreachableTest, TheClientsPageLeavesTheCaptionAndTheTrayTipAsTheyWere)
{
    const std::wstring title = L"Qelmarch - North-3 - Dusk";
    ASSERT_HRESULT_SUCCEEDED(FireTitleChange(CHtmlViewTestPeer::EventSink(dlg->m_browser), title));
    PumpPending();
    ASSERT_EQ(title, dlg->m_strTitle);

    dlg->m_browser.Navigate2(GameAddress());
    ASSERT_TRUE(GamePageFails(1));
    ASSERT_TRUE(recorder->failures.front().url == GameAddress() && recorder->failures.front().cancelled) << "the engine's page was left in";
    ASSERT_TRUE(OwnPageLoads(1));
    EXPECT_NE(std::wstring::npos, CHtmlCtrlTestPeer::OwnPage(dlg->m_browser).find(L"<title>" + g_strGameTitle + L"</title>"));

    // What the engine says of the blank document the client's page goes into.
    ASSERT_HRESULT_SUCCEEDED(FireTitleChange(CHtmlViewTestPeer::EventSink(dlg->m_browser), L"about:blank"));
    PumpPending();
    EXPECT_EQ(title, dlg->m_strTitle);
    EXPECT_EQ(title, mainWnd.tip);
    wchar_t caption[128] = {};
    ::GetWindowTextW(dlg->m_hWnd, caption, 128);
    EXPECT_EQ(title, std::wstring(caption));
}

TEST_F(GamePageUnreachableTest, ReloadAndF5TryTheGamePagesAddress)
{
    dlg->m_browser.Navigate2(GameAddress());
    ASSERT_TRUE(GamePageFails(1));
    ComPtr<RecordingBrowser> browser = RecordingBrowser::InstallIn(dlg->m_browser);
    ASSERT_TRUE(browser);
    ASSERT_TRUE(OwnPageLoads(1));

    dlg->RefreshPage();
    EXPECT_TRUE(PumpUntil([&] { return GameRequests() == 2; }, kNavigationMs)) << "the reload did not try again";
    ASSERT_TRUE(GamePageFails(2));
    ASSERT_TRUE(OwnPageLoads(2));

    // Addressed to the page control, as the key reaches it.
    ::PostMessageW(dlg->m_browser.m_hWnd, WM_KEYDOWN, VK_F5, 0x003F0001);
    EXPECT_TRUE(PumpUntil([&] { return GameRequests() == 3; }, kNavigationMs)) << "F5 did not try again";
    EXPECT_TRUE(browser->refreshLevels.empty()) << "the client's own page was reloaded";
    EXPECT_EQ(3u, recorder->CountOf(GameAddress()));
}

TEST_F(GamePageUnreachableTest, AClosedGameWindowTriesNothingMore)
{
    dlg->m_browser.Navigate2(GameAddress());
    ASSERT_TRUE(GamePageFails(1));
    ASSERT_TRUE(OwnPageLoads(1));
    ASSERT_TRUE(clock.running);
    ASSERT_TRUE(network->listener);

    dlg->SendMessage(WM_CLOSE, 0, 0);
    ASSERT_FALSE(dlg->IsWindow());
    EXPECT_FALSE(clock.running) << "a try is still due";
    EXPECT_FALSE(network->listener) << "still listening to the network";
    dlg->m_browser.OnRetryDue();
    PumpFor(500);
    EXPECT_EQ(1u, GameRequests());
}

// A hand-over to the game window while its page waits for a try: the new
// address is the page now, and no try of the old one follows it.
TEST_F(GamePageUnreachableTest, ANewAddressEndsTheTriesOfTheOldOne)
{
    dlg->m_browser.OpenPage(GameAddress());
    ASSERT_TRUE(GamePageFails(1));
    ASSERT_TRUE(OwnPageLoads(1));
    ASSERT_TRUE(clock.running);

    const std::wstring newAddress = server.Url(L"/game/play?server=south-1&opclient=1");
    dlg->m_browser.OpenPage(newAddress);
    EXPECT_FALSE(clock.running) << "a try of the old address is still due";
    EXPECT_FALSE(dlg->m_browser.IsRetrying());
    ASSERT_TRUE(PumpUntil([&] { return server.CountOf("GET /game/play?server=south-1&opclient=1 ") == 1; },
                          kNavigationMs));
    dlg->m_browser.OnRetryDue();
    PumpFor(500);
    EXPECT_EQ(1u, GameRequests()) << "the old address was tried again";
}

}  // namespace
