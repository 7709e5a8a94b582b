// Input the client does not expect: pictures that are missing or cannot be
// decoded, addresses and titles of 100,000 characters or of unusual Unicode,
// payload messages whose window goes before they run, and a cache folder that
// vanishes while it is being emptied. Each case states what the client does;
// none may crash or leak.
#include "../login/AllocationCounter.h"
#include "login/LoginSkin.h"
#include "product/SkinImages.h"
#include "product/UserMessages.h"
#include "framework/WinApp.h"
#include "game/CacheCleaning.h"
#include "game/GameDlg.h"
#include "game/GameHtmlCtrl.h"
#include "product/GameWindowHost.h"
#include "login/LoginHtmlCtrl.h"
#include "login/ClientSession.h"
#include "login/OPLoginDlg.h"
#include "login/OPStdDlg.h"
#include "resource.h"
#include "support/BrowserEvents.h"
#include "support/HtmlViewTestPeer.h"
#include "support/ImageTesting.h"
#include "support/KeyInput.h"
#include "support/MessagePump.h"
#include "support/OpenHandles.h"
#include "support/TestSurface.h"
#include "test_resource.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Removes a pending WM_QUIT, which destroying the main window posts.
void TakeQuitMessage()
{
    MSG msg;
    ::PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
}

// The application's main window as the game window sees it: it keeps the
// tray record and ends the client.
class TrayOwnerWindow : public CWnd, public IGameWindowHost {
public:
    std::wstring tip;

    BOOL Create() { return CreateEx(0, L"STATIC", L"main", WS_POPUP, RECT{0, 0, 10, 10}, nullptr, 0); }
    void SetTrayTip(const std::wstring& text) override { tip = text; }
    void ToggleShow() override {}
    void ExitClient() override { DestroyWindow(); }
};

// Takes hand-overs as the login window does: the string is the receiver's.
class HandOverReceiver : public CWnd {
public:
    std::vector<std::wstring> received;

    BOOL Create() { return CreateEx(0, L"STATIC", L"receiver", WS_POPUP, RECT{0, 0, 10, 10}, nullptr, 0); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_GAME_HANDOVER) {
            std::unique_ptr<std::wstring> address(reinterpret_cast<std::wstring*>(wParam));
            received.push_back(*address);
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class EmptyFramedGameDlg : public CGameDlg {
public:
    using CGameDlg::m_strTitle;

    // As if every frame and button picture had been missing from the program.
    void LosePictures()
    {
        auto empty = [] { return std::make_unique<Gdiplus::Bitmap>(0, 0, PixelFormat32bppARGB); };
        FramePictures pictures = FramePictures::FromResources();
        pictures.title = empty();
        pictures.leftEdge = empty();
        pictures.rightEdge = empty();
        pictures.bottomEdge = empty();
        for (auto* list : {&pictures.close, &pictures.minimize, &pictures.settings, &pictures.hide})
            for (auto& image : *list)
                image = empty();
        m_painter = CFramePainter(std::move(pictures),
                                  ::LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDR_MAINFRAME)));
    }
};

// --- Pictures -------------------------------------------------------------

using BadPictureTest = GdiplusTest;

TEST_F(BadPictureTest, MissingOrUndecodablePicturesAreEmptyImagesThatComposeToNothing)
{
    for (UINT id : {IDP_TEST_UNDECODABLE, IDP_TEST_MISSING}) {
        SCOPED_TRACE(id);
        // The picture is an empty image...
        ImagePtr picture(LoadPngResource(id));
        ASSERT_NE(nullptr, picture);
        EXPECT_EQ(0u, picture->GetWidth());
        EXPECT_EQ(0u, picture->GetHeight());
        // ...a strip of it gives three empty states...
        for (const ImagePtr& state : SplitStateStrip(picture.get()))
            EXPECT_EQ(0u, state->GetWidth());
        // ...and as a logo, the skin keeps its size and is transparent above the background.
        ImagePtr skin(CLoginSkin::ForDpi(96, [id](UINT) { return LoadPngResource(id); }));
        EXPECT_EQ(985u, skin->GetWidth());
        EXPECT_EQ(609u, skin->GetHeight());
        EXPECT_EQ(0, Pixels(skin.get()).alphaAt(400, 20));
    }
}

