#include "framework/Wnd.h"

#include "framework/Diagnostics.h"
#include "framework/WinApp.h"

#include <windowsx.h>
// The message cracker of that name would rewrite CWnd::SubclassWindow.
#undef SubclassWindow

#include <vector>

namespace {

// The property is the whole link from handle to object: Bind sets it, FromHandlePermanent reads it
// and Unbind removes it.
const wchar_t kObjectProperty[] = L"Qelmarch.CWnd";

// The object waiting for the next window created on this thread. It is per thread because the hook
// that consumes it is installed for one thread only.
thread_local CWnd* t_pWndInit = nullptr;
thread_local HHOOK t_hCreationHook = nullptr;
// Creations may nest, as when a WM_CREATE handler creates a child. The depth then runs 1, 2, 1, 0,
// and the hook lives from the first step to the last.
thread_local int t_nCreationDepth = 0;

// A class name may be an atom rather than text.
std::wstring TraceableClassName(LPCWSTR lpszClassName)
{
    if (!lpszClassName)
        return L"(none)";
    // An atom sits in the low word of the pointer, so reading it as text would dereference a small
    // number. Atom 32770 is traced as "#32770".
    if (IS_INTRESOURCE(lpszClassName))
        return L"#" + std::to_wstring(reinterpret_cast<UINT_PTR>(lpszClassName));
    return lpszClassName;
}

}  // namespace

CWnd::CWnd() : m_hWnd(nullptr), m_pfnSuper(nullptr) {}

// Derived parts are already gone here, so messages sent during this destruction reach CWnd's own
// virtual methods and not a derived class's overrides.
CWnd::~CWnd()
{
    // A creation armed for an object that is going away would bind a freed object.
    QELMARCH_CHECK(t_pWndInit != this);
    QELMARCH_CHECK(!m_hWnd || !FromHandlePermanent(m_hWnd) || FromHandlePermanent(m_hWnd) == this);
    // A window that outlives its object would call into freed memory.
    if (m_hWnd && FromHandlePermanent(m_hWnd) == this && ::IsWindow(m_hWnd))
        ::DestroyWindow(m_hWnd);
    // Normally WM_NCDESTROY has already unbound the object and m_hWnd is null. This covers a
    // binding that is still in place, whose property would point at the dead object.
    if (m_hWnd && FromHandlePermanent(m_hWnd) == this)
        Unbind();
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd)
{
    if (!hWnd)
        return nullptr;
    return static_cast<CWnd*>(::GetPropW(hWnd, kObjectProperty));
}

void CWnd::Bind(HWND hWnd)
{
    // One object per window and one window per object: a second binding
    // would leave the first one's window calling into whichever object it
    // finds last.
    QELMARCH_CHECK(!m_hWnd || m_hWnd == hWnd);
    QELMARCH_CHECK(!FromHandlePermanent(hWnd));
    // Handle and property are set before the procedure is swapped, because StdWndProc needs both
    // from its first message on. Without the property it would bypass the window's own procedure
    // and go to the system default.
    m_hWnd = hWnd;
    TraceIfZero(::SetPropW(hWnd, kObjectProperty, this), L"SetPropW, binding a window");
    // The call returns the procedure it replaces, which DefWindowProc calls later and Unbind puts
    // back.
    m_pfnSuper = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CWnd::StdWndProc)));
}

void CWnd::Unbind()
{
    if (!m_hWnd)
        return;
    // The old procedure goes back only while StdWndProc is still the installed one. If other code
    // has subclassed the window since, restoring here would cut that code out of the chain.
    if (m_pfnSuper &&
        reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(m_hWnd, GWLP_WNDPROC)) == &CWnd::StdWndProc)
        ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    ::RemovePropW(m_hWnd, kObjectProperty);
    m_hWnd = nullptr;
}

LRESULT CALLBACK CWnd::CreationHookProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    // This notice comes before the window's first message, with the new handle in wParam, which is
    // why the object gets to see WM_NCCREATE.
    if (nCode == HCBT_CREATEWND && t_pWndInit) {
        CWnd* pWnd = t_pWndInit;
        // Cleared before binding, so that windows created from inside this creation are not bound
        // to the same object.
        t_pWndInit = nullptr;
        pWnd->Bind(reinterpret_cast<HWND>(wParam));
    }
    // The result must be passed back, since a nonzero value for this notice refuses the window.
    return ::CallNextHookEx(t_hCreationHook, nCode, wParam, lParam);
}

void CWnd::BeginCreate(CWnd* pWnd)
{
    // Every creation consumes or disarms its binding before the next begins.
    QELMARCH_CHECK(!t_pWndInit);
    if (t_nCreationDepth++ == 0)
        t_hCreationHook = ::SetWindowsHookExW(WH_CBT, &CWnd::CreationHookProc, nullptr,
                                              ::GetCurrentThreadId());
    t_pWndInit = pWnd;
}

