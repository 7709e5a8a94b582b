#include "framework/Diagnostics.h"

#include <windows.h>

#include <atomic>
#include <cwchar>
#include <exception>
#include <vector>

namespace {

// The prefix a debug-output viewer filters on.
const wchar_t kTracePrefix[] = L"Qelmarch: ";

std::atomic<CheckFailureHandler> g_checkFailureHandler{nullptr};

// what() is narrow text of no declared encoding; the system's code page is
// the best guess and leaves plain ASCII as it is.
std::wstring WidenExceptionText(const char* text)
{
    if (!text || !*text)
        return std::wstring();
    const int length = ::MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    if (length <= 1)
        return std::wstring();
    std::vector<wchar_t> wide(static_cast<size_t>(length));
    ::MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), length);
    return std::wstring(wide.data());
}

}  // namespace

void TraceLineW(const std::wstring& text) noexcept
{
    try {
        std::wstring line = kTracePrefix;
        line += text;
        line += L'\n';
        ::OutputDebugStringW(line.c_str());
    } catch (...) {
    }
}

std::wstring HexStatusText(unsigned long status)
{
    wchar_t text[16] = {};
    ::swprintf(text, 16, L"0x%08lX", status);
    return text;
}

unsigned long LastErrorForTrace() noexcept
{
    return ::GetLastError();
}

void RestoreLastErrorAfterTrace(unsigned long error) noexcept
{
    ::SetLastError(error);
}

std::wstring DescribeCaughtException() noexcept
{
    try {
        const std::exception_ptr caught = std::current_exception();
        if (!caught)
            return L"nothing: no exception in flight";
        try {
            std::rethrow_exception(caught);
        } catch (const std::exception& e) {
            return L"an exception: " + WidenExceptionText(e.what());
        } catch (...) {
            return L"an exception of unknown type";
        }
    } catch (...) {
        // Out of memory while describing it.
        return std::wstring();
    }
}

CheckFailureHandler SetCheckFailureHandler(CheckFailureHandler handler) noexcept
{
    return g_checkFailureHandler.exchange(handler);
}

void ReportCheckFailure(const wchar_t* file, int line, const wchar_t* expression) noexcept
{
    TraceW(file, L"(", line, L"): check failed: ", expression);
    if (const CheckFailureHandler handler = g_checkFailureHandler.load())
        handler(file, line, expression);
}
