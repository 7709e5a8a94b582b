// Start-up and shut-down of the application: the order of its steps, the
// login window it leaves running, the login page it opens, the desktop
// shortcut, the end of the message loop, and starts that go wrong.
#include "app/DesktopShortcut.h"
#include "app/OPClientApp.h"
#include "sound/MuteRecord.h"
#include "login/LoginSkin.h"
#include "product/SkinImages.h"
#include "login/OPLoginDlg.h"
#include "login/OPStdDlg.h"
#include "resource.h"
#include "support/LoopbackHttpServer.h"
#include "support/KeyInput.h"
#include "support/MessagePump.h"
#include "support/SideProcess.h"
#include "test_resource.h"

#include <gtest/gtest.h>
#include <shlobj.h>

#include <string>
#include <vector>

namespace {

class TestClientApp : public COPClientApp {
public:
    struct AtShow {
        bool windowExists = false;
        bool isMainWindow = false;
        std::wstring caption;
        bool pageExists = false;
        bool shortcutExists = true;
    };

    std::vector<std::string> steps;
    bool containerEnabledAtSettings = false;
    bool windowAtSkin = false;
    bool missingLogo = false;
    std::wstring shortcutPath;
    AtShow atShow;

    void KeepLocalDataIn(const std::wstring& folder) { m_strLocalDataFolder = folder; }

    void SetAddresses(const std::wstring& login)
    {
        m_strLoginUrl = login;
        m_strOfficialSiteUrl = L"http://site.test/";
        m_strForumUrl = L"http://bbs.test/bbs/";
        m_strRechargeUrl = L"http://portal.test/billing/";
        m_strServiceUrl = L"http://portal.test/cservice/";
    }

    void InitProductSettings() override
    {
        steps.push_back("settings");
        containerEnabledAtSettings = AfxControlContainerEnabled() != FALSE;
    }
    std::unique_ptr<Gdiplus::Bitmap> CreateLoginSkin(UINT dpi) override
    {
        steps.push_back("skin");
        windowAtSkin = m_pLoginDlg && m_pLoginDlg->m_hWnd && !m_pLoginDlg->IsWindowVisible();
        return COPClientApp::CreateLoginSkin(dpi);
    }
    std::unique_ptr<Gdiplus::Bitmap> CreateLogoImage(UINT artScale) override
    {
        steps.push_back("logo");
        return missingLogo ? LoadPngResource(IDP_TEST_MISSING) : COPClientApp::CreateLogoImage(artScale);
    }
    void ShowLoginWindow() override
    {
        steps.push_back("show");
        atShow.windowExists = m_pLoginDlg && m_pLoginDlg->IsWindow();
        atShow.isMainWindow = m_pMainWnd == m_pLoginDlg;
        if (atShow.windowExists) {
            atShow.caption = m_pLoginDlg->GetWindowText();
            atShow.pageExists = m_pLoginDlg->GetLoginPageDlg() &&
                                m_pLoginDlg->GetLoginPageDlg()->m_browser.IsWindow();
        }
        atShow.shortcutExists = ::GetFileAttributesW(shortcutPath.c_str()) != INVALID_FILE_ATTRIBUTES;
        COPClientApp::ShowLoginWindow();
    }
};

// Where start-up writes the shortcut to this test program.
std::wstring ShortcutPath()
{
    wchar_t desktop[MAX_PATH] = {};
    if (FAILED(::SHGetFolderPathW(nullptr, CSIDL_DESKTOP, nullptr, SHGFP_TYPE_CURRENT, desktop)))
        return L"";
    wchar_t exe[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, exe, MAX_PATH);
    std::wstring name = GetFileNamePart(exe);
    name.erase(name.rfind(L'.'));
    return std::wstring(desktop) + L"\\" + name + L".lnk";
}

bool QuitPending()
{
    MSG msg;
    return ::PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE) != FALSE;
}