void CWnd::EndCreate()
{
    QELMARCH_CHECK(t_nCreationDepth > 0);
    // Still set if the creation failed before the hook ran; left so, it would capture some
    // unrelated later window.
    t_pWndInit = nullptr;
    if (--t_nCreationDepth == 0 && t_hCreationHook) {
        ::UnhookWindowsHookEx(t_hCreationHook);
        t_hCreationHook = nullptr;
    }
}

LRESULT CALLBACK CWnd::StdWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Null once Unbind has removed the property, even if this procedure is still being called
    // because another subclass sits on top of it.
    CWnd* pWnd = FromHandlePermanent(hWnd);
    if (!pWnd)
        return ::DefWindowProcW(hWnd, message, wParam, lParam);

    LRESULT result = 0;
    // No exception may unwind through the system's window procedure.
    try {
        result = pWnd->WindowProc(message, wParam, lParam);
    } catch (...) {
        TraceCaughtException(L"window procedure of ", hWnd, L", message ", message);
        result = 0;
    }

    // This is a window's last message. Unbinding waits until WindowProc has returned, so handlers
    // still have a valid m_hWnd while they process it.
    if (message == WM_NCDESTROY) {
        pWnd->Unbind();
        CWinApp* pApp = AfxGetApp();
        // Losing the main window ends the message loop, by way of WM_QUIT.
        if (pApp && pApp->m_pMainWnd == pWnd) {
            pApp->m_pMainWnd = nullptr;
            ::PostQuitMessage(0);
        }
        // Comes last because an override may delete the object; pWnd is not touched after it.
        pWnd->PostNcDestroy();
    }
    return result;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    QELMARCH_CHECK(!m_hWnd);
    if (m_hWnd)
        return FALSE;
    BeginCreate(this);
    // The rectangle holds corners while the call wants a size: {10, 20, 110, 70} becomes 100 by 50
    // at (10, 20). For a child window the menu argument carries the control ID.
    HWND hWnd = ::CreateWindowExW(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left,
                                  rect.top, rect.right - rect.left, rect.bottom - rect.top,
                                  pParentWnd ? pParentWnd->m_hWnd : nullptr,
                                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)),
                                  ::GetModuleHandleW(nullptr), lpParam);
    // Read before unhooking, which may set an error of its own.
    const DWORD error = hWnd ? 0 : ::GetLastError();
    // Runs on failure too, to keep the depth balanced and the pending binding clear.
    EndCreate();
    if (!hWnd)
        TraceW(L"CreateWindowExW of class ", TraceableClassName(lpszClassName), L" failed, error ", error);
    return hWnd != nullptr;
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    QELMARCH_CHECK(!m_hWnd);
    QELMARCH_CHECK(!hWnd || !FromHandlePermanent(hWnd));
    if (!hWnd || m_hWnd || FromHandlePermanent(hWnd))
        return FALSE;
    // Set ahead of Bind so that PreSubclassWindow can already use the handle while messages still
    // go to the old procedure. Bind accepts a handle equal to the one it is given.
    m_hWnd = hWnd;
    // Only this route calls it; a window bound by the creation hook gets no such call.
    PreSubclassWindow();
    Bind(hWnd);
    return TRUE;
}

BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd)
        return FALSE;
    QELMARCH_CHECK(!FromHandlePermanent(m_hWnd) || FromHandlePermanent(m_hWnd) == this);
    // For a bound window WM_NCDESTROY arrives inside this call, so m_hWnd is null on return and a
    // PostNcDestroy override may have deleted the object. Read no member afterwards.
    return ::DestroyWindow(m_hWnd);
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

void CWnd::PreSubclassWindow() {}

void CWnd::PostNcDestroy() {}

