// The game window itself: its size and place for the work area, the page
// inside it, the keyboard filter, the ways it ends the client, and the page
// titles that reach its caption and the tray tip.
#include "GameTesting.h"

#include "product/UiTexts.h"
#include "support/BrowserEvents.h"
#include "support/HtmlViewTestPeer.h"
#include "support/MessagePump.h"
#include "support/RecordingBrowser.h"

#include <exdisp.h>

#include <vector>

namespace {

struct WorkAreaCase {
    int workWidth, workHeight;
    bool changed;
    int pageWidth, pageHeight;
    RECT window;
};

TEST_F(GameWindowTest, FitsAndCentresTheWindowForTheWorkArea)
{
    // Cases run in order: the page size is shared state that each fit starts from.
    const WorkAreaCase cases[] = {
        {1920, 1040, false, 1440, 660, {235, 176, 235 + 1450, 176 + 689}},
        {1366, 728, true, 1356, 660, {0, 20, 1366, 20 + 689}},
        {1280, 680, true, 1270, 651, {0, 0, 1280, 680}},
    };
    ScopedWorkArea workArea;
    for (const WorkAreaCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.workWidth << " x " << c.workHeight);
        ASSERT_TRUE(workArea.Set(c.workWidth, c.workHeight));
        EXPECT_EQ(dlg->FitToWorkArea() != FALSE, c.changed);
        EXPECT_EQ(g_nPageWidth, c.pageWidth);
        EXPECT_EQ(g_nPageHeight, c.pageHeight);
        dlg->ArrangeWindow();
        EXPECT_TRUE(SameRect(WindowRectOf(dlg->m_hWnd), c.window));
        EXPECT_TRUE(SameRect(PageRectIn(dlg->m_hWnd), RECT{5, 24, 5 + c.pageWidth, 24 + c.pageHeight}));
    }
}

TEST_F(GameWindowTest, TitleBarDoubleClickRefitsOnlyOnTheBackground)
{
    ScopedWorkArea workArea;
    ASSERT_TRUE(workArea.Set(1280, 680));
    dlg->FitToWorkArea();
    ShowArranged();
    ASSERT_TRUE(PumpUntil([&] { return dlg->Painter().m_rcTitleBar.right == 1280; }));

    // The screen grew; a double-click on a button is no re-fit.
    ASSERT_TRUE(workArea.Set(1920, 1040));
    dlg->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(1250, 10));
    EXPECT_EQ(g_nPageWidth, 1270);
    EXPECT_TRUE(SameRect(WindowRectOf(dlg->m_hWnd), RECT{0, 0, 1280, 680}));

    dlg->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(600, 10));
    EXPECT_EQ(g_nPageWidth, 1440);
    EXPECT_EQ(g_nPageHeight, 660);
    EXPECT_TRUE(SameRect(WindowRectOf(dlg->m_hWnd), RECT{235, 176, 235 + 1450, 176 + 689}));
    EXPECT_TRUE(SameRect(PageRectIn(dlg->m_hWnd), RECT{5, 24, 1445, 684}));

    // Dragged off centre, a double-click with nothing to re-fit centres it again.
    dlg->SetWindowPos(nullptr, 10, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    dlg->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(600, 10));
    EXPECT_TRUE(SameRect(WindowRectOf(dlg->m_hWnd), RECT{235, 176, 235 + 1450, 176 + 689}));
}

// A child of the game window standing for the page's focused element.
class KeyTarget : public CWnd {
public:
    std::vector<MSG> seen;
    int dialogCodeQueries = 0;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The dialog's keyboard handling asks what a control wants first.
        const MSG* pAsked = reinterpret_cast<const MSG*>(lParam);
        if (message == WM_GETDLGCODE && pAsked && pAsked->message == WM_KEYDOWN)
            ++dialogCodeQueries;
        if (message == WM_KEYDOWN || message == WM_CHAR)
            seen.push_back(MSG{m_hWnd, message, wParam, lParam, 0, {0, 0}});
        return CWnd::WindowProc(message, wParam, lParam);
    }
    int Count(UINT message, WPARAM key) const
    {
        int count = 0;
        for (const MSG& msg : seen)
            count += msg.message == message && msg.wParam == key;
        return count;
    }
};

