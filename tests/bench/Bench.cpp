// Measures what the client is judged by: the CPU the shipped program uses
// over a minute in the three places a player leaves it (the game window after
// a hand-over, the login window hidden, the login screen with its animation),
// the cost of one animation step beside the platform's own push of the same
// surface and a plain copy, one game-frame paint, the time from process start
// until the login window is on the screen with its skin, the private memory
// after start-up and after many animation steps, and the size of the program.
// One line per figure.
//
//   qelmarch_bench <path of Qelmarch.exe> <path of the hand-over build> [--start-up-only | --scale-figures]
//
// The start-up is judged against qelmarch_bare_layered_window.exe, built
// beside this program: a bare translucent window of the login window's size,
// pushed once, the system's own floor for showing a window like ours. Beside
// it, without a goal, qelmarch_bare_window.exe, the platform's floor for any
// first window.
//
// --scale-figures takes only the figures a display scale changes (the step
// beside the push, start-up, memory, size) and judges them by the goals for
// 200 %: the run is started with the system's DPI set to 192. Every window,
// this process's and the program's, is drawn at the DPI the process starts
// with.
//
// The hand-over build is the same program whose login address carries the
// hand-over marker, so it hands over to the game window at its first
// navigation: the only way to reach the game window without a page engine.
#include "BareWindowLook.h"
#include "app/OstrevinApp.h"
#include "framework/Dpi.h"
#include "game/GameDlg.h"
#include "login/OPLoginDlg.h"
#include "resource.h"

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>
#include <psapi.h>
#include <shlobj.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <cwchar>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kStepRuns = 300;
constexpr int kWholeRenderRuns = 60;
constexpr int kPushRuns = 60;
constexpr int kPaintRuns = 300;
constexpr int kCopyRuns = 300;
constexpr int kLaunches = 11;
constexpr int kSoakRenders = 10000;
constexpr DWORD kWindowTimeoutMs = 30000;
constexpr DWORD kExitTimeoutMs = 30000;
constexpr DWORD kCpuWindowMs = 60000;

constexpr double kStepOverPushGoal = 1.2;
constexpr double kFramePaintGoalMs = 2.0;
// Over the bare translucent window of the same size, start by start, at
// every scale: what the system charges for a window that large is its own.
constexpr double kVisibleOverBareLayeredGoalMs = 100.0;
constexpr double kScaledMemoryGoalBytes = 40.0 * 1024 * 1024;
constexpr double kIdleCpuGoal = 0.01;
constexpr double kAnimationCpuGoal = 0.06;
constexpr double kExeSizeGoalBytes = 2.5 * 1024 * 1024;

// Where the animation label lies in the login window at 96 DPI; the window
// itself says where at its DPI.
constexpr RECT kLabelRectAt96 = {450, 300, 450 + 193, 300 + 25};

double Seconds()
{
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        ::QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER now;
    ::QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

// Wine reports a process's private bytes in PagefileUsage and leaves
// PrivateUsage at 0; Windows fills both.
SIZE_T PrivateBytes(HANDLE process)
{
    PROCESS_MEMORY_COUNTERS_EX counters{};
    counters.cb = sizeof(counters);
    if (!::GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof(counters)))
        return 0;
    return std::max(counters.PrivateUsage, counters.PagefileUsage);
}

// Under Wine the client's private bytes rise by a few megabytes every minute
// and a half or so while it idles between ticks, for about ten seconds, and
// fall back to the same figure: a single reading can catch such a swing. The
// lowest of readings over fifteen seconds is what the process keeps.
SIZE_T SettledPrivateBytes(HANDLE process)
{
    SIZE_T lowest = PrivateBytes(process);
    for (int i = 0; i < 60; ++i) {
        ::Sleep(250);
        const SIZE_T bytes = PrivateBytes(process);
        if (bytes && (!lowest || bytes < lowest))
            lowest = bytes;
    }
    return lowest;
}

double Megabytes(double bytes) { return bytes / (1024.0 * 1024.0); }

const char* Verdict(bool met) { return met ? "goal met" : "GOAL MISSED"; }

void PumpPending()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

// A bottom-up 32-bit DIB section selected into its own memory device context.
class DibSurface {
public:
    DibSurface(int width, int height) : m_nWidth(width), m_nHeight(height)
    {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        m_hDC = ::CreateCompatibleDC(nullptr);
        m_hBitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &m_pBits, nullptr, 0);
        if (m_hDC && m_hBitmap)
            m_hOld = ::SelectObject(m_hDC, m_hBitmap);
        if (m_pBits)
            std::memset(m_pBits, 0, static_cast<size_t>(width) * height * 4);
    }
    ~DibSurface()
    {
        if (m_hOld)
            ::SelectObject(m_hDC, m_hOld);
        if (m_hBitmap)
            ::DeleteObject(m_hBitmap);
        if (m_hDC)
            ::DeleteDC(m_hDC);
    }
    DibSurface(const DibSurface&) = delete;
    DibSurface& operator=(const DibSurface&) = delete;
    HDC dc() const { return m_hDC; }
    bool ok() const { return m_hOld != nullptr && m_pBits != nullptr; }
    // Takes pixels given top row first, as the renderer hands them out.
    void SetPixels(const std::vector<DWORD>& pixels)
    {
        if (!ok() || pixels.size() != static_cast<size_t>(m_nWidth) * m_nHeight)
            return;
        ::GdiFlush();
        for (int y = 0; y < m_nHeight; ++y)
            std::memcpy(static_cast<DWORD*>(m_pBits) + static_cast<size_t>(m_nHeight - 1 - y) * m_nWidth,
                        &pixels[static_cast<size_t>(y) * m_nWidth], static_cast<size_t>(m_nWidth) * 4);
    }
    DWORD pixel(int x, int y) const
    {
        return static_cast<const DWORD*>(m_pBits)[static_cast<size_t>(m_nHeight - 1 - y) * m_nWidth + x];
    }

