#include "framework/Dpi.h"

#include "framework/Handles.h"
#include "framework/LibrarySearch.h"

namespace {

// The unaware context that scales GDI text (Windows 10 1809); a process in
// it is unaware all the same.
HANDLE DpiContextUnawareGdiScaled() { return reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-5)); }

template <typename Function>
Function FromUser32(const char* name)
{
    return LookUpSystemFunction<Function>(L"user32.dll", name);
}

// Windows 8.1's DPI calls live in shcore.dll.
template <typename Function>
Function FromShcore(const char* name)
{
    return LookUpSystemFunction<Function>(L"shcore.dll", name);
}

bool IsStillUnaware(const DpiAwarenessCalls& calls)
{
    if (calls.getThreadDpiAwarenessContext && calls.areDpiAwarenessContextsEqual) {
        const HANDLE current = calls.getThreadDpiAwarenessContext();
        return calls.areDpiAwarenessContextsEqual(current, DpiContextUnaware()) ||
               calls.areDpiAwarenessContextsEqual(current, DpiContextUnawareGdiScaled());
    }
    if (calls.getProcessDpiAwareness) {
        int awareness = 0;
        if (SUCCEEDED(calls.getProcessDpiAwareness(nullptr, &awareness)))
            return awareness == 0;
    }
    // Nothing to ask: a setter refuses a process that is already aware.
    return true;
}

}  // namespace

int ScaleForDpi(int size, UINT dpi) { return ScaleBetweenDpis(size, kDefaultDpi, dpi); }

int ScaleBetweenDpis(int size, UINT fromDpi, UINT toDpi)
{
    return ::MulDiv(size, static_cast<int>(toDpi), static_cast<int>(fromDpi));
}

float FontPixelsForDpi(float points, UINT dpi)
{
    constexpr float kPointsPerInch = 72.0f;
    return points * static_cast<float>(dpi) / kPointsPerInch;
}

UINT GetDpiForSystemOr96()
{
    using GetDpiForSystemCall = UINT(WINAPI*)();
    static const auto getDpiForSystem = FromUser32<GetDpiForSystemCall>("GetDpiForSystem");
    if (getDpiForSystem) {
        if (const UINT dpi = getDpiForSystem())
            return dpi;
    }
    const ScopedWindowDC screen(nullptr);
    if (screen.get()) {
        const int dpi = ::GetDeviceCaps(screen.get(), LOGPIXELSX);
        if (dpi > 0)
            return static_cast<UINT>(dpi);
    }
    return kDefaultDpi;
}

UINT GetDpiForPrimaryMonitorOr96()
{
    return GetDpiForMonitorOr96(::MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY));
}

UINT GetDpiForWindowOr96(HWND hWnd)
{
    static const WindowDpiCalls calls = WindowDpiCalls::FromSystem();
    return DpiForWindow(hWnd, calls);
}

UINT DpiForWindow(HWND hWnd, const WindowDpiCalls& calls)
{
    if (calls.getDpiForWindow && hWnd) {
        if (const UINT dpi = calls.getDpiForWindow(hWnd))
            return dpi;
    }
    // Windows 8.1 scales each monitor but cannot name a window's DPI: the
    // monitor the window is on can. The system's DPI is the primary
    // monitor's, wrong for a window on any other.
    if (calls.dpiForMonitor && hWnd) {
        if (const UINT dpi = calls.dpiForMonitor(::MonitorFromWindow(hWnd, MONITOR_DEFAULTTONEAREST)))
            return dpi;
    }
    return GetDpiForSystemOr96();
}

namespace {

UINT EffectiveDpiForMonitor(HMONITOR hMonitor)
{
    // MONITOR_DPI_TYPE: MDT_EFFECTIVE_DPI.
    constexpr int kEffectiveDpi = 0;
    using GetDpiForMonitorCall = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
    static const auto getDpiForMonitor = FromShcore<GetDpiForMonitorCall>("GetDpiForMonitor");
    UINT dpiX = 0;
    UINT dpiY = 0;
    if (getDpiForMonitor && hMonitor && SUCCEEDED(getDpiForMonitor(hMonitor, kEffectiveDpi, &dpiX, &dpiY)))
        return dpiX;
    return 0;
}

}  // namespace