TEST_F(GameWindowTest, TabIsDroppedEnterAndEscapeGoStraightToTheirWindow)
{
    ShowArranged();
    KeyTarget target;
    ASSERT_TRUE(target.CreateEx(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, RECT{10, 30, 60, 60}, dlg.get(),
                                4242));

    ::PostMessageW(target.m_hWnd, WM_KEYDOWN, VK_TAB, 0x000F0001);
    PumpFor(100);
    EXPECT_EQ(target.Count(WM_KEYDOWN, VK_TAB), 0);
    // The dialog's own keyboard handling never looked at it either.
    EXPECT_EQ(target.dialogCodeQueries, 0);

    for (WPARAM key : {WPARAM(VK_RETURN), WPARAM(VK_ESCAPE)}) {
        SCOPED_TRACE(key);
        target.seen.clear();
        ::PostMessageW(target.m_hWnd, WM_KEYDOWN, key, 0x00010001);
        PumpFor(100);
        EXPECT_EQ(target.Count(WM_KEYDOWN, key), 1);
        EXPECT_EQ(target.Count(WM_CHAR, key == VK_RETURN ? L'\r' : 0x1B), 1);
        EXPECT_EQ(target.dialogCodeQueries, 0);
        EXPECT_TRUE(dlg->IsWindowVisible());
        EXPECT_TRUE(mainWnd.IsWindow());
    }
}

TEST_F(GameWindowTest, F5ReloadsTheGamePageCompletelyOnlyOnKeyDown)
{
    // Addressed to the page control, the keys pass it before the window.
    ShowArranged();
    ComPtr<RecordingBrowser> browser = RecordingBrowser::InstallIn(dlg->m_browser);
    ASSERT_TRUE(browser);
    ::PostMessageW(dlg->m_browser.m_hWnd, WM_KEYUP, VK_F5, 0xC03F0001);
    ::PostMessageW(dlg->m_browser.m_hWnd, WM_KEYDOWN, VK_F4, 0x003E0001);
    PumpPending();
    EXPECT_TRUE(browser->refreshLevels.empty());
    ::PostMessageW(dlg->m_browser.m_hWnd, WM_KEYDOWN, VK_F5, 0x003F0001);
    PumpPending();
    EXPECT_EQ(browser->refreshLevels, std::vector<int>{REFRESH_COMPLETELY});
}

TEST_F(GameWindowTest, CloseAndOkEndTheClient)
{
    for (UINT message : {UINT(WM_CLOSE), UINT(WM_COMMAND)}) {
        SCOPED_TRACE(message);
        if (!mainWnd.IsWindow()) {
            ASSERT_TRUE(mainWnd.Create());
            app.m_pMainWnd = &mainWnd;
            dlg = std::make_unique<TestGameDlg>();
            dlg->SetHost(&mainWnd);
            ASSERT_TRUE(dlg->Create(IDD_GAME_DIALOG, &mainWnd));
        }
        const HWND hGame = dlg->m_hWnd;
        dlg->SendMessage(message, message == WM_COMMAND ? IDOK : 0, 0);
        EXPECT_FALSE(::IsWindow(mainWnd.m_hWnd));
        EXPECT_FALSE(::IsWindow(hGame));
    }
}

class GameTitleTest : public GameWindowTest {
protected:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        ShowArranged();
        sink = CHtmlViewTestPeer::EventSink(dlg->m_browser);
        ASSERT_NE(sink, nullptr);
    }
    std::wstring TrayTip() const { return mainWnd.tip; }

    IDispatch* sink = nullptr;
};

TEST_F(GameTitleTest, PageTitleBecomesCaptionAndTrayTip)
{
    ASSERT_EQ(dlg->GetWindowText(), g_strGameTitle);
    std::wstring title;
    for (int i = 0; i < 200; ++i)
        title += static_cast<wchar_t>(i % 2 ? L'a' + i % 26 : 0x5947 + i % 7);

    ASSERT_HRESULT_SUCCEEDED(FireTitleChange(sink, title));
    // The game window takes the title when the message arrives, and hands
    // it on to the tray tip as it takes it.
    EXPECT_EQ(TrayTip(), L"Qelmarch");
    ASSERT_TRUE(PumpUntil([&] { return dlg->GetWindowText() == title; }));
    EXPECT_EQ(dlg->m_strTitle, title);
    EXPECT_EQ(TrayTip(), title);

    // The window changed its own copy: the next game window starts from the
    // built-in title.
    {
        TestGameDlg next;
        ASSERT_TRUE(next.Create(IDD_GAME_DIALOG, &mainWnd));
        EXPECT_EQ(next.GetWindowText(), L"Qelmarch");
        ::DestroyWindow(next.m_hWnd);
    }

    ASSERT_HRESULT_SUCCEEDED(FireTitleChange(sink, L""));
    ASSERT_TRUE(PumpUntil([&] { return dlg->GetWindowText().empty(); }));
    EXPECT_EQ(dlg->m_strTitle, L"");
    EXPECT_EQ(TrayTip(), L"");
}

