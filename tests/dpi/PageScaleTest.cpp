// The pages at the display scale the test runs at: at 96 DPI the host asks
// the engine for nothing new; at any other scale it tells the engine it is
// DPI aware and zooms every page to the scale once the page's own document
// is complete. The scale is the one of the dialog the page is placed in,
// which follows every DPI message: under Wine the window's own DPI does not
// follow one sent by hand, so a host asking its window would be seen here.
#include "dpi/DisplayScaleTesting.h"
#include "login/LoginWindowTesting.h"
#include "support/BrowserHost.h"
#include "support/BrowserEvents.h"
#include "support/HtmlViewTestPeer.h"
#include "support/RecordingBrowser.h"
#include "support/ScaleSizes.h"
#include "test_resource.h"
#include "web/HtmlCtrl.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// What the system sends a window a monitor of another scale takes: its DPI,
// and the place it suggests, here where the window already is.
void SendDpiChanged(CWnd& window, UINT dpi)
{
    RECT suggested{};
    window.GetWindowRect(&suggested);
    window.SendMessage(WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
}

// The scale the test does not run at, for a change of scale to go to.
UINT OtherScale() { return ScaleUnderTest() == 192 ? 96u : 192u; }

class PageScaleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dialog = std::make_unique<HostDialog>();
        ASSERT_TRUE(dialog->Create());
        ASSERT_TRUE(dialog->page.CreateFromPlaceholder(IDC_TEST_PLACEHOLDER, dialog.get()));
    }

    std::unique_ptr<HostDialog> dialog;
};

TEST_F(PageScaleTest, HostSaysItIsDpiAwareAtAnyScaleBut96)
{
    ComPtr<IDocHostUIHandler> pHandler = HostHandlerOf(dialog->page.GetBrowser());
    ASSERT_TRUE(pHandler);
    const DWORD pageFlags = DOCHOSTUIFLAG_DIALOG | DOCHOSTUIFLAG_DISABLE_HELP_MENU | DOCHOSTUIFLAG_NO3DBORDER |
                            DOCHOSTUIFLAG_SCROLL_NO;
    const auto hostFlags = [&] {
        DOCHOSTUIINFO info{sizeof(info), DOCHOSTUIFLAG_DIALOG, DOCHOSTUIDBLCLK_DEFAULT, nullptr, nullptr};
        EXPECT_EQ(S_OK, pHandler->GetHostInfo(&info));
        return info.dwFlags;
    };
    EXPECT_EQ(ScaleUnderTest() == 96 ? pageFlags : pageFlags | DOCHOSTUIFLAG_DPI_AWARE, hostFlags());
    // The answer is the scale of the window the page is in, which a move to
    // another monitor changes, and not the system's.
    for (UINT dpi : {192u, 96u, 144u}) {
        SCOPED_TRACE(dpi);
        SendDpiChanged(*dialog, dpi);
        EXPECT_EQ(dpi == 96 ? pageFlags : pageFlags | DOCHOSTUIFLAG_DPI_AWARE, hostFlags());
    }
    EXPECT_EQ(S_OK, pHandler->GetHostInfo(nullptr));
}

