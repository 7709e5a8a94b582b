// The pages at the display scale the test runs at: at 96 DPI the host asks
// the engine for nothing new; at any other scale it tells the engine it is
// DPI aware and zooms every page to the scale once the page's own document
// is complete.
#include "dpi/DisplayScaleTesting.h"
#include "support/BrowserHost.h"
#include "support/BrowserEvents.h"
#include "support/RecordingBrowser.h"
#include "test_resource.h"
#include "web/HtmlCtrl.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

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
        dialog->page.ZoomPagesForDpi(dpi);
        EXPECT_EQ(dpi == 96 ? pageFlags : pageFlags | DOCHOSTUIFLAG_DPI_AWARE, hostFlags());
    }
    EXPECT_EQ(S_OK, pHandler->GetHostInfo(nullptr));
}

TEST_F(PageScaleTest, EachPageIsZoomedToTheScaleOnceItsOwnDocumentIsComplete)
{
    ComPtr<RecordingBrowser> recorder = RecordingBrowser::InstallIn(dialog->page);
    ASSERT_TRUE(recorder);
    const int zoom = static_cast<int>(ScaleUnderTest() * 100 / 96);
    EXPECT_EQ(zoom, dialog->page.PageZoomPercent());
    // A frame of the page: another browser object, as the engine names it.
    ComPtr<IDispatch> pFrame;
    ASSERT_HRESULT_SUCCEEDED(::CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                                                reinterpret_cast<void**>(pFrame.put())));

    IDispatch* pSink = dialog->page.GetEventSinkForTesting();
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

}  // namespace
