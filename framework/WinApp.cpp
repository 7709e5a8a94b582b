#include "framework/WinApp.h"

#include "framework/LibrarySearch.h"

namespace {

CWinApp* g_pApp = nullptr;

}  // namespace

CWinApp::CWinApp() : m_pMainWnd(nullptr), m_hInstance(::GetModuleHandleW(nullptr)), m_nExitCode(0)
{
    g_pApp = this;
}

CWinApp::~CWinApp()
{
    if (g_pApp == this)
        g_pApp = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::ExitInstance()
{
    m_pOleSession.reset();
    return m_nExitCode;
}

BOOL CWinApp::PreTranslateMessage(MSG* pMsg)
{
    HWND hMain = m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr;
    if (CWnd::WalkPreTranslateTree(hMain, pMsg))
        return TRUE;
    // Last chance for top-level windows outside the main window's family.
    if (hMain && pMsg->hwnd) {
        HWND hTop = ::GetAncestor(pMsg->hwnd, GA_ROOTOWNER);
        if (hTop != hMain)
            return m_pMainWnd->PreTranslateMessage(pMsg);
    }
    return FALSE;
}

BOOL CWinApp::OnIdle(LONG) { return FALSE; }

int CWinApp::Run()
{
    MSG msg;
    for (;;) {
        for (LONG idleCount = 0; !::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE);)
            if (!OnIdle(idleCount++))
                break;
        const BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0) {
            m_nExitCode = static_cast<int>(msg.wParam);
            break;
        }
        if (got < 0) {
            m_nExitCode = -1;
            break;
        }
        if (!PreTranslateMessage(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
    return ExitInstance();
}

CWinApp* AfxGetApp() { return g_pApp; }

CWnd* AfxGetMainWnd() { return g_pApp ? g_pApp->m_pMainWnd : nullptr; }

HINSTANCE AfxGetResourceHandle() { return ::GetModuleHandleW(nullptr); }

void AfxEnableControlContainer()
{
    CWinApp* pApp = AfxGetApp();
    if (pApp && !pApp->m_pOleSession)
        pApp->m_pOleSession = std::make_unique<COleSession>();
}

BOOL AfxControlContainerEnabled()
{
    const CWinApp* pApp = AfxGetApp();
    return pApp && pApp->m_pOleSession && pApp->m_pOleSession->IsStarted();
}

int AfxWinMain(HINSTANCE)
{
    RestrictLibrarySearchToSystem();
    CWinApp* pApp = AfxGetApp();
    if (!pApp)
        return -1;
    if (!pApp->InitInstance()) {
        if (pApp->m_pMainWnd)
            pApp->m_pMainWnd->DestroyWindow();
        return pApp->ExitInstance();
    }
    return pApp->Run();
}
