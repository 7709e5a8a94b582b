// The painted title bar's buttons under the mouse: what a release runs,
// where the settings menu opens and what its commands do, and the tooltip.
#include "GameTesting.h"

#include "product/SkinImages.h"
#include "product/UiTexts.h"
#include "support/MessagePump.h"
#include "support/PointerGesture.h"
#include "support/RecordingBrowser.h"

#include <shlobj.h>

#include <wininet.h>

namespace {

class TitleBarButtonsTest : public GameWindowTest {
protected:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        ShowArranged();
        ASSERT_TRUE(PumpUntil([&] { return dlg->Painter().m_rcClose.right == 1445; }));
    }
    void Press(int x, int y) { dlg->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y)); }
    void Release(int x, int y) { dlg->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x, y)); }
};

TEST_F(TitleBarButtonsTest, ReleaseRunsTheActionOfTheButtonUnderThePointer)
{
    // Between hide and settings: nothing.
    Release(1345, 10);
    EXPECT_EQ(mainWnd.toggles, 0);
    EXPECT_FALSE(::IsIconic(dlg->m_hWnd));
    EXPECT_TRUE(mainWnd.IsWindow());

    Release(1360, 10);
    EXPECT_EQ(mainWnd.toggles, 1);

    Release(1390, 10);
    EXPECT_TRUE(::IsIconic(dlg->m_hWnd));
    dlg->ShowWindow(SW_RESTORE);

    const HWND hGame = dlg->m_hWnd;
    Release(1420, 10);
    EXPECT_FALSE(::IsWindow(mainWnd.m_hWnd));
    EXPECT_FALSE(::IsWindow(hGame));
}

TEST_F(TitleBarButtonsTest, PressOnOneButtonReleaseOnAnotherRunsTheOther)
{
    Press(1420, 10);
    Release(1390, 10);
    EXPECT_TRUE(::IsIconic(dlg->m_hWnd));
    EXPECT_TRUE(mainWnd.IsWindow());
}

TEST_F(TitleBarButtonsTest, TooltipFollowsTheButtonUnderThePointer)
{
    struct Move {
        int x;
        const std::wstring& tip;
    };
    const Move moves[] = {{1420, g_strTitleButtonTips[0]},
                          {1390, g_strTitleButtonTips[1]},
                          {1320, g_strTitleButtonTips[2]},
                          {1360, g_strTitleButtonTips[3]},
                          // Off every button the last label stays.
                          {600, g_strTitleButtonTips[3]}};
    for (const Move& move : moves) {
        SCOPED_TRACE(move.x);
        ::PostMessageW(dlg->m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(move.x, 10));
        PumpPending();
        EXPECT_EQ(dlg->m_toolTip.GetText(dlg.get()), move.tip);
        EXPECT_EQ(dlg->m_toolTip.GetToolCount(), 1);
    }
}

TEST_F(TitleBarButtonsTest, DraggingTheTitleBarBackgroundMovesTheWindowAButtonDoesNot)
{
    struct Grab {
        POINT at;  // in the window
        bool moves;
    };
    // The background between the caption and the buttons; the hide button.
    const Grab grabs[] = {{{600, 10}, true}, {{1360, 10}, false}};
    for (const Grab& grab : grabs) {
        SCOPED_TRACE(grab.at.x);
        const RECT before = WindowRectOf(dlg->m_hWnd);
        const POINT start{before.left + grab.at.x, before.top + grab.at.y};
        ::SetForegroundWindow(dlg->m_hWnd);
        ASSERT_TRUE(PumpUntil([&] { return ::WindowFromPoint(start) == dlg->m_hWnd; }));

        // The move loop runs inside the press handler, while the gesture
        // goes on.
        PointerGesture drag;
        drag.MoveTo({start.x + 10, start.y + 5}).Pause(100).MoveTo(start).Pause(200).Press().Pause(300);
        drag.MoveTo({start.x - 20, start.y + 10}).Pause(100).MoveTo({start.x - 40, start.y + 30}).Pause(200).Release();
        ASSERT_TRUE(drag.Start());
        ASSERT_TRUE(PumpUntil([&] { return drag.Finished(); }, 5000));
        ASSERT_TRUE(drag.Played());
        PumpFor(200);

        const RECT after = WindowRectOf(dlg->m_hWnd);
        EXPECT_EQ(after.left, before.left - (grab.moves ? 40 : 0));
        EXPECT_EQ(after.top, before.top + (grab.moves ? 30 : 0));
        EXPECT_EQ(after.right - after.left, before.right - before.left);
    }
}

