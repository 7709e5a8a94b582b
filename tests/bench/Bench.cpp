// Measures what the client is judged by: the cost of a full login-window
// render beside a plain copy of a surface of the same size, one game-frame
// paint, the time from process start to the first login frame, the private
// memory of the real program after start-up and after many renders, and the
// size of the program. One line per figure.
//
//   qelmarch_bench <path of Qelmarch.exe>
//   qelmarch_bench --bare-window     (the platform's floor for a first window)
#include "app/OstrevinApp.h"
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
#include <cwchar>
#include <string>
#include <vector>

namespace {

constexpr int kRenderRuns = 300;
constexpr int kPaintRuns = 300;
constexpr int kCopyRuns = 300;
constexpr int kBreakdownRuns = 60;
constexpr int kLaunches = 7;
constexpr int kSoakRenders = 10000;
constexpr DWORD kWindowTimeoutMs = 30000;
constexpr DWORD kExitTimeoutMs = 30000;

constexpr double kRenderRatioGoal = 10.0;
constexpr double kFramePaintGoalMs = 2.0;
constexpr double kFirstFrameGoalMs = 150.0;
constexpr double kExeSizeGoalBytes = 1.5 * 1024 * 1024;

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
    DibSurface(int width, int height)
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

private:
    HDC m_hDC = nullptr;
    HBITMAP m_hBitmap = nullptr;
    HGDIOBJ m_hOld = nullptr;
    void* m_pBits = nullptr;
};

struct RenderFigures {
    double renderMs = 0;
    double composeMs = 0;
    double pushMs = 0;
    double copyMs = 0;
    double framePaintMs = 0;
    int frameWidth = 0;
    int frameHeight = 0;
    int skinWidth = 0;
    int skinHeight = 0;
};

// The real login window on the real skin, shown as the program shows it,
// and the real game window arranged on this screen.
bool MeasureInProcess(RenderFigures& figures)
{
    COstrevinApp app;
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok)
        return false;
    {
        auto* pLoginDlg = new COPLoginDlg(app.CreateLoginSkin());
        app.m_pMainWnd = pLoginDlg;
        if (!pLoginDlg->Create(IDD_LOGIN_DIALOG, nullptr))
            return false;
        pLoginDlg->ShowWindow(SW_SHOW);
        PumpPending();
        RECT rc{};
        pLoginDlg->GetWindowRect(&rc);
        figures.skinWidth = rc.right - rc.left;
        figures.skinHeight = rc.bottom - rc.top;

        std::vector<double> renders;
        for (int i = 0; i < kRenderRuns; ++i) {
            const double start = Seconds();
            pLoginDlg->RenderLayeredWindow();
            renders.push_back(Seconds() - start);
            if (i % 16 == 0)
                PumpPending();
        }
        figures.renderMs = Median(renders) * 1000.0;

        // Where a render's time goes: composing onto a fresh surface, and
        // pushing a ready one.
        std::vector<double> composes;
        for (int i = 0; i < kBreakdownRuns; ++i) {
            const double start = Seconds();
            DibSurface surface(figures.skinWidth, figures.skinHeight);
            pLoginDlg->ComposeSurface(surface.dc());
            composes.push_back(Seconds() - start);
        }
        figures.composeMs = Median(composes) * 1000.0;
        {
            DibSurface surface(figures.skinWidth, figures.skinHeight);
            pLoginDlg->ComposeSurface(surface.dc());
            HMODULE user32 = ::GetModuleHandleW(L"user32.dll");
            using UpdateLayeredWindowFn = BOOL(WINAPI*)(HWND, HDC, POINT*, SIZE*, HDC, POINT*, COLORREF,
                                                        BLENDFUNCTION*, DWORD);
            auto update = reinterpret_cast<UpdateLayeredWindowFn>(
                reinterpret_cast<void*>(::GetProcAddress(user32, "UpdateLayeredWindow")));
            BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
            POINT ptDest{rc.left, rc.top};
            POINT ptSource{0, 0};
            SIZE size{figures.skinWidth, figures.skinHeight};
            HDC hWindowDC = ::GetDC(pLoginDlg->m_hWnd);
            std::vector<double> pushes;
            for (int i = 0; update && i < kBreakdownRuns; ++i) {
                const double start = Seconds();
                update(pLoginDlg->m_hWnd, hWindowDC, &ptDest, &size, surface.dc(), &ptSource, 0, &blend, ULW_ALPHA);
                pushes.push_back(Seconds() - start);
            }
            ::ReleaseDC(pLoginDlg->m_hWnd, hWindowDC);
            figures.pushMs = Median(pushes) * 1000.0;
        }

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

// The login window has pushed content once it is layered, and the program
// shows it right after its first push.
bool ShowsPushedFrame(HWND hWnd)
{
    return hWnd && ::IsWindowVisible(hWnd) && (::GetWindowLongW(hWnd, GWL_EXSTYLE) & WS_EX_LAYERED);
}

bool ShowsWindow(HWND hWnd) { return hWnd && ::IsWindowVisible(hWnd); }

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
    std::vector<double> firstFrames;
    std::vector<double> bareWindows;
    SIZE_T memoryAfterStart = 0;
    SIZE_T memoryAfterHalf = 0;
    SIZE_T memoryAfterRenders = 0;
    int rendersDriven = 0;
    int killed = 0;
};

