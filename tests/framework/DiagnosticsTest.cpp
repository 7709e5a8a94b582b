// Failures that can be seen: traces reach a debugger, checks reach their
// handler, and what the framework swallows or fails to create is traced.
#include "framework/Diagnostics.h"
#include "framework/Dialog.h"
#include "framework/Wnd.h"
#include "support/DebugOutputCapture.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// One failed check as the handler received it. Both strings are copied, so a test can compare them
// after the handler has returned.
struct CheckFailure {
    std::wstring file;
    int line;
    std::wstring expression;
};

// The handler's signature carries no context, so what KeepCheckFailure collects has to live in a
// global that the tests share.
std::vector<CheckFailure> g_checkFailures;

void KeepCheckFailure(const wchar_t* file, int line, const wchar_t* expression)
{
    g_checkFailures.push_back(CheckFailure{file, line, expression});
}

// Puts a handler in place of the test program's own for one test.
class CheckHandlerSwap {
public:
    // Installing the handler returns the one it replaces, which is kept for the destructor. The
    // list is emptied here so that a test counts only its own failures, whatever an earlier test
    // left behind.
    explicit CheckHandlerSwap(CheckFailureHandler handler) : m_previous(SetCheckFailureHandler(handler))
    {
        g_checkFailures.clear();
    }
    // Runs on an early return from a failed ASSERT as well, so the test program's own handler is
    // back for the next test.
    ~CheckHandlerSwap() { SetCheckFailureHandler(m_previous); }

private:
    CheckFailureHandler m_previous;
};

// The length is compared first: for a shorter text the subtraction would wrap round to a huge
// position and compare would throw. Only the end of a file path can be expected, since the folders
// before it depend on how the build names its sources.
bool EndsWith(const std::wstring& text, const std::wstring& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(Diagnostics, TracesReachADebuggerPrefixedWithTheProgramsName)
{
    DebugOutputCapture debugger;
    ASSERT_TRUE(debugger.IsCapturing());

    // Wide literals, a number, a std::wstring and a narrow literal go into one call and must come
    // out joined as one line.
    TraceW(L"step ", 7, L" of ", std::wstring(L"twelve"), L", ", "narrow text");

    const std::vector<std::wstring> lines = debugger.Lines();
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ(L"Qelmarch: step 7 of twelve, narrow text", lines[0]);
}

TEST(Diagnostics, FailedCheckIsTracedAndHandedToTheInstalledHandler)
{
    DebugOutputCapture debugger;
    CheckHandlerSwap swap(&KeepCheckFailure);
    // Counts how often the condition is evaluated. The first check raises it to 1 and passes, the
    // second raises it to 2 and fails. A final value of 2 shows that each check evaluates its
    // condition once, on the failing path too.
    int evaluations = 0;

    QELMARCH_CHECK(++evaluations == 1);
    EXPECT_TRUE(g_checkFailures.empty());

    // The expected number is that of the statement directly below, so the two lines must stay
    // together.
    const int line = __LINE__ + 1;
    QELMARCH_CHECK(++evaluations == 1);
    EXPECT_EQ(2, evaluations);
    ASSERT_EQ(1u, g_checkFailures.size());
    EXPECT_EQ(L"++evaluations == 1", g_checkFailures[0].expression);
    EXPECT_EQ(line, g_checkFailures[0].line);
    EXPECT_TRUE(EndsWith(g_checkFailures[0].file, L"DiagnosticsTest.cpp"));
    EXPECT_TRUE(debugger.Traced({L"Qelmarch: ", L"DiagnosticsTest.cpp(" + std::to_wstring(line) + L")",
                                 L"check failed: ++evaluations == 1"}));
}

TEST(Diagnostics, WithoutAHandlerAFailedCheckOnlyTraces)
{
    DebugOutputCapture debugger;
    // The swap also empties the list, so finding it empty below does not depend on which tests ran
    // before.
    CheckHandlerSwap swap(nullptr);
    const bool ready = false;

    QELMARCH_CHECK(ready);

    EXPECT_TRUE(g_checkFailures.empty());
    EXPECT_TRUE(debugger.Traced({L"check failed: ready"}));
}

int g_broken = 0;

TEST(Diagnostics, TheTestProgramsHandlerFailsTheRunningTest)
{
    // No CheckHandlerSwap here, so the handler in force is the test program's own. g_broken is 0,
    // the check fails, and the macro passes only if that produces exactly one non-fatal failure
    // containing this text.
    EXPECT_NONFATAL_FAILURE(QELMARCH_CHECK(g_broken == 1), "check failed: g_broken == 1");
}

// Throws on two messages, once with a std::exception that carries a text and once with an int that
// carries none, to reach both forms of the trace. Other messages go on to CWnd, so the window is
// created and destroyed normally.
class ThrowingWindow : public CWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_APP)
            throw std::runtime_error("handler failure at WM_APP");
        if (message == WM_APP + 1)
            throw 42;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