// Alpha of the pushed surface at (x, y).
BYTE AlphaAt(const std::vector<DWORD>& pixels, int x, int y)
{
    return static_cast<BYTE>(pixels.at(static_cast<size_t>(y) * 985 + x) >> 24);
}

bool BandHasPicture(const COPLoginDlg& dlg)
{
    const std::vector<DWORD> pixels = dlg.Renderer().Pixels();
    for (int y = 0; y < CLoginSkin::kTopMargin; ++y)
        for (int x = 0; x < 985; ++x)
            if (AlphaAt(pixels, x, y) != 0)
                return true;
    return false;
}

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        app.shortcutPath = ShortcutPath();
        ASSERT_FALSE(app.shortcutPath.empty());
        ::DeleteFileW(app.shortcutPath.c_str());
    }

    // Ends the run the player's way and lets the application's loop finish.
    void Exit()
    {
        COPLoginDlg* dlg = app.GetLoginDlg();
        ASSERT_TRUE(dlg && dlg->IsWindow());
        dlg->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CLOSE, BN_CLICKED),
                         reinterpret_cast<LPARAM>(dlg->GetDlgItem(IDC_CLOSE)));
        EXPECT_FALSE(dlg->IsWindow());
        EXPECT_EQ(nullptr, app.m_pMainWnd);
        ASSERT_TRUE(QuitPending());
        EXPECT_EQ(0, app.Run());
        EXPECT_FALSE(AfxControlContainerEnabled()) << "OLE ends with the application";
    }

    TestClientApp app;
};

// The engine's document mode for this program: removed first, so that a
// value left by an earlier run cannot pass for it.
const wchar_t kEmulationKey[] =
    L"Software\\Microsoft\\Internet Explorer\\Main\\FeatureControl\\FEATURE_BROWSER_EMULATION";

