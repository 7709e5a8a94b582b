#include "app/OPClientApp.h"

#include "app/DesktopShortcut.h"
#include "product/SkinImages.h"
#include "product/UiTexts.h"
#include "login/OPLoginDlg.h"
#include "game/GameDlg.h"
#include "login/OPStdDlg.h"
#include "resource.h"

namespace {

constexpr UINT_PTR kAnimationTimer = 2;
constexpr UINT kAnimationPeriodMs = 200;

}  // namespace

COPClientApp::COPClientApp() : CWinApp(nullptr), m_pLoginDlg(nullptr), m_bStartUpPending(false) {}

COPClientApp::~COPClientApp() = default;

BOOL COPClientApp::InitInstance()
{
    CWinApp::InitInstance();
    AfxEnableControlContainer();
    InitProductSettings();

    // Started or not, start-up goes on: without the library every picture is
    // empty, and the client still runs.
    m_pGdiplus = std::make_unique<CGdiplusSession>();

    m_pLoginDlg = new COPLoginDlg(CreateLoginSkin());
    m_pLoginDlg->SetGameWindowOpener(&CGameDlg::Open);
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
    }
    return FALSE;
}

int COPClientApp::ExitInstance()
{
    m_pGdiplus.reset();
    return CWinApp::ExitInstance();
}

std::unique_ptr<Gdiplus::Bitmap> COPClientApp::CreateLoginSkin() { return ComposeLoginSkin(CreateLogoImage()); }

std::unique_ptr<Gdiplus::Bitmap> COPClientApp::CreateLogoImage() { return LoadPngResource(IDB_LOGO); }

void COPClientApp::InitProductSettings() {}

void COPClientApp::ShowLoginWindow()
{
    m_pLoginDlg->SetOfficialSiteUrl(GetOfficialSiteUrl());
    m_pLoginDlg->SetForumUrl(GetForumUrl());
    m_pLoginDlg->SetRechargeUrl(GetRechargeUrl());
    m_pLoginDlg->SetServiceUrl(GetServiceUrl());
    m_pLoginDlg->ShowWindow(SW_SHOW);
    ::SetTimer(m_pLoginDlg->m_hWnd, kAnimationTimer, kAnimationPeriodMs, nullptr);
}

void COPClientApp::OpenLoginPage()
{
    if (!m_pLoginDlg || !m_pLoginDlg->IsWindow())
        return;
    if (auto* pStandardDlg = m_pLoginDlg->GetLoginPageDlg()) {
        pStandardDlg->CreateLoginPage();
        pStandardDlg->m_browser.Navigate2(GetLoginUrl(), 0, nullptr, nullptr, nullptr, 0);
    }
}