private:
    HDC m_hDC = nullptr;
    HBITMAP m_hBitmap = nullptr;
    HGDIOBJ m_hOld = nullptr;
    void* m_pBits = nullptr;
    int m_nWidth;
    int m_nHeight;
};

// A point of the login window where its skin is opaque, and its colour there.
struct SkinPoint {
    POINT at;
    COLORREF colour;
};

struct RenderFigures {
    UINT dpi = 0;
    RECT labelRect{};
    double stepMs = 0;
    double wholeRenderMs = 0;
    double pushWholeMs = 0;
    double pushDirtyMs = 0;
    double copyMs = 0;
    double framePaintMs = 0;
    double skinMs = 0;
    double createMs = 0;
    double constructMs = 0;
    int frameWidth = 0;
    int frameHeight = 0;
    int skinWidth = 0;
    int skinHeight = 0;
    std::vector<SkinPoint> skinPoints;
};

using UpdateLayeredWindowFn = BOOL(WINAPI*)(HWND, HDC, POINT*, SIZE*, HDC, POINT*, COLORREF, BLENDFUNCTION*, DWORD);
using UpdateLayeredWindowIndirectFn = BOOL(WINAPI*)(HWND, const UPDATELAYEREDWINDOWINFO*);

template <typename Fn>
Fn User32Proc(const char* name)
{
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"user32.dll"), name)));
}

template <typename Action>
double MedianMs(int runs, Action action)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const double start = Seconds();
        action();
        times.push_back(Seconds() - start);
        if (i % 16 == 0)
            PumpPending();
    }
    return Median(times) * 1000.0;
}

// Opaque points of the skin spread over its left part, where no control or
// page ever covers it at any scale, and far from black, which is what the
// screen shows where no window is.
std::vector<SkinPoint> PickSkinPoints(COPLoginDlg& dlg, int width, int height, UINT dpi)
{
    const int left = ScaleForDpi(300, dpi);
    std::vector<SkinPoint> points;
    DibSurface surface(width, height);
    if (!surface.ok())
        return points;
    surface.SetPixels(dlg.Renderer().ComposeWhole());
    ::GdiFlush();
    for (int gy = 1; gy < 12; ++gy) {
        for (int gx = 1; gx < 12; ++gx) {
            const POINT at{left * gx / 12, height * gy / 12};
            const COLORREF colour = ::GetPixel(surface.dc(), at.x, at.y);
            const DWORD argb = surface.pixel(at.x, at.y);
            const int brightness = GetRValue(colour) + GetGValue(colour) + GetBValue(colour);
            if ((argb >> 24) == 0xFF && brightness > 96)
                points.push_back(SkinPoint{at, colour});
        }
    }
    return points;
}

// The label's rectangle in the window, where the window has it.
RECT LabelRect(HWND hLoginWnd, const RECT& window, UINT dpi)
{
    RECT rc{};
    HWND hLabel = ::GetDlgItem(hLoginWnd, IDC_UPDATE_LABEL);
    if (hLabel && ::GetWindowRect(hLabel, &rc) && rc.right > rc.left)
        return RECT{rc.left - window.left, rc.top - window.top, rc.right - window.left, rc.bottom - window.top};
    return RECT{ScaleForDpi(kLabelRectAt96.left, dpi), ScaleForDpi(kLabelRectAt96.top, dpi),
                ScaleForDpi(kLabelRectAt96.right, dpi), ScaleForDpi(kLabelRectAt96.bottom, dpi)};
}

