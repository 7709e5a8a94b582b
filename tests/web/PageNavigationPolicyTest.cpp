// What a page may do with the engine: ask for windows of its own, which the
// engine never opens (a web address goes to the default browser), and take
// itself to addresses, of which only web addresses and the client's own
// page are allowed; a frame's navigation is its page's business. Events are
// fired at the control's real event sink as the engine fires them.
#include "support/BrowserEvents.h"
#include "support/DebugOutputCapture.h"
#include "support/HtmlCtrlTestPeer.h"
#include "support/HtmlViewTestPeer.h"
#include "support/LoopbackHttpServer.h"
#include "support/MessagePump.h"
#include "framework/Dialog.h"
#include "framework/Dpi.h"
#include "test_resource.h"
#include "web/HtmlCtrl.h"

#include <gtest/gtest.h>

#include <exdisp.h>
#include <exdispid.h>
#include <shobjidl.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The page control with the default browser recorded: everything else is
// the control's own.
class RecordingPage : public CHtmlCtrl {
public:
    std::vector<std::wstring> opened;
    void OpenInBrowser(const std::wstring& address) override { opened.push_back(address); }
};

class PageDialog : public CDialog {
public:
    PageDialog() : CDialog(IDD_TEST_POPUP) {}
    BOOL OnInitDialog() override
    {
        SetDpi(GetDpiForWindowOr96(m_hWnd));
        return CDialog::OnInitDialog();
    }
    RecordingPage page;
};

// Every kind of address a page can name, and what becomes of a window asked
// for at it: empty when nothing opens.
struct WindowCase {
    const wchar_t* what;
    std::wstring url;
    std::wstring opened;
};

const WindowCase kWindowCases[] = {
    {L"http", L"http://portal.example/billing/?project=5", L"http://portal.example/billing/?project=5"},
    {L"https", L"https://pay.example/order?id=7#top", L"https://pay.example/order?id=7#top"},
    {L"a scheme in capitals", L"HTTPS://Pay.Example/Order", L"HTTPS://Pay.Example/Order"},
    {L"what would leave the browser's argument is encoded",
     L"http://portal.example/a b\"\t--x\x7F\x01", L"http://portal.example/a%20b%22%09--x%7F%01"},
    {L"file", L"file:///C:/windows/win.ini", L""},
    {L"javascript", L"javascript:alert(document.cookie)", L""},
    {L"res", L"res://ieframe.dll/navcancl.htm", L""},
    {L"mk", L"mk:@MSITStore:C:\\windows\\help\\x.chm::/a.htm", L""},
    {L"ms-settings", L"ms-settings:privacy", L""},
    {L"a UNC path", L"\\\\server\\share\\page.htm", L""},
    {L"no address", L"", L""},
    {L"about", L"about:blank", L""},
    {L"a web scheme without a host", L"http:///path", L""},
};

class PageNavigationPolicyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dialog = std::make_unique<PageDialog>();
        ASSERT_TRUE(dialog->Create());
        ASSERT_TRUE(dialog->page.CreateFromPlaceholder(IDC_TEST_PLACEHOLDER, dialog.get()));
        sink = CHtmlViewTestPeer::EventSink(dialog->page);
        ASSERT_NE(sink, nullptr);
    }

    // Fires BeforeNavigate2 for pDisp's navigation to url: whether it was cancelled.
    bool Cancelled(IDispatch* pDisp, const std::wstring& url)
    {
        BeforeNavigateArgs args;
        args.pDisp = pDisp;
        args.url = url;
        if (pDisp != dialog->page.GetBrowser())
            args.targetFrame = L"adFrame";
        VARIANT_BOOL cancel = VARIANT_FALSE;
        EXPECT_HRESULT_SUCCEEDED(FireBeforeNavigate2(sink, args, &cancel));
        return cancel != VARIANT_FALSE;
    }

    std::unique_ptr<PageDialog> dialog;
    IDispatch* sink = nullptr;
};