namespace {

// Signed: LOWORD and HIWORD would turn -5 into 65531.
POINT PointOf(LPARAM lParam) { return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

}  // namespace

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const UINT flags = static_cast<UINT>(wParam);
    bool answered = false;
    switch (message) {
    case WM_COMMAND:
        answered = OnCommand(wParam, lParam) != FALSE;
        break;
    case WM_CREATE:
        return OnCreate(reinterpret_cast<const CREATESTRUCTW*>(lParam));
    case WM_DESTROY:
        answered = OnDestroy();
        break;
    case WM_TIMER:
        answered = OnTimerElapsed(static_cast<UINT_PTR>(wParam));
        break;
    case WM_MOUSEMOVE:
        answered = OnMouseMove(flags, PointOf(lParam));
        break;
    case WM_MOUSEHOVER:
        answered = OnMouseHover(flags, PointOf(lParam));
        break;
    case WM_MOUSELEAVE:
        answered = OnMouseLeave();
        break;
    case WM_LBUTTONDOWN:
        answered = OnLButtonDown(flags, PointOf(lParam));
        break;
    case WM_LBUTTONUP:
        answered = OnLButtonUp(flags, PointOf(lParam));
        break;
    case WM_LBUTTONDBLCLK:
        answered = OnLButtonDblClk(flags, PointOf(lParam));
        break;
    case WM_RBUTTONDOWN:
        answered = OnRButtonDown(flags, PointOf(lParam));
        break;
    default:
        break;
    }
    if (answered)
        return 0;
    return DefWindowProc(message, wParam, lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The stored value may be a handle that stands for a procedure rather than its address, so it
    // has to go through CallWindowProcW.
    if (m_pfnSuper)
        return ::CallWindowProcW(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::OnCommand(WPARAM, LPARAM) { return FALSE; }

bool CWnd::OnMouseMove(UINT, const POINT&) { return false; }
bool CWnd::OnMouseHover(UINT, const POINT&) { return false; }
bool CWnd::OnMouseLeave() { return false; }
bool CWnd::OnLButtonDown(UINT, const POINT&) { return false; }
bool CWnd::OnLButtonUp(UINT, const POINT&) { return false; }
bool CWnd::OnLButtonDblClk(UINT, const POINT&) { return false; }
bool CWnd::OnRButtonDown(UINT, const POINT&) { return false; }
bool CWnd::OnTimerElapsed(UINT_PTR) { return false; }
bool CWnd::OnDestroy() { return false; }

LRESULT CWnd::OnCreate(const CREATESTRUCTW* pCreate)
{
    return DefWindowProc(WM_CREATE, 0, reinterpret_cast<LPARAM>(pCreate));
}

BOOL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg)
{
    // A thread message has no window, so the loop does not run and the result is FALSE. For an
    // owned top-level window GetParent yields the owner if it is a popup.
    for (HWND hWnd = pMsg->hwnd; hWnd; hWnd = ::GetParent(hWnd)) {
        CWnd* pWnd = FromHandlePermanent(hWnd);
        if (pWnd && pWnd->PreTranslateMessage(pMsg))
            return TRUE;
        // Checked after the offer, so hWndStop itself gets its turn. With a null hWndStop the walk
        // goes on to the outermost window.
        if (hWnd == hWndStop)
            break;
    }
    return FALSE;
}

// The result tells whether the window was visible before, not whether the call worked.
BOOL CWnd::ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
BOOL CWnd::IsWindow() const { return m_hWnd && ::IsWindow(m_hWnd); }

BOOL CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint)
{
    return ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
}

BOOL CWnd::MoveWindow(const RECT& rect, BOOL bRepaint)
{
    return MoveWindow(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, bRepaint);
}

BOOL CWnd::SetWindowPos(HWND hWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    return ::SetWindowPos(m_hWnd, hWndInsertAfter, x, y, cx, cy, nFlags);
}

void CWnd::GetWindowRect(RECT* pRect) const { ::GetWindowRect(m_hWnd, pRect); }
void CWnd::GetClientRect(RECT* pRect) const { ::GetClientRect(m_hWnd, pRect); }
void CWnd::ScreenToClient(POINT* pPoint) const { ::ScreenToClient(m_hWnd, pPoint); }

// The two corners are mapped as two points. With the client area's origin at screen (10, 20), {10,
// 20, 110, 70} becomes {0, 0, 100, 50}.
void CWnd::ScreenToClient(RECT* pRect) const
{
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(pRect), 2);
}

void CWnd::ClientToScreen(POINT* pPoint) const { ::ClientToScreen(m_hWnd, pPoint); }

void CWnd::ClientToScreen(RECT* pRect) const
{
    ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT*>(pRect), 2);
}

namespace {

// The primary monitor's work area is read the way the windows that size
// themselves to it read it (SPI_GETWORKAREA), so sizing and centring agree.
RECT WorkAreaOf(HMONITOR hMonitor)
{
    MONITORINFO info{};
    // GetMonitorInfoW fails unless the size is filled in first.
    info.cbSize = sizeof(info);
    // A null monitor and a failed query fall through to the primary work area as well.
    if (hMonitor && ::GetMonitorInfoW(hMonitor, &info) && !(info.dwFlags & MONITORINFOF_PRIMARY))
        return info.rcWork;
    RECT rcWork{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rcWork, 0);
    return rcWork;
}

}  // namespace