TEST_F(PageScaleTest, EachPageIsZoomedToTheScaleOnceItsOwnDocumentIsComplete)
{
    ComPtr<RecordingBrowser> recorder = RecordingBrowser::InstallIn(dialog->page);
    ASSERT_TRUE(recorder);
    ASSERT_NE(nullptr, SizesAt(ScaleUnderTest()));
    const int zoom = SizesAt(ScaleUnderTest())->pageZoom;
    EXPECT_EQ(zoom, dialog->page.PageZoomPercent());
    // A frame of the page: another browser object, as the engine names it.
    ComPtr<IDispatch> pFrame;
    ASSERT_HRESULT_SUCCEEDED(::CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                                                reinterpret_cast<void**>(pFrame.put())));

    IDispatch* pSink = CHtmlViewTestPeer::EventSink(dialog->page);
    for (const wchar_t* url : {L"http://127.0.0.1/login", L"http://127.0.0.1/next"}) {
        SCOPED_TRACE(url);
        recorder->commands.clear();
        // The frames complete first, the page last.
        ASSERT_EQ(S_OK, FireDocumentComplete(pSink, pFrame.get(), L"http://127.0.0.1/frame1"));
        ASSERT_EQ(S_OK, FireDocumentComplete(pSink, pFrame.get(), L"http://127.0.0.1/frame2"));
        EXPECT_TRUE(recorder->commands.empty()) << "a frame's document zoomed the page";
        ASSERT_EQ(S_OK, FireDocumentComplete(pSink, recorder.get(), url));
        if (zoom == 100) {
            EXPECT_TRUE(recorder->commands.empty());
            continue;
        }
        ASSERT_EQ(1u, recorder->commands.size());
        const RecordingBrowser::Command& command = recorder->commands[0];
        EXPECT_EQ(OLECMDID_OPTICAL_ZOOM, command.id);
        EXPECT_EQ(OLECMDEXECOPT_DONTPROMPTUSER, command.option);
        EXPECT_FALSE(command.hasOutput);
        EXPECT_EQ(zoom, command.input);
    }
}

TEST_F(PageScaleTest, AChangeOfTheDialogsScaleZoomsThePageShownAndTheNextOnes)
{
    ComPtr<RecordingBrowser> recorder = RecordingBrowser::InstallIn(dialog->page);
    ASSERT_TRUE(recorder);
    IDispatch* pSink = CHtmlViewTestPeer::EventSink(dialog->page);
    // There and back: the way back zooms to 100 % as well.
    for (UINT dpi : {OtherScale(), ScaleUnderTest()}) {
        SCOPED_TRACE(dpi);
        recorder->commands.clear();
        SendDpiChanged(*dialog, dpi);
        ASSERT_EQ(dpi, dialog->Dpi());
        dialog->page.ZoomPagesToWindowScale();
        ASSERT_EQ(1u, recorder->commands.size());
        EXPECT_EQ(OLECMDID_OPTICAL_ZOOM, recorder->commands[0].id);
        EXPECT_EQ(SizesAt(dpi)->pageZoom, recorder->commands[0].input);

        recorder->commands.clear();
        ASSERT_EQ(S_OK, FireDocumentComplete(pSink, recorder.get(), L"http://127.0.0.1/next"));
        ASSERT_EQ(1u, recorder->commands.size());
        EXPECT_EQ(SizesAt(dpi)->pageZoom, recorder->commands[0].input);
    }
}

// The login page sits in the companion, whose scale is the login window's:
// the page follows a change of the login window's scale.
class LoginPageScaleTest : public LoginWindowTest {};

TEST_F(LoginPageScaleTest, TheLoginPageFollowsTheLoginWindowsScale)
{
    CreateLoginWindow();
    CHtmlView& page = dlg->GetLoginPageDlg()->m_browser;
    ComPtr<RecordingBrowser> recorder = RecordingBrowser::InstallIn(page);
    ASSERT_TRUE(recorder);
    IDispatch* pSink = CHtmlViewTestPeer::EventSink(page);
    for (UINT dpi : {OtherScale(), ScaleUnderTest()}) {
        SCOPED_TRACE(dpi);
        recorder->commands.clear();
        SendDpiChanged(*dlg, dpi);
        PumpPending();
        ASSERT_EQ(dpi, dlg->Dpi());
        EXPECT_EQ(dpi, dlg->Companion()->Dpi());
        ASSERT_EQ(1u, recorder->commands.size());
        EXPECT_EQ(OLECMDID_OPTICAL_ZOOM, recorder->commands[0].id);
        EXPECT_EQ(SizesAt(dpi)->pageZoom, recorder->commands[0].input);

        recorder->commands.clear();
        ASSERT_EQ(S_OK, FireDocumentComplete(pSink, recorder.get(), L"http://127.0.0.1/login"));
        ASSERT_EQ(1u, recorder->commands.size());
        EXPECT_EQ(SizesAt(dpi)->pageZoom, recorder->commands[0].input);
    }
}

}  // namespace