// The caption's box on the title bar, pixel by pixel.
const RECT kCaptionBox{25, 5, 25 + 300, 5 + 15};

std::vector<uint32_t> CaptionPixels(const Surface& surface, int left, int top)
{
    std::vector<uint32_t> pixels;
    for (int y = top; y < top + kCaptionBox.bottom - kCaptionBox.top; ++y)
        for (int x = left; x < left + kCaptionBox.right - kCaptionBox.left; ++x)
            pixels.push_back(surface.At(x, y));
    return pixels;
}

// What the window shows there now.
std::vector<uint32_t> ShownCaption(HWND hWnd)
{
    const int width = kCaptionBox.right - kCaptionBox.left;
    const int height = kCaptionBox.bottom - kCaptionBox.top;
    Surface shown(width, height);
    HDC hWindowDC = ::GetWindowDC(hWnd);
    ::BitBlt(shown.dc(), 0, 0, width, height, hWindowDC, kCaptionBox.left, kCaptionBox.top, SRCCOPY);
    ::ReleaseDC(hWnd, hWindowDC);
    return CaptionPixels(shown, 0, 0);
}

// What a whole frame paint of the window as it is now puts there.
std::vector<uint32_t> PaintedCaption(CGameDlg& dlg)
{
    const RECT rc = WindowRectOf(dlg.m_hWnd);
    Surface painted(rc.right - rc.left, rc.bottom - rc.top);
    dlg.PaintFrame(painted.dc());
    return CaptionPixels(painted, kCaptionBox.left, kCaptionBox.top);
}

TEST_F(GameTitleTest, NewTitleIsPaintedOnTheTitleBarEvenWhenItArrivesMinimised)
{
    ASSERT_TRUE(PumpUntil([&] { return ShownCaption(dlg->m_hWnd) == PaintedCaption(*dlg); }));
    const std::vector<uint32_t> before = ShownCaption(dlg->m_hWnd);

    ASSERT_HRESULT_SUCCEEDED(FireTitleChange(sink, L"Arena"));
    ASSERT_TRUE(PumpUntil([&] { return dlg->GetWindowText() == L"Arena"; }));
    const std::vector<uint32_t> arena = ShownCaption(dlg->m_hWnd);
    EXPECT_NE(arena, before) << "the title bar still shows the old title";
    EXPECT_EQ(arena, PaintedCaption(*dlg));

    dlg->ShowWindow(SW_MINIMIZE);
    ASSERT_TRUE(::IsIconic(dlg->m_hWnd));
    ASSERT_HRESULT_SUCCEEDED(FireTitleChange(sink, L"Lobby"));
    ASSERT_TRUE(PumpUntil([&] { return dlg->GetWindowText() == L"Lobby"; }));
    dlg->ShowWindow(SW_RESTORE);
    ASSERT_FALSE(::IsIconic(dlg->m_hWnd));
    EXPECT_TRUE(PumpUntil([&] { return ShownCaption(dlg->m_hWnd) == PaintedCaption(*dlg); }));
    const std::vector<uint32_t> lobby = ShownCaption(dlg->m_hWnd);
    EXPECT_NE(lobby, arena) << "the title bar still shows the title from before it was minimised";
    EXPECT_NE(lobby, before);
}

TEST_F(GameTitleTest, SeveralTitlesInARowEndWithTheLast)
{
    for (const wchar_t* title : {L"Lobby", L"Loading 50%", L"\u5947\u8FF9 - Qelmarch"})
        ASSERT_HRESULT_SUCCEEDED(FireTitleChange(sink, title));
    PumpFor(200);
    EXPECT_EQ(dlg->GetWindowText(), L"\u5947\u8FF9 - Qelmarch");
    EXPECT_EQ(dlg->m_strTitle, L"\u5947\u8FF9 - Qelmarch");
    EXPECT_EQ(TrayTip(), L"\u5947\u8FF9 - Qelmarch");
}