TEST(Diagnostics, AnExceptionSwallowedByTheWindowProcedureIsTraced)
{
    ThrowingWindow wnd;
    const RECT rc{0, 0, 40, 40};
    ASSERT_TRUE(wnd.CreateEx(0, L"STATIC", L"", WS_POPUP, rc, nullptr, 0));
    // Capturing starts only once the window exists, which keeps its creation out of the captured
    // lines.
    DebugOutputCapture debugger;

    // Sending to a window of the same thread calls its procedure directly, so each exception has
    // been dealt with when the call returns. A swallowed message answers 0.
    EXPECT_EQ(0, ::SendMessageW(wnd.m_hWnd, WM_APP, 0, 0));
    EXPECT_EQ(0, ::SendMessageW(wnd.m_hWnd, WM_APP + 1, 0, 0));

    EXPECT_TRUE(::IsWindow(wnd.m_hWnd));
    // The message number is traced in decimal: WM_APP is 32768 and the one after it 32769.
    EXPECT_TRUE(debugger.Traced({L"window procedure", L"message " + std::to_wstring(WM_APP),
                                 L"swallowed an exception: handler failure at WM_APP"}));
    EXPECT_TRUE(debugger.Traced({L"window procedure", L"message " + std::to_wstring(WM_APP + 1),
                                 L"swallowed an exception of unknown type"}));
}

TEST(Diagnostics, FailedWindowCreationsAreTracedWithTheSystemsError)
{
    DebugOutputCapture debugger;

    CWnd wnd;
    const RECT rc{0, 0, 40, 40};
    EXPECT_FALSE(wnd.CreateEx(0, L"Qelmarch.NoSuchClass", L"", WS_POPUP, rc, nullptr, 0));
    // Windows reports ERROR_CANNOT_FIND_WND_CLASS, Wine ERROR_CLASS_DOES_NOT_EXIST.
    const std::wstring classFailure = L"CreateWindowExW of class Qelmarch.NoSuchClass failed, error ";
    // Either error code will do. If neither was traced, the message of a search without the code
    // shows what was found instead.
    EXPECT_TRUE(debugger.Traced({classFailure + std::to_wstring(ERROR_CANNOT_FIND_WND_CLASS)}) ||
                debugger.Traced({classFailure + std::to_wstring(ERROR_CLASS_DOES_NOT_EXIST)}))
        << debugger.Traced({classFailure}).message();

    const UINT missingTemplate = 4242;
    // Constructing the dialog with an unknown template number does not fail yet; the failure comes
    // from Create.
    CDialog dlg(missingTemplate);
    EXPECT_FALSE(dlg.Create());
    EXPECT_TRUE(debugger.Traced({L"CreateDialogParamW of template 4242 failed, error " +
                                 std::to_wstring(ERROR_RESOURCE_NAME_NOT_FOUND)}));
}

TEST(Diagnostics, FailedSystemCallsAreTracedAndHandedBackUnchanged)
{
    DebugOutputCapture debugger;

    EXPECT_EQ(S_OK, TraceIfFailed(S_OK, L"quiet call"));
    // S_FALSE is not zero but still a success code, so it must come back without a trace.
    EXPECT_EQ(S_FALSE, TraceIfFailed(S_FALSE, L"quiet call"));
    // The arguments after the result are joined into the call's name, so the 3 ends up as "site 3"
    // in the trace.
    EXPECT_EQ(E_OUTOFMEMORY, TraceIfFailed(E_OUTOFMEMORY, L"SetHostInfo of site ", 3));
    EXPECT_TRUE(debugger.Traced({L"Qelmarch: SetHostInfo of site 3 failed, HRESULT 0x8007000E"}));

    // The error is read right after the call and still there for the caller.
    const BOOL registered = TraceIfZero(::UnregisterHotKey(nullptr, 0x7ABC), L"UnregisterHotKey");
    // Must stay ahead of the expectations, which could themselves change the thread's last error.
    const DWORD error = ::GetLastError();
    EXPECT_FALSE(registered);
    EXPECT_NE(0u, error);
    EXPECT_TRUE(debugger.Traced({L"Qelmarch: UnregisterHotKey failed, error " + std::to_wstring(error)}));

    ::SetLastError(ERROR_ACCESS_DENIED);
    // An error is left set on purpose: a result that is not zero must stay untraced whatever the
    // last error says. The handle is only compared, not used.
    EXPECT_EQ(reinterpret_cast<HMODULE>(1), TraceIfZero(reinterpret_cast<HMODULE>(1), L"quiet call"));
    // Covers the S_OK and S_FALSE calls above as well, which share this label.
    for (const std::wstring& line : debugger.Lines())
        EXPECT_EQ(std::wstring::npos, line.find(L"quiet call")) << "a call that succeeded was traced: " << line;
}

