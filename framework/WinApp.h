// The application object: start-up, the message loop and the main window.
#pragma once

#include "framework/OleSession.h"
#include "framework/Wnd.h"

#include <memory>

class CWinApp {
public:
    CWinApp();
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual BOOL InitInstance();
    // Returns the process's exit code. Ends the OLE session that
    // AfxEnableControlContainer started: every window is gone by then.
    virtual int ExitInstance();
    // Runs the message loop until WM_QUIT, then ExitInstance.
    virtual int Run();
    // Offers a queued message to the window objects before it is dispatched.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Called by the message loop whenever its queue has run dry, with a count
    // that restarts after each message; returns TRUE for another call before
    // the loop waits. Does nothing here.
    virtual BOOL OnIdle(LONG lCount);

    CWnd* m_pMainWnd;
    HINSTANCE m_hInstance;

    // OLE for the browser controls in the application's windows, from
    // AfxEnableControlContainer to ExitInstance.
    std::unique_ptr<COleSession> m_pOleSession;

protected:
    int m_nExitCode;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
HINSTANCE AfxGetResourceHandle();
// Allows browser controls to be hosted in the application's windows: starts
// OLE on the application's thread until the application exits.
void AfxEnableControlContainer();
// True once OLE has started for the application.
BOOL AfxControlContainerEnabled();
// The framework's entry: first of all the library search is restricted to
// System32, then InitInstance, then the message loop.
int AfxWinMain(HINSTANCE hInstance);