// What the window shows on screen inside a button's rectangle matches the
// given look at every opaque pixel of it.
::testing::AssertionResult ShowsLook(HWND hWnd, const RECT& rect, UINT strip, int state)
{
    std::unique_ptr<Gdiplus::Bitmap> looks(LoadPngResource(strip));
    std::unique_ptr<Gdiplus::Bitmap> look = std::move(SplitStateStrip(looks.get())[state]);
    Surface shown(rect.right - rect.left, rect.bottom - rect.top);
    HDC hWindowDC = ::GetWindowDC(hWnd);
    ::BitBlt(shown.dc(), 0, 0, rect.right - rect.left, rect.bottom - rect.top, hWindowDC, rect.left, rect.top, SRCCOPY);
    ::ReleaseDC(hWnd, hWindowDC);
    int opaque = 0;
    for (int y = 0; y < rect.bottom - rect.top; ++y) {
        for (int x = 0; x < rect.right - rect.left; ++x) {
            const Gdiplus::ARGB pixel = PixelOf(look.get(), x, y);
            if (pixel >> 24 != 0xFF)
                continue;
            ++opaque;
            if (shown.At(x, y) != (pixel & 0xFFFFFF))
                return ::testing::AssertionFailure() << "look " << state << " differs at " << x << "," << y;
        }
    }
    return opaque > 0 ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "no opaque pixel";
}

TEST_F(TitleBarButtonsTest, PointerAndPressShowTheirLooks)
{
    dlg->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(1420, 10));
    EXPECT_TRUE(ShowsLook(dlg->m_hWnd, dlg->Painter().m_rcClose, IDB_GAME_CLOSE, CFramePainter::kHover));
    EXPECT_TRUE(ShowsLook(dlg->m_hWnd, dlg->Painter().m_rcMinimize, IDB_GAME_MINIMIZE, CFramePainter::kNormal));

    // Straight from the button into the page: the page gets the move, and
    // the button keeps its look.
    ::SendMessageW(dlg->m_browser.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(600, 300));
    EXPECT_TRUE(ShowsLook(dlg->m_hWnd, dlg->Painter().m_rcClose, IDB_GAME_CLOSE, CFramePainter::kHover));

    dlg->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(1390, 10));
    EXPECT_TRUE(ShowsLook(dlg->m_hWnd, dlg->Painter().m_rcClose, IDB_GAME_CLOSE, CFramePainter::kNormal));
    EXPECT_TRUE(ShowsLook(dlg->m_hWnd, dlg->Painter().m_rcMinimize, IDB_GAME_MINIMIZE, CFramePainter::kHover));

    Press(1320, 10);
    EXPECT_TRUE(ShowsLook(dlg->m_hWnd, dlg->Painter().m_rcSettings, IDB_GAME_SETTINGS, CFramePainter::kPressed));
    EXPECT_TRUE(ShowsLook(dlg->m_hWnd, dlg->Painter().m_rcMinimize, IDB_GAME_MINIMIZE, CFramePainter::kHover));
}

