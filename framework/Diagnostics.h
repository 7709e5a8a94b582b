// Traces for whoever watches the program with a debugger, and a check on what
// must never happen. Nothing here reaches the player: traces go out through
// OutputDebugStringW only (a debugger or a debug-output viewer shows them),
// never to a file or a message box.
#pragma once

#include <sstream>
#include <string>

// Writes one line, "Qelmarch: " and the text, to the debugger.
void TraceLineW(const std::wstring& text) noexcept;

// TraceW(L"CreateWindowExW failed, error ", ::GetLastError());
// Each part is streamed as a wide stream would; a trace that cannot even be
// put together (out of memory) is dropped rather than thrown.
template <typename... Parts>
void TraceW(const Parts&... parts) noexcept
{
    try {
        std::wostringstream text;
        (text << ... << parts);
        TraceLineW(text.str());
    } catch (...) {
    }
}

// For a system call whose failure the program survives but someone debugging
// it must be able to see. Each returns what it was handed, so it wraps the
// call where it stands:
//   if (!TraceIfZero(::RegisterHotKey(hwnd, id, mods, key), L"RegisterHotKey"))
//   hr = TraceIfFailed(site->SetHostInfo(...), L"SetHostInfo");
// TraceIfZero reads GetLastError at once and leaves it as it found it.
// Formats a status as the system's tools print it: 0x8007000E.
std::wstring HexStatusText(unsigned long status);
unsigned long LastErrorForTrace() noexcept;
void RestoreLastErrorAfterTrace(unsigned long error) noexcept;

template <typename... What>
long TraceIfFailed(long hr, const What&... what) noexcept
{
    if (hr < 0) {
        try {
            TraceW(what..., L" failed, HRESULT ", HexStatusText(static_cast<unsigned long>(hr)));
        } catch (...) {
        }
    }
    return hr;
}

template <typename Result, typename... What>
Result TraceIfZero(Result result, const What&... what) noexcept
{
    if (!result) {
        const unsigned long error = LastErrorForTrace();
        TraceW(what..., L" failed, error ", error);
        RestoreLastErrorAfterTrace(error);
    }
    return result;
}

// The same, where the call itself says what failed: the trace names the
// source file, the line and the expression as written, so no label is
// needed and none can drift from the call.
//   if (FAILED(TRACE_IF_FAILED(pObject->SetClientSite(pSite))))
//   TRACE_IF_ZERO(::PostMessageW(hWnd, message, 0, 0));
// "web/HtmlView.cpp(97): pObject->SetClientSite(pSite) failed, HRESULT 0x80004005"
// The expression is evaluated once and its result handed back unchanged.
#define TRACE_IF_FAILED(expression)                                                                     \
    TraceIfFailed((expression), QELMARCH_WIDE_TEXT(__FILE__), L"(", __LINE__, L"): ",                 \
                  QELMARCH_WIDE_TEXT(#expression))
#define TRACE_IF_ZERO(expression)                                                                       \
    TraceIfZero((expression), QELMARCH_WIDE_TEXT(__FILE__), L"(", __LINE__, L"): ",                   \
                QELMARCH_WIDE_TEXT(#expression))

// The exception being handled: std::exception's what(), else that its type
// is unknown.
std::wstring DescribeCaughtException() noexcept;

// For a catch-all that keeps an exception from crossing a window procedure or
// a COM boundary: traces where it was and what it swallowed.
// TraceCaughtException(L"window procedure, message ", message);
template <typename... Where>
void TraceCaughtException(const Where&... where) noexcept
{
    TraceW(where..., L": swallowed ", DescribeCaughtException());
}

// Called for every failed check once it has been traced; the shipped program
// installs none, so there a failed check only traces. The tests install one
// that fails the running test.
using CheckFailureHandler = void (*)(const wchar_t* file, int line, const wchar_t* expression);
// Returns the handler it replaces; null removes any.
CheckFailureHandler SetCheckFailureHandler(CheckFailureHandler handler) noexcept;
void ReportCheckFailure(const wchar_t* file, int line, const wchar_t* expression) noexcept;

#define QELMARCH_WIDE_TEXT_(text) L##text
#define QELMARCH_WIDE_TEXT(text) QELMARCH_WIDE_TEXT_(text)

// For programming errors only, never for a platform call that may fail.
// Active in every build: the program is tested as it ships, where assert is
// compiled out. The condition is evaluated exactly once.
#define QELMARCH_CHECK(condition)                                                                 \
    ((condition) ? static_cast<void>(0)                                                          \
                 : ReportCheckFailure(QELMARCH_WIDE_TEXT(__FILE__), __LINE__, QELMARCH_WIDE_TEXT(#condition)))
