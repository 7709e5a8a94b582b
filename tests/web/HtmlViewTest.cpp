// The browser view with the platform's real WebBrowser control: navigation
// against a loopback server, cancelling, the event arguments, the browser's
// window, the site's answers to the engine, the emulation setting and a
// teardown that leaves no reference.
#include "web/HtmlView.h"
#include "support/BrowserEvents.h"
#include "support/HtmlViewTestPeer.h"
#include "support/LoopbackHttpServer.h"
#include "support/MessagePump.h"

#include <gtest/gtest.h>

#include <docobj.h>
#include <exdisp.h>
#include <exdispid.h>
#include <servprov.h>
#include <urlmon.h>

#include <string>
#include <thread>
#include <vector>

namespace {

// A real request can wait on Wine's COM services starting up; the wait
// ends as soon as the server has it.
const DWORD kRequestTimeoutMs = 30000;

struct Navigation {
    std::wstring url;
    DWORD flags;
    std::wstring targetFrame;
    std::vector<BYTE> postData;
    std::wstring headers;
};

// A view allocated on its own, as the view's default end (delete with the
// window) expects.
class RecordingView : public CHtmlView {
public:
    explicit RecordingView(bool* pDeleted = nullptr) : m_pDeleted(pDeleted) {}
    ~RecordingView() override
    {
        if (m_pDeleted)
            *m_pDeleted = true;
    }

    std::vector<Navigation> navigations;
    std::vector<std::wstring> completed;
    std::vector<std::wstring> titles;
    std::wstring cancelWhenContains;

    void OnBeforeNavigate2(LPCWSTR lpszURL, DWORD nFlags, LPCWSTR lpszTargetFrameName,
                           const std::vector<BYTE>& baPostedData, LPCWSTR lpszHeaders, BOOL* pbCancel) override
    {
        navigations.push_back({lpszURL, nFlags, lpszTargetFrameName, baPostedData, lpszHeaders});
        if (!cancelWhenContains.empty() && std::wstring(lpszURL).find(cancelWhenContains) != std::wstring::npos)
            *pbCancel = TRUE;
    }
    void OnDocumentComplete(LPCWSTR lpszURL) override { completed.push_back(lpszURL); }
    void OnTitleChange(LPCWSTR lpszText) override { titles.push_back(lpszText); }
    void OnCertificateRefused(DWORD dwProblem) override { refusedCertificates.push_back(dwProblem); }
    std::vector<DWORD> refusedCertificates;

private:
    bool* m_pDeleted;
};

ComPtr<IOleClientSite> ClientSiteOf(IWebBrowser2* pBrowser)
{
    ComPtr<IOleObject> pOleObject;
    ComPtr<IOleClientSite> pSite;
    if (pBrowser && SUCCEEDED(pBrowser->QueryInterface(IID_IOleObject, reinterpret_cast<void**>(pOleObject.put()))))
        pOleObject->GetClientSite(pSite.put());
    return pSite;
}

class HtmlViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.Start());
        ASSERT_TRUE(host.CreateEx(0, L"STATIC", L"host", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN,
                                  RECT{50, 50, 650, 450}, nullptr, 0));
        view = new RecordingView(&viewDeleted);
        ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, RECT{10, 20, 410, 320}, &host, 4242));
        ASSERT_NE(view->GetBrowser(), nullptr);
    }

    LoopbackHttpServer server;
    CWnd host;
    RecordingView* view = nullptr;
    bool viewDeleted = false;
};

TEST_F(HtmlViewTest, NavigationReachesServerAndIsReportedFirst)
{
    const std::wstring url = server.Url(L"/start?Who=Me");
    view->Navigate2(url);
    ASSERT_TRUE(PumpUntil([&] { return server.Saw("GET /start?Who=Me "); }, kRequestTimeoutMs));
    ASSERT_FALSE(view->navigations.empty());
    EXPECT_EQ(view->navigations.front().url, url);
}