std::wstring OwnPath()
{
    wchar_t path[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    return path;
}

// Every timer-2 tick of the login window steps its animation and renders the
// whole window; sending the tick from here runs exactly that path at full speed.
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

void MeasureLaunches(const std::wstring& exe, LaunchFigures& figures)
{
    for (int i = 0; i < kLaunches; ++i) {
        ::DeleteFileW(DesktopShortcutPath().c_str());
        ChildProcess client;
        if (!client.Start(exe, L""))
            return;
        HWND hLoginWnd = nullptr;
        const double elapsed = client.WaitForWindow(L"Qelmarch", ShowsPushedFrame, &hLoginWnd);
        if (elapsed < 0) {
            client.Stop(nullptr, 0);
            return;
        }
        figures.firstFrames.push_back(elapsed);
        // A killed client leaves the platform's services waiting on it, which
        // slows the next start by seconds: every run ends the way a player ends it.
        WaitForStartUp();
        if (i == 0) {
            figures.memoryAfterStart = SettledPrivateBytes(client.process());
            // The reading half-way separates the one step the process takes
            // early in its life from growth per render.
            figures.rendersDriven = DriveRenders(hLoginWnd, kSoakRenders / 2);
            figures.memoryAfterHalf = SettledPrivateBytes(client.process());
            figures.rendersDriven += DriveRenders(hLoginWnd, kSoakRenders - kSoakRenders / 2);
            figures.memoryAfterRenders = SettledPrivateBytes(client.process());
        }
        if (!client.Stop(hLoginWnd, IDC_CLOSE))
            ++figures.killed;
    }
    for (int i = 0; i < kLaunches; ++i) {
        ChildProcess bare;
        if (!bare.Start(OwnPath(), L"--bare-window"))
            return;
        HWND hWnd = nullptr;
        const double elapsed = bare.WaitForWindow(L"Bare window", ShowsWindow, &hWnd);
        if (elapsed < 0) {
            bare.Stop(nullptr, 0);
            return;
        }
        figures.bareWindows.push_back(elapsed);
        bare.Stop(hWnd, IDCANCEL);
    }
}

LRESULT CALLBACK BareWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND || message == WM_CLOSE) {
        ::DestroyWindow(hWnd);
        return 0;
    }
    if (message == WM_DESTROY) {
        ::PostQuitMessage(0);
        return 0;
    }
    return ::DefWindowProcW(hWnd, message, wParam, lParam);
}

// The least a Windows program does before its first window shows.
int RunBareWindow()
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = BareWindowProc;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"QelmarchBenchBare";
    ::RegisterClassW(&windowClass);
    HWND hWnd = ::CreateWindowExW(0, windowClass.lpszClassName, L"Bare window", WS_POPUP, 100, 100, 200, 100,
                                  nullptr, nullptr, windowClass.hInstance, nullptr);
    ::ShowWindow(hWnd, SW_SHOW);
    MSG msg;
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return 0;
}

