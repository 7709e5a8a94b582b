// The game page's windows and navigations as the game makes them: a window
// it asks for (a recharge page, the forum) opens in the default browser,
// never in the engine, and the page itself goes to no file.
#include "framework/Wnd.h"
#include "game/GameHtmlCtrl.h"
#include "support/BrowserEvents.h"
#include "support/HtmlViewTestPeer.h"

#include <gtest/gtest.h>

#include <exdisp.h>

#include <string>
#include <vector>

namespace {

class RecordingGamePage : public CGameHtmlCtrl {
public:
    std::vector<std::wstring> opened;
    void OpenInBrowser(const std::wstring& address) override { opened.push_back(address); }
};

TEST(GamePageWindows, AGameWindowOpensInTheDefaultBrowserAndThePageGoesToNoFile)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, L"STATIC", L"game", WS_POPUP, RECT{0, 0, 600, 400}, nullptr, 0));
    RecordingGamePage page;
    ASSERT_TRUE(page.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, RECT{0, 0, 600, 400}, &parent, 1010));
    IDispatch* pSink = CHtmlViewTestPeer::EventSink(page);

    for (const std::wstring url : {L"http://portal.example/billing/?project=5", L"javascript:open()", L""}) {
        IDispatch* pWindow = nullptr;
        VARIANT_BOOL cancel = VARIANT_FALSE;
        ASSERT_HRESULT_SUCCEEDED(FireNewWindow3(pSink, url, L"http://game.example/s1/", 0, &pWindow, &cancel));
        EXPECT_EQ(cancel, VARIANT_TRUE) << std::string(url.begin(), url.end());
        EXPECT_EQ(pWindow, nullptr);
    }
    EXPECT_EQ(page.opened, std::vector<std::wstring>{L"http://portal.example/billing/?project=5"});

    ComPtr<IDispatch> pFrame;
    ASSERT_HRESULT_SUCCEEDED(::CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                                                reinterpret_cast<void**>(pFrame.put())));
    const struct {
        IDispatch* pDisp;
        const wchar_t* url;
        bool cancelled;
    } navigations[] = {
        {page.GetBrowser(), L"http://game.example/s1/play", false},
        {page.GetBrowser(), L"res://ieframe.dll/navcancl.htm", true},
        {page.GetBrowser(), L"\\\\server\\share\\game.htm", true},
        {pFrame.get(), L"data:image/png;base64,iVBORw0KGgo=", false},
    };
    for (const auto& n : navigations) {
        BeforeNavigateArgs args;
        args.pDisp = n.pDisp;
        args.url = n.url;
        VARIANT_BOOL cancel = VARIANT_FALSE;
        ASSERT_HRESULT_SUCCEEDED(FireBeforeNavigate2(pSink, args, &cancel));
        EXPECT_EQ(cancel != VARIANT_FALSE, n.cancelled) << &n - navigations;
    }
    page.DestroyWindow();
    parent.DestroyWindow();
}

}  // namespace
