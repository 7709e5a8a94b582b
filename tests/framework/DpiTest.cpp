// The display scale's look-ups: sizes scaled from 96 DPI, the answers with
// the system's calls, and the order in which a process is made per-monitor
// aware, with the system's calls replaced by recorders.
#include "framework/Dpi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(DpiTest, SizesScaleFrom96)
{
    struct Case {
        int size;
        UINT dpi;
        int expected;
    };
    // The size is multiplied by dpi / 96. 985 at 144 gives 1477.5, which must round up to 1478,
    // and a negative size keeps its sign.
    for (const Case& c : {Case{16, 96, 16}, Case{16, 120, 20}, Case{16, 144, 24}, Case{16, 192, 32},
                          Case{985, 144, 1478}, Case{-3, 192, -6}, Case{0, 144, 0}}) {
        SCOPED_TRACE(std::to_string(c.size) + " at " + std::to_string(c.dpi));
        EXPECT_EQ(c.expected, ScaleForDpi(c.size, c.dpi));
    }
}

TEST(DpiTest, SizesScaleBetweenAnyTwoScalesAndFontsFollowTheScale)
{
    // The size is multiplied by to / from and rounded to the nearest pixel. 1588 from 120 to 96 is
    // 1270.4 and gives 1270; 1201 from 192 to 96 is 600.5 and gives 601; -3 from 192 to 96 is -1.5
    // and gives -2. Equal scales leave the size alone.
    struct Case {
        int size;
        UINT from, to;
        int expected;
    };
    // Down as well as up, a half pixel away from zero.
    for (const Case& c : {Case{1588, 120, 96, 1270}, Case{976, 144, 96, 651}, Case{1201, 192, 96, 601},
                          Case{651, 96, 144, 977}, Case{1000, 192, 120, 625}, Case{-3, 192, 96, -2},
                          Case{7, 144, 144, 7}}) {
        SCOPED_TRACE(std::to_string(c.size) + " from " + std::to_string(c.from) + " to " + std::to_string(c.to));
        EXPECT_EQ(c.expected, ScaleBetweenDpis(c.size, c.from, c.to));
    }
    // 12 points are 16 pixels at 96 DPI; 9 points 18 pixels at 144.
    EXPECT_FLOAT_EQ(16.0f, FontPixelsForDpi(12.0f, 96));
    // A point is 1/72 inch, so the pixels are points * dpi / 72: 12 * 120 / 72 = 20.
    EXPECT_FLOAT_EQ(20.0f, FontPixelsForDpi(12.0f, 120));
    EXPECT_FLOAT_EQ(18.0f, FontPixelsForDpi(9.0f, 144));
    EXPECT_FLOAT_EQ(24.0f, FontPixelsForDpi(9.0f, 192));
}

TEST(DpiTest, AnswersFollowTheSystem)
{
    const UINT systemDpi = GetDpiForSystemOr96();
    EXPECT_GE(systemDpi, kDefaultDpi);
    // Without a window there is nothing to ask, and the system's DPI is the answer.
    EXPECT_EQ(systemDpi, GetDpiForWindowOr96(nullptr));
    HWND hWnd = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                  ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(nullptr, hWnd);
    EXPECT_EQ(systemDpi, GetDpiForWindowOr96(hWnd));
    ::DestroyWindow(hWnd);

    EXPECT_EQ(::GetSystemMetrics(SM_CXSMICON), SystemMetricForDpi(SM_CXSMICON, systemDpi));
    // The expected value is scaled from the plain metric, which belongs to the system's DPI. An
    // icon 16 wide at 96 has to be 32 wide at 192.
    EXPECT_EQ(::MulDiv(::GetSystemMetrics(SM_CXSMICON), 192, static_cast<int>(systemDpi)),
              SystemMetricForDpi(SM_CXSMICON, 192));
}

// Stand-ins for the calls a window's DPI is asked with: the window's own
// answer, and a monitor's, which is only known for the monitor the window
// is on.
UINT g_windowAnswer = 0;
// Set by the test from its real window, so that the monitor call below can tell whether it was
// asked about the right one.
HMONITOR g_windowsMonitor = nullptr;
UINT WINAPI FakeDpiForWindow(HWND) { return g_windowAnswer; }
// Asking about another monitor gives 0, so an expected 168 also proves that the window's own
// monitor was looked up.
UINT FakeDpiForMonitor(HMONITOR hMonitor) { return hMonitor == g_windowsMonitor ? 168 : 0; }

