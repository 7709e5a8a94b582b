// The window object: one C++ object bound to one HWND for the window's life.
#pragma once

#include <windows.h>

#include <string>

class CWnd {
public:
    CWnd();
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd;

    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }

    // The object bound to hWnd, or null when none is.
    static CWnd* FromHandlePermanent(HWND hWnd);

    BOOL CreateEx(DWORD dwExStyle, LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle,
                  const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam = nullptr);
    // Binds this object to an existing window and routes its messages here.
    BOOL SubclassWindow(HWND hWnd);

    virtual BOOL DestroyWindow();
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual void PreSubclassWindow();
    virtual void PostNcDestroy();
    // Every override handles what it knows and ends, for every message it does
    // not answer alone, in its direct base class's WindowProc (before or after
    // its own work), so each class on the way sees the message and the
    // platform's processing (DefWindowProc) comes last. A message answered
    // alone returns at once, with a comment that says why nothing below needs it.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The platform's processing: the subclassed window's own procedure, or the
    // system's default one.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);

    // The common messages, unpacked once by CWnd::WindowProc when a message
    // reaches it, so every WindowProc override keeps seeing them first. Each
    // returns true when it answered the message alone (the message returns
    // 0 and the platform's processing never sees it) and false to let
    // DefWindowProc have it, which is all the defaults do. An override ends
    // in its base class's handler unless it answers alone, as a WindowProc
    // override does. Points are the message's client coordinates, signed:
    // left of or above the window (a capture, a monitor left of the primary
    // one) they are negative.
    virtual bool OnMouseMove(UINT flags, const POINT& pt);
    virtual bool OnMouseHover(UINT flags, const POINT& pt);
    virtual bool OnMouseLeave();
    virtual bool OnLButtonDown(UINT flags, const POINT& pt);
    virtual bool OnLButtonUp(UINT flags, const POINT& pt);
    virtual bool OnLButtonDblClk(UINT flags, const POINT& pt);
    virtual bool OnRButtonDown(UINT flags, const POINT& pt);
    // WM_TIMER of a timer set without a procedure of its own.
    virtual bool OnTimerElapsed(UINT_PTR id);
    virtual bool OnDestroy();
    // 0 goes on with the creation, -1 stops it; the default is the
    // platform's processing of WM_CREATE.
    virtual LRESULT OnCreate(const CREATESTRUCTW* pCreate);

    // Offers pMsg to the windows from pMsg->hwnd up through parents and owners,
    // innermost first, stopping after hWndStop.
    static BOOL WalkPreTranslateTree(HWND hWndStop, MSG* pMsg);

    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    BOOL IsWindow() const;
    BOOL MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    BOOL MoveWindow(const RECT& rect, BOOL bRepaint = TRUE);
    BOOL SetWindowPos(HWND hWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    void GetWindowRect(RECT* pRect) const;
    void GetClientRect(RECT* pRect) const;
    void ScreenToClient(POINT* pPoint) const;
    void ScreenToClient(RECT* pRect) const;
    void ClientToScreen(POINT* pPoint) const;
    void ClientToScreen(RECT* pRect) const;
    // Centres a child in its parent, a top-level window over its visible owner
    // (or pAlternateOwner) or else in the work area of the main window's
    // monitor, and keeps it inside that work area.
    void CenterWindow(CWnd* pAlternateOwner = nullptr);
    HWND GetParent() const;
    HWND GetDlgItem(int nID) const;
    int GetDlgCtrlID() const;
    void SetWindowText(const std::wstring& text);
    std::wstring GetWindowText() const;
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer = nullptr);
    BOOL KillTimer(UINT_PTR nIDEvent);
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL EnableWindow(BOOL bEnable = TRUE);

protected:
    // Binds the next window created on this thread to pWnd, from inside its
    // creation, so the object sees WM_NCCREATE and WM_CREATE too.
    static void BeginCreate(CWnd* pWnd);
    static void EndCreate();

    WNDPROC m_pfnSuper;

private:
    void Bind(HWND hWnd);
    void Unbind();
    static LRESULT CALLBACK StdWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK CreationHookProc(int nCode, WPARAM wParam, LPARAM lParam);
};