TEST_F(BadPictureTest, ALoginWindowWithoutSkinOpensEmptyPushesNothingAndStillExits)
{
    CWinApp app;
    // What the skin is where its background cannot be decoded: an image
    // that holds no picture.
    auto* login = new COPLoginDlg(LoadPngResource(IDP_TEST_UNDECODABLE));
    CClientSession session(*login);
    login->SetSession(&session);
    app.m_pMainWnd = login;
    ASSERT_TRUE(login->Create(IDD_LOGIN_DIALOG, nullptr));
    // The loop runs, as the application's does: what follows the first
    // frame comes even where that frame is empty.
    PumpPending();
    RECT rc{};
    login->GetWindowRect(&rc);
    EXPECT_EQ(0, rc.right - rc.left);
    EXPECT_EQ(0, rc.bottom - rc.top);
    // Animation ticks run; with no surface to make, nothing is pushed.
    for (int i = 0; i < 8; ++i)
        login->SendMessage(WM_TIMER, 2, 0);
    EXPECT_EQ(0u, login->Renderer().RenderCount());
    EXPECT_FALSE(CtrlOneIsFree());

    login->SendMessage(WM_COMMAND, IDC_CLOSE, 0);
    EXPECT_FALSE(login->IsWindow());
    EXPECT_TRUE(CtrlOneIsFree());
    TakeQuitMessage();
    delete login;
}

TEST_F(BadPictureTest, AGameWindowWithoutFramePicturesDrawsOnlyItsIconAndCaptionAndNoButtonTakesTheMouse)
{
    CWinApp app;
    TrayOwnerWindow mainWnd;
    ASSERT_TRUE(mainWnd.Create());
    app.m_pMainWnd = &mainWnd;
    auto game = std::make_unique<EmptyFramedGameDlg>();
    game->SetHost(&mainWnd);
    ASSERT_TRUE(game->Create(IDD_GAME_DIALOG, &mainWnd));
    game->LosePictures();
    game->FitToWorkArea();
    game->ArrangeWindow();
    RECT rc{};
    game->GetWindowRect(&rc);
    // No frame around the page.
    EXPECT_EQ(1440, rc.right - rc.left);
    EXPECT_EQ(660, rc.bottom - rc.top);

    const DWORD fill = 0x00123456;
    Surface surface(rc.right - rc.left, rc.bottom - rc.top);
    surface.Fill(fill);
    game->PaintFrame(surface.dc());
    EXPECT_EQ(fill, surface.PixelAt(1440 - 20, 10)) << "where the close button would be";
    EXPECT_EQ(fill, surface.PixelAt(2, 300)) << "where the left edge would be";
    EXPECT_EQ(fill, surface.PixelAt(700, 657)) << "where the bottom edge would be";
    EXPECT_EQ(0, game->Painter().m_rcTitleBar.bottom);
    EXPECT_TRUE(::IsRectEmpty(&game->Painter().m_rcClose));

    // A release where the close button would be closes nothing.
    game->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(1440 - 20, 10));
    EXPECT_TRUE(game->IsWindow());
    EXPECT_TRUE(mainWnd.IsWindow());
    ::DestroyWindow(game->m_hWnd);
    ::DestroyWindow(mainWnd.m_hWnd);
}

// --- Long and unusual addresses ---------------------------------------------

class OddAddressTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(receiver.Create());
        app.m_pMainWnd = &receiver;
        ASSERT_TRUE(page.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, RECT{0, 0, 400, 300}, &receiver, 1009));
        page.SetReportWindow(receiver.m_hWnd);
        sink = CHtmlViewTestPeer::EventSink(page);
        ASSERT_NE(nullptr, sink);
    }
    void TearDown() override { app.m_pMainWnd = nullptr; }

    CWinApp app;
    HandOverReceiver receiver;
    CLoginHtmlCtrl page;
    IDispatch* sink = nullptr;
};

