#include "support/DebugOutputCapture.h"

#include <windows.h>

#include <mutex>

#ifndef DBG_PRINTEXCEPTION_WIDE_C
#define DBG_PRINTEXCEPTION_WIDE_C 0x4001000AL
#endif

namespace {

std::mutex g_lock;
std::vector<std::wstring>* g_pLines = nullptr;

std::string Narrow(const std::wstring& text)
{
    std::string narrow;
    for (wchar_t c : text)
        narrow += c >= 0x20 && c < 0x80 ? static_cast<char>(c) : '?';
    return narrow;
}

// The text without the line end a trace carries.
std::wstring Trimmed(std::wstring text)
{
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L'\0'))
        text.pop_back();
    return text;
}

LONG CALLBACK KeepDebugOutput(EXCEPTION_POINTERS* pInfo)
{
    const EXCEPTION_RECORD* record = pInfo->ExceptionRecord;
    const bool wide = record->ExceptionCode == static_cast<DWORD>(DBG_PRINTEXCEPTION_WIDE_C);
    const bool narrow = record->ExceptionCode == static_cast<DWORD>(DBG_PRINTEXCEPTION_C);
    if ((!wide && !narrow) || record->NumberParameters < 2 || !record->ExceptionInformation[1])
        return EXCEPTION_CONTINUE_SEARCH;
    // Both carry the length with the terminator, then the text.
    const size_t length = static_cast<size_t>(record->ExceptionInformation[0]);
    std::wstring text;
    if (wide) {
        const auto* chars = reinterpret_cast<const wchar_t*>(record->ExceptionInformation[1]);
        text.assign(chars, length ? length - 1 : 0);
    } else {
        const auto* chars = reinterpret_cast<const char*>(record->ExceptionInformation[1]);
        const std::string bytes(chars, length ? length - 1 : 0);
        const int count = ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
        text.resize(static_cast<size_t>(count));
        if (count > 0)
            ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), &text[0], count);
    }
    {
        std::lock_guard<std::mutex> hold(g_lock);
        if (g_pLines)
            g_pLines->push_back(Trimmed(text));
    }
    // As a debugger that has shown the text: the wide call then does not fall
    // back to the narrow one.
    return EXCEPTION_CONTINUE_EXECUTION;
}

std::vector<std::wstring> g_lines;

}  // namespace

DebugOutputCapture::DebugOutputCapture() : m_handler(nullptr)
{
    {
        std::lock_guard<std::mutex> hold(g_lock);
        if (g_pLines)
            return;
        g_lines.clear();
        g_pLines = &g_lines;
    }
    m_handler = ::AddVectoredExceptionHandler(1, &KeepDebugOutput);
    if (!m_handler) {
        std::lock_guard<std::mutex> hold(g_lock);
        g_pLines = nullptr;
    }
}

DebugOutputCapture::~DebugOutputCapture()
{
    if (!m_handler)
        return;
    ::RemoveVectoredExceptionHandler(m_handler);
    std::lock_guard<std::mutex> hold(g_lock);
    g_pLines = nullptr;
    g_lines.clear();
}

std::vector<std::wstring> DebugOutputCapture::Lines() const
{
    std::lock_guard<std::mutex> hold(g_lock);
    return m_handler ? g_lines : std::vector<std::wstring>();
}

void DebugOutputCapture::Clear()
{
    std::lock_guard<std::mutex> hold(g_lock);
    if (m_handler)
        g_lines.clear();
}

::testing::AssertionResult DebugOutputCapture::Traced(const std::vector<std::wstring>& parts) const
{
    const std::vector<std::wstring> lines = Lines();
    for (const std::wstring& line : lines) {
        bool all = true;
        for (const std::wstring& part : parts)
            all = all && line.find(part) != std::wstring::npos;
        if (all)
            return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << "no trace holds all of";
    for (const std::wstring& part : parts)
        failure << " [" << Narrow(part) << "]";
    failure << "; traced " << lines.size() << " line(s)";
    for (const std::wstring& line : lines)
        failure << "\n  " << Narrow(line);
    return failure;
}