// The macros' traces say where the call stands and what it was, as the
// source has it (the build maps paths relative to the source tree); the
// call is made once and its result and error reach the caller unchanged.
TEST(Diagnostics, TraceMacrosNameTheFileTheLineAndTheCall)
{
    DebugOutputCapture debugger;
    int calls = 0;
    const auto answer = [&calls](HRESULT hr) {
        ++calls;
        return hr;
    };
    const std::wstring here = L"Qelmarch: tests/framework/DiagnosticsTest.cpp(";

    const int failedLine = __LINE__ + 1;
    const HRESULT failed = TRACE_IF_FAILED(answer(E_OUTOFMEMORY));
    EXPECT_EQ(E_OUTOFMEMORY, failed);
    EXPECT_EQ(1, calls);
    EXPECT_EQ(S_FALSE, TRACE_IF_FAILED(answer(S_FALSE)));

    const int zeroLine = __LINE__ + 1;
    const BOOL unregistered = TRACE_IF_ZERO(::UnregisterHotKey(nullptr, 0x7ABC));
    const DWORD error = ::GetLastError();
    EXPECT_FALSE(unregistered);
    EXPECT_NE(0u, error);
    ::SetLastError(ERROR_ACCESS_DENIED);
    EXPECT_EQ(reinterpret_cast<HMODULE>(1), TRACE_IF_ZERO(reinterpret_cast<HMODULE>(1)));
    EXPECT_EQ(static_cast<DWORD>(ERROR_ACCESS_DENIED), ::GetLastError());

    const std::vector<std::wstring> lines = debugger.Lines();
    ASSERT_EQ(2u, lines.size()) << "only the two failures are traced";
    EXPECT_EQ(here + std::to_wstring(failedLine) + L"): answer(E_OUTOFMEMORY) failed, HRESULT 0x8007000E",
              lines[0]);
    EXPECT_EQ(here + std::to_wstring(zeroLine) + L"): ::UnregisterHotKey(nullptr, 0x7ABC) failed, error " +
                  std::to_wstring(error),
              lines[1]);
}

// Misuse the framework refuses, each a programming error its checks report.
TEST(Diagnostics, BindingAWindowTwiceOrDestroyingAnothersWindowIsCaught)
{
    CheckHandlerSwap swap(&KeepCheckFailure);
    const RECT rc{0, 0, 40, 40};
    CWnd first;
    ASSERT_TRUE(first.CreateEx(0, L"STATIC", L"", WS_POPUP, rc, nullptr, 0));
    // Kept apart because first loses its handle when the window is destroyed, and the handle is
    // still needed to ask whether the window is gone.
    const HWND hFirst = first.m_hWnd;

    struct Case {
        const char* name;
        std::function<BOOL()> misuse;
        BOOL expected;
        std::wstring expression;
    };
    CWnd second;
    CWnd stranger;
    // The order matters: the last case destroys the window that the first two need alive and bound
    // to first.
    const Case cases[] = {
        {"a second object subclasses a bound window", [&] { return second.SubclassWindow(hFirst); }, FALSE,
         L"!hWnd || !FromHandlePermanent(hWnd)"},
        {"a bound object is created again",
         [&] { return first.CreateEx(0, L"STATIC", L"", WS_POPUP, rc, nullptr, 0); }, FALSE, L"!m_hWnd"},
        {"an object destroys a window bound to another",
         [&] {
             // Setting the member directly gives stranger the handle without binding it, so the
             // window still belongs to first. The check reports this, yet DestroyWindow goes ahead
             // and returns TRUE.
             stranger.m_hWnd = hFirst;
             return stranger.DestroyWindow();
         },
         TRUE, L"!FromHandlePermanent(m_hWnd) || FromHandlePermanent(m_hWnd) == this"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_checkFailures.clear();
        EXPECT_EQ(c.expected, c.misuse());
        ASSERT_EQ(1u, g_checkFailures.size());
        EXPECT_EQ(c.expression, g_checkFailures[0].expression);
        EXPECT_TRUE(EndsWith(g_checkFailures[0].file, L"Wnd.cpp"));
    }
    EXPECT_EQ(nullptr, second.m_hWnd);
    EXPECT_FALSE(::IsWindow(hFirst));
    EXPECT_EQ(nullptr, first.m_hWnd);
    // The window no longer exists, so stranger must not go out of scope holding its handle.
    stranger.m_hWnd = nullptr;
}

}  // namespace
