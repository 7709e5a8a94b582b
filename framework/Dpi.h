// The display scale: what the system says about dots per inch, and the
// process's per-monitor awareness. The program runs on Windows 7, so every
// call newer than it is looked up at run time; where one is missing the
// answer is the system's DPI or 96, which is what such a system draws at.
#pragma once

#include <windows.h>

// The scale every size in the program is drawn for.
constexpr UINT kDefaultDpi = 96;

// A size given at 96 DPI, at dpi.
int ScaleForDpi(int size, UINT dpi);
// A size given at fromDpi, at toDpi; a half pixel rounds away from zero.
int ScaleBetweenDpis(int size, UINT fromDpi, UINT toDpi);
// The height in pixels of a font of `points` for a window at dpi. Fonts are
// sized in pixels: a size in points would follow the device context's DPI,
// which is the system's, not the window's.
float FontPixelsForDpi(float points, UINT dpi);

// GetDpiForWindow, else (Windows 8.1) the DPI of the window's monitor,
// else the system's DPI.
UINT GetDpiForWindowOr96(HWND hWnd);
// The primary monitor's DPI (GetDpiForMonitor), else the system's: where a
// window opens that is centred in the primary work area.
UINT GetDpiForPrimaryMonitorOr96();
// GetDpiForSystem, else the screen's LOGPIXELSX, else 96.
UINT GetDpiForSystemOr96();
// GetDpiForMonitor's effective DPI, else the system's DPI.
UINT GetDpiForMonitorOr96(HMONITOR hMonitor);
// GetSystemMetricsForDpi, else GetSystemMetrics scaled from the system's
// DPI to dpi.
int SystemMetricForDpi(int index, UINT dpi);

// The calls a window's DPI is asked with, each null where the system lacks it.
struct WindowDpiCalls {
    UINT(WINAPI* getDpiForWindow)(HWND hWnd) = nullptr;
    // GetDpiForMonitor's effective DPI, or 0.
    UINT (*dpiForMonitor)(HMONITOR hMonitor) = nullptr;

    // user32's and shcore's, looked up in this process.
    static WindowDpiCalls FromSystem();
};
// GetDpiForWindowOr96 with the calls given.
UINT DpiForWindow(HWND hWnd, const WindowDpiCalls& calls);

// Keeps the system from resizing the dialog and moving its controls when its
// DPI changes (SetDialogDpiChangeBehavior, Windows 10 1703): the program lays
// out its dialogs itself, at every scale.
void LeaveDialogLayoutToProgram(HWND hDlg);

// The calls that make a process per-monitor aware and tell whether it is,
// each null where the system lacks it. Awareness contexts are handles
// (DPI_AWARENESS_CONTEXT), kept as such so no newer header is needed.
struct DpiAwarenessCalls {
    BOOL(WINAPI* setProcessDpiAwarenessContext)(HANDLE context) = nullptr;
    HRESULT(WINAPI* setProcessDpiAwareness)(int awareness) = nullptr;
    HANDLE(WINAPI* getThreadDpiAwarenessContext)() = nullptr;
    BOOL(WINAPI* areDpiAwarenessContextsEqual)(HANDLE a, HANDLE b) = nullptr;
    HRESULT(WINAPI* getProcessDpiAwareness)(HANDLE hProcess, int* pAwareness) = nullptr;

    // user32's and shcore's, looked up in this process.
    static DpiAwarenessCalls FromSystem();
};

// The awareness contexts and the older call's per-monitor value.
HANDLE DpiContextUnaware();
HANDLE DpiContextPerMonitor();
HANDLE DpiContextPerMonitorV2();
constexpr int kProcessPerMonitorDpiAware = 2;

enum class DpiAwarenessOutcome {
    kAlreadyAware,
    kPerMonitorV2,
    kPerMonitor,
    kPerMonitorOlderCall,
    kNotAvailable,
};

// Makes a process that is still DPI unaware per-monitor aware: V2, else V1,
// else the older per-monitor call. A process the manifest already made
// aware is left as it is.
DpiAwarenessOutcome MakeProcessPerMonitorAware(const DpiAwarenessCalls& calls);