TEST_F(PageNavigationPolicyTest, AWindowAskedForNeverOpensInTheEngineAndAWebAddressGoesToTheDefaultBrowser)
{
    DebugOutputCapture debugger;
    for (const WindowCase& c : kWindowCases) {
        SCOPED_TRACE(c.what);
        dialog->page.opened.clear();
        debugger.Clear();
        IDispatch* pWindow = nullptr;
        VARIANT_BOOL cancel = VARIANT_FALSE;
        ASSERT_HRESULT_SUCCEEDED(FireNewWindow3(sink, c.url, L"http://portal.example/micro/",
                                                NWMF_USERINITED | NWMF_FIRST, &pWindow, &cancel));
        EXPECT_EQ(cancel, VARIANT_TRUE) << "the engine opens a window of its own";
        EXPECT_EQ(pWindow, nullptr);
        if (c.opened.empty()) {
            EXPECT_TRUE(dialog->page.opened.empty());
            EXPECT_TRUE(debugger.Traced({L"dropped"}));
        } else {
            EXPECT_EQ(dialog->page.opened, std::vector<std::wstring>{c.opened});
        }
    }

    // Without an address there is nothing to open: refused, and where the
    // engine also fires NewWindow3 for the window, that one decides.
    dialog->page.opened.clear();
    debugger.Clear();
    IDispatch* pWindow = nullptr;
    VARIANT_BOOL cancel = VARIANT_FALSE;
    ASSERT_HRESULT_SUCCEEDED(FireNewWindow2(sink, &pWindow, &cancel));
    EXPECT_EQ(cancel, VARIANT_TRUE);
    EXPECT_EQ(pWindow, nullptr);
    EXPECT_TRUE(dialog->page.opened.empty());
    EXPECT_TRUE(debugger.Traced({L"refused"}));
    cancel = VARIANT_FALSE;
    ASSERT_HRESULT_SUCCEEDED(FireNewWindow3(sink, L"https://bbs.example/t/1", L"", 0, &pWindow, &cancel));
    EXPECT_EQ(cancel, VARIANT_TRUE);
    EXPECT_EQ(dialog->page.opened, std::vector<std::wstring>{L"https://bbs.example/t/1"});
}

TEST_F(PageNavigationPolicyTest, AWindowIsRefusedAlsoOnceThePageHasGoneAndForMalformedEvents)
{
    IDispatch* pSink = sink;
    pSink->AddRef();
    dialog->DestroyWindow();
    PumpPending();
    IDispatch* pWindow = nullptr;
    VARIANT_BOOL cancel = VARIANT_FALSE;
    EXPECT_HRESULT_SUCCEEDED(FireNewWindow3(pSink, L"http://portal.example/", L"", 0, &pWindow, &cancel));
    EXPECT_EQ(cancel, VARIANT_TRUE);
    cancel = VARIANT_FALSE;
    EXPECT_HRESULT_SUCCEEDED(FireNewWindow2(pSink, &pWindow, &cancel));
    EXPECT_EQ(cancel, VARIANT_TRUE);
    EXPECT_TRUE(dialog->page.opened.empty());

    // The wrong count, or a cancel flag that is no reference: refused
    // without effect.
    VARIANT args[5];
    for (VARIANT& arg : args)
        ::VariantInit(&arg);
    EXPECT_HRESULT_FAILED(FireRaw(pSink, DISPID_NEWWINDOW3, args, 5));
    EXPECT_HRESULT_FAILED(FireRaw(pSink, DISPID_NEWWINDOW3, args, 2));
    EXPECT_HRESULT_FAILED(FireRaw(pSink, DISPID_NEWWINDOW2, args, 2));
    EXPECT_HRESULT_FAILED(FireRaw(pSink, DISPID_NEWWINDOW2, args, 5));
    EXPECT_EQ(pSink->Release(), 0u);
}