void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    const DWORD dwStyle = GetStyle();
    // An explicit owner wins; otherwise a child uses its parent and a top-level window its owner,
    // which may be null.
    HWND hCenter = pAlternateOwner ? pAlternateOwner->m_hWnd
                                   : (dwStyle & WS_CHILD) ? ::GetParent(m_hWnd)
                                                          : ::GetWindow(m_hWnd, GW_OWNER);
    RECT rcDlg{};
    GetWindowRect(&rcDlg);
    RECT rcArea{};
    RECT rcCenter{};
    // A child is positioned in its parent's client coordinates, so the centre area is mapped into
    // them and also serves as the limit.
    if (dwStyle & WS_CHILD) {
        ::GetClientRect(hCenter, &rcCenter);
        ::MapWindowPoints(hCenter, ::GetParent(m_hWnd), reinterpret_cast<POINT*>(&rcCenter), 2);
        rcArea = rcCenter;
    } else {
        // A hidden or minimised owner is no place to centre on.
        if (hCenter && (!::IsWindowVisible(hCenter) || ::IsIconic(hCenter)))
            hCenter = nullptr;
        if (hCenter) {
            ::GetWindowRect(hCenter, &rcCenter);
            rcArea = WorkAreaOf(::MonitorFromWindow(hCenter, MONITOR_DEFAULTTONEAREST));
        } else {
            CWnd* pMain = AfxGetMainWnd();
            // Without a main window, the window's own monitor decides.
            HWND hDefault = pMain && pMain->m_hWnd ? pMain->m_hWnd : m_hWnd;
            rcArea = WorkAreaOf(::MonitorFromWindow(hDefault, MONITOR_DEFAULTTOPRIMARY));
            rcCenter = rcArea;
        }
    }

    const int width = rcDlg.right - rcDlg.left;
    const int height = rcDlg.bottom - rcDlg.top;
    // With a centre area from 0 to 1920 and a width of 400, x is 960 - 200 = 760.
    int x = (rcCenter.left + rcCenter.right) / 2 - width / 2;
    int y = (rcCenter.top + rcCenter.bottom) / 2 - height / 2;
    if (x + width > rcArea.right)
        x = rcArea.right - width;
    // The left and top limits are applied last, so an oversized window keeps its top left corner
    // in view. Width 500 in an area from 0 to 400 gives x = -50, then -100, then 0.
    if (x < rcArea.left)
        x = rcArea.left;
    if (y + height > rcArea.bottom)
        y = rcArea.bottom - height;
    if (y < rcArea.top)
        y = rcArea.top;
    SetWindowPos(nullptr, x, y, -1, -1, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND CWnd::GetParent() const { return ::GetParent(m_hWnd); }
HWND CWnd::GetDlgItem(int nID) const { return ::GetDlgItem(m_hWnd, nID); }
int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }

void CWnd::SetWindowText(const std::wstring& text) { ::SetWindowTextW(m_hWnd, text.c_str()); }

std::wstring CWnd::GetWindowText() const
{
    const int length = ::GetWindowTextLengthW(m_hWnd);
    if (length <= 0)
        return std::wstring();
    // One extra character for the terminator, which GetWindowTextLengthW does not count.
    std::vector<wchar_t> buffer(static_cast<size_t>(length) + 1);
    const int copied = ::GetWindowTextW(m_hWnd, buffer.data(), length + 1);
    // The reported length can exceed the real one, so the string takes the count actually copied.
    return std::wstring(buffer.data(), copied > 0 ? static_cast<size_t>(copied) : 0);
}

DWORD CWnd::GetStyle() const { return static_cast<DWORD>(::GetWindowLongW(m_hWnd, GWL_STYLE)); }
DWORD CWnd::GetExStyle() const { return static_cast<DWORD>(::GetWindowLongW(m_hWnd, GWL_EXSTYLE)); }

namespace {

BOOL ModifyWindowLong(HWND hWnd, int nIndex, DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    const DWORD dwOld = static_cast<DWORD>(::GetWindowLongW(hWnd, nIndex));
    // Removal comes before addition, so a bit named in both ends up set. Old 6, remove 2 and add 1
    // gives 5.
    const DWORD dwNew = (dwOld & ~dwRemove) | dwAdd;
    // FALSE means that nothing had to change; the SetWindowPos step is skipped then too.
    if (dwOld == dwNew)
        return FALSE;
    ::SetWindowLongW(hWnd, nIndex, static_cast<LONG>(dwNew));
    // Callers pass flags such as SWP_FRAMECHANGED to make the window take up its new style; the
    // fixed flags keep size, position and order as they are.
    if (nFlags)
        ::SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
                       SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

}  // namespace

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ModifyWindowLong(m_hWnd, GWL_STYLE, dwRemove, dwAdd, nFlags);
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ModifyWindowLong(m_hWnd, GWL_EXSTYLE, dwRemove, dwAdd, nFlags);
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer)
{
    return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) { return ::KillTimer(m_hWnd, nIDEvent); }

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessageW(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::PostMessageW(m_hWnd, message, wParam, lParam);
}

// The result tells whether the window was disabled before the call.
BOOL CWnd::EnableWindow(BOOL bEnable) { return ::EnableWindow(m_hWnd, bEnable); }