// The real pointer resting on a button: its tooltip shows and goes again,
// and the window repaints its frame as the tooltip notifies it, while the
// button keeps its hover look. Moved from there into the page, the next
// repaint draws the button normal.
TEST_F(TitleBarButtonsTest, HoverLookStaysWhileThePointerRestsOnTheButtonPastItsTooltip)
{
    const RECT window = WindowRectOf(dlg->m_hWnd);
    const RECT& close = dlg->Painter().m_rcClose;
    const POINT onClose{window.left + (close.left + close.right) / 2, window.top + (close.top + close.bottom) / 2};
    ::SetForegroundWindow(dlg->m_hWnd);
    ASSERT_TRUE(PumpUntil([&] { return ::WindowFromPoint(onClose) == dlg->m_hWnd; }));

    PointerGesture rest;
    rest.MoveTo({onClose.x - 30, onClose.y + 3}).Pause(100).MoveTo(onClose);
    ASSERT_TRUE(rest.Start());
    ASSERT_TRUE(PumpUntil([&] { return rest.Finished(); }, 5000));
    ASSERT_TRUE(rest.Played());
    ASSERT_TRUE(PumpUntil([&] { return dlg->m_toolTip.IsWindowVisible(); }, 5000)) << "the tooltip never showed";
    EXPECT_TRUE(ShowsLook(dlg->m_hWnd, close, IDB_GAME_CLOSE, CFramePainter::kHover));
    // Long past the tooltip's showing, and its going.
    ASSERT_TRUE(PumpUntil([&] { return !dlg->m_toolTip.IsWindowVisible(); }, 10000));
    PumpFor(2000);
    EXPECT_TRUE(ShowsLook(dlg->m_hWnd, close, IDB_GAME_CLOSE, CFramePainter::kHover));

    PointerGesture away;
    away.MoveTo({window.left + 600, window.top + 300});
    ASSERT_TRUE(away.Start());
    ASSERT_TRUE(PumpUntil([&] { return away.Finished(); }, 5000));
    PumpFor(200);
    ::RedrawWindow(dlg->m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
    PumpFor(200);
    EXPECT_TRUE(ShowsLook(dlg->m_hWnd, close, IDB_GAME_CLOSE, CFramePainter::kNormal));
}

// Drives the settings menu from inside its own message loop: notes where
// it opened, then presses the keys given.
struct MenuDriver {
    static MenuDriver* s_pActive;
    RECT opened{};
    bool seen = false;
    std::vector<std::pair<UINT, std::wstring>> items;
    std::vector<WPARAM> keys;

    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR id, DWORD)
    {
        MenuDriver* self = s_pActive;
        HWND hMenu = ::FindWindowW(L"#32768", nullptr);
        if (!self || !hMenu || !::IsWindowVisible(hMenu))
            return;
        ::KillTimer(nullptr, id);
        self->seen = true;
        ::GetWindowRect(hMenu, &self->opened);
        const HMENU hItems = reinterpret_cast<HMENU>(::SendMessageW(hMenu, MN_GETHMENU, 0, 0));
        for (int i = 0; i < ::GetMenuItemCount(hItems); ++i) {
            wchar_t text[64] = {};
            ::GetMenuStringW(hItems, static_cast<UINT>(i), text, 64, MF_BYPOSITION);
            self->items.emplace_back(::GetMenuItemID(hItems, i), text);
        }
        for (WPARAM key : self->keys)
            ::PostMessageW(hMenu, WM_KEYDOWN, key, 0);
    }
    explicit MenuDriver(std::vector<WPARAM> keysToPress) : keys(std::move(keysToPress))
    {
        s_pActive = this;
        ::SetTimer(nullptr, 0, 50, &MenuDriver::OnTimer);
    }
    ~MenuDriver() { s_pActive = nullptr; }
};
MenuDriver* MenuDriver::s_pActive = nullptr;

