#include "app/OPClientApp.h"

#include "app/BrowserEmulation.h"
#include "app/DesktopShortcut.h"
#include "app/EngineProtections.h"
#include "framework/Dpi.h"
#include "login/LoginSkin.h"
#include "product/SkinImages.h"
#include "product/UiTexts.h"
#include "login/ClientSession.h"
#include "login/OPLoginDlg.h"
#include "game/GameDlg.h"
#include "resource.h"

namespace {

const wchar_t kMuteRecordName[] = L"muted-sound.txt";

}  // namespace

COPClientApp::COPClientApp() : m_pLoginDlg(nullptr), m_pSession(nullptr), m_bStartUpPending(false) {}

COPClientApp::~COPClientApp() = default;

BOOL COPClientApp::InitInstance()
{
    // Before the first window: a window keeps the awareness it was made
    // with. The manifest asks for the same; this covers a system that did
    // not read it.
    MakeProcessPerMonitorAware(DpiAwarenessCalls::FromSystem());
    CWinApp::InitInstance();
    AfxEnableControlContainer();
    InitProductSettings();

    // Started or not, start-up goes on: without the library every picture is
    // empty, and the client still runs.
    m_pGdiplus = std::make_unique<CGdiplusSession>();

    // The skin is drawn for the monitor the window opens on, the primary
    // one, and again whenever the window's DPI changes. The window is made
    // to the skin's size and asks for its first skin just before it draws
    // its first frame; all of the skin but the logo is made meanwhile, on
    // another thread, started first, and the product's logo on a third
    // where the product named its maker.
    const UINT dpi = GetDpiForPrimaryMonitorOr96();
    const UINT artScale = ArtScaleForDpi(dpi);
    m_pSkinAhead = std::make_unique<CPictureAhead>(artScale, CLoginSkin::WithoutLogo);
    if (m_makeLogo)
        m_pLogoAhead = std::make_unique<CPictureAhead>(artScale, m_makeLogo);
    m_pLoginDlg = new COPLoginDlg(nullptr, dpi);
    m_pLoginDlg->SetSkinSource([this](UINT newDpi) { return CreateLoginSkin(newDpi); });
    m_pSession = new CClientSession(*m_pLoginDlg);
    m_pSession->SetGameWindowFactory([] { return std::make_unique<CGameDlg>(); });
    m_pSession->SetMuteRecord(CMuteRecord::InLocalAppData(m_strLocalDataFolder, kMuteRecordName));
    m_pLoginDlg->SetSession(m_pSession);
    m_pMainWnd = m_pLoginDlg;
    // Without its main window the client could never be seen or closed: a
    // message loop with no window would only leave a stray process behind.
    if (!m_pLoginDlg->Create(IDD_LOGIN_DIALOG, nullptr)) {
        m_pMainWnd = nullptr;
        return FALSE;
    }
    m_pMainWnd->SetWindowText(g_strMainWindowTitle);
    ShowLoginWindow();
    // The embedded browser takes longer to create than everything above
    // together; the player sees the skin first, and the page follows.
    m_bStartUpPending = true;
    return TRUE;
}

BOOL COPClientApp::OnIdle(LONG)
{
    if (m_bStartUpPending) {
        m_bStartUpPending = false;
        OpenLoginPage();
        CheckDesktopShortcut();
        // Reading the audio devices takes a while: not before the window shows.
        m_pSession->TakeBackLeftBehind();
    }
    return FALSE;
}

int COPClientApp::ExitInstance()
{
    // An exit handled before the loop first ran dry still checks the
    // shortcut, which is kept at every start, and gives back what a run
    // before left muted.
    if (m_bStartUpPending) {
        m_bStartUpPending = false;
        CheckDesktopShortcut();
        m_pSession->TakeBackLeftBehind();
    }
    m_pSkinAhead.reset();
    m_pLogoAhead.reset();
    m_pGdiplus.reset();
    return CWinApp::ExitInstance();
}

std::unique_ptr<Gdiplus::Bitmap> COPClientApp::CreateLoginSkin(UINT dpi)
{
    // What was made ahead serves the first skin only.
    const std::unique_ptr<CPictureAhead> pAhead = std::move(m_pSkinAhead);
    return CLoginSkin::ForDpi(dpi, [this](UINT artScale) { return CreateLogoImage(artScale); }, pAhead.get());
}

std::unique_ptr<Gdiplus::Bitmap> COPClientApp::TakeLogoMadeAhead(UINT artScale)
{
    // What was made ahead serves the first logo only.
    const std::unique_ptr<CPictureAhead> pAhead = std::move(m_pLogoAhead);
    if (!pAhead || pAhead->ArtScale() != artScale)
        return nullptr;
    std::unique_ptr<Gdiplus::Bitmap> logo = pAhead->Take();
    return logo && logo->GetWidth() > 0 ? std::move(logo) : nullptr;
}

std::unique_ptr<Gdiplus::Bitmap> COPClientApp::CreateLogoImage(UINT artScale)
{
    return LoadPngResource(IDB_LOGO, artScale);
}

void COPClientApp::InitProductSettings() {}

void COPClientApp::ShowLoginWindow()
{
    m_pLoginDlg->SetOfficialSiteUrl(GetOfficialSiteUrl());
    m_pLoginDlg->SetForumUrl(GetForumUrl());
    m_pLoginDlg->SetRechargeUrl(GetRechargeUrl());
    m_pLoginDlg->SetServiceUrl(GetServiceUrl());
    m_pLoginDlg->ShowWindow(SW_SHOW);
    m_pLoginDlg->StartAnimation();
}

void COPClientApp::OpenLoginPage()
{
    if (!m_pLoginDlg)
        return;
    // The login page is the process's first browser control: the engine
    // starts with what these say.
    TurnOnEngineProtections();
    WriteBrowserEmulation();
    m_pLoginDlg->OpenLoginPage(GetLoginUrl());
}