long long FileSize(const std::wstring& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data))
        return -1;
    return (static_cast<long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc > 1 && std::wcscmp(argv[1], L"--bare-window") == 0)
        return RunBareWindow();
    if (argc < 2) {
        std::fprintf(stderr, "usage: qelmarch_bench <path of Qelmarch.exe>\n");
        return 2;
    }
    const std::wstring exe = argv[1];
    bool complete = true;

    RenderFigures render;
    if (MeasureInProcess(render)) {
        const double ratio = render.copyMs > 0 ? render.renderMs / render.copyMs : 0.0;
        std::printf("login window render %dx%d, median of %d:            %8.3f ms\n", render.skinWidth,
                    render.skinHeight, kRenderRuns, render.renderMs);
        std::printf("plain copy of a %dx%d 32-bit surface, median of %d: %8.3f ms\n", render.skinWidth,
                    render.skinHeight, kCopyRuns, render.copyMs);
        std::printf("  of which: compose on a fresh surface %.3f ms, push a ready surface %.3f ms\n",
                    render.composeMs, render.pushMs);
        std::printf("render / plain copy:                                 %8.1f x   (goal <= %.0f x: %s)\n",
                    ratio, kRenderRatioGoal, Verdict(ratio <= kRenderRatioGoal));
        std::printf("game frame paint %dx%d, median of %d:             %8.3f ms  (goal <= %.0f ms: %s)\n",
                    render.frameWidth, render.frameHeight, kPaintRuns, render.framePaintMs, kFramePaintGoalMs,
                    Verdict(render.framePaintMs <= kFramePaintGoalMs));
    } else {
        std::printf("in-process figures: could not create the windows\n");
        complete = false;
    }
    std::fflush(stdout);

    LaunchFigures launch;
    MeasureLaunches(exe, launch);
    if (launch.firstFrames.size() == static_cast<size_t>(kLaunches)) {
        const double firstFrameMs = Median(launch.firstFrames) * 1000.0;
        std::printf("process start to first login frame, median of %d:   %8.1f ms  (goal <= %.0f ms: %s)\n",
                    kLaunches, firstFrameMs, kFirstFrameGoalMs, Verdict(firstFrameMs <= kFirstFrameGoalMs));
    } else {
        std::printf("process start to first login frame: the program did not show its window\n");
        complete = false;
    }
    if (launch.killed > 0)
        std::printf("  (%d of the launches did not end on their close command and were killed)\n", launch.killed);
    if (launch.bareWindows.size() == static_cast<size_t>(kLaunches))
        std::printf("  same for a bare Win32 window (platform floor):     %8.1f ms\n",
                    Median(launch.bareWindows) * 1000.0);
    if (launch.memoryAfterStart > 0) {
        std::printf("private memory after start-up:                       %8.2f MB\n",
                    Megabytes(static_cast<double>(launch.memoryAfterStart)));
        std::printf("private memory after %d renders:                  %8.2f MB  (%+.2f MB)\n",
                    launch.rendersDriven, Megabytes(static_cast<double>(launch.memoryAfterRenders)),
                    Megabytes(static_cast<double>(launch.memoryAfterRenders) -
                              static_cast<double>(launch.memoryAfterStart)));
        std::printf("  of which over the last %d renders:                %+8.2f MB\n",
                    kSoakRenders - kSoakRenders / 2,
                    Megabytes(static_cast<double>(launch.memoryAfterRenders) -
                              static_cast<double>(launch.memoryAfterHalf)));
        if (launch.rendersDriven != kSoakRenders)
            complete = false;
    } else {
        std::printf("private memory: could not be read\n");
        complete = false;
    }

    const long long size = FileSize(exe);
    if (size >= 0)
        std::printf("executable size (all pictures inside):              %8.2f MB  (%lld bytes; goal <= 1.5 MB: %s)\n",
                    Megabytes(static_cast<double>(size)), size, Verdict(static_cast<double>(size) <= kExeSizeGoalBytes));
    else
        complete = false;
    return complete ? 0 : 1;
}