TEST(DpiTest, AWindowsDpiComesFromTheWindowElseItsMonitorElseTheSystem)
{
    HWND hWnd = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                  ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(nullptr, hWnd);
    g_windowsMonitor = ::MonitorFromWindow(hWnd, MONITOR_DEFAULTTONEAREST);
    const UINT systemDpi = GetDpiForSystemOr96();
    struct Case {
        const char* name;
        bool hasWindowCall;
        UINT windowAnswer;
        bool hasMonitorCall;
        UINT expected;
    };
    // The window's 216 and the monitor's 168 differ, so the result shows which source was used. In
    // the second row the window call exists but answers 0, which counts as no answer and passes
    // the question on to the monitor. The third row has no window call at all and ends at the same
    // 168.
    const Case cases[] = {
        {"Windows 10", true, 216, true, 216},
        {"a window call that cannot tell", true, 0, true, 168},
        {"Windows 8.1: the window's monitor", false, 0, true, 168},
        {"Windows 7: the system", false, 0, false, systemDpi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_windowAnswer = c.windowAnswer;
        // Made anew for each case, so a call set for one row does not carry over to the next. A
        // call that is not set counts as one the system lacks.
        WindowDpiCalls calls;
        if (c.hasWindowCall)
            calls.getDpiForWindow = FakeDpiForWindow;
        if (c.hasMonitorCall)
            calls.dpiForMonitor = FakeDpiForMonitor;
        EXPECT_EQ(c.expected, DpiForWindow(hWnd, calls));
    }
    ::DestroyWindow(hWnd);
}

// What the stand-ins were asked, in order, and what they answer.
struct Recorder {
    // Only the two setters add to this; the queries leave no entry. An empty list therefore means
    // that no attempt was made to change the process.
    std::vector<std::wstring> calls;
    HANDLE currentContext = nullptr;
    int processAwareness = 0;
    bool acceptV2 = false;
    bool acceptV1 = false;
    bool acceptOlderCall = false;
};
Recorder g_recorder;

// The contexts are fixed handle values, so comparing the handles is enough to name them.
std::wstring NameOf(HANDLE context)
{
    if (context == DpiContextPerMonitorV2())
        return L"V2";
    if (context == DpiContextPerMonitor())
        return L"V1";
    return L"other";
}

// The attempt is recorded before it is judged, so refused contexts appear in the list as well.
// Each context is accepted only if its own flag is set.
BOOL WINAPI FakeSetContext(HANDLE context)
{
    g_recorder.calls.push_back(L"SetProcessDpiAwarenessContext " + NameOf(context));
    return (context == DpiContextPerMonitorV2() && g_recorder.acceptV2) ||
           (context == DpiContextPerMonitor() && g_recorder.acceptV1);
}

// Succeeds only for the per-monitor value, and only when the case allows it. E_ACCESSDENIED is
// also what Windows answers once the awareness has been set.
HRESULT WINAPI FakeSetAwareness(int awareness)
{
    g_recorder.calls.push_back(L"SetProcessDpiAwareness " + std::to_wstring(awareness));
    return g_recorder.acceptOlderCall && awareness == kProcessPerMonitorDpiAware ? S_OK : E_ACCESSDENIED;
}

HANDLE WINAPI FakeGetThreadContext() { return g_recorder.currentContext; }

// Plain equality is enough here because the cases use only the fixed context values. Handles from
// the real system need its own comparison.
BOOL WINAPI FakeContextsEqual(HANDLE a, HANDLE b) { return a == b; }

HRESULT WINAPI FakeGetProcessAwareness(HANDLE, int* pAwareness)
{
    *pAwareness = g_recorder.processAwareness;
    return S_OK;
}

TEST(DpiTest, UnawareProcessBecomesPerMonitorAwareWithTheNewestCallThatWorks)
{
    struct Case {
        const char* name;
        bool hasContextCalls;
        bool hasOlderCalls;
        HANDLE currentContext;
        int processAwareness;
        bool acceptV2, acceptV1, acceptOlderCall;
        DpiAwarenessOutcome expected;
        std::vector<std::wstring> expectedCalls;
    };
    const std::wstring v2 = L"SetProcessDpiAwarenessContext V2";
    const std::wstring v1 = L"SetProcessDpiAwarenessContext V1";
    const std::wstring older = L"SetProcessDpiAwareness 2";
    const HANDLE unaware = DpiContextUnaware();
    // Windows defines -5 as the GDI-scaled unaware context and -2 as the system aware one. The
    // first is a different handle from plain unaware, so it has to be recognised separately, or
    // such a process would pass for one that is already aware.
    const HANDLE gdiScaled = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-5));
    const HANDLE systemAware = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-2));
    // Each row ends with the setter calls expected, in order. With both contexts refused the list
    // is V2, V1, then the older call. A process that is already aware, even if only system aware,
    // is left alone, so its list is empty. Rows without context calls still have acceptV2 and
    // acceptV1 set, which must make no difference when the calls are absent.
    const Case cases[] = {
        {"V2 works", true, true, unaware, 0, true, true, true, DpiAwarenessOutcome::kPerMonitorV2, {v2}},
        {"V2 refused", true, true, unaware, 0, false, true, true, DpiAwarenessOutcome::kPerMonitor, {v2, v1}},
        {"GDI-scaled unaware", true, true, gdiScaled, 0, true, true, true, DpiAwarenessOutcome::kPerMonitorV2,
         {v2}},
        {"both refused", true, true, unaware, 0, false, false, true, DpiAwarenessOutcome::kPerMonitorOlderCall,
         {v2, v1, older}},
        {"no context calls", false, true, nullptr, 0, true, true, true, DpiAwarenessOutcome::kPerMonitorOlderCall,
         {older}},
        {"everything refused", true, true, unaware, 0, false, false, false, DpiAwarenessOutcome::kNotAvailable,
         {v2, v1, older}},
        {"no calls at all", false, false, nullptr, 0, true, true, true, DpiAwarenessOutcome::kNotAvailable, {}},
        {"already per-monitor", true, true, DpiContextPerMonitor(), 0, true, true, true,
         DpiAwarenessOutcome::kAlreadyAware, {}},
        {"already system aware", true, true, systemAware, 0, true, true, true, DpiAwarenessOutcome::kAlreadyAware,
         {}},
        {"aware by the older query", false, true, nullptr, 2, true, true, true, DpiAwarenessOutcome::kAlreadyAware,
         {}},
        {"unaware by the older query", false, true, nullptr, 0, true, true, true,
         DpiAwarenessOutcome::kPerMonitorOlderCall, {older}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the calls recorded for the previous row, which would otherwise be compared again
        // with this one.
        g_recorder = Recorder{};
        g_recorder.currentContext = c.currentContext;
        g_recorder.processAwareness = c.processAwareness;
        g_recorder.acceptV2 = c.acceptV2;
        g_recorder.acceptV1 = c.acceptV1;
        g_recorder.acceptOlderCall = c.acceptOlderCall;
        DpiAwarenessCalls calls;
        // The context calls are handed over together or not at all, as are the older ones below,
        // so no row covers a system that has only part of a group.
        if (c.hasContextCalls) {
            calls.setProcessDpiAwarenessContext = FakeSetContext;
            calls.getThreadDpiAwarenessContext = FakeGetThreadContext;
            calls.areDpiAwarenessContextsEqual = FakeContextsEqual;
        }
        if (c.hasOlderCalls) {
            calls.setProcessDpiAwareness = FakeSetAwareness;
            calls.getProcessDpiAwareness = FakeGetProcessAwareness;
        }
        EXPECT_EQ(c.expected, MakeProcessPerMonitorAware(calls));
        // The outcome alone would not show a needless attempt or a wrong order; the recorded calls
        // do.
        EXPECT_EQ(c.expectedCalls, g_recorder.calls);
    }
}

// Under Wine every process starts per-monitor aware; asking again changes
// nothing and calls no setter that could fail.
TEST(DpiTest, TheSystemsCallsFindThisProcessAware)
{
    const DpiAwarenessCalls calls = DpiAwarenessCalls::FromSystem();
    // Both queries are required before going on, because the answer expected below comes from
    // comparing the thread's context with the known ones.
    ASSERT_NE(nullptr, calls.getThreadDpiAwarenessContext);
    ASSERT_NE(nullptr, calls.areDpiAwarenessContextsEqual);
    EXPECT_NE(nullptr, calls.setProcessDpiAwarenessContext);
    EXPECT_EQ(DpiAwarenessOutcome::kAlreadyAware, MakeProcessPerMonitorAware(calls));
}

}  // namespace