TEST_F(HtmlViewTest, CancelledNavigationNeverReachesServer)
{
    view->cancelWhenContains = L"/blocked";
    // The same steps without a cancel: the first navigation is not simply
    // dropped by the engine for the one that follows it at once.
    const struct {
        const char* what;
        const wchar_t* first;
        const char* request;
        bool reachesServer;
        const wchar_t* after;
    } rows[] = {
        {"not cancelled", L"/open?x=1", "GET /open?x=1 ", true, L"/after-1"},
        {"cancelled", L"/blocked?x=1", "GET /blocked", false, L"/after-2"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        view->navigations.clear();
        view->Navigate2(server.Url(row.first));
        // A later navigation that does go out shows that the first had its chance.
        ASSERT_TRUE(PumpUntil([&] { return !view->navigations.empty(); }));
        const std::wstring after = row.after;
        view->Navigate2(server.Url(after));
        ASSERT_TRUE(PumpUntil([&] { return server.Saw("GET " + std::string(after.begin(), after.end()) + " "); },
                              kRequestTimeoutMs));
        EXPECT_EQ(row.reachesServer, server.Saw(row.request));
        EXPECT_EQ(view->navigations.front().url, server.Url(row.first));
    }
}

// Wine's engine hands the event a copy of the array's header instead of
// the body, so the body's decoding is checked with delivered events below.
TEST_F(HtmlViewTest, PostDataAndHeadersTravelWithTheNavigation)
{
    const std::string body = "user=a&pass=b";
    const std::wstring headers = L"Content-Type: application/x-www-form-urlencoded\r\n";
    view->Navigate2(server.Url(L"/form"), 0, nullptr, headers.c_str(), const_cast<char*>(body.data()),
                    static_cast<DWORD>(body.size()));
    ASSERT_TRUE(PumpUntil([&] { return server.Saw("POST /form "); }, kRequestTimeoutMs));
    ASSERT_FALSE(view->navigations.empty());
    const Navigation& seen = view->navigations.front();
    EXPECT_EQ(seen.url, server.Url(L"/form"));
    EXPECT_EQ(seen.postData.size(), body.size());
    EXPECT_NE(seen.headers.find(L"Content-Type: application/x-www-form-urlencoded"), std::wstring::npos);
}

TEST_F(HtmlViewTest, EventSinkDecodesTheBrowsersArguments)
{
    IDispatch* pSink = CHtmlViewTestPeer::EventSink(*view);
    ASSERT_NE(pSink, nullptr);

    // A frame's navigation: its own browser object and a target frame name.
    ComPtr<IDispatch> pFrame;
    ASSERT_HRESULT_SUCCEEDED(::CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                                                reinterpret_cast<void**>(pFrame.put())));
    BeforeNavigateArgs args;
    args.pDisp = pFrame.get();
    args.url = L"http://127.0.0.1/frame?\u767B\u5F55=1";
    args.flags = 0x40;
    args.targetFrame = L"loginFrame";
    args.postData = {'k', '=', 0, 0xFF};
    args.headers = L"Referer: http://127.0.0.1/\r\n";
    VARIANT_BOOL cancel = VARIANT_FALSE;
    ASSERT_HRESULT_SUCCEEDED(FireBeforeNavigate2(pSink, args, &cancel));
    ASSERT_EQ(view->navigations.size(), 1u);
    const Navigation& seen = view->navigations[0];
    EXPECT_EQ(seen.url, args.url);
    EXPECT_EQ(seen.flags, 0x40u);
    EXPECT_EQ(seen.targetFrame, L"loginFrame");
    EXPECT_EQ(seen.postData, args.postData);
    EXPECT_EQ(seen.headers, args.headers);
    EXPECT_EQ(cancel, VARIANT_FALSE);

    // The handler's decision is written back through the browser's flag.
    view->cancelWhenContains = L"/frame";
    ASSERT_HRESULT_SUCCEEDED(FireBeforeNavigate2(pSink, args, &cancel));
    EXPECT_EQ(cancel, VARIANT_TRUE);

    IWebBrowser2* pPage = view->GetBrowser();
    ASSERT_HRESULT_SUCCEEDED(FireDocumentComplete(pSink, pFrame.get(), L"http://127.0.0.1/frame"));
    ASSERT_HRESULT_SUCCEEDED(FireDocumentComplete(pSink, pPage, L"http://127.0.0.1/"));
    EXPECT_EQ(view->completed, (std::vector<std::wstring>{L"http://127.0.0.1/frame", L"http://127.0.0.1/"}));

    ASSERT_HRESULT_SUCCEEDED(FireTitleChange(pSink, L"\u5947\u8FF9 - Qelmarch"));
    EXPECT_EQ(view->titles, std::vector<std::wstring>{L"\u5947\u8FF9 - Qelmarch"});
}

