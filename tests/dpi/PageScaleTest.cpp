// The pages at the display scale the test runs at: at 96 DPI the host asks
// the engine for nothing new; at any other scale it tells the engine it is
// DPI aware and zooms every page to the scale after each navigation.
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
    DOCHOSTUIINFO info{sizeof(info), DOCHOSTUIFLAG_DIALOG, DOCHOSTUIDBLCLK_DEFAULT, nullptr, nullptr};
    ASSERT_EQ(S_OK, pHandler->GetHostInfo(&info));

    const DWORD pageFlags = DOCHOSTUIFLAG_DIALOG | DOCHOSTUIFLAG_DISABLE_HELP_MENU | DOCHOSTUIFLAG_NO3DBORDER |
                            DOCHOSTUIFLAG_SCROLL_NO;
    const DWORD expected = ScaleUnderTest() == 96 ? pageFlags : pageFlags | DOCHOSTUIFLAG_DPI_AWARE;
    EXPECT_EQ(expected, info.dwFlags);
    EXPECT_EQ(S_OK, pHandler->GetHostInfo(nullptr));
}

TEST_F(PageScaleTest, EveryNavigationZoomsThePageToTheScale)
{
    ComPtr<RecordingBrowser> recorder = RecordingBrowser::InstallIn(dialog->page);
    ASSERT_TRUE(recorder);
    const int zoom = static_cast<int>(ScaleUnderTest() * 100 / 96);
    EXPECT_EQ(zoom, dialog->page.PageZoomPercent());

    IDispatch* pSink = dialog->page.GetEventSinkForTesting();
    for (const wchar_t* url : {L"http://127.0.0.1/login", L"http://127.0.0.1/next"}) {
        recorder->commands.clear();
        ASSERT_EQ(S_OK, FireDocumentComplete(pSink, recorder.get(), url));
        if (zoom == 100) {
            EXPECT_TRUE(recorder->commands.empty());
            continue;
        }
        // A step beside the zoom first, so the wanted zoom is always a change.
        ASSERT_EQ(2u, recorder->commands.size());
        for (size_t i = 0; i < 2; ++i) {
            const RecordingBrowser::Command& command = recorder->commands[i];
            EXPECT_EQ(OLECMDID_OPTICAL_ZOOM, command.id);
            EXPECT_EQ(OLECMDEXECOPT_DONTPROMPTUSER, command.option);
            EXPECT_FALSE(command.hasOutput);
        }
        EXPECT_NE(zoom, recorder->commands[0].input);
        EXPECT_EQ(zoom, recorder->commands[1].input);
    }
}

}  // namespace