// The real login window on the real skin, shown as the program shows it at
// this process's DPI, and the real game window arranged on this screen.
bool MeasureInProcess(RenderFigures& figures, bool withGameFrame)
{
    COstrevinApp app;
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok)
        return false;
    {
        // Where start-up's time goes before the window shows, the imaging
        // library being warm already.
        double start = Seconds();
        const UINT dpi = GetDpiForPrimaryMonitorOr96();
        std::unique_ptr<Gdiplus::Bitmap> pSkin = app.CreateLoginSkin(dpi);
        figures.skinMs = (Seconds() - start) * 1000.0;
        start = Seconds();
        auto* pLoginDlg = new COPLoginDlg(std::move(pSkin), dpi);
        figures.constructMs = (Seconds() - start) * 1000.0;
        start = Seconds();
        app.m_pMainWnd = pLoginDlg;
        if (!pLoginDlg->Create(IDD_LOGIN_DIALOG, nullptr))
            return false;
        figures.createMs = (Seconds() - start) * 1000.0;
        pLoginDlg->ShowWindow(SW_SHOW);
        PumpPending();
        RECT rc{};
        pLoginDlg->GetWindowRect(&rc);
        figures.skinWidth = rc.right - rc.left;
        figures.skinHeight = rc.bottom - rc.top;
        figures.dpi = GetDpiForWindowOr96(pLoginDlg->m_hWnd);
        figures.labelRect = LabelRect(pLoginDlg->m_hWnd, rc, figures.dpi);

        figures.skinPoints = PickSkinPoints(*pLoginDlg, figures.skinWidth, figures.skinHeight, figures.dpi);

        // The platform's floor: pushing a ready surface of the same size,
        // whole and with the label's rectangle as the dirty one.
        {
            DibSurface surface(figures.skinWidth, figures.skinHeight);
            surface.SetPixels(pLoginDlg->Renderer().ComposeWhole());
            auto update = User32Proc<UpdateLayeredWindowFn>("UpdateLayeredWindow");
            auto updateIndirect = User32Proc<UpdateLayeredWindowIndirectFn>("UpdateLayeredWindowIndirect");
            BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
            POINT ptDest{rc.left, rc.top};
            POINT ptSource{0, 0};
            SIZE size{figures.skinWidth, figures.skinHeight};
            HDC hWindowDC = ::GetDC(pLoginDlg->m_hWnd);
            if (update)
                figures.pushWholeMs = MedianMs(kPushRuns, [&] {
                    update(pLoginDlg->m_hWnd, hWindowDC, &ptDest, &size, surface.dc(), &ptSource, 0, &blend,
                           ULW_ALPHA);
                });
            // One animation step as timer 2 runs it (the next frame, drawn and
            // pushed) and the push of the same rectangle it is judged against,
            // taken in turn: the machine's load (the X server, Wine's server,
            // whatever else runs) moves both alike, where two series taken one
            // after the other would each see a machine of its own.
            std::vector<double> steps;
            std::vector<double> dirtyPushes;
            if (updateIndirect) {
                UPDATELAYEREDWINDOWINFO info{};
                info.cbSize = sizeof(info);
                info.hdcDst = hWindowDC;
                info.pptDst = &ptDest;
                info.psize = &size;
                info.hdcSrc = surface.dc();
                info.pptSrc = &ptSource;
                info.pblend = &blend;
                info.dwFlags = ULW_ALPHA;
                info.prcDirty = &figures.labelRect;
                for (int i = 0; i < kStepRuns; ++i) {
                    double start = Seconds();
                    pLoginDlg->SendMessage(WM_TIMER, 2, 0);
                    steps.push_back(Seconds() - start);
                    start = Seconds();
                    updateIndirect(pLoginDlg->m_hWnd, &info);
                    dirtyPushes.push_back(Seconds() - start);
                    if (i % 16 == 0)
                        PumpPending();
                }
                figures.stepMs = Median(steps) * 1000.0;
                figures.pushDirtyMs = Median(dirtyPushes) * 1000.0;
            }
            ::ReleaseDC(pLoginDlg->m_hWnd, hWindowDC);
        }
        // The window shows its own frame again.
        pLoginDlg->RenderLayeredWindow();
        // The whole surface composed anew and pushed whole, for comparison.
        figures.wholeRenderMs = MedianMs(kWholeRenderRuns, [&] { pLoginDlg->RenderLayeredWindow(); });

        DibSurface source(figures.skinWidth, figures.skinHeight);
        DibSurface target(figures.skinWidth, figures.skinHeight);
        if (!source.ok() || !target.ok())
            return false;
        std::vector<double> copies;
        for (int i = 0; i < kCopyRuns; ++i) {
            const double start = Seconds();
            ::BitBlt(target.dc(), 0, 0, figures.skinWidth, figures.skinHeight, source.dc(), 0, 0, SRCCOPY);
            ::GdiFlush();
            copies.push_back(Seconds() - start);
        }
        figures.copyMs = Median(copies) * 1000.0;

        if (withGameFrame) {
            auto* pGameDlg = new CGameDlg();
            if (!pGameDlg->Create(IDD_GAME_DIALOG, pLoginDlg))
                return false;
            pGameDlg->FitToWorkArea();
            pGameDlg->ArrangeWindow();
            pGameDlg->GetWindowRect(&rc);
            figures.frameWidth = rc.right - rc.left;
            figures.frameHeight = rc.bottom - rc.top;
            DibSurface frame(figures.frameWidth, figures.frameHeight);
            if (!frame.ok())
                return false;
            std::vector<double> paints;
            for (int i = 0; i < kPaintRuns; ++i) {
                const double start = Seconds();
                pGameDlg->PaintFrame(frame.dc());
                ::GdiFlush();
                paints.push_back(Seconds() - start);
            }
            figures.framePaintMs = Median(paints) * 1000.0;
        }

        // Windows go with their owner; the objects live as long as the
        // program's would.
        pLoginDlg->DestroyWindow();
        PumpPending();
    }
    Gdiplus::GdiplusShutdown(token);
    return true;
}

struct WindowQuery {
    DWORD processId;
    const wchar_t* text;
    HWND found;
};

