#include "web/CertificatePromptGuard.h"

#include "framework/Diagnostics.h"

namespace {

// The dialog class's atom, as the window manager names it in a creation.
constexpr ATOM kDialogClassAtom = 0x8002;
const wchar_t kOriginalProcProperty[] = L"Qelmarch.PromptGuard.Proc";
const wchar_t kRefusedProperty[] = L"Qelmarch.PromptGuard.Refused";

DWORD g_dwGuardThread = 0;
LONG g_nGuards = 0;
HHOOK g_hHook = nullptr;
LONG g_nRefused = 0;

bool IsDialogClass(LPCWSTR className)
{
    if (IS_INTRESOURCE(className))
        return LOWORD(reinterpret_cast<ULONG_PTR>(className)) == kDialogClassAtom;
    return className && ::lstrcmpiW(className, L"#32770") == 0;
}

// The network library is loaded by the engine, never by the guard: when it
// is not there, none of its dialogs can be made.
bool IsNetworkLibrary(HINSTANCE hInstance)
{
    const HMODULE hNetwork = ::GetModuleHandleW(L"wininet.dll");
    return hNetwork && hInstance == hNetwork;
}

BOOL CALLBACK FindPasswordField(HWND hChild, LPARAM lParam)
{
    wchar_t className[16] = {};
    ::GetClassNameW(hChild, className, 16);
    if (::lstrcmpiW(className, L"Edit") == 0 && (::GetWindowLongW(hChild, GWL_STYLE) & ES_PASSWORD)) {
        *reinterpret_cast<bool*>(lParam) = true;
        return FALSE;
    }
    return TRUE;
}

bool AsksForPassword(HWND hDialog)
{
    bool found = false;
    ::EnumChildWindows(hDialog, FindPasswordField, reinterpret_cast<LPARAM>(&found));
    return found;
}

LRESULT CALLBACK GuardedDialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto original = reinterpret_cast<WNDPROC>(::GetPropW(hWnd, kOriginalProcProperty));
    if (!original)
        return ::DefWindowProcW(hWnd, message, wParam, lParam);
    switch (message) {
    case WM_INITDIALOG: {
        const LRESULT result = ::CallWindowProcW(original, hWnd, message, wParam, lParam);
        if (!AsksForPassword(hWnd)) {
            // What No answers: the library fails the request with the
            // certificate's status and the engine reports it as such.
            ::SetPropW(hWnd, kRefusedProperty, reinterpret_cast<HANDLE>(1));
            ::InterlockedIncrement(&g_nRefused);
            TraceW(L"the network library's question about a secure connection was answered No");
            ::EndDialog(hWnd, ERROR_CANCELLED);
        }
        return result;
    }
    case WM_WINDOWPOSCHANGING:
        // An ended dialog is destroyed before its loop takes any input, but
        // the dialog manager may still show it for that moment.
        if (::GetPropW(hWnd, kRefusedProperty) && lParam)
            reinterpret_cast<WINDOWPOS*>(lParam)->flags &= ~SWP_SHOWWINDOW;
        break;
    case WM_NCDESTROY:
        ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
        ::RemovePropW(hWnd, kOriginalProcProperty);
        ::RemovePropW(hWnd, kRefusedProperty);
        break;
    default:
        break;
    }
    return ::CallWindowProcW(original, hWnd, message, wParam, lParam);
}

// Sees every window made on the thread as it is made, before it has had a
// single message: a dialog of the network library is watched from then on.
LRESULT CALLBACK WatchCreation(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND && lParam) {
        const HWND hWnd = reinterpret_cast<HWND>(wParam);
        const CREATESTRUCTW* pCreate = reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs;
        if (pCreate && IsDialogClass(pCreate->lpszClass) && IsNetworkLibrary(pCreate->hInstance) &&
            !::GetPropW(hWnd, kOriginalProcProperty)) {
            const LONG_PTR original = ::GetWindowLongPtrW(hWnd, GWLP_WNDPROC);
            // A question that cannot be watched is one the player may be
            // asked: whoever debugs it must see why.
            if (TraceIfZero(original, L"GetWindowLongPtrW, a question of the network library") &&
                TraceIfZero(::SetPropW(hWnd, kOriginalProcProperty, reinterpret_cast<HANDLE>(original)),
                            L"SetPropW, a question of the network library"))
                ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(GuardedDialogProc));
        }
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

CCertificatePromptGuard::CCertificatePromptGuard() : m_bHeld(false)
{
    const DWORD dwThread = ::GetCurrentThreadId();
    if (g_nGuards > 0 && g_dwGuardThread != dwThread) {
        TraceW(L"pages on a second thread: its prompts are not watched");
        return;
    }
    if (g_nGuards == 0) {
        g_hHook = TraceIfZero(::SetWindowsHookExW(WH_CBT, WatchCreation, nullptr, dwThread),
                              L"SetWindowsHookExW, the watch on the network library's questions");
        if (!g_hHook)
            return;
        g_dwGuardThread = dwThread;
    }
    ++g_nGuards;
    m_bHeld = true;
}

CCertificatePromptGuard::~CCertificatePromptGuard()
{
    if (!m_bHeld || --g_nGuards > 0)
        return;
    ::UnhookWindowsHookEx(g_hHook);
    g_hHook = nullptr;
    g_dwGuardThread = 0;
}

LONG CCertificatePromptGuard::Refused() { return g_nRefused; }