std::wstring OwnFileName()
{
    wchar_t path[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    return GetFileNamePart(path);
}

DWORD EmulationValue()
{
    DWORD value = 0;
    DWORD size = sizeof(value);
    DWORD type = 0;
    if (::RegGetValueW(HKEY_CURRENT_USER, kEmulationKey, OwnFileName().c_str(), RRF_RT_ANY, &type, &value, &size) !=
            ERROR_SUCCESS ||
        type != REG_DWORD)
        return 0;
    return value;
}

TEST_F(StartupTest, StartsTheLoginWindowOpensTheLoginPageAndWritesTheShortcut)
{
    ::RegDeleteKeyValueW(HKEY_CURRENT_USER, kEmulationKey, OwnFileName().c_str());
    LoopbackHttpServer portal;
    ASSERT_TRUE(portal.Start());
    app.SetAddresses(portal.Url(L"/micro/?v=1&appid=5"));

    ASSERT_TRUE(app.InitInstance());

    EXPECT_EQ((std::vector<std::string>{"settings", "skin", "logo", "show"}), app.steps);
    EXPECT_TRUE(app.containerEnabledAtSettings);
    // The skin is asked for while the system creates the window, not before.
    EXPECT_TRUE(app.windowAtSkin);
    // The window and its caption exist before it is shown; the page and the
    // shortcut only once the loop first runs dry, after the window is up.
    EXPECT_TRUE(app.atShow.windowExists);
    EXPECT_TRUE(app.atShow.isMainWindow);
    EXPECT_EQ(L"Qelmarch", app.atShow.caption);
    EXPECT_FALSE(app.atShow.pageExists);
    EXPECT_FALSE(app.atShow.shortcutExists);
    ASSERT_NE(nullptr, app.GetLoginDlg());
    EXPECT_FALSE(app.GetLoginDlg()->GetLoginPageDlg()->m_browser.IsWindow());
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesW(app.shortcutPath.c_str()));
    EXPECT_FALSE(portal.Saw("GET /micro/"));

    // The companion, made after the window has shown, leaves it active.
    PumpPending();
    ASSERT_NE(nullptr, app.GetLoginDlg()->GetLoginPageDlg());
    EXPECT_EQ(app.GetLoginDlg()->m_hWnd, ::GetActiveWindow());

    EXPECT_EQ(0u, EmulationValue());
    EXPECT_FALSE(app.OnIdle(0));
    // Written before the page, the process's first browser, was created.
    EXPECT_EQ(11001u, EmulationValue());
    const HWND hPage = app.GetLoginDlg()->GetLoginPageDlg()->m_browser.m_hWnd;
    EXPECT_TRUE(::IsWindow(hPage));
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesW(app.shortcutPath.c_str()));
    ASSERT_TRUE(PumpUntil([&] { return portal.Saw("GET /micro/?v=1&appid=5 "); }, 10000));

    // Once only: a later idle moment neither opens the page again nor writes
    // the shortcut again.
    ::DeleteFileW(app.shortcutPath.c_str());
    app.OnIdle(0);
    app.OnIdle(1);
    PumpFor(500);
    EXPECT_EQ(1u, portal.CountOf("GET /micro/"));
    EXPECT_EQ(hPage, app.GetLoginDlg()->GetLoginPageDlg()->m_browser.m_hWnd);
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesW(app.shortcutPath.c_str()));

    COPLoginDlg* dlg = app.GetLoginDlg();
    ASSERT_NE(nullptr, dlg);
    EXPECT_EQ(static_cast<CWnd*>(dlg), app.m_pMainWnd);
    EXPECT_EQ(static_cast<CWnd*>(dlg), AfxGetMainWnd());
    EXPECT_TRUE(dlg->IsWindowVisible());
    EXPECT_EQ(L"Qelmarch", dlg->GetWindowText());
    EXPECT_EQ(L"http://site.test/", dlg->OfficialSiteUrl());
    EXPECT_EQ(L"http://bbs.test/bbs/", dlg->ForumUrl());
    EXPECT_EQ(L"http://portal.test/billing/", dlg->RechargeUrl());
    EXPECT_EQ(L"http://portal.test/cservice/", dlg->ServiceUrl());

    // The animation timer runs: its ticks step the frames.
    for (UINT frame : {1u, 2u}) {
        EXPECT_TRUE(PumpUntil([&] { return dlg->FrameShown() == frame; }, 1000)) << frame;
    }

    // The skin carries the logo over the band above the background.
    dlg->RenderLayeredWindow();
    EXPECT_TRUE(BandHasPicture(*dlg));

    Exit();
    ::DeleteFileW(app.shortcutPath.c_str());
}

TEST_F(StartupTest, AnExitBeforeTheFirstIdleMomentStillWritesTheShortcutButOpensNoPage)
{
    ::RegDeleteKeyValueW(HKEY_CURRENT_USER, kEmulationKey, OwnFileName().c_str());
    LoopbackHttpServer portal;
    ASSERT_TRUE(portal.Start());
    app.SetAddresses(portal.Url(L"/micro/"));
    ASSERT_TRUE(app.InitInstance());
    // The player closes the window before the loop ever runs dry.
    Exit();
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesW(app.shortcutPath.c_str()));
    // The document mode is written just before the page's browser control is
    // made, at once, where a request may take seconds to arrive.
    EXPECT_EQ(0u, EmulationValue()) << "the login page was opened";
    PumpFor(300);
    EXPECT_FALSE(portal.Saw("GET /micro/"));
    ::DeleteFileW(app.shortcutPath.c_str());
}

