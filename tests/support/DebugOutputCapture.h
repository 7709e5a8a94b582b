// What the process writes to a debugger (OutputDebugString), seen from inside
// it. The call raises an exception a debugger would catch: DBG_PRINTEXCEPTION_C
// with narrow text, or on Windows 10 and later DBG_PRINTEXCEPTION_WIDE_C for
// the wide form (Wine 8 passes wide text on as narrow). A vectored handler sees
// it first, keeps the text and answers as a debugger does, so each line
// arrives once.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

class DebugOutputCapture {
public:
    // Captures from here until destruction; one capture at a time.
    DebugOutputCapture();
    ~DebugOutputCapture();
    DebugOutputCapture(const DebugOutputCapture&) = delete;
    DebugOutputCapture& operator=(const DebugOutputCapture&) = delete;

    bool IsCapturing() const { return m_handler != nullptr; }
    std::vector<std::wstring> Lines() const;
    void Clear();
    // Some captured line holds every one of the parts; the failure lists the lines.
    ::testing::AssertionResult Traced(const std::vector<std::wstring>& parts) const;

private:
    void* m_handler;
};