std::wstring SeedCacheEntry(const std::wstring& url, DWORD type)
{
    wchar_t file[MAX_PATH] = {};
    if (!::CreateUrlCacheEntryW(url.c_str(), 0, L"dat", file, 0))
        return std::wstring();
    HANDLE hFile = ::CreateFileW(file, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile != INVALID_HANDLE_VALUE) {
        DWORD written = 0;
        ::WriteFile(hFile, "cached", 6, &written, nullptr);
        ::CloseHandle(hFile);
    }
    const FILETIME never{};
    if (!::CommitUrlCacheEntryW(url.c_str(), file, never, never, type, nullptr, 0, nullptr, nullptr))
        return std::wstring();
    return file;
}

bool InUrlCache(const std::wstring& url)
{
    DWORD size = 0;
    ::GetUrlCacheEntryInfoW(url.c_str(), nullptr, &size);
    return ::GetLastError() == ERROR_INSUFFICIENT_BUFFER;
}

TEST_F(TitleBarButtonsTest, SettingsMenuOpensUnderItsButtonAndCleansTheCache)
{
    const std::wstring page = L"http://127.0.0.1/menu-test/page.html";
    const std::wstring cookie = L"Cookie:player@127.0.0.1/";
    ASSERT_FALSE(SeedCacheEntry(page, NORMAL_CACHE_ENTRY).empty());
    ASSERT_FALSE(SeedCacheEntry(cookie, COOKIE_CACHE_ENTRY).empty());

    wchar_t cacheFolder[MAX_PATH] = {};
    ASSERT_TRUE(::SHGetSpecialFolderPathW(nullptr, cacheFolder, CSIDL_INTERNET_CACHE, TRUE));
    const std::wstring looseFolder = std::wstring(cacheFolder) + L"\\menu-test";
    const std::wstring loose = looseFolder + L"\\loose.bin";
    ::CreateDirectoryW(looseFolder.c_str(), nullptr);
    HANDLE hLoose = ::CreateFileW(loose.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(hLoose, INVALID_HANDLE_VALUE);
    ::CloseHandle(hLoose);

    POINT expected{dlg->Painter().m_rcSettings.left, dlg->Painter().m_rcSettings.bottom + 2};
    ::ClientToScreen(dlg->m_hWnd, &expected);

    {
        // Dismissed: nothing happens.
        MenuDriver driver({VK_ESCAPE});
        Release(1320, 10);
        ASSERT_TRUE(driver.seen);
        EXPECT_EQ(driver.opened.left, expected.x);
        EXPECT_EQ(driver.opened.top, expected.y);
        const std::vector<std::pair<UINT, std::wstring>> items = {{1, g_strRefreshItem}, {2, g_strClearCacheItem}};
        EXPECT_EQ(driver.items, items);
        EXPECT_TRUE(InUrlCache(page));
        EXPECT_NE(::GetFileAttributesW(loose.c_str()), INVALID_FILE_ATTRIBUTES);
    }
    {
        // The second item cleans the cache, cookies excepted.
        MenuDriver driver({VK_DOWN, VK_DOWN, VK_RETURN});
        Release(1320, 10);
        ASSERT_TRUE(driver.seen);
        EXPECT_FALSE(InUrlCache(page));
        EXPECT_TRUE(InUrlCache(cookie));
        EXPECT_EQ(::GetFileAttributesW(loose.c_str()), INVALID_FILE_ATTRIBUTES);
        EXPECT_EQ(::GetFileAttributesW(looseFolder.c_str()), INVALID_FILE_ATTRIBUTES);
    }
}

TEST_F(TitleBarButtonsTest, SettingsMenuRefreshReloadsThePageCompletely)
{
    ComPtr<RecordingBrowser> browser = RecordingBrowser::InstallIn(dlg->m_browser);
    ASSERT_TRUE(browser);
    MenuDriver driver({VK_DOWN, VK_RETURN});
    Release(1320, 10);
    ASSERT_TRUE(driver.seen);
    EXPECT_EQ(browser->refreshLevels, std::vector<int>{REFRESH_COMPLETELY});
}

}  // namespace