TEST_F(OddAddressTest, LongAndUnusualAddressesAreMatchedAndHandedOverAsTheyCame)
{
    const std::wstring longPath(100000, L'Q');
    const std::wstring prefix = L"http://g.example/s?";
    const size_t exactFill = 100000 - prefix.size() - 11;
    const wchar_t nul = L'\0';
    struct Row {
        const char* what;
        std::wstring address;
        bool intercepted;
        std::wstring handedOver;
    } rows[] = {
        {"100,000 characters, marker at the end: all of it, lower-cased",
         L"http://g.example/" + longPath + L"?OPCLIENT=1", true, L"http://g.example/" + std::wstring(100000, L'q') + L"?opclient=1"},
        {"exactly 100,000 characters with the marker: all 100,000 handed over",
         prefix + std::wstring(exactFill, L'Q') + L"&OPCLIENT=1", true, prefix + std::wstring(exactFill, L'q') + L"&opclient=1"},
        {"100,000 characters without the marker stay where they are", prefix + longPath, false, L""},
        {"unpaired surrogates, a noncharacter and private-use text around the marker are kept",
         L"http://g.example/\xD800\xDFFF\xDC00?\uFFFF\uE000OpClient=1\xDBFF", true,
         L"http://g.example/\xD800\xDFFF\xDC00?\uFFFF\uE000opclient=1\xDBFF"},
        {"right-to-left marks and overrides are kept",
         L"http://g.example/\x200F\x202E\x05D0?opclient=1\x202C", true, L"http://g.example/\x200F\x202E\x05D0?opclient=1\x202C"},
        {"emoji are kept; the marker still matches next to them",
         L"http://g.example/\xD83D\xDE00?\xD83C\xDFAEOPCLIENT=1\xD83D\xDE00", true,
         L"http://g.example/\xD83D\xDE00?\xD83C\xDFAEopclient=1\xD83D\xDE00"},
        {"U+0000 ends the address the control sees: a marker after it is not seen",
         L"http://g.example/a" + std::wstring(1, nul) + L"?opclient=1", false, L""},
        {"U+0000 after the marker: handed over up to the U+0000",
         L"http://g.example/?opclient=1" + std::wstring(1, nul) + L"tail", true, L"http://g.example/?opclient=1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        receiver.received.clear();
        BeforeNavigateArgs args;
        args.url = row.address;
        VARIANT_BOOL cancel = VARIANT_FALSE;
        ASSERT_HRESULT_SUCCEEDED(FireBeforeNavigate2(sink, args, &cancel));
        EXPECT_EQ(row.intercepted, cancel != VARIANT_FALSE);
        PumpPending();
        if (row.intercepted) {
            ASSERT_EQ(1u, receiver.received.size());
            EXPECT_TRUE(receiver.received.front() == row.handedOver);
        } else {
            EXPECT_TRUE(receiver.received.empty());
        }
    }
}

// --- Long and unusual titles -------------------------------------------------

class OddTitleTest : public GdiplusTest {
protected:
    void SetUp() override
    {
        GdiplusTest::SetUp();
        ASSERT_TRUE(mainWnd.Create());
        app.m_pMainWnd = &mainWnd;
        game = std::make_unique<EmptyFramedGameDlg>();
        game->SetHost(&mainWnd);
    ASSERT_TRUE(game->Create(IDD_GAME_DIALOG, &mainWnd));
        game->ArrangeWindow();
        game->ShowWindow(SW_SHOW);
        sink = CHtmlViewTestPeer::EventSink(game->m_browser);
        ASSERT_NE(nullptr, sink);
    }
    void TearDown() override
    {
        if (game && game->IsWindow())
            ::DestroyWindow(game->m_hWnd);
        game.reset();
        ::DestroyWindow(mainWnd.m_hWnd);
        app.m_pMainWnd = nullptr;
        GdiplusTest::TearDown();
    }

    CWinApp app;
    TrayOwnerWindow mainWnd;
    std::unique_ptr<EmptyFramedGameDlg> game;
    IDispatch* sink = nullptr;
};

TEST_F(OddTitleTest, LongAndUnusualTitlesBecomeTheCaptionAndTheTrayTipAsTheyCame)
{
    std::wstring emoji;
    for (int i = 0; i < 100; ++i)
        emoji += L"\xD83D\xDE00";
    const std::wstring nulInside = std::wstring(L"Lobby") + L'\0' + L"hidden";
    struct Row {
        const char* what;
        std::wstring title;
        std::wstring caption;
    } rows[] = {
        {"100,000 characters: the caption has them all", std::wstring(100000, L'T'), std::wstring(100000, L'T')},
        {"100 emoji", emoji, emoji},
        {"lone surrogates and right-to-left marks are kept", L"\xDC00\x202E\x05D0\x05D1\xD800",
         L"\xDC00\x202E\x05D0\x05D1\xD800"},
        {"U+0000 ends the title", nulInside, L"Lobby"},
        {"an empty title empties both", L"", L""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        mainWnd.tip = L"(none)";
        ASSERT_HRESULT_SUCCEEDED(FireTitleChange(sink, row.title));
        ASSERT_TRUE(PumpUntil([&] { return game->m_strTitle == row.caption; }));
        // The host has the tip whole: the tray icon cuts it to what its record holds.
        EXPECT_TRUE(mainWnd.tip == row.caption);
        EXPECT_EQ(static_cast<int>(row.caption.size()), ::GetWindowTextLengthW(game->m_hWnd));
        EXPECT_TRUE(game->GetWindowText() == row.caption);
    }
}

// --- Payloads whose window is gone --------------------------------------------
//
// A message posted to a window is dropped with the window's queue entries when
// the window is destroyed before the message runs, and its heap string would
// be lost. So each receiver frees the payloads still queued for it when its
// window goes, and each sender frees a payload it could not post.
// Destroying a window frees what the framework kept for it, so each case is
// counted against the same destruction without the payload.

class GonePayloadTest : public GdiplusTest {
protected:
    // Net C++ allocations of: optionally send the payload, then destroy.
    template <typename Create, typename Send, typename Destroy>
    static long NetAllocations(Create create, Send send, Destroy destroy, bool withPayload)
    {
        auto window = create();
        AllocationCounter counter;
        if (withPayload)
            send(*window);
        destroy(*window);
        PumpPending();
        TakeQuitMessage();
        return counter.Net();
    }
};

TEST_F(GonePayloadTest, ATitleQueuedForAGameWindowThatIsDestroyedIsFreedByTheWindow)
{
    CWinApp app;
    TrayOwnerWindow mainWnd;
    ASSERT_TRUE(mainWnd.Create());
    app.m_pMainWnd = &mainWnd;
    std::vector<std::unique_ptr<CGameDlg>> games;
    auto create = [&] {
        // No tray owner: the tip it would keep is no part of the count.
        games.push_back(std::make_unique<CGameDlg>());
        EXPECT_TRUE(games.back()->Create(IDD_GAME_DIALOG, &mainWnd));
        return games.back().get();
    };
    auto send = [](CGameDlg& game) { FireTitleChange(CHtmlViewTestPeer::EventSink(game.m_browser), L"A title that never shows"); };
    auto destroy = [](CGameDlg& game) { ::DestroyWindow(game.m_hWnd); };

    const long without = NetAllocations(create, send, destroy, false);
    const long with = NetAllocations(create, send, destroy, true);
    EXPECT_EQ(without, with) << "the queued title was not freed";
    ::DestroyWindow(mainWnd.m_hWnd);
}

TEST_F(GonePayloadTest, AHandOverQueuedForALoginWindowThatIsDestroyedIsFreedByTheWindow)
{
    CWinApp app;
    std::vector<COPLoginDlg*> logins;
    auto create = [&] {
        auto* login = new COPLoginDlg(CLoginSkin::ForDpi(96, [](UINT artScale) { return LoadPngResource(IDB_LOGO, artScale); }));
        logins.push_back(login);
        app.m_pMainWnd = login;
        EXPECT_TRUE(login->Create(IDD_LOGIN_DIALOG, nullptr));
        // Its companion, made once the window has shown, is no part of the count.
        PumpPending();
        EXPECT_NE(nullptr, login->GetLoginPageDlg());
        return login;
    };
    auto send = [](COPLoginDlg& login) {
        BOOL cancel = FALSE;
        login.GetLoginPageDlg()->m_browser.OnBeforeNavigate2(L"http://g.example/play?opclient=1&user=late", 0, L"",
                                                             {}, L"", &cancel);
    };
    // The client's exit while the hand-over is still queued.
    auto destroy = [](COPLoginDlg& login) { login.SendMessage(WM_COMMAND, IDC_CLOSE, 0); };

    const long without = NetAllocations(create, send, destroy, false);
    const long with = NetAllocations(create, send, destroy, true);
    EXPECT_EQ(without, with) << "the queued hand-over was not freed";
    for (COPLoginDlg* login : logins)
        delete login;
}

TEST_F(GonePayloadTest, ATitleFromAPageControlWithoutWindowIsFreedAndNotPostedToTheThread)
{
    CWinApp app;
    CGameHtmlCtrl page;
    {
        AllocationCounter counter;
        page.OnTitleChange(L"A title with nowhere to go");
        EXPECT_EQ(0, counter.Net());
    }
    MSG msg;
    const BOOL queued = ::PeekMessageW(&msg, reinterpret_cast<HWND>(-1), WM_GAME_TITLE, WM_GAME_TITLE, PM_REMOVE);
    if (queued)
        TakeText(msg.hwnd, WM_GAME_TITLE, msg.wParam);
    EXPECT_FALSE(queued) << "posted to the thread's queue, where nobody frees it";
}

// --- A cache folder that vanishes ----------------------------------------------

std::wstring ScratchFolder()
{
    wchar_t temp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, temp);
    return std::wstring(temp) + L"qelmarch-vanish-" + std::to_wstring(::GetCurrentProcessId());
}

void WriteFile(const std::wstring& path)
{
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    ::WriteFile(file, "cached", 6, &written, nullptr);
    ::CloseHandle(file);
}

void BuildTree(const std::wstring& root, int folders)
{
    ::CreateDirectoryW(root.c_str(), nullptr);
    for (int i = 0; i < folders; ++i) {
        const std::wstring folder = root + L"\\f" + std::to_wstring(i);
        ::CreateDirectoryW(folder.c_str(), nullptr);
        ::CreateDirectoryW((folder + L"\\deep").c_str(), nullptr);
        for (int j = 0; j < 3; ++j) {
            WriteFile(folder + L"\\file" + std::to_wstring(j) + L".dat");
            WriteFile(folder + L"\\deep\\file" + std::to_wstring(j) + L".dat");
        }
    }
}

// Someone else's removal of the whole tree, root included.
void RemoveTree(const std::wstring& folder)
{
    WIN32_FIND_DATAW found{};
    HANDLE hFind = ::FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (hFind != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            if (name == L"." || name == L"..")
                continue;
            const std::wstring full = folder + L"\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(full);
            else
                ::DeleteFileW(full.c_str());
        } while (::FindNextFileW(hFind, &found));
        ::FindClose(hFind);
    }
    ::RemoveDirectoryW(folder.c_str());
}

