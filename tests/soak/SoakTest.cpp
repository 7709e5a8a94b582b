// An evening of the client in one process: the login window re-rendered ten
// thousand times, the game window's frame painted ten thousand times, and a
// thousand page titles and hand-over detections going through the real
// controls. Private memory may grow by at most 1 MB and every handle must
// come back.
//
// Under Wine on the test machines every push of a full-size layered window
// costs milliseconds, so the login window here wears a 128 x 128 cut of its
// skin with its controls moved into it: every call, allocation and release
// of a render is the same, only the pixels are fewer. tools/bench drives
// 10,000 full-size animation steps in the shipped program and reports its
// memory.
#include "app/OPClientApp.h"
#include "app/OstrevinApp.h"
#include "product/UserMessages.h"
#include "game/GameDlg.h"
#include "login/ClientSession.h"
#include "login/OPLoginDlg.h"
#include "login/OPStdDlg.h"
#include "resource.h"
#include "support/BrowserEvents.h"
#include "support/HostSide.h"
#include "support/HtmlViewTestPeer.h"
#include "support/LoopbackHttpServer.h"
#include "support/MessagePump.h"
#include "support/OpenHandles.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <psapi.h>
#include <winternl.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

constexpr int kRenders = 10000;
constexpr int kFramePaints = 10000;
constexpr int kMessages = 1000;
constexpr SIZE_T kAllowedGrowth = 1024 * 1024;
constexpr int kSkinCut = 128;

// Wine reports private bytes in PagefileUsage and leaves PrivateUsage at 0.
SIZE_T PrivateBytes()
{
    PROCESS_MEMORY_COUNTERS_EX counters{};
    counters.cb = sizeof(counters);
    ::GetProcessMemoryInfo(::GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                           sizeof(counters));
    return std::max(counters.PrivateUsage, counters.PagefileUsage);
}