TEST_F(HtmlViewTest, MalformedEventsAreRefusedWithoutEffect)
{
    IDispatch* pSink = CHtmlViewTestPeer::EventSink(*view);
    VARIANT args[7];
    for (VARIANT& arg : args)
        ::VariantInit(&arg);
    // Too few arguments, and a cancel flag that is not a reference.
    EXPECT_HRESULT_FAILED(FireRaw(pSink, DISPID_BEFORENAVIGATE2, args, 3));
    EXPECT_HRESULT_FAILED(FireRaw(pSink, DISPID_BEFORENAVIGATE2, args, 7));
    EXPECT_HRESULT_FAILED(FireRaw(pSink, DISPID_DOCUMENTCOMPLETE, args, 0));
    EXPECT_HRESULT_FAILED(FireRaw(pSink, DISPID_TITLECHANGE, args, 2));
    EXPECT_HRESULT_FAILED(FireRaw(pSink, DISPID_TITLECHANGE, nullptr, 1));
    EXPECT_TRUE(view->navigations.empty());
    EXPECT_TRUE(view->completed.empty());
    EXPECT_TRUE(view->titles.empty());
}

TEST_F(HtmlViewTest, BrowserWindowFillsTheViewAndFollowsItsSize)
{
    EXPECT_EQ(view->GetDlgCtrlID(), 4242);
    const HWND hBrowser = view->GetDlgItem(CHtmlView::kBrowserChildId);
    ASSERT_NE(hBrowser, nullptr);
    EXPECT_TRUE(::IsWindowVisible(hBrowser));

    const auto expectFilled = [&](int width, int height) {
        RECT rc{};
        ::GetWindowRect(hBrowser, &rc);
        view->ScreenToClient(&rc);
        EXPECT_EQ(rc.left, 0);
        EXPECT_EQ(rc.top, 0);
        EXPECT_EQ(rc.right, width);
        EXPECT_EQ(rc.bottom, height);
    };
    expectFilled(400, 300);
    view->MoveWindow(0, 0, 250, 180);
    expectFilled(250, 180);
}

TEST_F(HtmlViewTest, HostHooksKeepTheBrowsersDefaults)
{
    ComPtr<IOleClientSite> pSite = ClientSiteOf(view->GetBrowser());
    ASSERT_TRUE(pSite);
    ComPtr<IDocHostUIHandler> pHandler;
    ASSERT_HRESULT_SUCCEEDED(pSite->QueryInterface(IID_IDocHostUIHandler, reinterpret_cast<void**>(pHandler.put())));

    DOCHOSTUIINFO info{sizeof(info), 0x40, DOCHOSTUIDBLCLK_DEFAULT, nullptr, nullptr};
    EXPECT_EQ(pHandler->GetHostInfo(&info), S_OK);
    EXPECT_EQ(info.dwFlags, 0x40u);
    POINT pt{5, 5};
    EXPECT_EQ(pHandler->ShowContextMenu(CONTEXT_MENU_DEFAULT, &pt, nullptr, nullptr), S_FALSE);
}

// The engine's script errors never reach the player: the document host's
// question is answered "keep running" with nothing shown. Written out here
// rather than taken from the headers, so a wrong group in the site shows.
const GUID kDocHostCommandGroup = {0xf38bc242, 0xb950, 0x11d1, {0x89, 0x18, 0x00, 0xc0, 0x4f, 0xc2, 0xc8, 0x36}};
// Differs from it in the last byte only.
const GUID kNearDocHostGroup = {0xf38bc242, 0xb950, 0x11d1, {0x89, 0x18, 0x00, 0xc0, 0x4f, 0xc2, 0xc8, 0x37}};