TEST_F(StartupTest, MissingLogoLeavesItsBandTransparent)
{
    app.missingLogo = true;
    app.SetAddresses(L"");

    ASSERT_TRUE(app.InitInstance());
    COPLoginDlg* dlg = app.GetLoginDlg();
    ASSERT_TRUE(dlg && dlg->IsWindowVisible());
    dlg->RenderLayeredWindow();

    EXPECT_FALSE(BandHasPicture(*dlg));
    // The rest of the skin is all there.
    RECT rc{};
    dlg->GetWindowRect(&rc);
    EXPECT_EQ(985, rc.right - rc.left);
    EXPECT_EQ(609, rc.bottom - rc.top);
    EXPECT_EQ(255, AlphaAt(dlg->Renderer().Pixels(), 500, 400));
    PumpFor(300);

    Exit();
    ::DeleteFileW(app.shortcutPath.c_str());
}

// Where the boss key keeps the record of what it muted, for this test's product.
const wchar_t kLocalDataFolder[] = L"QelmarchStartupTest";
const CMuteRecord kMuteRecord = CMuteRecord::InLocalAppData(kLocalDataFolder, L"muted-sound.txt");

bool Exists(const std::wstring& path) { return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

TEST_F(StartupTest, TheSoundARunLeftMutedIsTakenBackOnceTheWindowIsUp)
{
    // As a run that ended while hidden leaves it (which sessions it names
    // and how they are given back is the sound tests' part).
    SideProcess ended;
    ASSERT_TRUE(ended.Started());
    ended.End();
    CMuteRecord::Contents left;
    left.writer = {ended.Id(), ended.StartTime()};
    ASSERT_TRUE(kMuteRecord.Write(left));
    app.KeepLocalDataIn(kLocalDataFolder);
    app.SetAddresses(L"");

    ASSERT_TRUE(app.InitInstance());
    PumpPending();
    EXPECT_TRUE(Exists(kMuteRecord.Path())) << "start-up waited for the audio devices";
    app.OnIdle(0);
    EXPECT_FALSE(Exists(kMuteRecord.Path()));

    Exit();
    ::DeleteFileW(app.shortcutPath.c_str());
}

TEST_F(StartupTest, WithNoRecordOfMutedSoundNothingIsWrittenForIt)
{
    kMuteRecord.Remove();
    const std::wstring folder = kMuteRecord.Path().substr(0, kMuteRecord.Path().rfind(L'\\'));
    ASSERT_FALSE(Exists(folder));
    app.KeepLocalDataIn(kLocalDataFolder);
    app.SetAddresses(L"");

    ASSERT_TRUE(app.InitInstance());
    app.OnIdle(0);
    PumpFor(300);
    Exit();
    EXPECT_FALSE(Exists(folder));
    ::DeleteFileW(app.shortcutPath.c_str());
}

// Refuses the creation of the login window, and only of it.
HHOOK g_hRefusal = nullptr;

LRESULT CALLBACK RefuseLoginWindow(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HCBT_CREATEWND) {
        const CREATESTRUCTW* pCreate = reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs;
        if (!pCreate->hwndParent && !IS_INTRESOURCE(pCreate->lpszName) && pCreate->lpszName &&
            std::wstring(pCreate->lpszName) == L"Qelmarch")
            return 1;
    }
    return ::CallNextHookEx(g_hRefusal, nCode, wParam, lParam);
}

TEST_F(StartupTest, WithoutItsLoginWindowStartUpGivesUp)
{
    app.SetAddresses(L"");
    g_hRefusal = ::SetWindowsHookExW(WH_CBT, &RefuseLoginWindow, nullptr, ::GetCurrentThreadId());
    ASSERT_NE(nullptr, g_hRefusal);
    const BOOL started = app.InitInstance();
    ::UnhookWindowsHookEx(g_hRefusal);

    EXPECT_FALSE(started);
    EXPECT_EQ(nullptr, app.m_pMainWnd);
    // No window, no skin.
    EXPECT_EQ((std::vector<std::string>{"settings"}), app.steps);
    EXPECT_TRUE(CtrlOneIsFree());
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesW(app.shortcutPath.c_str()));
    EXPECT_EQ(0, app.ExitInstance());
    EXPECT_FALSE(AfxControlContainerEnabled());
}

}  // namespace