// Wine's GetGuiResources answers 0, but Wine keeps its GDI objects in a
// table of the process's own, the one the process environment block points
// to as Windows once pointed to its shared table: an entry with a type is an
// object that exists.
DWORD GdiObjectsInWinesTable()
{
    struct GdiHandleEntry {
        UINT64 object;
        ULONG owner;
        USHORT count;
        UCHAR type;
        UCHAR flags;
        UINT64 userPointer;
    };
    static_assert(sizeof(GdiHandleEntry) == 24, "the table's entries are 24 bytes each");
    const size_t kGdiSharedHandleTableOffset = 0xF8;
    const size_t kEntries = 0x10000;
    using QueryProcess = LONG(WINAPI*)(HANDLE, PROCESSINFOCLASS, void*, ULONG, ULONG*);
    const auto query = reinterpret_cast<QueryProcess>(reinterpret_cast<void*>(
        ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationProcess")));
    PROCESS_BASIC_INFORMATION basic{};
    if (!query || query(::GetCurrentProcess(), ProcessBasicInformation, &basic, sizeof(basic), nullptr) != 0 ||
        !basic.PebBaseAddress)
        return 0;
    const BYTE* pPeb = reinterpret_cast<const BYTE*>(basic.PebBaseAddress);
    const GdiHandleEntry* pTable = *reinterpret_cast<const GdiHandleEntry* const*>(pPeb + kGdiSharedHandleTableOffset);
    if (!pTable)
        return 0;
    DWORD used = 0;
    for (size_t i = 0; i < kEntries; ++i)
        used += pTable[i].type != 0 ? 1 : 0;
    return used;
}

struct Handles {
    DWORD kernel = 0;
    DWORD gdi = 0;
    DWORD user = 0;

    static Handles Now()
    {
        Handles h;
        h.kernel = OpenHandleCount();
        // Windows counts these; Wine reports 0 for both, and its GDI objects
        // are counted in its table instead. Its USER objects cannot be.
        h.gdi = ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS);
        h.user = ::GetGuiResources(::GetCurrentProcess(), GR_USEROBJECTS);
        if (h.gdi == 0)
            h.gdi = GdiObjectsInWinesTable();
        return h;
    }
};

// The shipped product's application object with the login page on loopback;
// start-up as the program does it, except for the skin.
class SoakApp : public COstrevinApp {
public:
    explicit SoakApp(const std::wstring& loginUrl) { m_strLoginUrl = loginUrl; }

    std::unique_ptr<Gdiplus::Bitmap> CreateLoginSkin(UINT dpi) override
    {
        std::unique_ptr<Gdiplus::Bitmap> skin = COstrevinApp::CreateLoginSkin(dpi);
        return std::unique_ptr<Gdiplus::Bitmap>(skin->Clone(0, 0, kSkinCut, kSkinCut, PixelFormat32bppARGB));
    }
};

// Where the login window's controls are drawn: each is moved into the cut.
void MoveControlsIntoSkin(COPLoginDlg& login)
{
    int y = 0;
    for (int id : {IDC_OFFICIAL_SITE, IDC_RECHARGE, IDC_FORUM, IDC_SERVICE, IDC_CLOSE, IDC_MINIMIZE, IDC_UPDATE_LABEL}) {
        HWND hControl = login.GetDlgItem(id);
        RECT rc{};
        ::GetWindowRect(hControl, &rc);
        ::MoveWindow(hControl, (y * 7) % kSkinCut / 2, y, rc.right - rc.left, rc.bottom - rc.top, FALSE);
        y += 16;
    }
}

class SoakTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.Start());
        app = std::make_unique<SoakApp>(server.Url(L"/micro/?v=1&appid=5"));
        ASSERT_TRUE(app->InitInstance());
        PumpPending();   // the loop's first turn: the controls follow the first frame
        app->OnIdle(0);  // the loop's first idle moment opens the login page
        login = app->GetLoginDlg();
        session = app->GetSession();
        ASSERT_NE(nullptr, login);
        MoveControlsIntoSkin(*login);
        ASSERT_TRUE(PumpUntil([&] { return server.Saw("GET /micro/"); }, 30000));

        // The real hand-over, once: the login page meets the marker, the
        // login window steps aside and the game window opens.
        login->GetLoginPageDlg()->m_browser.Navigate2(server.Url(L"/game/play?Server=North&opClient=1"));
        ASSERT_TRUE(PumpUntil([&] { return session->GameWindow() != nullptr; }, 30000));
        game = static_cast<CGameDlg*>(session->GameWindow());
        ASSERT_TRUE(PumpUntil([&] { return server.Saw("GET /game/play?server=north&opclient=1 "); }, 30000));
        RECT rc{};
        game->GetWindowRect(&rc);
        ASSERT_EQ(1450, rc.right - rc.left) << "the test display must fit the default game window";
        ASSERT_EQ(689, rc.bottom - rc.top);
        titleSink = CHtmlViewTestPeer::EventSink(game->m_browser);
        ASSERT_NE(nullptr, titleSink);
    }

    void TearDown() override
    {
        if (app) {
            if (app->m_pMainWnd)
                app->m_pMainWnd->DestroyWindow();
            PumpPending();
            app->ExitInstance();
        }
        server.Stop();
    }

    // One animation tick of the login window: the next frame, drawn and pushed.
    void Render() { login->SendMessage(WM_TIMER, 2, 0); }

    // What a non-client repaint of the game window does: the platform's
    // painting, then the whole frame over it.
    void PaintFrame() { game->SendMessage(WM_NCPAINT, 1, 0); }

    // The game page reports a title: the control posts it to the game window
    // and writes the tray tip; the window takes it as its caption.
    void Title(int i) { FireTitleChange(titleSink, L"Qelmarch - North-3 - " + std::to_wstring(i)); }

    // The portal sends the login page to the game: the login page control
    // cancels the navigation and posts the lower-cased address.
    void HandOverDetected(int i)
    {
        BOOL cancel = FALSE;
        login->GetLoginPageDlg()->m_browser.OnBeforeNavigate2(
            (L"http://127.0.0.1/Game/Play?Token=" + std::to_wstring(i) + L"&OPClient=1").c_str(), 0, L"", {}, L"",
            &cancel);
    }

    LoopbackHttpServer server;
    std::unique_ptr<SoakApp> app;
    COPLoginDlg* login = nullptr;
    CClientSession* session = nullptr;
    CGameDlg* game = nullptr;
    IDispatch* titleSink = nullptr;
};

// Takes the hand-overs that the detection posts, as the login window takes
// them: through TakeText, the string then the receiver's to free.
class HandOverReceiver : public CWnd {
public:
    int received = 0;
    std::wstring last;