TEST_F(HtmlViewTest, SiteAnswersScriptErrorsAndDeclinesEveryOtherCommand)
{
    ComPtr<IOleClientSite> pSite = ClientSiteOf(view->GetBrowser());
    ASSERT_TRUE(pSite);
    ComPtr<IOleCommandTarget> pTarget;
    ASSERT_HRESULT_SUCCEEDED(pSite->QueryInterface(IID_IOleCommandTarget, reinterpret_cast<void**>(pTarget.put())));

    struct Case {
        const GUID* pGroup;
        DWORD command;
        HRESULT expected;
    };
    const Case cases[] = {
        {&kDocHostCommandGroup, OLECMDID_SHOWSCRIPTERROR, S_OK},
        // The engine's other dialogs keep their own handling.
        {&kDocHostCommandGroup, OLECMDID_SHOWMESSAGE, OLECMDERR_E_NOTSUPPORTED},
        {&kDocHostCommandGroup, OLECMDID_SHOWFIND, OLECMDERR_E_NOTSUPPORTED},
        {&kDocHostCommandGroup, OLECMDID_SHOWPRINT, OLECMDERR_E_NOTSUPPORTED},
        {&kDocHostCommandGroup, 0, OLECMDERR_E_NOTSUPPORTED},
        // The same number means something else in any other group.
        {nullptr, OLECMDID_SHOWSCRIPTERROR, OLECMDERR_E_UNKNOWNGROUP},
        {nullptr, OLECMDID_REFRESH, OLECMDERR_E_UNKNOWNGROUP},
        {&kNearDocHostGroup, OLECMDID_SHOWSCRIPTERROR, OLECMDERR_E_UNKNOWNGROUP},
        {&IID_IOleCommandTarget, OLECMDID_SHOWSCRIPTERROR, OLECMDERR_E_UNKNOWNGROUP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "command " << c.command << (c.pGroup ? "" : ", null group"));
        VARIANT out;
        ::VariantInit(&out);
        EXPECT_EQ(pTarget->Exec(c.pGroup, c.command, OLECMDEXECOPT_DODEFAULT, nullptr, &out), c.expected);
        if (c.expected == S_OK) {
            EXPECT_EQ(V_VT(&out), VT_BOOL);
            EXPECT_EQ(V_BOOL(&out), VARIANT_TRUE);
        } else {
            EXPECT_EQ(V_VT(&out), VT_EMPTY);
        }

        // Status queries are declined alike; the engine asks with Exec when an error happens.
        OLECMD status{c.command, 0};
        EXPECT_EQ(pTarget->QueryStatus(c.pGroup, 1, &status, nullptr),
                  c.pGroup == &kDocHostCommandGroup ? OLECMDERR_E_NOTSUPPORTED : OLECMDERR_E_UNKNOWNGROUP);
    }

    // An engine that wants no out value still gets no prompt.
    EXPECT_EQ(pTarget->Exec(&kDocHostCommandGroup, OLECMDID_SHOWSCRIPTERROR, OLECMDEXECOPT_DODEFAULT, nullptr,
                            nullptr),
              S_OK);
}