BOOL CALLBACK FindTopLevel(HWND hWnd, LPARAM lParam)
{
    auto* query = reinterpret_cast<WindowQuery*>(lParam);
    DWORD processId = 0;
    ::GetWindowThreadProcessId(hWnd, &processId);
    if (processId != query->processId || ::GetWindow(hWnd, GW_OWNER))
        return TRUE;
    wchar_t text[64] = {};
    ::GetWindowTextW(hWnd, text, 64);
    if (std::wcscmp(text, query->text) != 0)
        return TRUE;
    query->found = hWnd;
    return FALSE;
}

HWND FindProcessWindow(DWORD processId, const wchar_t* text)
{
    WindowQuery query{processId, text, nullptr};
    ::EnumWindows(FindTopLevel, reinterpret_cast<LPARAM>(&query));
    return query.found;
}

bool SameColour(COLORREF a, COLORREF b)
{
    auto within = [](int x, int y) { return x - y <= 8 && y - x <= 8; };
    return within(GetRValue(a), GetRValue(b)) && within(GetGValue(a), GetGValue(b)) && within(GetBValue(a), GetBValue(b));
}

// What the screen itself shows at these points of the window: the window is
// there for the player only once its pixels are. A window larger than the
// screen (1970 x 1218 at 200 % on a 1920 x 1080 screen) may start above or left
// of it: only the points that fall on the screen count, and at least one must.
bool ScreenShows(HWND hWnd, const std::vector<SkinPoint>& points)
{
    if (!hWnd || !::IsWindowVisible(hWnd) || points.empty())
        return false;
    RECT rc{};
    ::GetWindowRect(hWnd, &rc);
    const int screenLeft = ::GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int screenTop = ::GetSystemMetrics(SM_YVIRTUALSCREEN);
    const RECT screen{screenLeft, screenTop, screenLeft + ::GetSystemMetrics(SM_CXVIRTUALSCREEN),
                      screenTop + ::GetSystemMetrics(SM_CYVIRTUALSCREEN)};
    HDC hScreen = ::GetDC(nullptr);
    bool all = hScreen != nullptr;
    int probed = 0;
    for (const SkinPoint& point : points) {
        if (!all)
            break;
        const POINT at{rc.left + point.at.x, rc.top + point.at.y};
        if (!::PtInRect(&screen, at))
            continue;
        ++probed;
        all = SameColour(point.colour, ::GetPixel(hScreen, at.x, at.y));
    }
    if (hScreen)
        ::ReleaseDC(nullptr, hScreen);
    return all && probed > 0;
}

bool ShowsBareWindow(HWND hWnd)
{
    RECT rc{};
    if (!hWnd || !::GetWindowRect(hWnd, &rc))
        return false;
    return ScreenShows(hWnd, {SkinPoint{POINT{(rc.right - rc.left) / 2, (rc.bottom - rc.top) / 2}, kBareColour}});
}

struct OwnedWindowQuery {
    DWORD processId;
    HWND found;
};

BOOL CALLBACK FindShownOwned(HWND hWnd, LPARAM lParam)
{
    auto* query = reinterpret_cast<OwnedWindowQuery*>(lParam);
    DWORD processId = 0;
    ::GetWindowThreadProcessId(hWnd, &processId);
    if (processId != query->processId || !::GetWindow(hWnd, GW_OWNER) || !::IsWindowVisible(hWnd) ||
        !(::GetWindowLongW(hWnd, GWL_EXSTYLE) & WS_EX_APPWINDOW))
        return TRUE;
    query->found = hWnd;
    return FALSE;
}

// The game window: shown, owned by the login window, with a taskbar button.
HWND FindGameWindow(DWORD processId)
{
    OwnedWindowQuery query{processId, nullptr};
    ::EnumWindows(FindShownOwned, reinterpret_cast<LPARAM>(&query));
    return query.found;
}