    BOOL Create() { return CreateEx(0, L"STATIC", L"receiver", WS_POPUP, RECT{0, 0, 1, 1}, nullptr, 0); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_GAME_HANDOVER) {
            const std::unique_ptr<std::wstring> address = TakeText(m_hWnd, WM_GAME_HANDOVER, wParam);
            if (!address)
                return 0;
            ++received;
            last = *address;
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

TEST_F(SoakTest, AnEveningOfRendersPaintsTitlesAndHandOversLeavesMemoryAndHandlesWhereTheyWere)
{
    HandOverReceiver receiver;
    ASSERT_TRUE(receiver.Create());
    auto detectHandOvers = [&](int count) {
        // The login window would send its one game window to a thousand
        // addresses, a thousand navigations of the engine; the detections
        // are posted to a receiver instead of the login window.
        CLoginHtmlCtrl& page = login->GetLoginPageDlg()->m_browser;
        page.SetReportWindow(receiver.m_hWnd);
        for (int i = 0; i < count; ++i)
            HandOverDetected(i);
        page.SetReportWindow(login->m_hWnd);
        PumpPending();
    };

    // A hidden login window draws nothing; shown again (only a test can do
    // that after the hand-over), every tick draws and pushes its frame.
    login->ShowWindow(SW_SHOWNOACTIVATE);
    // Whatever the platform sets up on first use is not the client's growth.
    for (int i = 0; i < 200; ++i) {
        Render();
        PaintFrame();
        Title(i);
        PumpPending();
    }
    detectHandOvers(50);
    // The GDI count sees an object come and go, so the comparison below is
    // not one of two zeros.
    const DWORD gdiBeforeProbe = Handles::Now().gdi;
    ASSERT_GT(gdiBeforeProbe, 0u) << "no count of GDI objects";
    ASSERT_GT(OpenHandleCount(), 0u) << "no count of kernel handles";
    HBRUSH hProbe = ::CreateSolidBrush(RGB(1, 2, 3));
    EXPECT_EQ(gdiBeforeProbe + 1, Handles::Now().gdi);
    ::DeleteObject(hProbe);
    EXPECT_EQ(gdiBeforeProbe, Handles::Now().gdi);

    const unsigned rendersBefore = login->Renderer().RenderCount();
    const SIZE_T memoryBefore = PrivateBytes();
    const Handles handlesBefore = Handles::Now();

    for (int i = 0; i < kRenders; ++i) {
        Render();
        if (i % 64 == 0)
            PumpPending();
    }
    for (int i = 0; i < kFramePaints; ++i) {
        PaintFrame();
        if (i % 64 == 0)
            PumpPending();
    }
    for (int i = 0; i < kMessages; ++i) {
        Title(i);
        PumpPending();
    }
    receiver.received = 0;
    detectHandOvers(kMessages);
    PumpPending();
    // The caption takes the latest title at most every so often: the last
    // one may still wait for its moment.
    const std::wstring lastTitle = L"Qelmarch - North-3 - " + std::to_wstring(kMessages - 1);
    PumpUntil([&] { return game->GetWindowText() == lastTitle && !game->m_browser.IsTitleWaiting(); }, 3000);

    const SIZE_T memoryAfter = PrivateBytes();
    const Handles handlesAfter = Handles::Now();
    // The animation timer keeps rendering in between, as it does all evening.
    EXPECT_GE(login->Renderer().RenderCount() - rendersBefore, static_cast<unsigned>(kRenders));
    EXPECT_EQ(lastTitle, game->GetWindowText());
    EXPECT_EQ(kMessages, receiver.received);
    EXPECT_EQ(L"http://127.0.0.1/game/play?token=" + std::to_wstring(kMessages - 1) + L"&opclient=1", receiver.last);

    EXPECT_LE(memoryAfter, memoryBefore + kAllowedGrowth)
        << "private memory grew by " << (memoryAfter - memoryBefore) / 1024 << " KB";
    if (RunningUnderWine()) {
        // Counted there with the platform's own connections and worker
        // threads, which come and go by one or two; a handle leaked per
        // render, paint or message would be thousands.
        EXPECT_LE(handlesAfter.kernel, handlesBefore.kernel + 2);
    } else {
        EXPECT_EQ(handlesBefore.kernel, handlesAfter.kernel);
    }
    EXPECT_EQ(handlesBefore.gdi, handlesAfter.gdi) << "GDI objects";
    EXPECT_EQ(handlesBefore.user, handlesAfter.user) << "USER objects (counted on Windows only)";
    ::DestroyWindow(receiver.m_hWnd);
}

}  // namespace