// The WM_GAME_TITLE messages waiting in the game window's queue.
size_t QueuedTitles(HWND hWnd)
{
    std::vector<MSG> taken;
    MSG msg{};
    while (::PeekMessageW(&msg, hWnd, WM_GAME_TITLE, WM_GAME_TITLE, PM_REMOVE))
        taken.push_back(msg);
    for (const MSG& queued : taken)
        ::PostMessageW(queued.hwnd, queued.message, queued.wParam, queued.lParam);
    return taken.size();
}

TEST_F(GameTitleTest, AFloodOfTitlesReachesTheCaptionOncePerPeriodEndingWithTheLast)
{
    // A quiet while first: the next title goes at once.
    PumpFor(2 * CGameHtmlCtrl::kTitlePeriodMs);
    for (int i = 0; i < 1000; ++i)
        ASSERT_HRESULT_SUCCEEDED(FireTitleChange(sink, L"Loading " + std::to_wstring(i)));
    // The caption, and the tray tip with it, take the first one only.
    EXPECT_EQ(1u, QueuedTitles(dlg->m_hWnd));
    EXPECT_TRUE(dlg->m_browser.IsTitleWaiting());
    PumpPending();
    EXPECT_EQ(dlg->GetWindowText(), L"Loading 0");
    EXPECT_EQ(TrayTip(), L"Loading 0");

    // One timer later, the latest.
    ASSERT_TRUE(PumpUntil([&] { return dlg->GetWindowText() == L"Loading 999"; }, 2000));
    EXPECT_EQ(TrayTip(), L"Loading 999");
    EXPECT_FALSE(dlg->m_browser.IsTitleWaiting());
    EXPECT_FALSE(::KillTimer(dlg->m_browser.m_hWnd, CGameHtmlCtrl::kTitleTimerId)) << "a timer runs with nothing to do";
    PumpFor(2 * CGameHtmlCtrl::kTitlePeriodMs);
    EXPECT_EQ(0u, QueuedTitles(dlg->m_hWnd));

    // Titles a while apart each go at once.
    for (const wchar_t* title : {L"Lobby", L"Arena"}) {
        ASSERT_HRESULT_SUCCEEDED(FireTitleChange(sink, title));
        EXPECT_EQ(1u, QueuedTitles(dlg->m_hWnd)) << "held back: " << ::testing::PrintToString(std::wstring(title));
        PumpPending();
        EXPECT_EQ(dlg->GetWindowText(), title);
        PumpFor(2 * CGameHtmlCtrl::kTitlePeriodMs);
    }
}

TEST_F(GameTitleTest, ATitleWaitingWhenTheWindowGoesIsDroppedWithIt)
{
    PumpFor(2 * CGameHtmlCtrl::kTitlePeriodMs);
    ASSERT_HRESULT_SUCCEEDED(FireTitleChange(sink, L"Lobby"));
    ASSERT_HRESULT_SUCCEEDED(FireTitleChange(sink, L"Arena"));
    ASSERT_TRUE(dlg->m_browser.IsTitleWaiting());
    const HWND hPage = dlg->m_browser.m_hWnd;
    ::DestroyWindow(dlg->m_hWnd);
    EXPECT_FALSE(dlg->m_browser.IsTitleWaiting());
    EXPECT_FALSE(::KillTimer(hPage, CGameHtmlCtrl::kTitleTimerId));
    PumpFor(2 * CGameHtmlCtrl::kTitlePeriodMs);
}

TEST_F(GameTitleTest, TitlesStillReachTheCaptionWithoutATrayOwner)
{
    dlg->SetHost(nullptr);
    ASSERT_HRESULT_SUCCEEDED(FireTitleChange(sink, L"Arena"));
    EXPECT_TRUE(PumpUntil([&] { return dlg->GetWindowText() == L"Arena"; }));
    EXPECT_EQ(TrayTip(), L"Qelmarch");
    dlg->SetHost(&mainWnd);
}

}  // namespace