bool UnderWine()
{
    HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

std::string ReadSmallFile(const std::wstring& path)
{
    std::string text;
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return text;
    char buffer[4096];
    DWORD read = 0;
    if (::ReadFile(file, buffer, sizeof(buffer), &read, nullptr))
        text.assign(buffer, read);
    ::CloseHandle(file);
    return text;
}

// Wine answers GetProcessTimes for another process with zeros; the host's
// /proc, which Wine shows as Z:\proc, has the real figures of the host
// process that runs the program. The newest process started with that path.
double HostCpuSeconds(const std::wstring& exe)
{
    const std::string wanted(exe.begin(), exe.end());
    WIN32_FIND_DATAW entry{};
    HANDLE find = ::FindFirstFileW(L"Z:\\proc\\*", &entry);
    if (find == INVALID_HANDLE_VALUE)
        return -1.0;
    long newest = -1;
    double seconds = -1.0;
    do {
        wchar_t* end = nullptr;
        const long pid = std::wcstol(entry.cFileName, &end, 10);
        if (!end || *end || pid <= newest)
            continue;
        const std::wstring folder = std::wstring(L"Z:\\proc\\") + entry.cFileName;
        std::string commandLine = ReadSmallFile(folder + L"\\cmdline");
        commandLine = commandLine.substr(0, commandLine.find('\0'));
        if (_stricmp(commandLine.c_str(), wanted.c_str()) != 0)
            continue;
        const std::string stat = ReadSmallFile(folder + L"\\stat");
        const size_t name = stat.rfind(')');
        if (name == std::string::npos)
            continue;
        // After the name: state, then ten fields, then user and system time in ticks.
        unsigned long long user = 0, system = 0;
        char state = 0;
        if (std::sscanf(stat.c_str() + name + 1, " %c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu", &state,
                        &user, &system) == 3) {
            newest = pid;
            seconds = static_cast<double>(user + system) / 100.0;  // the kernel's fixed USER_HZ
        }
    } while (::FindNextFileW(find, &entry));
    ::FindClose(find);
    return seconds;
}

double CpuSeconds(HANDLE process, const std::wstring& exe)
{
    if (UnderWine())
        return HostCpuSeconds(exe);
    FILETIME created{}, exited{}, kernel{}, user{};
    if (!::GetProcessTimes(process, &created, &exited, &kernel, &user))
        return -1.0;
    auto seconds = [](const FILETIME& t) {
        return static_cast<double>((static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 1e7;
    };
    return seconds(kernel) + seconds(user);
}

// The share of one core the process uses over the next minute.
double CpuShareOverAMinute(HANDLE process, const std::wstring& exe)
{
    const double cpuBefore = CpuSeconds(process, exe);
    const double start = Seconds();
    ::Sleep(kCpuWindowMs);
    const double cpuAfter = CpuSeconds(process, exe);
    const double elapsed = Seconds() - start;
    if (cpuBefore < 0 || cpuAfter < 0 || elapsed <= 0)
        return -1.0;
    return (cpuAfter - cpuBefore) / elapsed;
}

class ChildProcess {
public:
    bool Start(const std::wstring& exe, const std::wstring& arguments)
    {
        std::wstring commandLine = L"\"" + exe + L"\"";
        if (!arguments.empty())
            commandLine += L" " + arguments;
        std::wstring folder = exe.substr(0, exe.find_last_of(L"\\/"));
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        m_start = Seconds();
        if (!::CreateProcessW(exe.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                              folder.empty() ? nullptr : folder.c_str(), &startup, &m_info))
            return false;
        return true;
    }

    // Seconds from CreateProcess to the first moment `ready` holds for the
    // process's top-level window with that text; negative on time-out.
    template <typename Ready>
    double WaitForWindow(const wchar_t* text, Ready ready, HWND* pFound)
    {
        const double deadline = Seconds() + kWindowTimeoutMs / 1000.0;
        while (Seconds() < deadline) {
            HWND hWnd = FindProcessWindow(m_info.dwProcessId, text);
            if (ready(hWnd)) {
                const double elapsed = Seconds() - m_start;
                if (pFound)
                    *pFound = hWnd;
                return elapsed;
            }
            if (::WaitForSingleObject(m_info.hProcess, 1) == WAIT_OBJECT_0)
                return -1.0;
        }
        return -1.0;
    }

    HANDLE process() const { return m_info.hProcess; }

    // Asks the window to end the program the way its own close command does;
    // kills it when that does not happen in time. True for a clean end.
    bool Stop(HWND hWnd, UINT closeCommand)
    {
        if (!m_info.hProcess)
            return false;
        if (hWnd)
            ::PostMessageW(hWnd, WM_COMMAND, closeCommand, 0);
        else
            ::PostThreadMessageW(m_info.dwThreadId, WM_QUIT, 0, 0);
        if (::WaitForSingleObject(m_info.hProcess, kExitTimeoutMs) == WAIT_OBJECT_0)
            return true;
        ::TerminateProcess(m_info.hProcess, 1);
        ::WaitForSingleObject(m_info.hProcess, 5000);
        return false;
    }

    ~ChildProcess()
    {
        if (m_info.hProcess) {
            if (::WaitForSingleObject(m_info.hProcess, 0) != WAIT_OBJECT_0)
                ::TerminateProcess(m_info.hProcess, 1);
            ::CloseHandle(m_info.hProcess);
            ::CloseHandle(m_info.hThread);
        }
    }

private:
    PROCESS_INFORMATION m_info{};
    double m_start = 0;
};

struct LaunchFigures {
    std::vector<double> visibleTimes;
    std::vector<double> bareWindows;
    std::vector<double> bareLayeredWindows;
    SIZE_T memoryAfterStart = 0;
    SIZE_T memoryAfterHalf = 0;
    SIZE_T memoryAfterRenders = 0;
    int rendersDriven = 0;
    double cpuGame = -1;
    double cpuHidden = -1;
    double cpuLogin = -1;
    double cpuLoginPage = -1;
    int killed = 0;
};

std::wstring OwnPath()
{
    wchar_t path[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    return path;
}

// The bare window's program lies beside this one.
std::wstring BareWindowPath()
{
    const std::wstring own = OwnPath();
    return own.substr(0, own.find_last_of(L"\\/") + 1) + L"qelmarch_bare_window.exe";
}

std::wstring BareLayeredWindowPath()
{
    const std::wstring own = OwnPath();
    return own.substr(0, own.find_last_of(L"\\/") + 1) + L"qelmarch_bare_layered_window.exe";
}

// Every timer-2 tick of the login window steps its animation and draws and
// pushes the new frame; sending the tick from here runs exactly that path at
// full speed.
int DriveRenders(HWND hLoginWnd, int count)
{
    int done = 0;
    for (; done < count; ++done) {
        DWORD_PTR result = 0;
        if (!::SendMessageTimeoutW(hLoginWnd, WM_TIMER, 2, 0, SMTO_NORMAL, 10000, &result))
            break;
    }
    return done;
}

std::wstring DesktopShortcutPath()
{
    wchar_t desktop[MAX_PATH] = {};
    if (FAILED(::SHGetFolderPathW(nullptr, CSIDL_DESKTOP, nullptr, SHGFP_TYPE_CURRENT, desktop)))
        return L"";
    return std::wstring(desktop) + L"\\Qelmarch.lnk";
}

bool ShortcutExists() { return ::GetFileAttributesW(DesktopShortcutPath().c_str()) != INVALID_FILE_ATTRIBUTES; }

// Waits for start-up to end: its last step writes the desktop shortcut.
void WaitForStartUp()
{
    const double deadline = Seconds() + kWindowTimeoutMs / 1000.0;
    while (!ShortcutExists() && Seconds() < deadline)
        ::Sleep(20);
}

// What the first start of the program reads besides its start-up time.
enum class Readings {
    kNone,
    kMemory,
    kMemoryAndCpu,
};

// Starts of the program and of the bare translucent window it is judged
// against, taken in turn (program then translucent window, translucent
// window then program, and so on) so that both see the machine as it is at
// that moment and each follows the other's exit as often, each pair followed
// by the plain bare window; the first start of the program also gives the
// readings of a long run.
void MeasureLaunches(const std::wstring& exe, const std::vector<SkinPoint>& skinPoints, SIZE skinSize,
                     Readings readings, LaunchFigures& figures)
{
    const auto startProgram = [&](bool first) {
        ::DeleteFileW(DesktopShortcutPath().c_str());
        ChildProcess client;
        if (!client.Start(exe, L""))
            return false;
        HWND hLoginWnd = nullptr;
        const double elapsed = client.WaitForWindow(
            L"Qelmarch", [&](HWND hWnd) { return ScreenShows(hWnd, skinPoints); }, &hLoginWnd);
        if (elapsed < 0) {
            client.Stop(nullptr, 0);
            return false;
        }
        figures.visibleTimes.push_back(elapsed);
        // A killed client leaves the platform's services waiting on it, which
        // slows the next start by seconds: every run ends the way a player ends it.
        WaitForStartUp();
        if (first && readings != Readings::kNone) {
            figures.memoryAfterStart = SettledPrivateBytes(client.process());
            // The login screen as the player sees it: the animation running
            // where the page has not shown.
            if (readings == Readings::kMemoryAndCpu)
                figures.cpuLogin = CpuShareOverAMinute(client.process(), exe);
            // The reading half-way separates the one step the process takes
            // early in its life from growth per step.
            figures.rendersDriven = DriveRenders(hLoginWnd, kSoakRenders / 2);
            figures.memoryAfterHalf = SettledPrivateBytes(client.process());
            figures.rendersDriven += DriveRenders(hLoginWnd, kSoakRenders - kSoakRenders / 2);
            figures.memoryAfterRenders = SettledPrivateBytes(client.process());
        }
        if (first && readings == Readings::kMemoryAndCpu) {
            // Ctrl+1: the client hidden, as a player leaves it for hours.
            ::PostMessageW(hLoginWnd, WM_HOTKEY, 1, MAKELPARAM(MOD_CONTROL, '1'));
            ::Sleep(1000);
            if (!::IsWindowVisible(hLoginWnd))
                figures.cpuHidden = CpuShareOverAMinute(client.process(), exe);
            // Ctrl+1 again: the login screen with its page shown over the
            // notice, which keeps stepping beneath it.
            ::PostMessageW(hLoginWnd, WM_HOTKEY, 1, MAKELPARAM(MOD_CONTROL, '1'));
            ::Sleep(1000);
            if (::IsWindowVisible(hLoginWnd))
                figures.cpuLoginPage = CpuShareOverAMinute(client.process(), exe);
        }
        if (!client.Stop(hLoginWnd, IDC_CLOSE))
            ++figures.killed;
        return true;
    };
    const auto startBare = [&] {
        ChildProcess bare;
        if (!bare.Start(BareWindowPath(), L""))
            return false;
        HWND hWnd = nullptr;
        const double elapsed = bare.WaitForWindow(kBareWindowTitle, ShowsBareWindow, &hWnd);
        if (elapsed < 0) {
            bare.Stop(nullptr, 0);
            return false;
        }
        figures.bareWindows.push_back(elapsed);
        bare.Stop(hWnd, IDCANCEL);
        return true;
    };
    // The floor the start-up is judged against: a translucent window of the
    // login window's size.
    const auto startBareLayered = [&] {
        ChildProcess bare;
        if (!bare.Start(BareLayeredWindowPath(), std::to_wstring(skinSize.cx) + L" " + std::to_wstring(skinSize.cy)))
            return false;
        HWND hWnd = nullptr;
        const double elapsed = bare.WaitForWindow(kBareLayeredWindowTitle, ShowsBareWindow, &hWnd);
        if (elapsed < 0) {
            bare.Stop(nullptr, 0);
            return false;
        }
        figures.bareLayeredWindows.push_back(elapsed);
        bare.Stop(hWnd, IDCANCEL);
        return true;
    };
    for (int i = 0; i < kLaunches; ++i) {
        const bool programFirst = i % 2 == 0;
        if (!(programFirst ? startProgram(i == 0) && startBareLayered() : startBareLayered() && startProgram(false)))
            return;
        if (!startBare())
            return;
    }
}

// The game window open after a hand-over, the login window hidden behind it.
void MeasureGameWindow(const std::wstring& handoverExe, LaunchFigures& figures)
{
    ::DeleteFileW(DesktopShortcutPath().c_str());
    ChildProcess client;
    if (!client.Start(handoverExe, L""))
        return;
    HWND hGameWnd = nullptr;
    const double deadline = Seconds() + kWindowTimeoutMs / 1000.0;
    while (!hGameWnd && Seconds() < deadline) {
        hGameWnd = FindGameWindow(::GetProcessId(client.process()));
        ::Sleep(20);
    }
    WaitForStartUp();
    HWND hLoginWnd = FindProcessWindow(::GetProcessId(client.process()), L"Qelmarch");
    if (hGameWnd && hLoginWnd && !::IsWindowVisible(hLoginWnd)) {
        ::Sleep(1000);
        figures.cpuGame = CpuShareOverAMinute(client.process(), handoverExe);
    }
    if (!client.Stop(hLoginWnd, IDC_CLOSE))
        ++figures.killed;
}

long long FileSize(const std::wstring& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data))
        return -1;
    return (static_cast<long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

const char* ShareText(double share, char* buffer, size_t size)
{
    if (share < 0)
        std::snprintf(buffer, size, "could not be read");
    else
        std::snprintf(buffer, size, "%5.2f %% of one core", share * 100.0);
    return buffer;
}

void PrintStep(const RenderFigures& render)
{
    std::printf("animation step of the login window %dx%d, median of %d: %8.3f ms\n", render.skinWidth,
                render.skinHeight, kStepRuns, render.stepMs);
    std::printf("  the platform's push of a ready surface, with the label (%ldx%ld) as dirty rectangle: %8.3f ms\n",
                render.labelRect.right - render.labelRect.left, render.labelRect.bottom - render.labelRect.top,
                render.pushDirtyMs);
    std::printf("  the platform's push of a ready surface, whole:                            %8.3f ms\n",
                render.pushWholeMs);
    std::printf("  a plain copy of the surface:                                              %8.3f ms\n",
                render.copyMs);
    std::printf("  the whole surface composed anew and pushed whole:                         %8.3f ms\n",
                render.wholeRenderMs);
    const double overDirty = render.pushDirtyMs > 0 ? render.stepMs / render.pushDirtyMs : 0.0;
    std::printf("step / push with dirty rectangle: %6.2f x   step / whole push: %6.2f x   step / copy: %8.1f x"
                "   (goal: step <= %.1f x push: %s)\n",
                overDirty, render.pushWholeMs > 0 ? render.stepMs / render.pushWholeMs : 0.0,
                render.copyMs > 0 ? render.stepMs / render.copyMs : 0.0, kStepOverPushGoal,
                Verdict(overDirty > 0 && overDirty <= kStepOverPushGoal));
    std::printf("start-up's own steps in process: skin %.1f ms, login window object %.1f ms, its window"
                " with the first frame %.1f ms\n",
                render.skinMs, render.constructMs, render.createMs);
}

// Each start of the program against the bare window started next to it:
// what the machine did in between cancels out.
double PairedDifferenceMs(const std::vector<double>& times, const std::vector<double>& bareWindows)
{
    std::vector<double> differences;
    for (size_t i = 0; i < times.size() && i < bareWindows.size(); ++i)
        differences.push_back(times[i] - bareWindows[i]);
    return Median(differences) * 1000.0;
}

// False when the figures could not be taken: the program, the bare
// translucent window or the bare window did not show every time.
bool PrintStartUp(const LaunchFigures& launch)
{
    const auto all = [](const std::vector<double>& times) { return times.size() == static_cast<size_t>(kLaunches); };
    if (!all(launch.visibleTimes) || !all(launch.bareLayeredWindows) || !all(launch.bareWindows)) {
        std::printf("process start to login window on the screen: the program, the bare translucent window or the"
                    " bare window did not show every time\n");
        return false;
    }
    const double overLayeredMs = PairedDifferenceMs(launch.visibleTimes, launch.bareLayeredWindows);
    std::printf("process start to login window on the screen with its skin, median of %d: %8.1f ms\n", kLaunches,
                Median(launch.visibleTimes) * 1000.0);
    std::printf("  a bare translucent window of its size, pushed once (the system's floor for a window like ours):"
                " %8.1f ms\n",
                Median(launch.bareLayeredWindows) * 1000.0);
    std::printf("  over that window, start by start, median of the differences: %+8.1f ms"
                "  (goal: at most %+.0f ms: %s)\n",
                overLayeredMs, kVisibleOverBareLayeredGoalMs, Verdict(overLayeredMs <= kVisibleOverBareLayeredGoalMs));
    std::printf("  a bare Win32 window (the platform's floor for any first window): %8.1f ms; over it, start by"
                " start: the program %+.1f ms, the bare translucent window %+.1f ms (no goal)\n",
                Median(launch.bareWindows) * 1000.0, PairedDifferenceMs(launch.visibleTimes, launch.bareWindows),
                PairedDifferenceMs(launch.bareLayeredWindows, launch.bareWindows));
    return true;
}

// With a goal for the memory after start-up when goalBytes is above 0;
// false when a figure could not be taken.
bool PrintMemory(const LaunchFigures& launch, double goalBytes)
{
    if (launch.memoryAfterStart == 0) {
        std::printf("private memory: could not be read\n");
        return false;
    }
    const double afterStart = static_cast<double>(launch.memoryAfterStart);
    if (goalBytes > 0)
        std::printf("private memory after start-up:                       %8.2f MB  (goal <= %.0f MB: %s)\n",
                    Megabytes(afterStart), Megabytes(goalBytes), Verdict(afterStart <= goalBytes));
    else
        std::printf("private memory after start-up:                       %8.2f MB\n", Megabytes(afterStart));
    std::printf("private memory after %d animation steps:          %8.2f MB  (%+.2f MB)\n", launch.rendersDriven,
                Megabytes(static_cast<double>(launch.memoryAfterRenders)),
                Megabytes(static_cast<double>(launch.memoryAfterRenders) - afterStart));
    std::printf("  of which over the last %d steps:                  %+8.2f MB\n", kSoakRenders - kSoakRenders / 2,
                Megabytes(static_cast<double>(launch.memoryAfterRenders) -
                          static_cast<double>(launch.memoryAfterHalf)));
    return launch.rendersDriven == kSoakRenders;
}

// False when the size could not be read.
bool PrintSize(const std::wstring& exe)
{
    const long long size = FileSize(exe);
    if (size < 0)
        return false;
    std::printf("executable size (all pictures inside):              %8.2f MB  (%lld bytes; goal <= 2.5 MB: %s)\n",
                Megabytes(static_cast<double>(size)), size, Verdict(static_cast<double>(size) <= kExeSizeGoalBytes));
    return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    // As the program does: the manifest asks for the same, and every window
    // here must be drawn at the DPI the process starts with.
    MakeProcessPerMonitorAware(DpiAwarenessCalls::FromSystem());
    if (argc < 3) {
        std::fprintf(stderr, "usage: qelmarch_bench <path of Qelmarch.exe> <path of the hand-over build>"
                             " [--start-up-only | --scale-figures]\n");
        return 2;
    }
    const std::wstring exe = argv[1];
    const std::wstring handoverExe = argv[2];
    // Only the start-up figure, for a quick look while working on start-up.
    const bool startUpOnly = argc > 3 && std::wcscmp(argv[3], L"--start-up-only") == 0;
    const bool scaleFigures = argc > 3 && std::wcscmp(argv[3], L"--scale-figures") == 0;
    bool complete = true;

    RenderFigures render;
    if (MeasureInProcess(render, !scaleFigures)) {
        std::printf("display scale: %u DPI (%d %%)\n", render.dpi, ScaleForDpi(100, render.dpi));
        PrintStep(render);
        if (!scaleFigures)
            std::printf("game frame paint %dx%d, median of %d:             %8.3f ms  (goal <= %.0f ms: %s)\n",
                        render.frameWidth, render.frameHeight, kPaintRuns, render.framePaintMs, kFramePaintGoalMs,
                        Verdict(render.framePaintMs <= kFramePaintGoalMs));
    } else {
        std::printf("in-process figures: could not create the windows\n");
        complete = false;
    }
    std::fflush(stdout);

    LaunchFigures launch;
    const SIZE skinSize{render.skinWidth, render.skinHeight};
    if (startUpOnly) {
        MeasureLaunches(exe, render.skinPoints, skinSize, Readings::kNone, launch);
        return PrintStartUp(launch) ? 0 : 1;
    }
    if (scaleFigures) {
        MeasureLaunches(exe, render.skinPoints, skinSize, Readings::kMemory, launch);
        complete = PrintStartUp(launch) && complete;
    } else {
        MeasureLaunches(exe, render.skinPoints, skinSize, Readings::kMemoryAndCpu, launch);
        MeasureGameWindow(handoverExe, launch);
        struct CpuLine {
            const char* what;
            double share;
            double goal;
            const char* goalText;
        };
        const CpuLine lines[] = {
            {"game window open after a hand-over:", launch.cpuGame, kIdleCpuGoal, "1"},
            {"login window hidden with Ctrl+1:", launch.cpuHidden, kIdleCpuGoal, "1"},
            {"login screen with the animation:", launch.cpuLogin, kAnimationCpuGoal, "6"},
            {"login screen with the page shown:", launch.cpuLoginPage, kAnimationCpuGoal, "6"},
        };
        for (const CpuLine& line : lines) {
            char text[64];
            std::printf("CPU over 60 s, %-38s%s  (goal <= %s %%: %s)\n", line.what,
                        ShareText(line.share, text, sizeof(text)), line.goalText,
                        Verdict(line.share >= 0 && line.share <= line.goal));
            if (line.share < 0)
                complete = false;
        }
        complete = PrintStartUp(launch) && complete;
    }
    if (launch.killed > 0)
        std::printf("  (%d of the launches did not end on their close command and were killed)\n", launch.killed);
    complete = PrintMemory(launch, scaleFigures ? kScaledMemoryGoalBytes : 0.0) && complete;
    complete = PrintSize(exe) && complete;
    return complete ? 0 : 1;
}