// The engine asks its host before it goes on past a certificate it cannot
// trust; the host refuses every certificate problem, leaves every other
// problem to the engine, and offers no other service, so the engine's other
// questions (a password, a download) are asked as they always were.
TEST_F(HtmlViewTest, SiteRefusesEveryCertificateProblemAndOffersNoOtherService)
{
    ComPtr<IOleClientSite> pSite = ClientSiteOf(view->GetBrowser());
    ASSERT_TRUE(pSite);
    ComPtr<IServiceProvider> pServices;
    ASSERT_HRESULT_SUCCEEDED(pSite->QueryInterface(IID_IServiceProvider, reinterpret_cast<void**>(pServices.put())));
    ComPtr<IHttpSecurity> pSecurity;
    ASSERT_HRESULT_SUCCEEDED(
        pServices->QueryService(IID_IHttpSecurity, IID_IHttpSecurity, reinterpret_cast<void**>(pSecurity.put())));
    ASSERT_TRUE(pSecurity);

    struct Problem {
        DWORD error;
        HRESULT answer;
    };
    const Problem problems[] = {
        {12037, E_ABORT},   // ERROR_INTERNET_SEC_CERT_DATE_INVALID
        {12038, E_ABORT},   // ERROR_INTERNET_SEC_CERT_CN_INVALID
        {12045, E_ABORT},   // ERROR_INTERNET_INVALID_CA
        {12055, E_ABORT},   // ERROR_INTERNET_SEC_CERT_ERRORS
        {12056, E_ABORT},   // ERROR_INTERNET_SEC_CERT_NO_REV
        {12057, E_ABORT},   // ERROR_INTERNET_SEC_CERT_REV_FAILED
        {12062, E_ABORT},   // ERROR_INTERNET_SEC_CERT_WEAK_SIGNATURE
        {12157, E_ABORT},   // ERROR_INTERNET_SECURITY_CHANNEL_ERROR
        {12169, E_ABORT},   // ERROR_INTERNET_SEC_INVALID_CERT
        {12170, E_ABORT},   // ERROR_INTERNET_SEC_CERT_REVOKED
        {12039, S_FALSE},   // ERROR_INTERNET_HTTP_TO_HTTPS_ON_REDIR
        {12040, S_FALSE},   // ERROR_INTERNET_HTTPS_TO_HTTP_ON_REDIR
        {12044, S_FALSE},   // ERROR_INTERNET_CLIENT_AUTH_CERT_NEEDED
        {12014, S_FALSE},   // ERROR_INTERNET_INCORRECT_PASSWORD
        {12156, S_FALSE},   // ERROR_HTTP_REDIRECT_NEEDS_CONFIRMATION
    };
    std::vector<DWORD> refused;
    for (const Problem& problem : problems) {
        SCOPED_TRACE(problem.error);
        EXPECT_EQ(problem.answer, pSecurity->OnSecurityProblem(problem.error));
        if (problem.answer == E_ABORT)
            refused.push_back(problem.error);
    }
    EXPECT_EQ(refused, view->refusedCertificates) << "the view was not told of each refusal, or of others";

    // A problem not refused is asked over the window the page is in.
    HWND hWnd = nullptr;
    EXPECT_HRESULT_SUCCEEDED(pSecurity->GetWindow(IID_IHttpSecurity, &hWnd));
    EXPECT_EQ(host.m_hWnd, hWnd);

    const GUID* others[] = {&IID_IWindowForBindingUI, &IID_IAuthenticate, &IID_IHttpNegotiate,
                            &IID_IInternetSecurityManager, &IID_IOleCommandTarget, &IID_IServiceProvider};
    for (const GUID* pService : others) {
        void* pv = reinterpret_cast<void*>(1);
        EXPECT_FALSE(SUCCEEDED(pServices->QueryService(*pService, *pService, &pv)));
        EXPECT_EQ(nullptr, pv);
    }

    // A site whose view has gone still refuses, and tells nobody.
    view->DestroyWindow();
    EXPECT_EQ(E_ABORT, pSecurity->OnSecurityProblem(12045));
}

// Holding one reference of our own on each object and releasing it last:
// a count of zero then proves that the view and the browser let go of
// everything else.
TEST_F(HtmlViewTest, DestroyingTheWindowReleasesEveryReferenceAndTheView)
{
    view->Navigate2(server.Url(L"/loaded"));
    ASSERT_TRUE(PumpUntil([&] { return server.Saw("GET /loaded "); }, kRequestTimeoutMs));

    IWebBrowser2* pBrowser = view->GetBrowser();
    pBrowser->AddRef();
    IDispatch* pSink = CHtmlViewTestPeer::EventSink(*view);
    pSink->AddRef();
    IOleClientSite* pSite = ClientSiteOf(pBrowser).detach();
    ASSERT_NE(pSite, nullptr);

    host.DestroyWindow();
    EXPECT_TRUE(viewDeleted);
    PumpPending();

    EXPECT_EQ(pSink->Release(), 0u);
    EXPECT_EQ(pSite->Release(), 0u);
    EXPECT_EQ(pBrowser->Release(), 0u);
}

// A browser needs OLE, not just COM, on the thread that hosts it: the
// clipboard, drag and drop and in-place activation. This test's own thread
// has OLE for the whole run; a new thread with COM alone gets no view.
TEST(HtmlViewOle, NoViewIsMadeOnAThreadWithComButNoOle)
{
    BOOL created = TRUE;
    HWND hView = nullptr;
    bool hostMade = false;
    std::thread([&] {
        if (FAILED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
            return;
        CWnd host;
        hostMade = host.CreateEx(0, L"STATIC", L"host", WS_POPUP, RECT{0, 0, 200, 200}, nullptr, 0) != FALSE;
        auto* view = new RecordingView;
        created = view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, RECT{0, 0, 100, 100}, &host, 1);
        hView = view->m_hWnd;
        // A view that was made goes with its window; one that was not stays the caller's.
        host.DestroyWindow();
        if (!created)
            delete view;
        ::CoUninitialize();
    }).join();
    ASSERT_TRUE(hostMade);
    EXPECT_FALSE(created);
    EXPECT_EQ(nullptr, hView);
}

}  // namespace