TEST(VanishingCacheFolderTest, AFolderRemovedWhileItIsEmptiedEndsTheWalkQuietlyWithNoHandleLeft)
{
    const std::wstring root = ScratchFolder();
    // The other party removes the whole tree while the walk waits in a
    // folder it has just listed: the first one inside, and one halfway.
    for (int removedAtListing : {2, 120}) {
        SCOPED_TRACE(removedAtListing);
        BuildTree(root, 120);
        const DWORD handlesBefore = OpenHandleCount();
        ASSERT_GT(handlesBefore, 0u);

        int listings = 0;
        bool overlapped = false;
        const BOOL listed = DeleteFolderContents(root, [&](const std::wstring& folder) {
            if (++listings != removedAtListing)
                return;
            RemoveTree(root);
            // The tree is gone while the walk is still inside it, but for
            // the folder the walk holds open.
            overlapped = true;
            for (int i = 0; i < 120; ++i) {
                const std::wstring other = root + L"\\f" + std::to_wstring(i);
                if (folder.compare(0, other.size() + 1, other + L"\\") != 0 && folder != other)
                    overlapped = overlapped && ::GetFileAttributesW(other.c_str()) == INVALID_FILE_ATTRIBUTES;
            }
        });
        ASSERT_TRUE(overlapped);
        // The root was listed before it went; nothing could be listed after.
        EXPECT_TRUE(listed);
        EXPECT_EQ(removedAtListing, listings);

        // The walk closed every listing it opened; what it could not remove
        // while the other party held it goes with the next cleaning.
        EXPECT_EQ(handlesBefore, OpenHandleCount());
        if (::GetFileAttributesW(root.c_str()) != INVALID_FILE_ATTRIBUTES) {
            EXPECT_TRUE(DeleteFolderContents(root));
            WIN32_FIND_DATAW found{};
            HANDLE hFind = ::FindFirstFileW((root + L"\\*").c_str(), &found);
            int entries = 0;
            if (hFind != INVALID_HANDLE_VALUE) {
                do {
                    const std::wstring name = found.cFileName;
                    entries += name != L"." && name != L"..";
                } while (::FindNextFileW(hFind, &found));
                ::FindClose(hFind);
            }
            EXPECT_EQ(0, entries);
        }
        RemoveTree(root);
    }
    // A folder that is already gone cannot be listed.
    EXPECT_FALSE(DeleteFolderContents(root));
}

}  // namespace
