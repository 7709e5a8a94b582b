// The login page when the portal cannot be reached: which failures bring the
// client's own page in place of the engine's, what that page carries, and
// how the page tries the login address again, on real navigations to a
// loopback server of the test (or to a port that refuses) and on events
// delivered as the browser delivers them.
#include "TestMainWindow.h"
#include "framework/WinApp.h"
#include "login/LoginHtmlCtrl.h"
#include "web/CertificatePromptGuard.h"
#include "product/UiTexts.h"
#include "support/BrowserEvents.h"
#include "support/BrowserHost.h"
#include "support/CertificatePromptGuardTestPeer.h"
#include "support/HtmlCtrlTestPeer.h"
#include "support/HtmlViewTestPeer.h"
#include "support/LoopbackHttpServer.h"
#include "support/LoopbackTlsServer.h"
#include "support/MessagePump.h"
#include "support/PageFailureTesting.h"

#include <gtest/gtest.h>

#include <exdisp.h>
#include <servprov.h>
#include <urlmon.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr LONG kDownloadFailure = static_cast<LONG>(0x800C0008);   // INET_E_DOWNLOAD_FAILURE
constexpr LONG kInvalidCertificate = static_cast<LONG>(0x800C0019);  // INET_E_INVALID_CERTIFICATE
constexpr LONG kInvalidCa = 12045;                                   // ERROR_INTERNET_INVALID_CA
constexpr LONG kCannotInstantiate = static_cast<LONG>(0x800C0010);  // INET_E_CANNOT_INSTANTIATE_OBJECT
constexpr LONG kClassNotRegistered = static_cast<LONG>(0x80040154);  // REGDB_E_CLASSNOTREG
// A navigation under Wine's COM services can take seconds on a first start.
constexpr DWORD kNavigationMs = 30000;

// A login page control of its own, with the test's clock and network list
// and a listener after its own.
struct LoginPage {
    TestRetryClock clock;
    ComPtr<NetworkListStandIn> network = NetworkListStandIn::Make();
    CLoginHtmlCtrl control;
    ComPtr<NavigationRecorder> recorder;

    ~LoginPage()
    {
        if (recorder)
            recorder->Disconnect();
    }

    bool Create(TestMainWindow& parent)
    {
        if (!control.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, RECT{0, 0, 492, 420}, &parent, 1009))
            return false;
        control.SetReportWindow(parent.m_hWnd);
        CHtmlCtrlTestPeer::SetRetryClock(control, &clock);
        CHtmlCtrlTestPeer::SetNetworkList(control, network->List());
        recorder = NavigationRecorder::ConnectTo(control);
        return recorder && network;
    }

    IDispatch* Sink() const { return CHtmlViewTestPeer::EventSink(control); }
    IDispatch* Browser() const { return control.GetBrowser(); }

    // Navigates and waits for the browser to report the navigation failed,
    // counted or not.
    bool FailsAt(const std::wstring& address)
    {
        const size_t before = recorder->FailuresOf(address);
        control.Navigate2(address);
        return PumpUntil([&] { return recorder->FailuresOf(address) > before; }, kNavigationMs);
    }
    // Waits for the count-th counted failure of a navigation to address.
    bool FailsAgain(const std::wstring& address, size_t count)
    {
        return PumpUntil([&] { return recorder->CountedFailuresOf(address) >= count; }, kNavigationMs);
    }
    // The client's own page went into the browser (count times so far).
    bool OwnPageLoads(size_t count = 1)
    {
        return PumpUntil([&] { return recorder->CountOf(L"about:blank") >= count; }, kNavigationMs);
    }
    // Fires NavigateError for the page itself; true when it was cancelled.
    bool PageFails(LONG status, const std::wstring& address = L"https://portal.example/micro/")
    {
        VARIANT_BOOL cancel = VARIANT_FALSE;
        EXPECT_HRESULT_SUCCEEDED(FireNavigateError(Sink(), Browser(), address, status, &cancel));
        return cancel != VARIANT_FALSE;
    }
};

class PortalUnreachableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.Start());
        ASSERT_TRUE(mainWindow.Create());
        app.m_pMainWnd = &mainWindow;
        page = std::make_unique<LoginPage>();
        ASSERT_TRUE(page->Create(mainWindow));
    }
    void TearDown() override
    {
        page.reset();
        app.m_pMainWnd = nullptr;
    }

    // A portal whose login page answers 503 until the test says otherwise.
    std::wstring BusyLoginAddress()
    {
        server.SetStatus("/micro/", 503);
        return server.Url(L"/micro/?v=1&appid=5");
    }
    size_t LoginRequests() const { return server.CountOf("GET /micro/?v=1&appid=5 "); }

    LoopbackHttpServer server;
    CWinApp app;
    TestMainWindow mainWindow;
    std::unique_ptr<LoginPage> page;
};

TEST_F(PortalUnreachableTest, OnlyCountedFailuresOfThePageItselfBringTheClientsPage)
{
    server.SetStatus("/busy", 503);
    server.SetStatus("/missing", 404);
    server.SetStatus("/later", 429);
    server.SetStatus("/sign-in", 511);
    SilentLoopbackListener closing(true);
    ASSERT_TRUE(closing.Start());
    ComPtr<IDispatch> pFrame;
    ASSERT_HRESULT_SUCCEEDED(::CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                                                reinterpret_cast<void**>(pFrame.put())));
    struct Case {
        const char* name;
        // Makes the page fail; true when the engine's page was cancelled.
        std::function<bool(LoginPage&)> fail;
        bool counted;
    };
    // The engine's own failures, as a second listener sees how ours left them.
    auto navigatingTo = [](std::wstring address) {
        return [address](LoginPage& p) {
            EXPECT_TRUE(p.FailsAt(address)) << "no NavigateError";
            for (const NavigationRecorder::Failure& failure : p.recorder->failures) {
                if (failure.url != address)
                    continue;
                std::printf("  %ls: status 0x%08lX\n", address.c_str(), static_cast<unsigned long>(failure.status));
                return failure.cancelled;
            }
            ADD_FAILURE() << "no NavigateError for the address";
            return false;
        };
    };
    auto firing = [](LONG status) { return [status](LoginPage& p) { return p.PageFails(status); }; };
    const Case cases[] = {
        {"a port that refuses", navigatingTo(RefusingAddress(L"/micro/?v=1&appid=5")), true},
        {"a server that answers 503", navigatingTo(server.Url(L"/busy?v=1")), true},
        {"a server that answers 404", navigatingTo(server.Url(L"/missing?v=1")), false},
        {"a server that asks to come back later (429)", navigatingTo(server.Url(L"/later?v=1")), true},
        {"a network's sign-in page (511)", navigatingTo(server.Url(L"/sign-in?v=1")), false},
        {"a server that closes without an answer", navigatingTo(closing.Url(L"/micro/?v=1&appid=5")), true},
        {"a page that answers 200 (no page engine)", navigatingTo(server.Url(L"/ok?v=1")), false},
        {"the missing engine's status", firing(kCannotInstantiate), false},
        {"the missing engine's class", firing(kClassNotRegistered), false},
        {"an invalid certificate", firing(kInvalidCertificate), true},
        {"WinINet's unknown authority", firing(kInvalidCa), true},
        {"a frame inside the page that cannot connect",
         [&](LoginPage& p) {
             VARIANT_BOOL cancel = VARIANT_FALSE;
             EXPECT_HRESULT_SUCCEEDED(
                 FireNavigateError(p.Sink(), pFrame.get(), L"http://ads.example/", kDownloadFailure, &cancel));
             return cancel != VARIANT_FALSE;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoginPage fresh;
        ASSERT_TRUE(fresh.Create(mainWindow));
        EXPECT_EQ(c.counted, c.fail(fresh)) << "the engine's page was cancelled for anything but a counted failure";
        if (c.counted)
            EXPECT_TRUE(fresh.OwnPageLoads());
        else
            PumpFor(300);
        EXPECT_EQ(c.counted, fresh.control.IsShowingOwnPage());
        EXPECT_EQ(c.counted ? 1u : 0u, fresh.recorder->CountOf(L"about:blank"));
        EXPECT_EQ(c.counted, fresh.clock.running);
    }
}

TEST_F(PortalUnreachableTest, TheClientsPageCarriesNothingOfTheFailedAddressAndOnlyTheRetryLink)
{
    const std::wstring failed = RefusingAddress(L"/micro/secret-path?account=Wanderer&token=Xy7QpL2");
    const std::wstring port = failed.substr(17, failed.find(L'/', 17) - 17);
    ASSERT_TRUE(page->FailsAt(failed));
    ASSERT_TRUE(page->OwnPageLoads());
    const std::wstring retryLink =
        L"<a href=\"" + CHtmlCtrlTestPeer::RetryAddress(page->control) + L"\">" + g_strRetryLink + L"</a>";

    struct Case {
        const char* name;
        std::function<void()> fail;
        const std::wstring& heading;
        const std::wstring& line;
    };
    const Case cases[] = {
        {"unreachable", [] {}, g_strPortalUnreachable, g_strWillRetry},
        {"certificate", [&] { EXPECT_TRUE(page->PageFails(kInvalidCertificate, failed)); }, g_strPortalUnverified,
         g_strNoWayOn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.fail();
        PumpPending();
        const std::wstring html = CHtmlCtrlTestPeer::OwnPage(page->control);
        for (const std::wstring& part : {port, std::wstring(L"127.0.0.1"), std::wstring(L"secret-path"),
                                        std::wstring(L"micro"), std::wstring(L"Wanderer"), std::wstring(L"Xy7QpL2"),
                                        std::wstring(L"://"), std::wstring(L"800C"), std::wstring(L"<script"),
                                        std::wstring(L"external"), std::wstring(L"javascript:"),
                                        std::wstring(L"<form"), std::wstring(L"<iframe")})
            EXPECT_EQ(std::wstring::npos, html.find(part)) << "the page carries " << std::string(part.begin(), part.end());
        EXPECT_NE(std::wstring::npos, html.find(L"<title>" + g_strGameTitle + L"</title>"));
        EXPECT_NE(std::wstring::npos, html.find(L"<h1>" + c.heading + L"</h1>"));
        EXPECT_NE(std::wstring::npos, html.find(c.line));
        // One way on: the retry link, and nothing else to follow.
        EXPECT_NE(std::wstring::npos, html.find(retryLink));
        EXPECT_EQ(html.find(L"<a "), html.rfind(L"<a "));
        EXPECT_EQ(html.find(L"href"), html.rfind(L"href"));
        // The countdown to the try that is due.
        const UINT seconds = page->clock.waits.back() / 1000;
        EXPECT_NE(std::wstring::npos,
                  html.find(L"<span>" + std::to_wstring(seconds) + L"<br>" + std::to_wstring(seconds - 1) + L"<br>"));
        EXPECT_NE(std::wstring::npos, html.find(L"<br>2<br>1<br>0</span>"));
    }
    // No script of any page reaches the client.
    ComPtr<IDocHostUIHandler> pHost = HostHandlerOf(page->control.GetBrowser());
    ASSERT_TRUE(pHost);
    IDispatch* pExternal = reinterpret_cast<IDispatch*>(1);
    pHost->GetExternal(&pExternal);
    EXPECT_EQ(nullptr, pExternal);
}

TEST_F(PortalUnreachableTest, TheRetryLinkAndF5TryTheFailedAddress)
{
    const std::wstring login = BusyLoginAddress();
    ASSERT_TRUE(page->FailsAt(login));
    ASSERT_TRUE(page->OwnPageLoads());
    ASSERT_EQ(1u, LoginRequests());

    // A click on the link reaches the control as a navigation of the page.
    BeforeNavigateArgs click;
    click.pDisp = page->Browser();
    click.url = CHtmlCtrlTestPeer::RetryAddress(page->control);
    VARIANT_BOOL cancel = VARIANT_FALSE;
    ASSERT_HRESULT_SUCCEEDED(FireBeforeNavigate2(page->Sink(), click, &cancel));
    EXPECT_EQ(VARIANT_TRUE, cancel) << "the retry link left the control";
    EXPECT_TRUE(PumpUntil([&] { return LoginRequests() == 2; }, kNavigationMs)) << "the link did not try again";
    ASSERT_TRUE(page->OwnPageLoads(2));

    // F5 on the client's page: the login address, not the blank document.
    ::PostMessageW(page->control.m_hWnd, WM_KEYDOWN, VK_F5, 0x003F0001);
    EXPECT_TRUE(PumpUntil([&] { return LoginRequests() == 3; }, kNavigationMs)) << "F5 did not try again";
    EXPECT_EQ(3u, page->recorder->CountOf(login));
    EXPECT_EQ(0u, page->recorder->CountOf(CHtmlCtrlTestPeer::RetryAddress(page->control)));
}

TEST_F(PortalUnreachableTest, TriesByItselfAfter5_10_20_40AndThenEvery60Seconds)
{
    const std::wstring login = BusyLoginAddress();
    ASSERT_TRUE(page->FailsAt(login));
    for (size_t tries = 1; tries <= 6; ++tries) {
        SCOPED_TRACE(tries);
        ASSERT_TRUE(page->clock.running);
        // The time comes with the client's page up, never within the failure.
        ASSERT_TRUE(page->OwnPageLoads(tries));
        page->control.OnRetryDue();
        ASSERT_TRUE(PumpUntil([&] { return LoginRequests() == tries + 1; }, kNavigationMs));
        ASSERT_TRUE(page->FailsAgain(login, tries + 1));
    }
    EXPECT_EQ(page->clock.waits, (std::vector<UINT>{5000, 10000, 20000, 40000, 60000, 60000, 60000}));
    EXPECT_FALSE(page->clock.overlapped) << "more than one wait at a time";
    EXPECT_EQ(7u, LoginRequests());
    EXPECT_EQ(7u, page->recorder->CountOf(login));
}

TEST_F(PortalUnreachableTest, APageThatLoadsClearsTheSchedule)
{
    const std::wstring login = BusyLoginAddress();
    ASSERT_TRUE(page->FailsAt(login));
    ASSERT_TRUE(page->OwnPageLoads());
    page->control.OnRetryDue();
    ASSERT_TRUE(page->FailsAgain(login, 2));
    ASSERT_EQ(page->clock.waits, (std::vector<UINT>{5000, 10000}));

    // Neither a frame's document nor the blank one under the client's page is the page.
    ComPtr<IDispatch> pFrame;
    ASSERT_HRESULT_SUCCEEDED(::CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                                                reinterpret_cast<void**>(pFrame.put())));
    ASSERT_HRESULT_SUCCEEDED(FireDocumentComplete(page->Sink(), pFrame.get(), L"http://ads.example/"));
    ASSERT_HRESULT_SUCCEEDED(FireDocumentComplete(page->Sink(), page->Browser(), L"about:blank"));
    EXPECT_TRUE(page->clock.running);
    EXPECT_TRUE(page->control.IsRetrying());

    ASSERT_HRESULT_SUCCEEDED(FireDocumentComplete(page->Sink(), page->Browser(), login));
    EXPECT_FALSE(page->clock.running);
    EXPECT_FALSE(page->control.IsRetrying());
    EXPECT_FALSE(page->network->listener) << "still listening to the network";
    page->control.OnRetryDue();
    PumpFor(500);
    EXPECT_EQ(2u, LoginRequests());

    // The next failure starts the schedule from its beginning.
    ASSERT_TRUE(page->FailsAt(login));
    EXPECT_EQ(5000u, page->clock.waits.back());
}

TEST_F(PortalUnreachableTest, TheNetworkComingBackTriesAtOnce)
{
    const std::wstring login = BusyLoginAddress();
    ASSERT_TRUE(page->FailsAt(login));
    ASSERT_TRUE(page->network->listener) << "not listening to the network";

    ASSERT_TRUE(page->network->Notify(NLM_CONNECTIVITY_DISCONNECTED));
    PumpFor(500);
    EXPECT_EQ(1u, LoginRequests()) << "tried while the network was gone";

    ASSERT_TRUE(page->network->Notify(NLM_CONNECTIVITY_IPV4_INTERNET));
    EXPECT_TRUE(PumpUntil([&] { return LoginRequests() == 2; }, kNavigationMs)) << "the network came back, no try";
    ASSERT_TRUE(page->FailsAgain(login, 2));
    EXPECT_EQ(page->clock.waits, (std::vector<UINT>{5000, 10000}));
    EXPECT_EQ(1, page->network->advises) << "one connection for the whole wait";
}

TEST_F(PortalUnreachableTest, NoTriesAfterTheHandOverFromARetriedPage)
{
    const std::wstring login = BusyLoginAddress();
    ASSERT_TRUE(page->FailsAt(login));
    ASSERT_TRUE(page->OwnPageLoads());
    page->control.OnRetryDue();
    ASSERT_TRUE(page->FailsAgain(login, 2));

    // The retried page hands over, as the portal's would.
    BeforeNavigateArgs handover;
    handover.pDisp = page->Browser();
    handover.url = server.Url(L"/Game/Play?Server=North-3&opClient=1");
    VARIANT_BOOL cancel = VARIANT_FALSE;
    ASSERT_HRESULT_SUCCEEDED(FireBeforeNavigate2(page->Sink(), handover, &cancel));
    EXPECT_EQ(VARIANT_TRUE, cancel);
    PumpPending();
    EXPECT_EQ(mainWindow.handovers, std::vector<std::wstring>{server.Url(L"/game/play?server=north-3&opclient=1")});

    EXPECT_FALSE(page->clock.running);
    EXPECT_FALSE(page->network->listener);
    page->control.OnRetryDue();
    ::PostMessageW(page->control.m_hWnd, WM_KEYDOWN, VK_F5, 0x003F0001);
    PumpFor(500);
    EXPECT_EQ(2u, LoginRequests()) << "tried after the hand-over";
    // A later failure of the hidden page is the engine's again.
    const size_t waits = page->clock.waits.size();
    EXPECT_FALSE(page->PageFails(kDownloadFailure, login));
    EXPECT_EQ(waits, page->clock.waits.size());
}

// Wine's network library does real TLS: a portal whose certificate nobody
// trusts gives a real certificate error, before which the engine would put
// its own question to the player, Yes (go on to the server) by default.
TEST_F(PortalUnreachableTest, APortalWhoseCertificateCannotBeTrustedIsNeverReachedAndNobodyIsAsked)
{
    LoopbackTlsServer tls;
    ASSERT_TRUE(tls.Start()) << "no TLS server on the host";
    EnginePromptWatch prompts;
    const LONG refusedBefore = CCertificatePromptGuardTestPeer::Refused();
    const std::wstring login = tls.Url(L"/micro/?v=1&appid=5");
    page->control.OpenPage(login);
    ASSERT_TRUE(page->FailsAgain(login, 1)) << "the engine did not report the certificate";
    ASSERT_TRUE(page->OwnPageLoads());
    for (const NavigationRecorder::Failure& failure : page->recorder->failures)
        std::printf("  %ls: status 0x%08lX\n", failure.url.c_str(), static_cast<unsigned long>(failure.status));
    std::printf("  server: %s", tls.Log().c_str());
    EXPECT_EQ(0u, prompts.Seen()) << "the engine asked the player: " << std::string(prompts.Titles()[0].begin(), prompts.Titles()[0].end());
    EXPECT_GE(tls.Connections(), 1u) << "the engine never reached the server";
    EXPECT_EQ(0u, tls.Requests()) << "a request went to the untrusted server";
    const std::wstring html = CHtmlCtrlTestPeer::OwnPage(page->control);
    EXPECT_NE(std::wstring::npos, html.find(L"<h1>" + g_strPortalUnverified + L"</h1>"));
    EXPECT_NE(std::wstring::npos, html.find(g_strNoWayOn));

    // The next try meets the same certificate, and the same answer.
    page->control.OnRetryDue();
    ASSERT_TRUE(page->FailsAgain(login, 2));
    ASSERT_TRUE(page->OwnPageLoads(2));
    EXPECT_EQ(0u, prompts.Seen());
    EXPECT_GE(tls.Connections(), 2u);
    EXPECT_EQ(0u, tls.Requests());
    EXPECT_EQ(page->clock.waits, (std::vector<UINT>{5000, 10000}));
    std::printf("  questions answered No: %ld\n", CCertificatePromptGuardTestPeer::Refused() - refusedBefore);
}

// Where the engine asks its host, the site refuses the certificate, and the
// navigation then fails with whatever status the engine gives a refusal:
// it is a certificate failure all the same, also when the engine reports
// nothing and the try runs out.
TEST_F(PortalUnreachableTest, ANavigationTheSiteStoppedAtItsCertificateIsACertificateFailureWhateverTheStatus)
{
    constexpr LONG kAborted = static_cast<LONG>(0x80004004);  // E_ABORT
    auto refuseThroughTheSite = [](LoginPage& p) {
        ComPtr<IOleObject> pOleObject;
        ComPtr<IOleClientSite> pSite;
        ComPtr<IServiceProvider> pServices;
        ComPtr<IHttpSecurity> pSecurity;
        ASSERT_HRESULT_SUCCEEDED(p.Browser()->QueryInterface(IID_IOleObject, reinterpret_cast<void**>(pOleObject.put())));
        ASSERT_HRESULT_SUCCEEDED(pOleObject->GetClientSite(pSite.put()));
        ASSERT_HRESULT_SUCCEEDED(pSite->QueryInterface(IID_IServiceProvider, reinterpret_cast<void**>(pServices.put())));
        ASSERT_HRESULT_SUCCEEDED(
            pServices->QueryService(IID_IHttpSecurity, IID_IHttpSecurity, reinterpret_cast<void**>(pSecurity.put())));
        EXPECT_EQ(E_ABORT, pSecurity->OnSecurityProblem(12045));
    };
    const std::wstring login = L"https://portal.example/micro/?v=1&appid=5";
    BeforeNavigateArgs start;
    start.url = login;

    {
        SCOPED_TRACE("reported as aborted");
        LoginPage p;
        ASSERT_TRUE(p.Create(mainWindow));
        start.pDisp = p.Browser();
        VARIANT_BOOL cancel = VARIANT_FALSE;
        ASSERT_HRESULT_SUCCEEDED(FireBeforeNavigate2(p.Sink(), start, &cancel));
        refuseThroughTheSite(p);
        EXPECT_TRUE(p.PageFails(kAborted, login));
        ASSERT_TRUE(p.OwnPageLoads());
        EXPECT_NE(std::wstring::npos, CHtmlCtrlTestPeer::OwnPage(p.control).find(L"<h1>" + g_strPortalUnverified + L"</h1>"));
        // The refusal was the last navigation's: the next one's abort is the engine's.
        ASSERT_HRESULT_SUCCEEDED(FireBeforeNavigate2(p.Sink(), start, &cancel));
        EXPECT_FALSE(p.PageFails(kAborted, login));
    }
    {
        SCOPED_TRACE("not reported at all");
        LoginPage p;
        ASSERT_TRUE(p.Create(mainWindow));
        CHtmlCtrlTestPeer::SetTryBound(p.control, 300);
        start.pDisp = p.Browser();
        VARIANT_BOOL cancel = VARIANT_FALSE;
        ASSERT_HRESULT_SUCCEEDED(FireBeforeNavigate2(p.Sink(), start, &cancel));
        refuseThroughTheSite(p);
        ASSERT_TRUE(p.OwnPageLoads());
        EXPECT_NE(std::wstring::npos, CHtmlCtrlTestPeer::OwnPage(p.control).find(L"<h1>" + g_strPortalUnverified + L"</h1>"));
    }
}

// A portal that accepts and never answers: each try is stopped at its bound
// and counted as a time-out, at the first try as at every later one.
TEST_F(PortalUnreachableTest, ATryTheServerNeverAnswersEndsAtItsBoundAndTheTriesGoOn)
{
    SilentLoopbackListener silent;
    ASSERT_TRUE(silent.Start());
    CHtmlCtrlTestPeer::SetTryBound(page->control, 1500);
    const std::wstring login = silent.Url(L"/micro/?v=1&appid=5");
    page->control.OpenPage(login);
    ASSERT_TRUE(PumpUntil([&] { return silent.Accepted() >= 1; }, kNavigationMs)) << "the portal was never reached";
    PumpFor(700);
    EXPECT_FALSE(page->control.IsRetrying()) << "stopped before its bound";
    ASSERT_TRUE(page->OwnPageLoads()) << "the try that was never answered did not end";
    EXPECT_EQ(page->clock.waits, (std::vector<UINT>{5000}));
    EXPECT_NE(std::wstring::npos, CHtmlCtrlTestPeer::OwnPage(page->control).find(L"<h1>" + g_strPortalUnreachable + L"</h1>"));
    // What the engine may still say of the try it was told to stop is not
    // another failure: the schedule does not skip a step for it. Nor is a
    // failure of the blank document under the client's page, whatever its
    // status: the client's page would answer itself for ever.
    EXPECT_TRUE(page->PageFails(kDownloadFailure, login));
    EXPECT_FALSE(page->PageFails(0, L"about:blank"));
    EXPECT_FALSE(page->PageFails(kDownloadFailure, L"about:blank"));
    PumpPending();
    EXPECT_EQ(page->clock.waits, (std::vector<UINT>{5000}));

    for (size_t tries = 2; tries <= 3; ++tries) {
        SCOPED_TRACE(tries);
        page->control.OnRetryDue();
        ASSERT_TRUE(PumpUntil([&] { return silent.Accepted() >= tries; }, kNavigationMs)) << "no try";
        ASSERT_TRUE(page->OwnPageLoads(tries));
    }
    EXPECT_EQ(page->clock.waits, (std::vector<UINT>{5000, 10000, 20000}));
    EXPECT_EQ(3u, page->recorder->CountOf(login));
}

// A try is made with nobody's click behind it: it never sends a form's data
// again, and never opens what is not a web address; those go back to the
// page the control was opened on.
TEST_F(PortalUnreachableTest, ATryNeverSendsAFormAgainOrOpensAnythingButAWebAddress)
{
    const std::wstring login = server.Url(L"/micro/?v=1&appid=5");
    const std::wstring formAction = RefusingAddress(L"/micro/login");
    struct Case {
        const char* name;
        std::function<void(LoginPage&)> fail;
        std::wstring nextTry;
    };
    const Case cases[] = {
        {"a form's data sent to a port that refuses",
         [&](LoginPage& p) {
             char form[] = "account=Wanderer&password=Xy7QpL2";
             p.control.Navigate2(formAction, 0, nullptr, L"Content-Type: application/x-www-form-urlencoded\r\n",
                                 form, sizeof(form) - 1);
             EXPECT_TRUE(p.FailsAgain(formAction, 1));
         },
         login},
        {"the same address without data", [&](LoginPage& p) { EXPECT_TRUE(p.FailsAt(formAction)); }, formAction},
        {"an ftp address", [&](LoginPage& p) { EXPECT_TRUE(p.PageFails(kDownloadFailure, L"ftp://portal.example/micro/")); },
         login},
        {"a file", [&](LoginPage& p) { EXPECT_TRUE(p.PageFails(kDownloadFailure, L"file:///C:/micro/index.html")); },
         login},
        {"a resource address", [&](LoginPage& p) { EXPECT_TRUE(p.PageFails(kDownloadFailure, L"res://ieframe.dll/x.htm")); },
         login},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoginPage fresh;
        ASSERT_TRUE(fresh.Create(mainWindow));
        fresh.control.OpenPage(login);
        ASSERT_TRUE(PumpUntil([&] { return fresh.recorder->FailuresOf(login) >= 1; }, kNavigationMs));
        c.fail(fresh);
        ASSERT_TRUE(fresh.OwnPageLoads());
        const size_t before = fresh.recorder->CountOf(c.nextTry);
        fresh.control.OnRetryDue();
        EXPECT_TRUE(PumpUntil([&] { return fresh.recorder->CountOf(c.nextTry) > before; }, kNavigationMs))
            << "the try did not go to " << std::string(c.nextTry.begin(), c.nextTry.end());
        PumpFor(200);
        for (const std::wstring& navigation : fresh.recorder->navigations)
            EXPECT_TRUE(navigation.compare(0, 7, L"http://") == 0 || navigation == L"about:blank")
                << std::string(navigation.begin(), navigation.end());
    }
    EXPECT_EQ(0u, server.CountOf("POST ")) << "the loopback server is not the form's";
}

}  // namespace