WindowDpiCalls WindowDpiCalls::FromSystem()
{
    WindowDpiCalls calls;
    calls.getDpiForWindow = FromUser32<decltype(calls.getDpiForWindow)>("GetDpiForWindow");
    calls.dpiForMonitor = EffectiveDpiForMonitor;
    return calls;
}

UINT GetDpiForMonitorOr96(HMONITOR hMonitor)
{
    if (const UINT dpi = EffectiveDpiForMonitor(hMonitor))
        return dpi;
    return GetDpiForSystemOr96();
}

int SystemMetricForDpi(int index, UINT dpi)
{
    using GetSystemMetricsForDpiCall = int(WINAPI*)(int, UINT);
    static const auto getSystemMetricsForDpi =
        FromUser32<GetSystemMetricsForDpiCall>("GetSystemMetricsForDpi");
    if (getSystemMetricsForDpi)
        return getSystemMetricsForDpi(index, dpi);
    return ScaleBetweenDpis(::GetSystemMetrics(index), GetDpiForSystemOr96(), dpi);
}

void LeaveDialogLayoutToProgram(HWND hDlg)
{
    // DIALOG_DPI_CHANGE_BEHAVIORS: DDC_DISABLE_ALL.
    constexpr int kDisableAll = 1;
    using SetDialogDpiChangeBehaviorCall = BOOL(WINAPI*)(HWND, int, int);
    static const auto setBehavior =
        FromUser32<SetDialogDpiChangeBehaviorCall>("SetDialogDpiChangeBehavior");
    if (setBehavior && hDlg)
        setBehavior(hDlg, kDisableAll, kDisableAll);
}

HANDLE DpiContextUnaware() { return reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-1)); }
HANDLE DpiContextPerMonitor() { return reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-3)); }
HANDLE DpiContextPerMonitorV2() { return reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4)); }

DpiAwarenessCalls DpiAwarenessCalls::FromSystem()
{
    DpiAwarenessCalls calls;
    calls.setProcessDpiAwarenessContext =
        FromUser32<decltype(calls.setProcessDpiAwarenessContext)>("SetProcessDpiAwarenessContext");
    calls.getThreadDpiAwarenessContext =
        FromUser32<decltype(calls.getThreadDpiAwarenessContext)>("GetThreadDpiAwarenessContext");
    calls.areDpiAwarenessContextsEqual =
        FromUser32<decltype(calls.areDpiAwarenessContextsEqual)>("AreDpiAwarenessContextsEqual");
    calls.setProcessDpiAwareness = FromShcore<decltype(calls.setProcessDpiAwareness)>("SetProcessDpiAwareness");
    calls.getProcessDpiAwareness = FromShcore<decltype(calls.getProcessDpiAwareness)>("GetProcessDpiAwareness");
    return calls;
}

DpiAwarenessOutcome MakeProcessPerMonitorAware(const DpiAwarenessCalls& calls)
{
    if (!IsStillUnaware(calls))
        return DpiAwarenessOutcome::kAlreadyAware;
    if (calls.setProcessDpiAwarenessContext) {
        if (calls.setProcessDpiAwarenessContext(DpiContextPerMonitorV2()))
            return DpiAwarenessOutcome::kPerMonitorV2;
        // Windows 10 before 1703 knows no V2, and refuses it.
        if (calls.setProcessDpiAwarenessContext(DpiContextPerMonitor()))
            return DpiAwarenessOutcome::kPerMonitor;
    }
    if (calls.setProcessDpiAwareness && SUCCEEDED(calls.setProcessDpiAwareness(kProcessPerMonitorDpiAware)))
        return DpiAwarenessOutcome::kPerMonitorOlderCall;
    return DpiAwarenessOutcome::kNotAvailable;
}