TEST_F(PageNavigationPolicyTest, ThePageGoesOnlyToWebAddressesAndTheClientsOwnPageWhileFramesGoWhereTheyLike)
{
    ComPtr<IDispatch> pFrame;
    ASSERT_HRESULT_SUCCEEDED(::CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                                                reinterpret_cast<void**>(pFrame.put())));
    IDispatch* pPage = dialog->page.GetBrowser();
    const std::wstring retryLink = CHtmlCtrlTestPeer::RetryAddress(dialog->page);
    struct Case {
        const wchar_t* what;
        std::wstring url;
        bool pageGoes;
        bool frameGoes;
    };
    const Case cases[] = {
        {L"http", L"http://portal.example/micro/?v=1", true, true},
        {L"https", L"https://portal.example/login", true, true},
        {L"a scheme in capitals", L"HTTP://Portal.Example/", true, true},
        {L"the blank document of the client's own page", L"about:blank", true, true},
        {L"the same in capitals", L"ABOUT:BLANK", true, true},
        // The control keeps its retry link to itself, from the page and from frames.
        {L"the retry link", retryLink, false, false},
        {L"a retry link the control never made", L"about:retry-00000000000000000000000000000000", false, true},
        {L"file", L"file:///C:/users/public/page.htm", false, true},
        {L"javascript", L"javascript:location='http://elsewhere.example/'", false, true},
        {L"res", L"res://ieframe.dll/dnserror.htm", false, true},
        {L"mk", L"mk:@MSITStore:C:\\windows\\help\\x.chm::/a.htm", false, true},
        {L"ms-settings", L"ms-settings:windowsupdate", false, true},
        {L"a UNC path", L"\\\\server\\share\\page.htm", false, true},
        {L"a data image, as frames load", L"data:image/gif;base64,R0lGODlhAQABAAAAACw=", false, true},
        {L"ftp", L"ftp://files.example/client.exe", false, true},
        {L"no address", L"", false, true},
    };
    DebugOutputCapture debugger;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        debugger.Clear();
        EXPECT_EQ(Cancelled(pPage, c.url), !c.pageGoes) << "the page";
        if (!c.pageGoes && c.url != retryLink) {
            EXPECT_TRUE(debugger.Traced({L"cancelled"}));
        }
        EXPECT_EQ(Cancelled(pFrame.get(), c.url), !c.frameGoes) << "a frame";
        PumpPending();
    }
    EXPECT_TRUE(dialog->page.opened.empty());
}

// The engine's own navigations pass the same way: a web address reaches the
// server, a file the page is sent to never loads.
TEST_F(PageNavigationPolicyTest, TheEnginesNavigationToAFileIsCancelledAndAWebAddressStillLoads)
{
    // A file that is there, so that only the cancel can keep the page from it.
    wchar_t folder[MAX_PATH] = {};
    ASSERT_NE(0u, ::GetTempPathW(MAX_PATH, folder));
    const std::wstring file = std::wstring(folder) + L"qelmarch-page-policy.htm";
    const HANDLE hFile = ::CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(hFile, INVALID_HANDLE_VALUE);
    ::CloseHandle(hFile);

    IWebBrowser2* pBrowser = dialog->page.GetBrowser();
    dialog->page.Navigate2(L"file:///" + file);
    PumpFor(1500);
    BSTR location = nullptr;
    pBrowser->get_LocationURL(&location);
    const std::wstring where = location ? std::wstring(location, ::SysStringLen(location)) : std::wstring();
    ::SysFreeString(location);
    EXPECT_EQ(where.find(L"qelmarch-page-policy"), std::wstring::npos)
        << "the page went to " << std::string(where.begin(), where.end());
    ::DeleteFileW(file.c_str());

    LoopbackHttpServer server;
    ASSERT_TRUE(server.Start());
    dialog->page.Navigate2(server.Url(L"/after-the-file"));
    // A real request can wait on Wine's COM services starting up.
    EXPECT_TRUE(PumpUntil([&] { return server.Saw("GET /after-the-file "); }, 30000));
}

}  // namespace
